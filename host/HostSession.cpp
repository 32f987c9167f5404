#include "HostSession.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString firstLine(const QString &text)
{
    const QString t = text.trimmed();
    const qsizetype nl = t.indexOf(QLatin1Char('\n'));
    return nl < 0 ? t : t.left(nl).trimmed();
}

bool exec(QSqlQuery &q, QString *error)
{
    if (q.exec())
        return true;
    *error = firstLine(q.lastError().databaseText().isEmpty() ? q.lastError().text()
                                                              : q.lastError().databaseText());
    return false;
}

} // namespace

bool HostSession::open(const HostSettings &s, QString *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QLatin1String(connectionName));
    if (!db.isValid()) {
        *error = QStringLiteral("the PostgreSQL driver of Qt (QPSQL) is not installed");
        return false;
    }
    db.setHostName(s.dbHost);
    db.setPort(s.dbPort);
    db.setDatabaseName(s.dbName);
    db.setUserName(s.dbUser);
    db.setPassword(s.dbPassword);
    QString options = QStringLiteral("connect_timeout=10;application_name=kavra_host");
    if (!s.dbSslMode.isEmpty())
        options += QStringLiteral(";sslmode=") + s.dbSslMode;
    db.setConnectOptions(options);
    if (db.open())
        return true;

    const QString reason = db.lastError().driverText() + QLatin1Char(' ') + db.lastError().databaseText();
    const QString where = (s.dbHost.isEmpty() ? QStringLiteral("the default socket") : s.dbHost)
                          + QLatin1Char(':') + QString::number(s.dbPort);
    if (reason.contains(QLatin1String("password authentication failed"))
        || reason.contains(QLatin1String("no password supplied"))
        || (reason.contains(QLatin1String("does not exist")) && reason.contains(QLatin1String("role")))) {
        *error = QStringLiteral("the database refused user %1: wrong user name or password").arg(s.dbUser);
    } else if (reason.contains(QLatin1String("SSL"), Qt::CaseInsensitive)) {
        *error = QStringLiteral("cannot open a TLS connection to the database server at %1 (sslmode %2): %3")
                     .arg(where, s.dbSslMode.isEmpty() ? QStringLiteral("default") : s.dbSslMode,
                          firstLine(db.lastError().databaseText()));
    } else if (reason.contains(QLatin1String("database")) && reason.contains(QLatin1String("does not exist"))) {
        *error = QStringLiteral("the database %1 does not exist on %2").arg(s.dbName, where);
    } else {
        *error = QStringLiteral("cannot reach the database server at %1 (is it running?): %2")
                     .arg(where, firstLine(db.lastError().databaseText()));
    }
    return false;
}

bool HostSession::prepare(const HostSettings &s, QString *error)
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(connectionName), false);

    QSqlQuery q(db);
    q.prepare(QStringLiteral("select kavra.set_nls_parameters()"));
    if (!exec(q, error))
        return false;
    q.prepare(QStringLiteral("select pkg_kavra.set_empresa(:empresa)"));
    q.bindValue(QStringLiteral(":empresa"), double(s.company));
    if (!exec(q, error))
        return false;

    // The connection parameters the module copies; never the password.
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("SERVER NAME"), QStringLiteral("%1:%2/%3").arg(s.dbHost).arg(s.dbPort).arg(s.dbName)},
        {QStringLiteral("USER NAME"), s.dbUser},
        {QStringLiteral("NET PROTOCOL"), QStringLiteral("TNS")},
        {QStringLiteral("OPEN MODE"), QStringLiteral("READ/WRITE")},
        {QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT")},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(s.company)},
        {QStringLiteral("LANGUAGE"), QString::number(s.language)},
    };
    q.prepare(QStringLiteral("delete from kavra.kavra_session where name like '*BDE*%'"));
    if (!exec(q, error))
        return false;
    int order = 0;
    for (const auto &row : rows) {
        q.prepare(QStringLiteral("insert into kavra.kavra_session (name, c_value, n_value) values (:name, :value, :n)"));
        q.bindValue(QStringLiteral(":name"), QStringLiteral("*BDE*") + row.first);
        q.bindValue(QStringLiteral(":value"), row.second);
        q.bindValue(QStringLiteral(":n"), ++order);
        if (!exec(q, error))
            return false;
    }
    return true;
}

void HostSession::close()
{
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(connectionName), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(connectionName));
}
