#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A fresh copy of the ERP template database for one test case, on the private
// server, dropped again when the object goes.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString name() const { return m_name; }

    // Opens a connection to the copy as an ERP user, the way the host does,
    // under the given Qt connection name. The password is the demo setting.
    QSqlDatabase connect(const QString &user = QStringLiteral("APROVADOR"),
                         const QString &connectionName = QStringLiteral("kavra_host"));
    // Closes and removes a connection opened with connect().
    static void disconnect(const QString &connectionName = QStringLiteral("kavra_host"));

    // Writes session rows on a connection as the host does: NAME (as given),
    // C_VALUE and N_VALUE counting from 1.
    static void writeSessionRows(QSqlDatabase db, const QList<QPair<QString, QString>> &rows);

    // Runs a statement on the copy as the database administrator.
    void execAdmin(const QString &sql);
    // First column of the first row of a query run as the administrator.
    QVariant valueAdmin(const QString &sql);
    // The same with values bound, in order, to the statement's "?" markers.
    QVariant valueAdmin(const QString &sql, const QVariantList &values);

    // Another administrator connection to the copy, under the given Qt
    // connection name (opened in the calling thread, for it only).
    QSqlDatabase adminConnection(const QString &connectionName) const { return openAdminConnection(connectionName, m_name); }
    static QSqlDatabase openAdminConnection(const QString &connectionName, const QString &databaseName);

    // Where the private server is, as the host's settings say it.
    static QString host();
    static int port();
    // A demo setting of erp/demo.conf (the demo passwords).
    static QString demoSetting(const QString &key);
    static QString demoPassword(const QString &user);

private:
    QSqlDatabase admin();
    QString m_name;
    QString m_adminConnection;
};
