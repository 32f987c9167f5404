#include "platform/net/HttpChannel.h"

#include "platform/core/Error.h"
#include "platform/core/WaitCursor.h"
#include "platform/net/Endpoint.h"
#include "platform/net/HttpResponseReader.h"
#include "platform/net/Tls.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace net {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::HttpChannel)
};

QString secondsText(int seconds)
{
    return seconds == 1 ? Texts::tr("1 segundo") : Texts::tr("%1 segundos").arg(seconds);
}

bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain && !QByteArrayView("!#$%&'*+-.^_`|~").contains(c))
            return false;
    }
    return true;
}

bool isHeaderValue(QByteArrayView text)
{
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\0')
            return false;
    }
    return true;
}

// A peer's text (reason phrase, header value) fit for a message.
QString peerText(const QByteArray &bytes, qsizetype maxLength = 100)
{
    QString text = QString::fromLatin1(bytes.left(maxLength));
    for (QChar &c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return text.simplified();
}

} // namespace

HttpChannel::HttpChannel(ChannelOptions options) : m_options(std::move(options))
{
    m_options.timeoutSeconds = std::clamp(m_options.timeoutSeconds, 1, maxTimeoutSeconds);
    m_options.maxAnswerBytes = std::clamp<qint64>(m_options.maxAnswerBytes, 1, maxAnswerCeilingBytes);
    m_secrets.addCredentials(m_options.user, m_options.password);
    m_secrets.addSecret(m_options.keyPassword);
    for (const QString &secret : m_options.secrets)
        m_secrets.addSecret(secret);
}

void HttpChannel::fail(const QString &message) const
{
    throw core::Error(hideSecrets(message));
}

QString HttpChannel::statusText(const HttpAnswer &answer)
{
    if (answer.reason.isEmpty())
        return QString::number(answer.status);
    return QStringLiteral("%1 (%2)").arg(answer.status).arg(answer.reason);
}

QDeadlineTimer HttpChannel::startCall() const
{
    return QDeadlineTimer(std::chrono::seconds(m_options.timeoutSeconds));
}

QByteArray HttpChannel::requestBytes(const HttpRequest &request) const
{
    const QString &caption = m_options.serviceCaption;
    const QUrl &url = request.url;
    if (!isToken(request.method))
        fail(Texts::tr("O método do pedido ao %1 não é válido.").arg(caption));

    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    const bool secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const int defaultPort = secure ? 443 : 80;
    if (url.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(url.port());

    QByteArray out = request.method + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto &[name, value] : request.headers) {
        // A line break in a value would smuggle a header, or a second request, in.
        if (!isToken(name) || !isHeaderValue(value))
            fail(Texts::tr("O cabeçalho \"%1\" do pedido ao %2 não é válido.")
                     .arg(peerText(name), caption));
        out += name + ": " + value + "\r\n";
    }
    if (!m_options.user.isEmpty()) {
        const QByteArray token = (m_options.user + QLatin1Char(':') + m_options.password).toUtf8().toBase64();
        out += "Authorization: Basic " + token + "\r\n";
    }
    const bool withBody = request.method != "GET";
    if (withBody)
        out += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    // Nothing compressed, one exchange per connection.
    out += "Accept-Encoding: identity\r\nConnection: close\r\n\r\n";
    if (withBody)
        out += request.body;
    return out;
}

