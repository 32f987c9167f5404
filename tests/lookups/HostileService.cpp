#include "HostileService.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

HostileService::HostileService(QObject *parent) : QTcpServer(parent) {}

bool HostileService::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

QUrl HostileService::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

QByteArray HostileService::response(int status, const QByteArray &reason, const QList<QByteArray> &headers,
                                    const QByteArray &body)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    for (const QByteArray &h : headers)
        out += h + "\r\n";
    return out + "\r\n" + body;
}

void HostileService::send(QTcpSocket *socket, const QByteArray &bytes, bool close)
{
    socket->write(bytes);
    if (close)
        socket->disconnectFromHost();
}

void HostileService::stream(QTcpSocket *socket, const QByteArray &first, const QByteArray &piece, qint64 total)
{
    socket->write(first);
    auto *pump = new QTimer(socket);
    auto sent = std::make_shared<qint64>(first.size());
    QObject::connect(pump, &QTimer::timeout, socket, [socket, piece, total, sent, pump] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            pump->stop();
            return;
        }
        // Only as fast as the other side reads.
        while (socket->bytesToWrite() < 256 * 1024 && *sent < total) {
            socket->write(piece);
            *sent += piece.size();
        }
        if (*sent >= total) {
            pump->stop();
            socket->disconnectFromHost();
        }
    });
    pump->start(1);
}

void HostileService::incomingConnection(qintptr socketDescriptor)
{
    ++m_connections;
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto buffer = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, answered] {
        buffer->append(socket->readAll());
        if (*answered)
            return;
        if (m_raw) {
            *answered = true;
            m_raw(socket, *buffer);
            return;
        }
        const std::optional<Request> request = takeLoopbackRequest(*buffer);
        if (!request)
            return;
        *answered = true;
        m_requests.append(*request);
        if (m_answer)
            m_answer(socket, *request);
        else
            socket->disconnectFromHost();
    });
}
