#include "platform/db/LoginCheck.h"

#include "platform/db/Database.h"

#include <QAtomicInteger>
#include <QSqlDatabase>

namespace db {

namespace {

// Seconds an unreachable server may keep the screen waiting.
constexpr int connectTimeout = 10;

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("Database_Senha_%1").arg(++counter);
}

} // namespace

bool loginAccepted(const Database &database, const QString &user, const QString &password)
{
    if (user.isEmpty() || password.isEmpty())
        return false;
    const QString name = nextConnectionName();
    bool accepted = false;
    {
        QSqlDatabase login = QSqlDatabase::cloneDatabase(database.connection(), name);
        login.setUserName(user);
        login.setPassword(password);
        QString options = login.connectOptions();
        if (!options.contains(QLatin1String("connect_timeout")))
            options += (options.isEmpty() ? QString() : QStringLiteral(";"))
                       + QStringLiteral("connect_timeout=%1").arg(connectTimeout);
        login.setConnectOptions(options);
        accepted = login.open();
        login.close();
    }
    QSqlDatabase::removeDatabase(name);
    return accepted;
}

} // namespace db