HttpAnswer HttpChannel::exchange(const HttpRequest &request, const QDeadlineTimer &deadline) const
{
    const QString &caption = m_options.serviceCaption;
    const QUrl &url = request.url;
    QSslConfiguration tls;
    try {
        checkEndpoint(url, caption);
        if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
            tls = tlsConfiguration(m_options);
    } catch (const core::Error &e) {
        fail(e.message());
    }
    const bool secure = !tls.isNull();
    const QByteArray bytes = requestBytes(request);
    const QString address = shownAddress(url);

    std::unique_ptr<QTcpSocket> socket;
    if (secure) {
        auto tlsSocket = std::make_unique<QSslSocket>();
        tlsSocket->setSslConfiguration(tls);
        socket = std::move(tlsSocket);
    } else {
        socket = std::make_unique<QTcpSocket>();
    }

    core::WaitCursor waitCursor;
    HttpResponseReader reader(maxHeaderBytes, m_options.maxAnswerBytes);
    // Declared after the socket, so it goes first and its connections with it.
    QEventLoop loop;
    bool over = false;
    bool timedOut = false;
    std::optional<QAbstractSocket::SocketError> socketError;
    QString socketErrorText;
    QList<QSslError> certificateErrors;

    const auto stop = [&] {
        over = true;
        loop.quit();
    };
    const auto readAvailable = [&] {
        if (socket->isReadable())
            reader.feed(socket->readAll());
        if (reader.state() != HttpResponseReader::State::Reading)
            stop();
    };
    const auto peerClosed = [&] {
        readAvailable();
        reader.finish();
        stop();
    };
    QObject::connect(socket.get(), &QIODevice::readyRead, &loop, readAvailable);
    QObject::connect(socket.get(), &QAbstractSocket::disconnected, &loop, peerClosed);
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError e) {
        // A close is how an answer without a length ends; the reader judges it.
        if (e == QAbstractSocket::RemoteHostClosedError && !socketError) {
            peerClosed();
            return;
        }
        if (!socketError) {
            socketError = e;
            socketErrorText = socket->errorString();
        }
        stop();
    });
    if (secure) {
        auto *tlsSocket = static_cast<QSslSocket *>(socket.get());
        QObject::connect(tlsSocket, &QSslSocket::sslErrors, &loop,
                         [&](const QList<QSslError> &errors) { certificateErrors = errors; });
        QObject::connect(tlsSocket, &QSslSocket::encrypted, &loop, [&] { socket->write(bytes); });
        tlsSocket->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    } else {
        QObject::connect(socket.get(), &QAbstractSocket::connected, &loop, [&] { socket->write(bytes); });
        socket->connectToHost(url.host(), quint16(url.port(80)));
    }

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        stop();
    });
    timer.start(std::chrono::milliseconds(std::max<qint64>(0, deadline.remainingTime())));
    // The caller waits as for a synchronous call: no user input reaches the
    // screens meanwhile, but the network and timers keep running.
    if (!over)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    const bool answered = reader.state() == HttpResponseReader::State::Done;
    socket->abort();

    if (timedOut && !answered)
        fail(Texts::tr("O %1 não respondeu em %2 (%3).").arg(caption, secondsText(m_options.timeoutSeconds), address));
    if (socketError && !answered) {
        switch (*socketError) {
        case QAbstractSocket::ConnectionRefusedError:
            fail(Texts::tr("Não foi possível conectar ao %1 em %2: a conexão foi recusada.").arg(caption, address));
        case QAbstractSocket::HostNotFoundError:
            fail(Texts::tr("Não foi possível conectar ao %1: o servidor de %2 não foi encontrado.").arg(caption, address));
        case QAbstractSocket::SslHandshakeFailedError:
            fail(tlsFailureMessage(caption, address, certificateErrors, socketErrorText));
        default:
            fail(Texts::tr("Falha na comunicação com o %1 em %2: %3").arg(caption, address, socketErrorText));
        }
    }

    switch (reader.problem()) {
    case HttpResponseReader::Problem::None:
        break;
    case HttpResponseReader::Problem::NoAnswer:
        fail(Texts::tr("O %1 em %2 fechou a conexão sem responder.").arg(caption, address));
    case HttpResponseReader::Problem::HeadersTooLarge:
        fail(Texts::tr("Os cabeçalhos da resposta do %1 em %2 passam de %3 KB.")
                 .arg(caption, address, QString::number(maxHeaderBytes / 1024)));
    case HttpResponseReader::Problem::BodyTooLarge:
        fail(Texts::tr("A resposta do %1 passa do tamanho máximo de %2 KB.")
                 .arg(caption, QString::number((m_options.maxAnswerBytes + 1023) / 1024)));
    case HttpResponseReader::Problem::Malformed:
        fail(Texts::tr("A resposta do %1 em %2 não é uma resposta HTTP válida.").arg(caption, address));
    case HttpResponseReader::Problem::Encoded:
        fail(Texts::tr("A resposta do %1 em %2 veio compactada (%3), o que não foi pedido.")
                 .arg(caption, address, peerText(reader.header("content-encoding"))));
    case HttpResponseReader::Problem::Incomplete:
        fail(Texts::tr("A resposta do %1 em %2 chegou incompleta: a conexão foi fechada antes do fim.")
                 .arg(caption, address));
    }
    if (!answered)
        fail(Texts::tr("O %1 em %2 fechou a conexão sem responder.").arg(caption, address));

    HttpAnswer answer;
    answer.status = reader.status();
    answer.reason = peerText(reader.reason());
    answer.contentType = reader.header("content-type");
    if (answer.status >= 300 && answer.status < 400) {
        // Following would carry the credentials and the request's data
        // wherever the peer points; the setting must name the final address.
        const QByteArray location = reader.header("location");
        const QString target = location.isEmpty() ? Texts::tr("nenhum destino")
                                                  : shownAddress(url.resolved(QUrl::fromEncoded(location)));
        fail(Texts::tr("O %1 em %2 redirecionou o pedido (HTTP %3) para %4. Redirecionamentos não são seguidos: "
                       "configure o endereço final do serviço.")
                 .arg(caption, address, statusText(answer), target));
    }
    answer.body = reader.takeBody();
    return answer;
}

QByteArray HttpChannel::get(const QUrl &url, const HttpHeaders &headers) const
{
    return get(url, headers, startCall());
}

QByteArray HttpChannel::get(const QUrl &url, const HttpHeaders &headers, const QDeadlineTimer &deadline) const
{
    HttpRequest request;
    request.url = url;
    request.headers = headers;
    HttpAnswer answer = exchange(request, deadline);
    if (answer.status >= 200 && answer.status < 300)
        return std::move(answer.body);
    fail(Texts::tr("O %1 respondeu com o erro HTTP %2 ao ler %3.")
             .arg(m_options.serviceCaption, statusText(answer), shownAddress(url)));
}

} // namespace net
