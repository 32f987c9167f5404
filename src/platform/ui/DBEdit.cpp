#include "platform/ui/DBEdit.h"

namespace ui {

void DBEdit::setUpLink(FieldLink *link)
{
    link->readEditor = [this] { return QVariant(value()); };
    link->showValue = [this, link](const QVariant &) {
        const db::Field *f = link->field();
        setValue(!f ? QString() : hasFocus() ? f->asString() : f->displayText());
    };
    connect(this, &TextEdit::valueEdited, link, [link] { link->userChanged(); });
}

} // namespace ui
