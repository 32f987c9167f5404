#include "platform/ui/DBEdit.h"

namespace ui {

void DBEdit::setUpLink(FieldLink *link)
{
    link->readEditor = [this] { return QVariant(value()); };
    link->showValue = [this, link](const QVariant &) {
        const db::Field *f = link->field();
        setValue(!f ? QString() : hasFocus() ? f->asString() : f->displayText());
    };
    // The field's edit mask is the box's (none while the field is not there).
    link->followField = [this](const db::Field *f) {
        const QString mask = f ? f->editMask() : QString();
        if (mask != editMask())
            setEditMask(mask);
    };
    connect(this, &TextEdit::valueEdited, link, [link] { link->userChanged(); });
}

} // namespace ui
