#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

namespace db {
class Query;
}

namespace report {

// The rows a detail band prints. Read by row number, so the dataset behind
// it never moves while the report is made.
class ReportSource {
public:
    virtual ~ReportSource() = default;
    virtual int rowCount() const = 0;
    // The field's position; throws when there is no such field.
    virtual int fieldIndex(const QString &field) const = 0;
    virtual QVariant value(int row, int field) const = 0;
    // The field's own display format (empty when none).
    virtual QString displayFormat(int field) const = 0;
    // The value as the user sees it: with the format given, else the field's own.
    QString displayText(int row, int field, const QString &format = QString()) const;
};

// The rows of a query, read without moving its current record; a closed
// query has none.
class QuerySource : public ReportSource {
public:
    explicit QuerySource(db::Query *query);
    db::Query *query() const;

    int rowCount() const override;
    int fieldIndex(const QString &field) const override;
    QVariant value(int row, int field) const override;
    QString displayFormat(int field) const override;

private:
    QPointer<db::Query> m_query;
};

} // namespace report
