#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct pg_conn;

namespace db {

// A database component: an alias that the module's datasets name, which adopts
// an open connection of the host (by its Qt connection name) and holds the
// connection's parameter list (NAME=VALUE lines).
class Database {
public:
    explicit Database(const QString &databaseName);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // The registered component of that alias, or null.
    static Database *find(const QString &databaseName);

    QString databaseName() const { return m_databaseName; }

    // Adopts the host's open connection; an empty name drops it.
    void adoptHandle(const QString &connectionName);
    QString handle() const { return m_connectionName; }
    bool connected() const;
    // The adopted connection; throws when there is none.
    QSqlDatabase connection() const;
    // The libpq connection under the adopted Qt connection (the same session).
    pg_conn *pgConnection() const;

    // The parameter list; it can be replaced only while no handle is held.
    QStringList params() const { return m_params; }
    void setParams(const QStringList &params);
    void setParamsText(const QString &text);
    QString paramValue(const QString &name) const;

    void startTransaction();
    void commit();
    void rollback();
    // True also when the host opened the transaction on the shared session.
    bool inTransaction() const;

private:
    QString m_databaseName;
    QString m_connectionName;
    QStringList m_params;
};

// The alias every dataset of the module names.
inline const QString dataBaseAlias() { return QStringLiteral("Data_Base"); }
// The Data_Base component; throws when the data module does not exist.
Database &Data_Base();

} // namespace db
