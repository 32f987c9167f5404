#include "platform/ui/DBText.h"

namespace ui {

void DBText::setUpLink(FieldLink *link)
{
    setTextFormat(Qt::PlainText);
    link->showValue = [this, link](const QVariant &) {
        const db::Field *f = link->field();
        setText(f ? f->displayText() : QString());
    };
}

} // namespace ui
