#include "platform/ui/DBNumericEdit.h"

#include "platform/core/Formats.h"

namespace ui {

void DBNumericEdit::setUpLink(FieldLink *link)
{
    // The text is read as the user left it: the edit takes its own value
    // only after the field was written.
    link->readEditor = [this] {
        core::Decimal v;
        if (text().trimmed().isEmpty())
            return QVariant();
        return QVariant::fromValue(core::parseDecimal(text(), &v) ? v : decimalValue());
    };
    link->showValue = [this](const QVariant &v) { setDecimalValue(core::toDecimal(v).value_or(core::Decimal())); };
    connect(this, &QLineEdit::textEdited, link, [link] { link->userChanged(); });
}

} // namespace ui
