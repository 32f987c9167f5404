#include "platform/net/Tls.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>

namespace net {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::Tls)
};

bool mentionsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *w : words) {
        if (text.contains(QLatin1String(w), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QSslConfiguration tlsConfiguration(const ChannelOptions &o)
{
    const QString &caption = o.serviceCaption;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::SecureProtocols);
    if (!o.caCertificatesFile.isEmpty()) {
        const QList<QSslCertificate> authorities = QSslCertificate::fromPath(o.caCertificatesFile, QSsl::Pem);
        if (authorities.isEmpty())
            throw core::Error(Texts::tr("Não foi possível ler as autoridades certificadoras do %1 em %2.")
                                  .arg(caption, o.caCertificatesFile));
        tls.addCaCertificates(authorities);
    }
    if (!o.certificateFile.isEmpty()) {
        const QList<QSslCertificate> own = QSslCertificate::fromPath(o.certificateFile, QSsl::Pem);
        if (own.isEmpty())
            throw core::Error(
                Texts::tr("Não foi possível ler o certificado do %1 em %2.").arg(caption, o.certificateFile));
        QFile keyFile(o.keyFile.isEmpty() ? o.certificateFile : o.keyFile);
        QByteArray keyBytes;
        if (keyFile.open(QIODevice::ReadOnly))
            keyBytes = keyFile.readAll();
        QSslKey key;
        for (QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
            key = QSslKey(keyBytes, algorithm, QSsl::Pem, QSsl::PrivateKey, o.keyPassword.toUtf8());
            if (!key.isNull())
                break;
        }
        if (key.isNull())
            throw core::Error(Texts::tr("Não foi possível ler a chave privada do certificado do %1 em %2.")
                                  .arg(caption, keyFile.fileName()));
        tls.setLocalCertificate(own.first());
        tls.setPrivateKey(key);
    }
    return tls;
}

QString tlsFailureMessage(const QString &caption, const QString &address, const QList<QSslError> &certificateErrors,
                          const QString &libraryText)
{
    if (!certificateErrors.isEmpty()) {
        QStringList why;
        for (const QSslError &e : certificateErrors)
            why << e.errorString();
        why.removeDuplicates();
        return Texts::tr("Não foi possível estabelecer uma conexão segura com o %1 em %2: o certificado do servidor "
                         "não foi aceito (%3).")
            .arg(caption, address, why.join(QStringLiteral("; ")));
    }
    // The TLS library's texts are all there is to tell these apart.
    if (mentionsAny(libraryText, {"protocol version", "unsupported protocol", "no protocols available",
                                  "version too low", "version too high"}))
        return Texts::tr("Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor não aceita as "
                         "versões do protocolo TLS que este sistema usa (%3).")
            .arg(caption, address, libraryText);
    if (mentionsAny(libraryText, {"wrong version number", "packet length too long", "record layer failure",
                                  "http request", "unknown protocol"}))
        return Texts::tr("Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor não respondeu "
                         "com TLS; confira se o endereço deve mesmo ser https (%3).")
            .arg(caption, address, libraryText);
    if (mentionsAny(libraryText, {"certificate required", "bad certificate", "unknown ca", "certificate unknown",
                                  "access denied"}))
        return Texts::tr("Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor recusou o "
                         "certificado deste cliente ou exige um (%3).")
            .arg(caption, address, libraryText);
    return Texts::tr("Não foi possível estabelecer uma conexão segura com o %1 em %2: a negociação TLS falhou (%3).")
        .arg(caption, address, libraryText);
}

} // namespace net
