#include "FreightCardService.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTcpSocket>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

#include <memory>

namespace {

const QString soapNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QByteArray servicePath = QByteArrayLiteral("/ws/WSTransacional");

} // namespace

FreightCardService::FreightCardService(const QString &serviceNamespace, QObject *parent)
    : LoopbackService(parent), m_namespace(serviceNamespace)
{
}

QUrl FreightCardService::url() const
{
    return LoopbackService::url(servicePath);
}

QUrl FreightCardService::wsdlUrl() const
{
    QUrl u = url();
    u.setQuery(QStringLiteral("wsdl"));
    return u;
}

QList<Pair> FreightCardService::foundAnswer(const QString &cardNumber)
{
    return {
        {QStringLiteral("mensagem.codigo"), QStringLiteral("0")},
        {QStringLiteral("mensagem.descricao"), QStringLiteral("Consulta realizada com sucesso")},
        {QStringLiteral("viagem.cartao.numero"), cardNumber},
        {QStringLiteral("viagem.cartao.numero.controle"), QStringLiteral("0042")},
        {QStringLiteral("viagem.cartao.portador.nome"), QStringLiteral("JOÃO DA SILVA")},
        {QStringLiteral("viagem.cartao.tipo"), QStringLiteral("1")},
        {QStringLiteral("viagem.cartao.status.descricao"), QStringLiteral("ATIVO")},
    };
}

QList<Pair> FreightCardService::notFoundAnswer()
{
    return {
        {QStringLiteral("mensagem.codigo"), QStringLiteral("1")},
        {QStringLiteral("mensagem.descricao"), QStringLiteral("Cartão não encontrado")},
    };
}

void FreightCardService::handle(QTcpSocket *socket, const LoopbackRequest &read)
{
    Received request;
    static_cast<LoopbackRequest &>(request) = read;
    const QCursor *cursor = QGuiApplication::overrideCursor();
    request.cursorShape = cursor ? int(cursor->shape()) : -1;
    if (request.method == "GET" && request.path == servicePath + "?wsdl") {
        m_received.append(request);
        reply(socket, 200, "OK", "text/xml; charset=utf-8", description());
        return;
    }
    check(request, m_namespace);
    m_received.append(request);
    if (!request.shapeError.isEmpty()) {
        reply(socket, 500, "Internal Server Error", "text/xml; charset=utf-8",
              faultEnvelope(QStringLiteral("S:Client"), QStringLiteral("Pedido malformado: ") + request.shapeError));
        return;
    }

    QList<Pair> pairs = m_answer;
    if (pairs.isEmpty()) {
        QString card;
        for (const Pair &p : request.pairs) {
            if (p.first == QLatin1String("viagem.cartao.numero"))
                card = p.second;
        }
        pairs = request.context == QLatin1String("FindCard")
                    ? foundAnswer(card)
                    : QList<Pair>{{QStringLiteral("mensagem.codigo"), QStringLiteral("0")},
                                  {QStringLiteral("mensagem.descricao"), QStringLiteral("Cartão incluído com sucesso")}};
    }

    switch (m_behaviour) {
    case Behaviour::Answer:
        reply(socket, 200, "OK", "text/xml; charset=utf-8", answerEnvelope(pairs));
        break;
    case Behaviour::Fault:
        reply(socket, 500, "Internal Server Error", "text/xml; charset=utf-8",
              faultEnvelope(QStringLiteral("S:Server"), m_faultText));
        break;
    case Behaviour::Garbage:
        reply(socket, 200, "OK", "text/xml; charset=utf-8", QByteArrayLiteral("Erro interno <b>sem fim"));
        break;
    case Behaviour::HttpError:
        reply(socket, 503, "Service Unavailable", "text/html",
              QByteArrayLiteral("<html><body>Manutenção</body></html>"));
        break;
    case Behaviour::Vanishes: {
        const QByteArray body = answerEnvelope(pairs);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body.left(body.size() / 2));
        socket->flush();
        socket->abort();
        break;
    }
    case Behaviour::Slow: {
        const QByteArray body = answerEnvelope(pairs);
        QTimer::singleShot(m_slowDelayMs, socket, [socket, body] {
            reply(socket, 200, "OK", "text/xml; charset=utf-8", body);
        });
        break;
    }
    }
}

