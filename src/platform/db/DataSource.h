#pragma once

#include "platform/db/Query.h"

#include <QObject>
#include <QPointer>

namespace db {

// Links data-aware controls to a query. With autoEdit on, typing into a bound
// editor puts a browsing query into edit state.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject *owner = nullptr, Query *dataSet = nullptr) : QObject(owner), m_dataSet(dataSet) {}

    Query *dataSet() const { return m_dataSet; }
    void setDataSet(Query *q)
    {
        m_dataSet = q;
        emit dataSetChanged();
    }
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on) { m_autoEdit = on; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }

    // Puts the query into edit state when allowed; false when it cannot take values.
    bool edit()
    {
        if (!m_dataSet || !m_dataSet->active())
            return false;
        if (m_dataSet->state() == DataSetState::Edit || m_dataSet->state() == DataSetState::Insert)
            return true;
        if (!m_autoEdit || !m_enabled)
            return false;
        m_dataSet->edit();
        return true;
    }

signals:
    void dataSetChanged();

private:
    QPointer<Query> m_dataSet;
    bool m_autoEdit = true;
    bool m_enabled = true;
};

} // namespace db
