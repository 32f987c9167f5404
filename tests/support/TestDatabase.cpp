#include "TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <stdexcept>

namespace {

QString env(const char *name, const QString &fallback)
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
}

QString pgDir()
{
    return env("KAVRA_PG_DIR", QStringLiteral(KAVRA_SOURCE_DIR "/.pg"));
}

QString dbaPassword()
{
    QFile f(env("KAVRA_DBA_PASSWORD_FILE", pgDir() + QStringLiteral("/dba.password")));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the database administrator's password file; start the server with scripts/pg.sh start");
    return QString::fromUtf8(f.readAll()).trimmed();
}

QString templateName()
{
    return env("KAVRA_TEST_TEMPLATE", QStringLiteral("kavra_template"));
}

QSqlDatabase openAdmin(const QString &connectionName, const QString &database)
{
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    if (db.isOpen())
        return db;
    db.setHostName(TestDatabase::host());
    db.setPort(TestDatabase::port());
    db.setDatabaseName(database);
    db.setUserName(env("KAVRA_DBA_USER", QStringLiteral("kavra_dba")));
    db.setPassword(dbaPassword());
    db.setConnectOptions(QStringLiteral("options=-cclient_min_messages=warning"));
    if (!db.open())
        throw std::runtime_error(("cannot connect to the private server: " + db.lastError().text()).toStdString());
    return db;
}

void exec(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
}

int g_counter = 0;

} // namespace

QString TestDatabase::host()
{
    return env("KAVRA_DB_HOST", pgDir() + QStringLiteral("/run"));
}

int TestDatabase::port()
{
    return env("KAVRA_DB_PORT", QStringLiteral("5432")).toInt();
}

QString TestDatabase::demoSetting(const QString &key)
{
    QFile f(QStringLiteral(KAVRA_SOURCE_DIR "/erp/demo.conf"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq) == key)
            return line.mid(eq + 1);
    }
    return QString();
}

QString TestDatabase::demoPassword(const QString &user)
{
    return demoSetting(user.toLower() + QStringLiteral("_password"));
}

TestDatabase::TestDatabase()
{
    m_name = QStringLiteral("kavra_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_counter);
    m_adminConnection = QStringLiteral("test_admin_") + m_name;
    QSqlDatabase server = openAdmin(QStringLiteral("test_server"), QStringLiteral("postgres"));
    exec(server, QStringLiteral("drop database if exists \"%1\" with (force)").arg(m_name));
    exec(server, QStringLiteral("create database \"%1\" template \"%2\"").arg(m_name, templateName()));
    // Database-level settings (the search path) are not copied with the template.
    QSqlQuery q(server);
    q.prepare(QStringLiteral("select unnest(setconfig) from pg_db_role_setting s join pg_database d on d.oid = s.setdatabase "
                             "where d.datname = :t and s.setrole = 0"));
    q.bindValue(QStringLiteral(":t"), templateName());
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    QStringList settings;
    while (q.next())
        settings << q.value(0).toString();
    for (const QString &s : settings) {
        const qsizetype eq = s.indexOf(QLatin1Char('='));
        exec(server, QStringLiteral("alter database \"%1\" set %2 = %3").arg(m_name, s.left(eq), s.mid(eq + 1)));
    }
}

TestDatabase::~TestDatabase()
{
    disconnect();
    if (QSqlDatabase::contains(m_adminConnection)) {
        QSqlDatabase::database(m_adminConnection, false).close();
        QSqlDatabase::removeDatabase(m_adminConnection);
    }
    try {
        exec(openAdmin(QStringLiteral("test_server"), QStringLiteral("postgres")),
             QStringLiteral("drop database if exists \"%1\" with (force)").arg(m_name));
    } catch (const std::exception &e) {
        qWarning("%s", e.what());
    }
}

QSqlDatabase TestDatabase::openAdminConnection(const QString &connectionName, const QString &databaseName)
{
    return openAdmin(connectionName, databaseName);
}

QSqlDatabase TestDatabase::admin()
{
    return openAdmin(m_adminConnection, m_name);
}

QSqlDatabase TestDatabase::connect(const QString &user, const QString &connectionName)
{
    disconnect(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(host());
    db.setPort(port());
    db.setDatabaseName(m_name);
    db.setUserName(user);
    db.setPassword(demoPassword(user));
    if (!db.open())
        throw std::runtime_error(("cannot connect as " + user + ": " + db.lastError().text()).toStdString());
    return db;
}

void TestDatabase::disconnect(const QString &connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

void TestDatabase::execAdmin(const QString &sql)
{
    exec(admin(), sql);
}

QVariant TestDatabase::valueAdmin(const QString &sql)
{
    QSqlQuery q(admin());
    if (!q.exec(sql))
        throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
    return q.next() ? q.value(0) : QVariant();
}

QVariant TestDatabase::valueAdmin(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(admin());
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
    return q.next() ? q.value(0) : QVariant();
}

void TestDatabase::writeSessionRows(QSqlDatabase db, const QList<QPair<QString, QString>> &rows)
{
    QSqlQuery q(db);
    int n = 0;
    for (const auto &row : rows) {
        q.prepare(QStringLiteral("insert into kavra.kavra_session (name, c_value, n_value) values (:n, :v, :o)"));
        q.bindValue(QStringLiteral(":n"), row.first);
        q.bindValue(QStringLiteral(":v"), row.second);
        q.bindValue(QStringLiteral(":o"), ++n);
        if (!q.exec())
            throw std::runtime_error(("session row: " + q.lastError().text()).toStdString());
    }
}
