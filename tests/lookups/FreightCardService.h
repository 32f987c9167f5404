#pragma once

#include "LoopbackService.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QUrl>

using Pair = QPair<QString, QString>;

// A stand-in of the freight-card service on 127.0.0.1, on a free port. It reads
// each request as the real service would, records it, checks its shape
// (envelope, operation, namespace, key/value pairs) and answers as told. A
// request of the wrong shape is answered with a fault and its fault kept.
class FreightCardService : public LoopbackService {
    Q_OBJECT
public:
    enum class Behaviour {
        Answer,     // a 200 answer with the pairs set (by default "found")
        Fault,      // a 500 answer carrying a SOAP fault
        Garbage,    // a 200 answer that is not XML
        HttpError,  // a 503 answer with an HTML page
        Slow,       // the found answer, after the slow delay
        Vanishes,   // the head and half the found answer, then the connection drops
    };

    struct Received : LoopbackRequest {
        QString context;
        QList<Pair> pairs;
        QString shapeError;       // empty when the request had the right shape
        int cursorShape = -1;     // the override cursor while the request came in
    };

    explicit FreightCardService(const QString &serviceNamespace, QObject *parent = nullptr);

    QUrl url() const;
    QUrl wsdlUrl() const;

    void setBehaviour(Behaviour b) { m_behaviour = b; }
    void setAnswer(const QList<Pair> &pairs) { m_answer = pairs; }
    void setSlowDelayMs(int ms) { m_slowDelayMs = ms; }
    void setFaultText(const QString &text) { m_faultText = text; }
    // Pairs of the usual answers.
    static QList<Pair> foundAnswer(const QString &cardNumber);
    static QList<Pair> notFoundAnswer();

    QList<Received> received() const { return m_received; }
    Received last() const { return m_received.isEmpty() ? Received() : m_received.last(); }

protected:
    void handle(QTcpSocket *socket, const LoopbackRequest &read) override;

private:
    static void check(Received &request, const QString &serviceNamespace);
    QByteArray answerEnvelope(const QList<Pair> &pairs) const;
    static QByteArray faultEnvelope(const QString &code, const QString &text);
    QByteArray description() const;

    QString m_namespace;
    Behaviour m_behaviour = Behaviour::Answer;
    QList<Pair> m_answer;
    int m_slowDelayMs = 5000;
    QString m_faultText = QStringLiteral("Contratante não autorizado");
    QList<Received> m_received;
};
