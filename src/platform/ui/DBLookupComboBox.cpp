#include "platform/ui/DBLookupComboBox.h"

#include "platform/ui/ErrorGuard.h"
#include "platform/ui/LookupKey.h"

namespace ui {

void DBLookupComboBox::setUpLink(FieldLink *link)
{
    const auto fill = [this] {
        const QSignalBlocker block(this);
        clear();
        if (!m_list || !m_list->active())
            return;
        const int key = m_list->fieldIndex(m_keyField);
        const int shown = m_list->fieldIndex(m_listField);
        for (int r = 0; r < m_list->recordCount(); ++r)
            addItem(m_list->valueAt(r, shown).toString(), m_list->valueAt(r, key));
    };
    fill();
    if (m_list)
        connect(m_list, &db::Query::dataReset, link, [fill, link] {
            fill();
            link->refresh();
        });
    link->readEditor = [this] { return currentIndex() < 0 ? QVariant() : currentData(); };
    link->showValue = [this](const QVariant &v) {
        int found = -1;
        for (int i = 0; i < count() && !v.isNull(); ++i)
            if (sameLookupKey(itemData(i), v)) {
                found = i;
                break;
            }
        const QSignalBlocker block(this);
        setCurrentIndex(found);
    };
    connect(this, &QComboBox::activated, link, [link] {
        link->userChanged();
        guard([link] { link->updateRecord(); });
    });
}

} // namespace ui