// The request as the service expects it: a SOAP 1.1 envelope whose body holds
// execute in the service's namespace, with arg0 holding the context and then
// only fields of exactly one key and one value, all unqualified.
void FreightCardService::check(Received &request, const QString &serviceNamespace)
{
    QString &error = request.shapeError;
    error = xmlPostError(request, servicePath);
    if (error.isEmpty() && request.headers.value("soapaction", "none") != "\"\"")
        error = QStringLiteral("SOAPAction %1").arg(QString::fromLatin1(request.headers.value("soapaction", "none")));
    if (!error.isEmpty())
        return;

    QXmlStreamReader x(request.body);
    const auto expect = [&](const char *name, const QString &ns) {
        if (!error.isEmpty())
            return false;
        if (!x.readNextStartElement()) {
            error = QStringLiteral("faltou <%1>").arg(QLatin1String(name));
            return false;
        }
        if (x.name() != QLatin1String(name) || x.namespaceUri() != ns) {
            error = QStringLiteral("esperava <%1> em {%2}, veio <%3> em {%4}")
                        .arg(QLatin1String(name), ns, x.name().toString(), x.namespaceUri().toString());
            return false;
        }
        return true;
    };
    if (!(expect("Envelope", soapNamespace) && expect("Body", soapNamespace) && expect("execute", serviceNamespace)
          && expect("arg0", QString()) && expect("context", QString())))
        return;
    request.context = x.readElementText();
    while (x.readNextStartElement()) {
        if (x.name() != QLatin1String("fields") || !x.namespaceUri().isEmpty()) {
            error = QStringLiteral("esperava <fields>, veio <%1> em {%2}")
                        .arg(x.name().toString(), x.namespaceUri().toString());
            return;
        }
        Pair pair;
        if (!expect("key", QString()))
            return;
        pair.first = x.readElementText();
        if (!expect("value", QString()))
            return;
        pair.second = x.readElementText();
        if (x.readNextStartElement()) {
            error = QStringLiteral("<fields> com mais que chave e valor: <%1>").arg(x.name().toString());
            return;
        }
        request.pairs.append(pair);
    }
    // After arg0: nothing more up to the end of the envelope.
    for (int i = 0; i < 3 && error.isEmpty(); ++i) {
        if (x.readNextStartElement())
            error = QStringLiteral("elemento a mais: <%1>").arg(x.name().toString());
    }
    if (error.isEmpty() && x.readNext() != QXmlStreamReader::EndDocument)
        error = QStringLiteral("conteúdo depois do envelope");
    if (error.isEmpty() && x.hasError())
        error = x.errorString();
}

namespace {

// An envelope written the way the service writes its own, around a body.
QByteArray serviceEnvelope(const std::function<void(QXmlStreamWriter &)> &writeBody)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(soapNamespace, QStringLiteral("S"));
    w.writeStartElement(soapNamespace, QStringLiteral("Envelope"));
    w.writeStartElement(soapNamespace, QStringLiteral("Body"));
    writeBody(w);
    w.writeEndDocument();
    return out;
}

} // namespace

QByteArray FreightCardService::answerEnvelope(const QList<Pair> &pairs) const
{
    return serviceEnvelope([&](QXmlStreamWriter &w) {
        w.writeNamespace(m_namespace, QStringLiteral("ns2"));
        w.writeStartElement(m_namespace, QStringLiteral("executeResponse"));
        w.writeStartElement(QStringLiteral("return"));
        for (const Pair &p : pairs) {
            w.writeStartElement(QStringLiteral("fields"));
            w.writeTextElement(QStringLiteral("key"), p.first);
            w.writeTextElement(QStringLiteral("value"), p.second);
            w.writeEndElement();
        }
    });
}

QByteArray FreightCardService::faultEnvelope(const QString &code, const QString &text)
{
    return serviceEnvelope([&](QXmlStreamWriter &w) {
        w.writeStartElement(soapNamespace, QStringLiteral("Fault"));
        w.writeTextElement(QStringLiteral("faultcode"), code);
        w.writeTextElement(QStringLiteral("faultstring"), text);
    });
}

QByteArray FreightCardService::description() const
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    const QString wsdl = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
    const QString wsdlSoap = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
    w.writeStartDocument();
    w.writeNamespace(wsdl, QStringLiteral("wsdl"));
    w.writeNamespace(wsdlSoap, QStringLiteral("soap"));
    w.writeStartElement(wsdl, QStringLiteral("definitions"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("WSTransacional"));
    w.writeAttribute(QStringLiteral("targetNamespace"), m_namespace);
    w.writeStartElement(wsdl, QStringLiteral("service"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("WSTransacional"));
    w.writeStartElement(wsdl, QStringLiteral("port"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("WSTransacional"));
    w.writeStartElement(wsdlSoap, QStringLiteral("address"));
    // A relative location, resolved against where the description was read.
    w.writeAttribute(QStringLiteral("location"), QString::fromLatin1(servicePath));
    w.writeEndDocument();
    return out;
}
