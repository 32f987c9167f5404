#pragma once

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

// A certificate authority made for this run only, and a certificate for
// 127.0.0.1 that it signed, in a temporary folder of their own. make() is
// false when openssl is missing or failed: tests of TLS skip then.
class TestAuthority {
public:
    bool make()
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty() || !m_dir.isValid())
            return false;
        QFile extensions(path("server.ext"));
        if (!extensions.open(QIODevice::WriteOnly)
            || extensions.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"
                                "subjectAltName=IP:127.0.0.1\n") < 0)
            return false;
        extensions.close();
        const QStringList ec{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        return run(openssl, QStringList{"req", "-x509"} + ec
                                + QStringList{"-days", "2", "-subj", "/CN=Kavra Test Authority", "-addext",
                                              "basicConstraints=critical,CA:TRUE", "-addext",
                                              "keyUsage=critical,keyCertSign,cRLSign", "-keyout", path("ca.key"),
                                              "-out", authorityFile()})
               && run(openssl, QStringList{"req", "-new"} + ec
                                   + QStringList{"-subj", "/CN=127.0.0.1", "-keyout", keyFile(), "-out",
                                                 path("server.csr")})
               && run(openssl, {"x509", "-req", "-in", path("server.csr"), "-CA", authorityFile(), "-CAkey",
                                path("ca.key"), "-set_serial", "1", "-days", "2", "-extfile", path("server.ext"),
                                "-out", certificateFile()});
    }

    // The authority's certificate (PEM), to be trusted through a setting.
    QString authorityFile() const { return path("ca.crt"); }
    QString certificateFile() const { return path("server.crt"); }
    QString keyFile() const { return path("server.key"); }

    QSslCertificate certificate() const { return QSslCertificate::fromPath(certificateFile()).value(0); }
    QSslKey key() const
    {
        QFile f(keyFile());
        return f.open(QIODevice::ReadOnly) ? QSslKey(f.readAll(), QSsl::Ec, QSsl::Pem) : QSslKey();
    }

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    static bool run(const QString &program, const QStringList &arguments)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_dir;
};
