#pragma once

#include "platform/db/Query.h"

#include <QObject>
#include <QStringList>

namespace db {

// The statements that write a query's cached changes back: ":X" takes field
// X's new value and ":OLD_X" its old one. A statement that is only a comment
// writes nothing (in-memory rows).
class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject *owner = nullptr) : QObject(owner) {}

    QStringList &insertSql() { return m_insert; }
    QStringList &modifySql() { return m_modify; }
    QStringList &deleteSql() { return m_delete; }
    void setInsertSql(const QString &text) { m_insert = text.split(QLatin1Char('\n')); }
    void setModifySql(const QString &text) { m_modify = text.split(QLatin1Char('\n')); }
    void setDeleteSql(const QString &text) { m_delete = text.split(QLatin1Char('\n')); }

    // Runs the statement of that kind for the record the query is applying.
    void apply(UpdateKind kind, Query &query);

private:
    QStringList m_insert, m_modify, m_delete;
};

} // namespace db
