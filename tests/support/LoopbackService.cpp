#include "LoopbackService.h"

#include <QSslSocket>

#include <memory>

bool LoopbackService::start(const QSslCertificate &certificate, const QSslKey &key)
{
    m_certificate = certificate;
    m_key = key;
    return listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackService::url(const QByteArray &path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(secure() ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(serverPort())
                    .arg(QString::fromLatin1(path)));
}

QString LoopbackService::xmlPostError(const LoopbackRequest &request, const QByteArray &path)
{
    if (request.method != "POST")
        return QStringLiteral("método %1").arg(QString::fromLatin1(request.method));
    if (request.path != path)
        return QStringLiteral("caminho %1").arg(QString::fromLatin1(request.path));
    if (!request.headers.value("content-type").startsWith("text/xml"))
        return QStringLiteral("tipo de conteúdo %1").arg(QString::fromLatin1(request.headers.value("content-type")));
    return QString();
}

void LoopbackService::reply(QTcpSocket *socket, int status, const QByteArray &reason, const QByteArray &contentType,
                            const QByteArray &body)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

void LoopbackService::incomingConnection(qintptr socketDescriptor)
{
    QTcpSocket *socket = nullptr;
    if (secure()) {
        auto *tls = new QSslSocket(this);
        tls->setSocketDescriptor(socketDescriptor);
        tls->setLocalCertificate(m_certificate);
        tls->setPrivateKey(m_key);
        socket = tls;
    } else {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(socketDescriptor);
    }
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        if (const std::optional<LoopbackRequest> request = takeLoopbackRequest(*buffer))
            handle(socket, *request);
    });
    if (auto *tls = qobject_cast<QSslSocket *>(socket))
        tls->startServerEncryption();
}
