#pragma once

#include <QString>

class TestDatabase;

// A database role for one test. Roles belong to the whole server, not to the
// test's copy, so the name carries the process id (two runs never share one)
// and the role is dropped when the object goes, also when the test fails
// half-way. One left under the same name by a run that crashed is dropped
// before the role is made again.
class TestRole {
public:
    // Makes the role "<base>_<process id>" (no login).
    TestRole(TestDatabase &database, const QString &base);
    ~TestRole();
    TestRole(const TestRole &) = delete;
    TestRole &operator=(const TestRole &) = delete;

    QString name() const { return m_name; }
    // The name as a quoted identifier, for statements.
    QString quoted() const;

    // The name a role of this base gets in this process.
    static QString nameFor(const QString &base);

private:
    TestDatabase &m_database;
    QString m_name;
};
