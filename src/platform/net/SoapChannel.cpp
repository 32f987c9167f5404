#include "platform/net/SoapChannel.h"

#include "platform/core/Error.h"
#include "platform/net/SoapEnvelope.h"
#include "platform/core/WaitCursor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslKey>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace net {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::SoapChannel)
};

bool isLocalHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString secondsText(int seconds)
{
    return seconds == 1 ? Texts::tr("1 segundo") : Texts::tr("%1 segundos").arg(seconds);
}

} // namespace

SoapChannel::SoapChannel(ChannelOptions options) : m_options(std::move(options)) {}

QStringList SoapChannel::secrets() const
{
    QStringList out;
    for (const QString &s : {m_options.password, m_options.keyPassword}) {
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

QString SoapChannel::hideSecrets(QString text) const
{
    for (const QString &s : secrets())
        text.replace(s, QStringLiteral("****"));
    return text;
}

void SoapChannel::fail(const QString &message) const
{
    throw core::Error(hideSecrets(message));
}

QString SoapChannel::statusText(const HttpAnswer &answer)
{
    if (answer.reason.isEmpty())
        return QString::number(answer.status);
    return QStringLiteral("%1 (%2)").arg(answer.status).arg(answer.reason);
}

QString SoapChannel::shownAddress(const QUrl &url) const
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

SoapChannel::HttpAnswer SoapChannel::send(const QUrl &url, const QByteArray *postBody,
                                          const QString &soapAction) const
{
    const QString caption = m_options.serviceCaption;
    if (url.isEmpty() || !url.isValid())
        fail(Texts::tr("O endereço do %1 não está configurado ou não é válido.").arg(caption));
    const QString scheme = url.scheme().toLower();
    const bool secure = scheme == QLatin1String("https");
    if (!secure && scheme != QLatin1String("http"))
        fail(Texts::tr("O endereço do %1 (%2) não é um endereço http ou https.").arg(caption, shownAddress(url)));
    if (!url.userInfo().isEmpty())
        fail(Texts::tr("O endereço do %1 não pode conter usuário ou senha: use as configurações próprias.").arg(caption));
    const bool withCredentials = !m_options.user.isEmpty();
    if (withCredentials && !secure && !isLocalHost(url.host()))
        fail(Texts::tr("As credenciais do %1 só são enviadas por https; o endereço configurado é %2.")
                 .arg(caption, shownAddress(url)));

    QNetworkRequest request(url);
    if (postBody) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
        request.setRawHeader("SOAPAction", '"' + soapAction.toUtf8() + '"');
    }
    if (withCredentials) {
        const QByteArray token = (m_options.user + QLatin1Char(':') + m_options.password).toUtf8().toBase64();
        request.setRawHeader("Authorization", "Basic " + token);
    }

    if (secure) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!m_options.caCertificatesFile.isEmpty()) {
            const QList<QSslCertificate> authorities =
                QSslCertificate::fromPath(m_options.caCertificatesFile, QSsl::Pem);
            if (authorities.isEmpty())
                fail(Texts::tr("Não foi possível ler as autoridades certificadoras do %1 em %2.")
                         .arg(caption, m_options.caCertificatesFile));
            tls.addCaCertificates(authorities);
        }
        if (!m_options.certificateFile.isEmpty()) {
            const QList<QSslCertificate> own = QSslCertificate::fromPath(m_options.certificateFile, QSsl::Pem);
            if (own.isEmpty())
                fail(Texts::tr("Não foi possível ler o certificado do %1 em %2.").arg(caption, m_options.certificateFile));
            QFile keyFile(m_options.keyFile.isEmpty() ? m_options.certificateFile : m_options.keyFile);
            QByteArray keyBytes;
            if (keyFile.open(QIODevice::ReadOnly))
                keyBytes = keyFile.readAll();
            QSslKey key;
            for (QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
                key = QSslKey(keyBytes, algorithm, QSsl::Pem, QSsl::PrivateKey, m_options.keyPassword.toUtf8());
                if (!key.isNull())
                    break;
            }
            if (key.isNull())
                fail(Texts::tr("Não foi possível ler a chave privada do certificado do %1 em %2.")
                         .arg(caption, keyFile.fileName()));
            tls.setLocalCertificate(own.first());
            tls.setPrivateKey(key);
        }
        request.setSslConfiguration(tls);
    }

    core::WaitCursor waitCursor;
    QNetworkAccessManager manager;
    QNetworkReply *reply = postBody ? manager.post(request, *postBody) : manager.get(request);

    QEventLoop loop;
    bool timedOut = false;
    bool tooLarge = false;
    QList<QSslError> tlsErrors;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop,
                     [&tlsErrors](const QList<QSslError> &errors) { tlsErrors = errors; });
    const qint64 maxBytes = m_options.maxAnswerBytes;
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop,
                     [&tooLarge, reply, maxBytes](qint64 received, qint64 total) {
                         if (!tooLarge && (received > maxBytes || total > maxBytes)) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    // QTimer counts in int milliseconds: a day is more than any call may take.
    timer.start(std::clamp(m_options.timeoutSeconds, 1, 24 * 60 * 60) * 1000);
    // The caller waits as for a synchronous call: no user input reaches the
    // screens meanwhile, but the network and timers keep running.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    const QString address = shownAddress(url);
    if (timedOut)
        fail(Texts::tr("O %1 não respondeu em %2 (%3).").arg(caption, secondsText(m_options.timeoutSeconds), address));
    if (tooLarge)
        fail(Texts::tr("A resposta do %1 é grande demais.").arg(caption));

    HttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (answer.status == 0) {
        switch (reply->error()) {
        case QNetworkReply::ConnectionRefusedError:
            fail(Texts::tr("Não foi possível conectar ao %1 em %2: a conexão foi recusada.").arg(caption, address));
        case QNetworkReply::HostNotFoundError:
            fail(Texts::tr("Não foi possível conectar ao %1: o servidor de %2 não foi encontrado.").arg(caption, address));
        case QNetworkReply::RemoteHostClosedError:
            fail(Texts::tr("O %1 em %2 fechou a conexão sem responder.").arg(caption, address));
        case QNetworkReply::SslHandshakeFailedError: {
            QStringList why;
            for (const QSslError &e : std::as_const(tlsErrors))
                why << e.errorString();
            if (why.isEmpty())
                why << reply->errorString();
            fail(Texts::tr("Não foi possível estabelecer uma conexão segura com o %1 em %2: o certificado do servidor "
                    "não foi aceito (%3).")
                     .arg(caption, address, why.join(QStringLiteral("; "))));
        }
        default:
            fail(Texts::tr("Falha na comunicação com o %1 em %2: %3").arg(caption, address, reply->errorString()));
        }
    }
    answer.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    answer.body = reply->readAll();
    return answer;
}

QByteArray SoapChannel::post(const QByteArray &envelope, const QString &soapAction) const
{
    HttpAnswer answer = send(m_options.url, &envelope, soapAction);
    if (answer.status >= 200 && answer.status < 300)
        return answer.body;
    if (const std::optional<QString> fault = soapFaultText(answer.body))
        fail(soapFaultMessage(m_options.serviceCaption, *fault));
    fail(Texts::tr("O %1 respondeu com o erro HTTP %2.").arg(m_options.serviceCaption, statusText(answer)));
}

QByteArray SoapChannel::get(const QUrl &url) const
{
    HttpAnswer answer = send(url, nullptr, QString());
    if (answer.status >= 200 && answer.status < 300)
        return answer.body;
    fail(Texts::tr("O %1 respondeu com o erro HTTP %2 ao ler %3.")
             .arg(m_options.serviceCaption, statusText(answer), shownAddress(url)));
}

} // namespace net
