#pragma once

#include "LoopbackService.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

// A stand-in of the postal-code service on 127.0.0.1, on a free port, in the
// service's RPC/encoded format: it reads each request as the service would,
// records it, checks its shape (POST to the SOAP path, the operation's SOAP
// action, the operation in the service's namespace with its typed arguments
// in order, the access key) and answers from a small table of addresses keyed
// by the code's eight digits. A request of the wrong shape is answered with a
// fault and its fault kept; one with another key with a fault that repeats it.
class CepService : public LoopbackService {
    Q_OBJECT
public:
    enum class Behaviour {
        Inline,    // the array and its items inside the answer element
        MultiRef,  // the array and each item as referenced elements beside it
        Fault,     // a 500 answer carrying a SOAP fault
        HttpError, // a 503 answer with an HTML page
        Garbage,   // a 200 answer that is not XML
        Slow,      // the inline answer, after the slow delay
        Vanishes,  // the head and half the inline answer, then the connection drops
    };

    struct Address {
        QString cod_munic;
        QString cep; // eight digits
        QString endereco;
        QString uf;
        QString nome_munic;
        QString bairro; // empty: sent as a nil element
    };

    struct Received : LoopbackRequest {
        QString operation;
        QList<QPair<QString, QString>> arguments; // name and text, in order
        QString shapeError;                       // empty when the request had the right shape
        QString argument(const QString &name) const;
    };

    explicit CepService(const QString &key, QObject *parent = nullptr);

    QUrl url() const;

    void setBehaviour(Behaviour b) { m_behaviour = b; }
    void setSlowDelayMs(int ms) { m_slowDelayMs = ms; }
    void setAddresses(const QList<Address> &addresses) { m_addresses = addresses; }
    // The table every test starts from.
    static QList<Address> knownAddresses();

    QList<Received> received() const { return m_received; }
    Received last() const { return m_received.isEmpty() ? Received() : m_received.last(); }

protected:
    void handle(QTcpSocket *socket, const LoopbackRequest &read) override;

private:
    void check(Received &request) const;
    QList<Address> answerFor(const Received &request) const;
    static QByteArray answerEnvelope(const QString &operation, const QList<Address> &addresses, bool multiRef);
    static QByteArray faultEnvelope(const QString &code, const QString &text);

    QString m_key;
    Behaviour m_behaviour = Behaviour::Inline;
    int m_slowDelayMs = 3000;
    QList<Address> m_addresses;
    QList<Received> m_received;
};
