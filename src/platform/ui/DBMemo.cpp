#include "platform/ui/DBMemo.h"

namespace ui {

void DBMemo::setUpLink(FieldLink *link)
{
    link->readEditor = [this] { return QVariant(toPlainText()); };
    link->showValue = [this](const QVariant &v) {
        const QString text = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
        if (toPlainText() != text)
            setPlainText(text);
    };
    connect(document(), &QTextDocument::contentsChanged, link, [this, link] {
        if (hasFocus())
            link->userChanged();
    });
}

} // namespace ui
