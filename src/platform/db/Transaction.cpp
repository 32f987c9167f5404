#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/PgStatement.h"
#include "platform/core/ModuleSettings.h"

#include <QAtomicInteger>

namespace db {

namespace {

QByteArray nextSavepointName()
{
    static QAtomicInteger<quint64> counter;
    return "kavra_sp_" + QByteArray::number(++counter);
}

} // namespace

Transaction::Transaction(Database &database) : m_database(database)
{
    m_database.startTransaction();
}

// An undo step in a destructor must not throw, and its own failure (a lost
// connection, say) must not hide the error that is unwinding: it is logged.
Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        m_database.rollback();
    } catch (const std::exception &e) {
        qWarning("rollback failed: %s", e.what());
    }
}

void Transaction::commit()
{
    // A failed commit has rolled back already: nothing is left to undo.
    m_open = false;
    m_database.commit();
}

Savepoint::Savepoint(Database &database)
    : m_database(database), m_name(nextSavepointName()), m_readersMark(database.readersMark())
{
    executeStatement(m_database, QStringLiteral("savepoint ") + QString::fromLatin1(m_name), {});
}

Savepoint::~Savepoint()
{
    if (m_open)
        undo();
}

bool Savepoint::undo() noexcept
{
    // The dead session's transaction is gone, the savepoint with it; the
    // error that is unwinding says why.
    if (m_database.connectionLost()) {
        m_open = false;
        m_database.readersRolledBack(m_readersMark);
        return false;
    }
    try {
        rollback();
        return true;
    } catch (const std::exception &e) {
        qWarning("rollback to savepoint failed: %s", e.what());
        return false;
    }
}

void Savepoint::release()
{
    executeStatement(m_database, QStringLiteral("release savepoint ") + QString::fromLatin1(m_name), {});
    m_open = false;
}

void Savepoint::rollback()
{
    m_open = false;
    const QString name = QString::fromLatin1(m_name);
    // Lists read in batches since the savepoint lose their cursors with it.
    m_database.finishReaders(m_readersMark);
    executeStatement(m_database, QStringLiteral("rollback to savepoint ") + name, {});
    m_database.readersRolledBack(m_readersMark);
    // Rolling back keeps the savepoint; a long transaction should not collect them.
    executeStatement(m_database, QStringLiteral("release savepoint ") + name, {});
}

int AtomicWork::lockTimeoutSeconds()
{
    const core::ModuleSettings settings(QStringLiteral("database"), QStringLiteral("KAVRA_DB"));
    bool ok = false;
    const int seconds = settings.value(QStringLiteral("lock_timeout")).trimmed().toInt(&ok);
    return ok ? qBound(1, seconds, 120) : 10;
}

AtomicWork::AtomicWork(Database &database) : m_database(database)
{
    if (database.inTransaction())
        m_savepoint.emplace(database);
    else
        m_transaction.emplace(database);
    // Local to the transaction: it ends with it, or with the savepoint's undo.
    Param limit(QStringLiteral("limite"), DataType::String);
    limit.setAsString(QString::number(lockTimeoutSeconds()) + QStringLiteral("s"));
    const auto previous = executeStatement(database, QStringLiteral("select current_setting('lock_timeout'), set_config('lock_timeout', $1, true)"), {limit});
    if (m_savepoint)
        m_callersLockTimeout = previous->value(0, 0).toString().toUtf8();
}

void AtomicWork::commit()
{
    if (m_transaction) {
        m_transaction->commit();
        return;
    }
    Param limit(QStringLiteral("limite"), DataType::String);
    limit.setAsString(QString::fromUtf8(m_callersLockTimeout));
    executeStatement(m_database, QStringLiteral("select set_config('lock_timeout', $1, true)"), {limit});
    m_savepoint->release();
}

RecoverableWork::RecoverableWork(Database &database)
{
    if (database.inTransaction())
        m_savepoint.emplace(database);
}

void RecoverableWork::done()
{
    if (m_savepoint)
        m_savepoint->release();
}

} // namespace db
