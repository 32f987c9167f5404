#pragma once

#include <QString>
#include <QVariantList>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class TestDatabase;

// Faults of the module's session, made from outside as a database
// administrator (or a crashing server) would make them, on the test's copy:
//  - terminate(pid): the backend ends (pg_terminate_backend, waited for);
//  - cancel(pid): its running statement is cancelled (pg_cancel_backend);
//  - endEverySession(): every backend of the copy ends, as when the server
//    restarts (the shared server itself is never stopped: other test runs use it);
//  - holdRowLock(): a second session locks rows until releaseLocks() or the end;
//  - stallAfter(): a trigger makes the module's statement sleep on a table, so
//    that a watcher can catch it in the middle of its work;
//  - whenBackend(): a watcher on its own thread and connection acts on the
//    backend once a condition over its pg_stat_activity row holds, while the
//    test's thread is blocked in the module's statement.
// Everything is undone when the object goes (locks released, watchers joined).
class FaultInjection {
public:
    enum class Action { Terminate, Cancel };

    explicit FaultInjection(TestDatabase &database);
    ~FaultInjection();
    FaultInjection(const FaultInjection &) = delete;
    FaultInjection &operator=(const FaultInjection &) = delete;

    // The backend of a Qt connection (the host's, which the module adopts).
    static int backendPid(const QString &connectionName = QStringLiteral("kavra_host"));

    bool terminate(int pid);
    bool cancel(int pid);
    // How many backends ended.
    int endEverySession();

    // Locks the rows of the table that the condition selects, from a session
    // of its own with an open transaction.
    void holdRowLock(const QString &table, const QString &condition, const QVariantList &values = {});
    void releaseLocks();

    // Every change (insert, update or delete statement) on the table sleeps
    // this long once it is done, inside the changing transaction.
    void stallAfter(const QString &table, int seconds);

    // Acts on the backend once the condition (SQL over pg_stat_activity's
    // columns, e.g. "wait_event = 'PgSleep'") holds for it; gives up after
    // timeoutMs. A later call replaces nothing: each watcher runs on.
    void whenBackend(int pid, const QString &condition, Action action, int timeoutMs = 20000);
    // Stops the watchers that have not acted yet; how many of them acted.
    int stopWatchers();

private:
    QString openSession(const QString &name);

    TestDatabase &m_database;
    QString m_lockSession;
    std::vector<std::thread> m_watchers;
    std::atomic<int> m_acted{0};
    std::atomic<bool> m_stop{false};
    static std::atomic<int> s_serial;
};
