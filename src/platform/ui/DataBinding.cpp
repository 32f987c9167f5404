#include "platform/ui/DataBinding.h"

#include <QWidget>

namespace ui {

void DataBinding::setDataSource(db::DataSource *source, const QString &field)
{
    // Every data-aware control is a widget as well.
    auto *self = dynamic_cast<QWidget *>(this);
    Q_ASSERT(self);
    delete m_link;
    m_source = source;
    m_field = field;
    m_link = new FieldLink(self, source, field);
    m_link->onExit = [this] {
        if (m_onExit)
            m_onExit();
    };
    setUpLink(m_link);
    m_link->applyFieldProperties();
    m_link->refresh();
}

void DataBinding::setOnExit(std::function<void()> handler)
{
    m_onExit = std::move(handler);
}

void DataBinding::flush()
{
    if (m_link)
        m_link->updateRecord();
}

void DataBinding::runExit()
{
    flush();
    if (m_onExit)
        m_onExit();
}

} // namespace ui
