#pragma once

#include "LoopbackRequest.h"

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// The base of a web service's well-behaved stand-in on 127.0.0.1, on a free
// port, plain or with TLS: it reads each whole request as a web server would
// and hands it to handle(), which answers on the socket.
class LoopbackService : public QTcpServer {
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

    // Listens on 127.0.0.1, with TLS when a certificate is given.
    bool start(const QSslCertificate &certificate = QSslCertificate(), const QSslKey &key = QSslKey());
    bool secure() const { return !m_certificate.isNull(); }
    // The address of a path of the service, http or https as it listens.
    QUrl url(const QByteArray &path) const;

    // What is wrong with a request that should post XML to the path; empty
    // when nothing is.
    static QString xmlPostError(const LoopbackRequest &request, const QByteArray &path);

    // A whole answer with its length; then the connection closes.
    static void reply(QTcpSocket *socket, int status, const QByteArray &reason, const QByteArray &contentType,
                      const QByteArray &body);

protected:
    virtual void handle(QTcpSocket *socket, const LoopbackRequest &request) = 0;
    void incomingConnection(qintptr socketDescriptor) override;

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};
