#include "HostSession.h"
#include "HostSettings.h"
#include "ScopeGuards.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

constexpr quint32 sslRequestCode = 80877103;
constexpr quint32 gssRequestCode = 80877104;
constexpr quint32 protocolVersion3 = 0x00030000;

quint32 bigEndian(const unsigned char *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// A database server on 127.0.0.1 that offers no encryption: it answers "N" to
// every encryption request and notes the codes of the packets it got, up to
// the startup packet, then hangs up. libpq blocks while it connects, so the
// server runs on its own thread.
class PlainDatabaseServer {
public:
    PlainDatabaseServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(m_listener, 4) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~PlainDatabaseServer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        if (m_thread.joinable())
            m_thread.join();
    }

    int port() const { return m_port; }
    // Waits until the one connection it serves has ended.
    void waitServed()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    // Read after waitServed.
    QList<quint32> codes() const { return m_codes; }

private:
    void serve()
    {
        const int peer = ::accept(m_listener, nullptr, nullptr);
        if (peer < 0)
            return;
        for (;;) {
            unsigned char head[8];
            if (::recv(peer, head, sizeof head, MSG_WAITALL) != sizeof head)
                break;
            const quint32 code = bigEndian(head + 4);
            m_codes << code;
            if (code != sslRequestCode && code != gssRequestCode)
                break;
            if (::send(peer, "N", 1, 0) != 1)
                break;
        }
        ::close(peer);
    }

    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    QList<quint32> m_codes;
};

} // namespace

class HostSettingsTest : public QObject {
    Q_OBJECT
private:
    static bool load(HostSettings &s, const QStringList &options, QString *error)
    {
        return s.load(QStringList{QStringLiteral("kavra_host")} + options, error);
    }

private slots:
    void passwordFileReadableByOthers_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("warned");
        const QByteArray withPassword = "[database]\nuser=APROVADOR\npassword=aprovador\n";
        const int own = int(QFile::ReadOwner | QFile::WriteOwner);
        QTest::newRow("password, readable by all") << withPassword << int(own | QFile::ReadGroup | QFile::ReadOther)
                                                   << true;
        QTest::newRow("password, readable by the group") << withPassword << int(own | QFile::ReadGroup) << true;
        QTest::newRow("password, private") << withPassword << own << false;
        QTest::newRow("no password, readable by all")
            << QByteArray("[database]\nuser=APROVADOR\n") << int(own | QFile::ReadGroup | QFile::ReadOther) << false;
    }
    void passwordFileReadableByOthers()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, permissions);
        QFETCH(bool, warned);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("host.ini"));
        QVERIFY(writeTestFile(path, ini));
        QVERIFY(QFile::setPermissions(path, QFile::Permissions(permissions)));
        EnvironmentVariable user("KAVRA_DB_USER");
        EnvironmentVariable password("KAVRA_DB_PASSWORD");

        HostSettings s;
        QString error;
        QVERIFY2(load(s, {QStringLiteral("--config"), path}, &error), qPrintable(error));
        QCOMPARE(s.dbUser, QStringLiteral("APROVADOR"));
        if (warned)
            QCOMPARE(s.warnings, QStringList{QStringLiteral("warning: %1 holds the database password and other users "
                                                            "can read it; make it private with: chmod 600 %1")
                                                 .arg(path)});
        else
            QVERIFY(s.warnings.isEmpty());
    }

    // The INI file, then the environment, then the command line.
    void sslModeSources()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("host.ini"));
        QVERIFY(writeTestFile(path, "[database]\nuser=APROVADOR\nsslmode=verify-full\n"));
        EnvironmentVariable mode("KAVRA_DB_SSLMODE");
        EnvironmentVariable user("KAVRA_DB_USER");
        const QStringList config = {QStringLiteral("--config"), path};
        QString error;

        HostSettings fromIni;
        QVERIFY(load(fromIni, config, &error));
        QCOMPARE(fromIni.dbSslMode, QStringLiteral("verify-full"));

        mode.set(QStringLiteral("require"));
        HostSettings fromEnvironment;
        QVERIFY(load(fromEnvironment, config, &error));
        QCOMPARE(fromEnvironment.dbSslMode, QStringLiteral("require"));

        HostSettings fromOption;
        QVERIFY(load(fromOption, config + QStringList{QStringLiteral("--sslmode"), QStringLiteral("disable")}, &error));
        QCOMPARE(fromOption.dbSslMode, QStringLiteral("disable"));

        // A value goes into the connection options as it is: only libpq's words pass.
        HostSettings smuggled;
        QVERIFY(!load(smuggled, config + QStringList{QStringLiteral("--sslmode"), QStringLiteral("disable;host=x")},
                      &error));
        QCOMPARE(error, QStringLiteral("the TLS mode \"disable;host=x\" (--sslmode, KAVRA_DB_SSLMODE or [database] "
                                       "sslmode) is not one of disable, allow, prefer, require, verify-ca, "
                                       "verify-full"));
    }

    // What libpq does with the mode shows on the wire: "require" asks for TLS
    // and gives up when the server has none; "disable" never asks.
    void sslModeReachesTheConnection_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("asksForTls");
        QTest::newRow("require") << "require" << true;
        QTest::newRow("disable") << "disable" << false;
    }
    void sslModeReachesTheConnection()
    {
        QFETCH(QString, mode);
        QFETCH(bool, asksForTls);
        PlainDatabaseServer server;
        QVERIFY(server.port() > 0);
        HostSettings s;
        s.dbHost = QStringLiteral("127.0.0.1");
        s.dbPort = server.port();
        s.dbUser = QStringLiteral("APROVADOR");
        s.dbPassword = QStringLiteral("aprovador");
        s.dbSslMode = mode;
        HostSession session;
        QString error;
        QVERIFY(!session.open(s, &error));
        session.close();
        server.waitServed();

        const QList<quint32> codes = server.codes();
        QCOMPARE(codes.contains(sslRequestCode), asksForTls);
        if (asksForTls) {
            QVERIFY2(error.startsWith(QStringLiteral("cannot open a TLS connection to the database server at "
                                                     "127.0.0.1:%1 (sslmode require): ")
                                          .arg(server.port()))
                         && error.endsWith(QLatin1String("server does not support SSL, but SSL was required")),
                     qPrintable(error));
            QVERIFY(!codes.contains(protocolVersion3));
        } else {
            QCOMPARE(codes.value(codes.size() - 1), protocolVersion3);
        }
    }
};

QTEST_GUILESS_MAIN(HostSettingsTest)

#include "tst_host_settings.moc"
