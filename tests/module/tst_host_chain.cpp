// The chain the ERP host runs: its session on the real server, the session
// rows, the module library loaded with dlopen, and the three entry points.
#include "PrivateTempFolder.h"
#include "ScopeGuards.h"
#include "TestDatabase.h"
#include "module/Exports.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

#include <memory>

class HostChainTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> m_db;

    static QString binDir() { return QCoreApplication::applicationDirPath(); }

    static int sessionRows(QSqlDatabase db)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("select count(*) from kavra.kavra_session")) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // Runs the host program against the test copy; returns its exit code.
    int runHost(const QStringList &args, QString *errorOutput, const QString &password)
    {
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KAVRA_DB_HOST"), TestDatabase::host());
        env.insert(QStringLiteral("KAVRA_DB_PORT"), QString::number(TestDatabase::port()));
        env.insert(QStringLiteral("KAVRA_DB_NAME"), m_db->name());
        env.insert(QStringLiteral("KAVRA_DB_USER"), QStringLiteral("APROVADOR"));
        env.insert(QStringLiteral("KAVRA_DB_PASSWORD"), password);
        env.insert(QStringLiteral("KAVRA_HOST_CONFIG"), QStringLiteral("/nonexistent/host.ini"));
        // Its temporary, runtime and settings folders are this process's private ones.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        host.setProcessEnvironment(env);
        host.start(binDir() + QStringLiteral("/kavra_host"), args);
        if (!host.waitForFinished(60000)) {
            host.kill();
            return -1;
        }
        *errorOutput = QString::fromLocal8Bit(host.readAllStandardError());
        return host.exitCode();
    }

private slots:
    void initTestCase() { QVERIFY(!PrivateTempFolder::path().isEmpty()); }
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_db = std::make_unique<TestDatabase>();
    }
    void cleanup() { m_db.reset(); }

    void dbSyncConsumesTheSessionRowsOfItsOwnSessionOnly()
    {
        // Closed after the handles below are gone, also when the test fails.
        const ScopeExit closeOther([] { TestDatabase::disconnect(QStringLiteral("other")); });
        QSqlDatabase hostDb = m_db->connect();
        QSqlDatabase other = m_db->connect(QStringLiteral("CADASTRO"), QStringLiteral("other"));
        TestDatabase::writeSessionRows(hostDb, {{QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("demo")},
                                                {QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3")}});
        TestDatabase::writeSessionRows(other, {{QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2")}});
        QCOMPARE(sessionRows(hostDb), 2);

        void *lib = dlopen(qPrintable(binDir() + QStringLiteral("/libkavra_aprovacao.so")), RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(lib, dlerror());
        auto dbSync = reinterpret_cast<DBSyncFunction>(dlsym(lib, "DBSync"));
        auto libExit = reinterpret_cast<LibExitFunction>(dlsym(lib, "LibExit"));
        QVERIFY(dbSync && libExit && dlsym(lib, "executa_aprovacao"));
        const ScopeExit release([libExit] { libExit(); });

        dbSync(nullptr, "kavra_host", nullptr);
        QCOMPARE(sessionRows(hostDb), 0);
        QCOMPARE(sessionRows(other), 1);

        // A second DBSync without new rows is harmless.
        dbSync(nullptr, "kavra_host", nullptr);
        QCOMPARE(sessionRows(hostDb), 0);
    }

    void theLibraryExportsExactlyTheThreeEntryPoints()
    {
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                        binDir() + QStringLiteral("/libkavra_aprovacao.so")});
        if (!nm.waitForFinished() || nm.exitCode() != 0)
            QSKIP("nm is not available");
        QStringList functions;
        for (const QString &line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList parts = line.simplified().split(QLatin1Char(' '));
            if (parts.size() == 3 && parts[1] == QLatin1String("T"))
                functions << parts[2];
        }
        functions.sort();
        QCOMPARE(functions, (QStringList{QStringLiteral("DBSync"), QStringLiteral("LibExit"),
                                         QStringLiteral("executa_aprovacao")}));
    }

    void hostOpensTheApprovalWindow()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("window.png"));
        QString err;
        const int rc = runHost({QStringLiteral("--screenshot"), png}, &err, TestDatabase::demoPassword(QStringLiteral("APROVADOR")));
        QVERIFY2(rc == 0, qPrintable(err));
        QVERIFY(QFileInfo(png).size() > 0);
    }

    void hostReportsClearErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << QStringList() << false << QStringLiteral("wrong user name or password");
        QTest::newRow("server down") << QStringList{QStringLiteral("--host"), QStringLiteral("/nonexistent")}
                                     << true << QStringLiteral("cannot reach the database server");
        QTest::newRow("missing library") << QStringList{QStringLiteral("--library"), QStringLiteral("/nonexistent/lib.so")}
                                         << true << QStringLiteral("cannot load the module library");
    }

    void hostReportsClearErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, rightPassword);
        QFETCH(QString, message);
        QString err;
        const QString password = rightPassword ? TestDatabase::demoPassword(QStringLiteral("APROVADOR")) : QStringLiteral("not-the-password");
        QCOMPARE(runHost(args, &err, password), 1);
        QVERIFY2(err.contains(message), qPrintable(err));
        QCOMPARE(err.count(QStringLiteral("kavra_host:")), 1);
        QVERIFY(!err.contains(password));
    }

    void hostReportsAMissingExport()
    {
        // A library of Qt's own has none of the module's exports.
        QString err;
        const QString other = QDir(QStringLiteral(QT_LIBDIR_FOR_TESTS)).filePath(QStringLiteral("libQt6Test.so.6"));
        QCOMPARE(runHost({QStringLiteral("--library"), other}, &err, TestDatabase::demoPassword(QStringLiteral("APROVADOR"))), 1);
        QVERIFY2(err.contains(QStringLiteral("has no export DBSync")), qPrintable(err));
    }
};

QTEST_MAIN(HostChainTest)
#include "tst_host_chain.moc"
