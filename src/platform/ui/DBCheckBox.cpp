#include "platform/ui/DBCheckBox.h"

#include "platform/ui/ErrorGuard.h"

namespace ui {

void DBCheckBox::setUpLink(FieldLink *link)
{
    link->readEditor = [this] { return isChecked() ? m_checked : m_unchecked; };
    link->showValue = [this](const QVariant &v) { setChecked(!v.isNull() && v.toString() == m_checked.toString()); };
    // A click is a whole change: it reaches the field at once.
    connect(this, &QCheckBox::clicked, link, [link] {
        link->userChanged();
        guard([link] { link->updateRecord(); });
    });
}

} // namespace ui
