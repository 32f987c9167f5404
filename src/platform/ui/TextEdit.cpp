#include "platform/ui/TextEdit.h"

#include <QValidator>

namespace ui {

namespace {

// Turns typed letters to the edit's case as they arrive.
class CaseValidator : public QValidator {
public:
    CaseValidator(TextEdit::CharCase charCase, QObject *parent)
        : QValidator(parent), m_charCase(charCase) {}
    State validate(QString &input, int &) const override
    {
        input = m_charCase == TextEdit::CharCase::Upper ? input.toUpper() : input.toLower();
        return Acceptable;
    }

private:
    TextEdit::CharCase m_charCase;
};

} // namespace

TextEdit::TextEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TextEdit::valueEdited);
}

void TextEdit::setCharCase(CharCase charCase)
{
    if (m_charCase == charCase)
        return;
    m_charCase = charCase;
    updateInputRules();
    if (m_charCase != CharCase::Normal)
        setText(applyCase(text()));
}

void TextEdit::setEditMask(const QString &platformMask)
{
    const QString current = value();
    m_platformMask = platformMask;
    m_mask = translateEditMask(platformMask);
    updateInputRules();
    setValue(current);
}

QString TextEdit::value() const
{
    return m_mask.isEmpty() ? text() : maskedValue(m_mask, displayText());
}

void TextEdit::setValue(const QString &value)
{
    setText(applyCase(value));
}

QString TextEdit::applyCase(const QString &text) const
{
    switch (m_charCase) {
    case CharCase::Upper: return text.toUpper();
    case CharCase::Lower: return text.toLower();
    case CharCase::Normal: break;
    }
    return text;
}

void TextEdit::updateInputRules()
{
    setValidator(nullptr);
    delete m_caseValidator;
    m_caseValidator = nullptr;
    if (m_mask.isEmpty()) {
        setInputMask(QString());
        if (m_charCase != CharCase::Normal) {
            m_caseValidator = new CaseValidator(m_charCase, this);
            setValidator(m_caseValidator);
        }
        return;
    }
    // A mask carries its own case directives; the edit's case applies where
    // the mask does not say otherwise.
    QString qtMask = m_mask.inputMask();
    if (m_charCase == CharCase::Upper)
        qtMask.prepend(u'>');
    else if (m_charCase == CharCase::Lower)
        qtMask.prepend(u'<');
    setInputMask(qtMask);
}

} // namespace ui
