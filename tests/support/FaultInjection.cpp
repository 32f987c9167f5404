#include "FaultInjection.h"

#include "TestDatabase.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <stdexcept>

std::atomic<int> FaultInjection::s_serial{0};

namespace {

QVariant value(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
    return q.next() ? q.value(0) : QVariant();
}

void run(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
}

} // namespace

FaultInjection::FaultInjection(TestDatabase &database) : m_database(database)
{
}

FaultInjection::~FaultInjection()
{
    stopWatchers();
    releaseLocks();
}

int FaultInjection::backendPid(const QString &connectionName)
{
    return value(QSqlDatabase::database(connectionName, false), QStringLiteral("select pg_backend_pid()")).toInt();
}

bool FaultInjection::terminate(int pid)
{
    // Waits until the backend is gone, so that the next statement meets it dead.
    return m_database.valueAdmin(QStringLiteral("select pg_terminate_backend(?::int, 10000)"), {pid}).toBool();
}

bool FaultInjection::cancel(int pid)
{
    return m_database.valueAdmin(QStringLiteral("select pg_cancel_backend(?::int)"), {pid}).toBool();
}

int FaultInjection::endEverySession()
{
    return m_database
        .valueAdmin(QStringLiteral("select count(*) filter (where pg_terminate_backend(pid, 10000)) from pg_stat_activity"
                                   " where datname = current_database() and pid <> pg_backend_pid()"
                                   " and backend_type = 'client backend'"))
        .toInt();
}

QString FaultInjection::openSession(const QString &name)
{
    const QString connection = name + QString::number(++s_serial);
    m_database.adminConnection(connection);
    return connection;
}

void FaultInjection::holdRowLock(const QString &table, const QString &condition, const QVariantList &values)
{
    if (m_lockSession.isEmpty()) {
        m_lockSession = openSession(QStringLiteral("fault_lock_"));
        run(QSqlDatabase::database(m_lockSession, false), QStringLiteral("begin"));
    }
    value(QSqlDatabase::database(m_lockSession, false),
          QStringLiteral("select count(*) from (select 1 from %1 where %2 for update) l").arg(table, condition), values);
}

void FaultInjection::releaseLocks()
{
    if (m_lockSession.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_lockSession, false);
        QSqlQuery(db).exec(QStringLiteral("rollback"));
        db.close();
    }
    QSqlDatabase::removeDatabase(m_lockSession);
    m_lockSession.clear();
}

void FaultInjection::stallAfter(const QString &table, int seconds)
{
    const QString function = QStringLiteral("kavra.falha_pausa_%1").arg(++s_serial);
    m_database.execAdmin(QStringLiteral("create function %1() returns trigger language plpgsql as"
                                        " $$ begin perform pg_sleep(%2); return null; end $$")
                             .arg(function)
                             .arg(seconds));
    m_database.execAdmin(QStringLiteral("create trigger falha_pausa_%1 after insert or update or delete on %2"
                                        " for each statement execute function %3()")
                             .arg(s_serial.load())
                             .arg(table, function));
}

void FaultInjection::whenBackend(int pid, const QString &condition, Action action, int timeoutMs)
{
    const QString connection = QStringLiteral("fault_watch_%1").arg(++s_serial);
    const QString database = m_database.name();
    m_watchers.emplace_back([this, pid, condition, action, timeoutMs, connection, database] {
        // A connection of this thread's own: Qt's are used where they were made.
        {
            QSqlDatabase db = TestDatabase::openAdminConnection(connection, database);
            const QString check = QStringLiteral("select count(*) from pg_stat_activity where pid = ? and (%1)").arg(condition);
            QElapsedTimer clock;
            clock.start();
            try {
                while (clock.elapsed() < timeoutMs && !m_stop) {
                    if (value(db, check, {pid}).toInt() > 0) {
                        const QString act = action == Action::Terminate ? QStringLiteral("select pg_terminate_backend(?::int, 10000)")
                                                                        : QStringLiteral("select pg_cancel_backend(?::int)");
                        if (value(db, act, {pid}).toBool())
                            ++m_acted;
                        break;
                    }
                    QThread::msleep(20);
                }
            } catch (const std::exception &e) {
                qWarning("fault watcher: %s", e.what());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    });
}

int FaultInjection::stopWatchers()
{
    m_stop = true;
    for (std::thread &t : m_watchers)
        if (t.joinable())
            t.join();
    m_watchers.clear();
    m_stop = false;
    return m_acted.load();
}
