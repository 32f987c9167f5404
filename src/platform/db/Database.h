#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct pg_conn;

namespace db {

class PgCursor;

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
    // True also when the host opened the transaction on the shared session;
    // false for the read transaction of batched readers (PgCursor).
    bool inTransaction() const;
    // A statement failed in the open transaction: only a rollback helps.
    bool transactionAborted() const;
    // The connection under the adopted one died (the server ended the
    // session, or went away): libpq's status says so once a statement met it.
    // No statement runs on it any more; the session belongs to the host, so
    // the module does not connect again.
    bool connectionLost() const;
    // The error a statement meets on a lost connection: the user's text, with
    // the driver's last words after it.
    [[noreturn]] void throwConnectionLost() const;
    static QString connectionLostText();

    // Batched readers (PgCursor) on the session. Every other statement calls
    // releaseSession() first: it ends the readers' read transaction, when one
    // is open, so that the statement runs as its caller expects; the readers'
    // cursors stay, the server keeping their unread rows.
    void releaseSession() const;
    // A savepoint's mark: undoing the savepoint drops the cursors declared
    // after it, which are read to the end first (finishReaders).
    quint64 readersMark() const;
    // Used by PgCursor.
    void registerReader(PgCursor *cursor) const;
    void unregisterReader(PgCursor *cursor) const;
    quint64 nextReaderSerial() const;
    bool readTransactionOpen() const;
    void beginReadTransaction() const;
    // Before a rollback (to a savepoint, or of the whole transaction): the
    // readers declared since the mark and not yet kept by a commit read their
    // rows to the end; afterwards (done) the ones that could not are lost.
    void finishReaders(quint64 mark) const noexcept;
    void readersRolledBack(quint64 mark) const noexcept;
    void closeAfterRollback(const QByteArray &cursorName) const;

private:
    void endReaders() noexcept;
    void closePending() const noexcept;

    QString m_databaseName;
    QString m_connectionName;
    QStringList m_params;
    struct Readers {
        std::vector<PgCursor *> cursors;
        QList<QByteArray> toClose;
        quint64 serial = 0;
        bool readTransaction = false;
    };
    std::unique_ptr<Readers> m_readers;
};

// The alias every dataset of the module names.
inline const QString dataBaseAlias() { return QStringLiteral("Data_Base"); }
// The Data_Base component; throws when the data module does not exist.
Database &Data_Base();

} // namespace db
