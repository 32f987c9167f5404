#include "platform/ui/DateEdit.h"

#include "platform/core/Formats.h"

#include <QFocusEvent>

#include <algorithm>

namespace ui {

namespace {

const QChar blank = u' ';

bool nothingTyped(const QString &shown)
{
    return std::all_of(shown.cbegin(), shown.cend(), [](QChar c) { return !c.isDigit(); });
}

} // namespace

DateEdit::DateEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;") + blank);
    connect(this, &QLineEdit::textEdited, this, &DateEdit::takeTypedDate);
}

void DateEdit::setDate(const QDate &date)
{
    m_date = date.isValid() ? date : QDate();
    showDate();
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::PopupFocusReason && displayText() != core::formatDate(m_date)
        && !(m_date.isNull() && nothingTyped(displayText())))
        showDate();
    QLineEdit::focusOutEvent(event);
}

void DateEdit::takeTypedDate()
{
    const QString shown = displayText();
    if (nothingTyped(shown)) {
        if (!m_date.isNull()) {
            m_date = QDate();
            emit valueEdited();
        }
        return;
    }
    const QDate typed = core::parseDate(shown);
    if (typed.isValid() && typed != m_date) {
        m_date = typed;
        emit valueEdited();
    }
}

void DateEdit::showDate()
{
    setText(core::formatDate(m_date));
}

} // namespace ui
