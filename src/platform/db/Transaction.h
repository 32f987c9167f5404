#pragma once

#include <QByteArray>

#include <optional>

namespace db {

class Database;

// A transaction the module opens itself: begun by the constructor, rolled back
// when the scope ends without commit(), also when the work in between throws.
// Throws when a transaction is already open on the session.
class Transaction {
public:
    explicit Transaction(Database &database);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Database &m_database;
    bool m_open = true;
};

// A savepoint inside the caller's open transaction. PostgreSQL aborts the whole
// transaction on a failed statement; rolling back to the savepoint undoes
// exactly the work done after it and leaves the caller's transaction usable.
// The scope ends with a rollback to it unless release() was called.
class Savepoint {
public:
    explicit Savepoint(Database &database);
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

    // Keeps the work done since the savepoint.
    void release();
    // Undoes the work done since the savepoint; the caller's transaction goes on.
    void rollback();
    // The same while another error is being handled: its own failure is only
    // logged, so that it does not replace that error. False when it failed.
    bool undo() noexcept;

private:
    Database &m_database;
    QByteArray m_name;
    quint64 m_readersMark;
    bool m_open = true;
};

// All or nothing: a transaction of its own when none is open, else a savepoint
// in the caller's. Undone when the scope ends without commit(). A row another
// session holds is waited for at most lockTimeoutSeconds(); then the
// statement fails (SQLSTATE 55P03) instead of freezing the screen. In the
// caller's transaction the caller's own limit comes back afterwards.
class AtomicWork {
public:
    explicit AtomicWork(Database &database);
    // The setting [database] lock_timeout (KAVRA_DB_LOCK_TIMEOUT), in
    // seconds: 10 unless set, from 1 to 120.
    static int lockTimeoutSeconds();
    AtomicWork(const AtomicWork &) = delete;
    AtomicWork &operator=(const AtomicWork &) = delete;

    // Commits its own transaction, or keeps its work in the caller's.
    void commit();
    // True when the work ran in a transaction of its own (so commit() made it durable).
    bool ownTransaction() const { return m_transaction.has_value(); }

private:
    Database &m_database;
    std::optional<Transaction> m_transaction;
    std::optional<Savepoint> m_savepoint;
    QByteArray m_callersLockTimeout;
};

// Work whose failure the caller catches and goes on from: inside a
// transaction it runs under a savepoint, so that its failed statement leaves
// the transaction usable; outside one it needs nothing. Undone when the scope
// ends without done().
class RecoverableWork {
public:
    explicit RecoverableWork(Database &database);
    void done();

private:
    std::optional<Savepoint> m_savepoint;
};

} // namespace db
