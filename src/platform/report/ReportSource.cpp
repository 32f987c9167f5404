#include "platform/report/ReportSource.h"

#include "platform/core/DisplayFormat.h"
#include "platform/db/Query.h"

namespace report {

QString ReportSource::displayText(int row, int field, const QString &format) const
{
    return core::formatDisplay(value(row, field), format.isEmpty() ? displayFormat(field) : format);
}

QuerySource::QuerySource(db::Query *query) : m_query(query)
{
}

db::Query *QuerySource::query() const
{
    return m_query;
}

int QuerySource::rowCount() const
{
    return m_query && m_query->active() ? m_query->recordCount() : 0;
}

int QuerySource::fieldIndex(const QString &field) const
{
    // fieldByName names the query and the field when there is none.
    return m_query->fieldByName(field).index();
}

QVariant QuerySource::value(int row, int field) const
{
    return m_query->valueAt(row, field);
}

QString QuerySource::displayFormat(int field) const
{
    return m_query->field(field).displayFormat();
}

} // namespace report
