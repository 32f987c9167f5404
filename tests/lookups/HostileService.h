#pragma once

#include "LoopbackRequest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// A peer on 127.0.0.1 that answers whatever a test scripts, byte for byte:
// redirects, endless headers, lying lengths, bodies cut short, TLS alerts.
// It reads each request as a web server would and records it.
class HostileService : public QTcpServer {
    Q_OBJECT
public:
    using Request = LoopbackRequest;
    // Answers a whole request.
    using Answer = std::function<void(QTcpSocket *socket, const Request &request)>;
    // Answers the first bytes of a connection, whatever they are (a TLS hello).
    using RawAnswer = std::function<void(QTcpSocket *socket, const QByteArray &firstBytes)>;

    explicit HostileService(QObject *parent = nullptr);

    bool start();
    QUrl url(const QString &path = QStringLiteral("/ws/WSTransacional")) const;

    void answer(Answer a) { m_answer = std::move(a); m_raw = nullptr; }
    void answerRaw(RawAnswer a) { m_raw = std::move(a); m_answer = nullptr; }

    int connections() const { return m_connections; }
    QList<Request> requests() const { return m_requests; }

    // An HTTP/1.1 answer with the given head lines, then the body.
    static QByteArray response(int status, const QByteArray &reason, const QList<QByteArray> &headers,
                               const QByteArray &body = QByteArray());
    // Writes the bytes and closes the connection, or leaves it open.
    static void send(QTcpSocket *socket, const QByteArray &bytes, bool close = true);
    // Writes the first bytes, then the piece again and again for as long as the
    // peer keeps reading (at most the given total, then the connection closes).
    static void stream(QTcpSocket *socket, const QByteArray &first, const QByteArray &piece, qint64 total);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    Answer m_answer;
    RawAnswer m_raw;
    int m_connections = 0;
    QList<Request> m_requests;
};
