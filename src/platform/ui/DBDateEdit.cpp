#include "platform/ui/DBDateEdit.h"

#include "platform/core/Formats.h"

namespace ui {

void DBDateEdit::setUpLink(FieldLink *link)
{
    // A text that is not a real date leaves the field as it was.
    link->readEditor = [this] {
        const QDate typed = core::parseDate(text());
        return typed.isValid() ? QVariant(typed.startOfDay()) : date().isValid() ? QVariant(date().startOfDay()) : QVariant();
    };
    link->showValue = [this](const QVariant &v) { setDate(v.toDate()); };
    connect(this, &QLineEdit::textEdited, link, [link] { link->userChanged(); });
}

} // namespace ui
