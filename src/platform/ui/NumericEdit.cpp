#include "platform/ui/NumericEdit.h"

#include "platform/core/Formats.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <QValidator>

namespace ui {

namespace {

// The typing rules. Only text being typed is checked: the formatted text shown
// while not focused is the edit's own.
class NumericValidator : public QValidator {
public:
    explicit NumericValidator(NumericEdit *edit)
        : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &) const override
    {
        if (!m_edit->isEditing())
            return Acceptable;
        QString typed = input;
        typed.replace(u'.', core::decimalSeparator);
        const int decimals = m_edit->Decimals();
        const QString pattern = decimals > 0
            ? QStringLiteral("^-?\\d*(,\\d{0,%1})?$").arg(decimals)
            : QStringLiteral("^-?\\d*$");
        if (!QRegularExpression(pattern).match(typed).hasMatch())
            return Invalid;
        input = typed;
        return Acceptable;
    }

private:
    NumericEdit *m_edit;
};

} // namespace

NumericEdit::NumericEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new NumericValidator(this));
    connect(this, &QLineEdit::textEdited, this, [this] {
        takeTypedValue();
        emit valueEdited();
    });
    showValue();
}

void NumericEdit::setDecimals(int decimals)
{
    m_decimals = qMax(0, decimals);
    showValue();
}

void NumericEdit::setShowSeparator(bool show)
{
    m_showSeparator = show;
    showValue();
}

void NumericEdit::setValue(double value)
{
    setDecimalValue(core::Decimal::fromDouble(value).value_or(core::Decimal()));
}

void NumericEdit::setDecimalValue(const core::Decimal &value)
{
    m_value = value;
    showValue();
}

void NumericEdit::setDisplayFormat(const QString &format)
{
    m_displayFormat = format;
    showValue();
}

void NumericEdit::focusInEvent(QFocusEvent *event)
{
    m_editing = true;
    showValue();
    QLineEdit::focusInEvent(event);
    selectAll();
}

void NumericEdit::focusOutEvent(QFocusEvent *event)
{
    // A pop-up menu (the edit's own context menu) does not end the editing.
    if (event->reason() != Qt::PopupFocusReason) {
        m_editing = false;
        showValue();
    }
    QLineEdit::focusOutEvent(event);
}

void NumericEdit::showValue()
{
    QString text;
    if (m_editing)
        text = core::formatNumber(m_value, m_decimals, false);
    else if (!m_displayFormat.isEmpty())
        text = core::formatFloat(m_displayFormat, m_value);
    else
        text = core::formatNumber(m_value, m_decimals, m_showSeparator);
    setText(text);
}

void NumericEdit::takeTypedValue()
{
    core::Decimal typed;
    if (!core::parseDecimal(text(), &typed))
        typed = core::Decimal();
    m_value = typed;
}

} // namespace ui
