#include "platform/ui/DBRichView.h"

namespace ui {

void DBRichView::setUpLink(FieldLink *link)
{
    setReadOnly(true);
    link->showValue = [this](const QVariant &v) {
        const QString text = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
        if (Qt::mightBeRichText(text))
            setHtml(text);
        else
            setPlainText(text);
    };
}

} // namespace ui
