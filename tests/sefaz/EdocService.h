#pragma once

#include "LoopbackService.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

// A stand-in of the company's electronic-document gateway on 127.0.0.1, plain
// or with TLS. It records every request and checks its shape: a GET of the
// registry query's path whose parameters, decoded as a web server decodes
// them ("+" a space), are grupo, cnpj, CNPJConsCad and UF in that order, with
// the headers encode "true", cnpj and grupo matching them. The gateway's
// credentials must come with the request itself (it never asks for them):
// wrong or missing ones get 401. Otherwise it answers as told.
class EdocService : public LoopbackService {
    Q_OBJECT
public:
    enum class Behaviour {
        Answer,      // 200 with the body set
        ServerError, // 500 with a page
        Slow,        // the body, after the slow delay
        Vanishes,    // the head and half the body, then the connection drops
    };

    struct Received : LoopbackRequest {
        QList<QPair<QString, QString>> parameters; // decoded, in order
        QString shapeError;                        // empty when the request had the right shape
        bool authorized = false;
        QString parameter(const QString &name) const;
    };

    EdocService(const QString &user, const QString &password, const QString &grupo, const QString &cnpj,
                QObject *parent = nullptr);

    void setBehaviour(Behaviour b) { m_behaviour = b; }
    void setSlowDelayMs(int ms) { m_slowDelayMs = ms; }
    void setBody(const QByteArray &body) { m_body = body; }

    QList<Received> received() const { return m_received; }
    Received last() const { return m_received.isEmpty() ? Received() : m_received.last(); }

    static const QByteArray path;

protected:
    void handle(QTcpSocket *socket, const LoopbackRequest &read) override;

private:
    void check(Received &request) const;

    QString m_user;
    QString m_password;
    QString m_grupo;
    QString m_cnpj;
    Behaviour m_behaviour = Behaviour::Answer;
    int m_slowDelayMs = 3000;
    QByteArray m_body;
    QList<Received> m_received;
};
