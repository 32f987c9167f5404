#include "TestRole.h"

#include "TestDatabase.h"

#include <QCoreApplication>

#include <exception>

QString TestRole::nameFor(const QString &base)
{
    return QStringLiteral("%1_%2").arg(base).arg(QCoreApplication::applicationPid());
}

TestRole::TestRole(TestDatabase &database, const QString &base) : m_database(database), m_name(nameFor(base))
{
    m_database.execAdmin(QStringLiteral("drop role if exists %1").arg(quoted()));
    m_database.execAdmin(QStringLiteral("create role %1").arg(quoted()));
}

TestRole::~TestRole()
{
    // Its grants in the test's copy go first; memberships go with the role.
    try {
        m_database.execAdmin(QStringLiteral("drop owned by %1; drop role %1").arg(quoted()));
    } catch (const std::exception &e) {
        qWarning("cannot drop the test role %s: %s", qPrintable(m_name), e.what());
    }
}

QString TestRole::quoted() const
{
    QString text = m_name;
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}
