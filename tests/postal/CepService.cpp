/*
 * Answers HTTP requests on the loopback address the way a SOAP postal-code service does. Each
 * request goes through handle(), which lets check() parse and judge it, records it, refuses a bad
 * shape and then a wrong key, and otherwise sends what the chosen behaviour asks for. The rows
 * come from answerFor() and become XML in answerEnvelope(); answers and faults share envelope(),
 * which declares the common namespaces. Recording comes before any reply, so refused requests can
 * be examined too.
 */
#include "CepService.h"

#include <QTcpSocket>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>
#include <memory>

namespace {

// check() compares these names as whole strings and the envelope writers use the same constants,
// so a change here alters both what is accepted and what is sent.
const QString soapNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString encodingNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString xsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString xsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");
// Qualifies the operation and its answer and, joined to the operation by "#", forms the
// SOAPAction. The structures in the answer have a namespace of their own.
const QString serviceNamespace = QStringLiteral("urn:U_QRV-IQRVCep");
const QString structNamespace = QStringLiteral("urn:ActionWebService");
const QByteArray servicePath = QByteArrayLiteral("/WS/ConsultaCepWS.dll/soap/IQRVCep");

// The arguments of each operation, in order, with their types.
QList<QPair<QString, QString>> expectedArguments(const QString &operation)
{
    // The order matters, since check() walks this list in step with the XML. An operation not
    // listed gives an empty list, which check() reports as unknown.
    const QString text = QStringLiteral("xsd:string");
    if (operation == QLatin1String("ConsultaCep"))
        return {{"pHashAut", text}, {"cep", text}, {"pInfo", text}};
    if (operation == QLatin1String("ConsultaEndereco"))
        return {{"pHashAut", text}, {"endereco", text}, {"bairro", text}, {"nome_munic", text},
                {"uf", text},       {"limit", QStringLiteral("xsd:int")},    {"pInfo", text}};
    return {};
}

bool matches(const QString &value, const QString &wanted)
{
    // An empty filter accepts any value, so a search by "PR" alone finds the four PR rows of
    // knownAddresses(). Otherwise part of the text is enough and case is ignored, but accents
    // count: "sao" does not match "SÃO PAULO".
    return wanted.isEmpty() || value.contains(wanted, Qt::CaseInsensitive);
}

} // namespace

QString CepService::Received::argument(const QString &name) const
{
    // A missing name gives a null string, which cannot be told from an argument sent empty by
    // isEmpty(). After a failed check the list holds just the arguments accepted up to then.
    for (const auto &[n, v] : arguments)
        if (n == name)
            return v;
    return QString();
}

CepService::CepService(const QString &key, QObject *parent)
    : LoopbackService(parent), m_key(key), m_addresses(knownAddresses())
{
}

QList<CepService::Address> CepService::knownAddresses()
{
    // The values follow the order of Address: uf comes before nome_munic, unlike in the arguments
    // of ConsultaEndereco. They are all strings, so a swapped pair would still compile.
    return {
        // A city the tables know (MARINGA, PR), a code they do not.
        {"4115200", "87020000", "AVENIDA TIRADENTES", "PR", "MARINGA", "ZONA 01"},
        // A code the tables know, with another street than theirs.
        {"4115200", "87020025", "AVENIDA OUTRA", "PR", "MARINGA", "ZONA 07"},
        // A city the tables do not know.
        {"4106902", "80010000", "RUA XV DE NOVEMBRO", "PR", "CURITIBA", "CENTRO"},
        // Accents, an ampersand and a quote; no district.
        {"3550308", "01310100", "AVENIDA PAULISTA & D'ÁVILA <SÉ>", "SP", "SÃO PAULO", ""},
        // No municipality code.
        {"", "69900000", "RUA BENJAMIN CONSTANT", "AC", "RIO BRANCO", "CENTRO"},
        // Another street of the same new city.
        {"4106902", "80020000", "RUA MARECHAL DEODORO", "PR", "CURITIBA", "CENTRO"},
    };
}

QUrl CepService::url() const
{
    // The port is a free one picked at run time, so ask for the address after start(), as CepTest
    // does.
    return LoopbackService::url(servicePath);
}

void CepService::handle(QTcpSocket *socket, const LoopbackRequest &read)
{
    Received request;
    // Copies only the part read from the network; the operation, arguments and shape error are
    // still empty and are filled by check().
    static_cast<LoopbackRequest &>(request) = read;
    check(request);
    // The list keeps a copy, so check() has to finish first or the record would lack its findings.
    m_received.append(request);
    // Shape goes before the key: a malformed request may have no key parsed yet and would be
    // reported as denied. SOAP 1.1 sends faults with status 500, and the Client code puts the
    // blame on the request.
    if (!request.shapeError.isEmpty()) {
        reply(socket, 500, "Internal Server Error", "text/xml; charset=utf-8",
              faultEnvelope(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("Pedido malformado: ") + request.shapeError));
        return;
    }
    // Tested before the behaviour, so a wrong key gets this fault even when the service is set to
    // fail in another way.
    if (request.argument(QStringLiteral("pHashAut")) != m_key) {
        reply(socket, 500, "Internal Server Error", "text/xml; charset=utf-8",
              faultEnvelope(QStringLiteral("SOAP-ENV:Server"), QStringLiteral("Acesso negado para a chave %1")
                                                                   .arg(request.argument(QStringLiteral("pHashAut")))));
        return;
    }
    // A search that finds nothing is no fault: the answer is a 200 with an empty array.
    const QList<Address> found = answerFor(request);
    switch (m_behaviour) {
    case Behaviour::Inline:
    case Behaviour::MultiRef:
        reply(socket, 200, "OK", "text/xml; charset=utf-8",
              answerEnvelope(request.operation, found, m_behaviour == Behaviour::MultiRef));
        break;
    case Behaviour::Fault:
        reply(socket, 500, "Internal Server Error", "text/xml; charset=utf-8",
              faultEnvelope(QStringLiteral("SOAP-ENV:Server"), QStringLiteral("Base de CEP indisponível")));
        break;
    case Behaviour::HttpError:
        reply(socket, 503, "Service Unavailable", "text/html", QByteArrayLiteral("<html><body>Manutenção</body></html>"));
        break;
    case Behaviour::Garbage:
        reply(socket, 200, "OK", "text/xml; charset=utf-8", QByteArrayLiteral("Access violation at address 0045AB12"));
        break;
    case Behaviour::Vanishes: {
        // The length announced is that of the whole body, but half is sent: for 1000 bytes the
        // client is promised 1000 and gets 500. It can notice the loss only by counting.
        const QByteArray body = answerEnvelope(request.operation, found, false);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body.left(body.size() / 2));
        // abort() throws away what is still buffered, so the half answer has to be pushed out
        // before it.
        socket->flush();
        socket->abort();
        break;
    }
    case Behaviour::Slow: {
        // The body is built now and copied into the lambda, so a later change of the table does
        // not alter it. The socket is also the timer's context: if it is destroyed during the
        // delay, the lambda does not run.
        const QByteArray body = answerEnvelope(request.operation, found, false);
        QTimer::singleShot(m_slowDelayMs, socket, [socket, body] { reply(socket, 200, "OK", "text/xml; charset=utf-8", body); });
        break;
    }
    }
}

QList<CepService::Address> CepService::answerFor(const Received &request) const
{
    QList<Address> out;
    if (request.operation == QLatin1String("ConsultaCep")) {
        // The code must be equal as text, so "87020-000" does not find "87020000". Rows sharing a
        // code are all returned.
        for (const Address &a : m_addresses)
            if (a.cep == request.argument(QStringLiteral("cep")))
                out << a;
        return out;
    }
    // toInt() gives 0 for text that is no number, and a limit of 0 returns nothing because it is
    // tested before a row is added. The limit counts rows found, not rows looked at.
    const int limit = request.argument(QStringLiteral("limit")).toInt();
    for (const Address &a : m_addresses) {
        if (out.size() >= limit)
            break;
        if (matches(a.endereco, request.argument(QStringLiteral("endereco")))
            && matches(a.bairro, request.argument(QStringLiteral("bairro")))
            && matches(a.nome_munic, request.argument(QStringLiteral("nome_munic")))
            && matches(a.uf, request.argument(QStringLiteral("uf"))))
            out << a;
    }
    return out;
}

// The request as the service expects it: a SOAP 1.1 envelope whose body holds
// the operation in the service's namespace, encoded, with exactly its typed
// arguments in order, all unqualified.
void CepService::check(Received &request) const
{
    // A reference into the request, so each early return below leaves its reason in the record.
    QString &error = request.shapeError;
    const QByteArray action = request.headers.value("soapaction");
    // The HTTP side is judged first; the body is parsed only if that passed.
    error = xmlPostError(request, servicePath);
    if (!error.isEmpty())
        return;

    QXmlStreamReader x(request.body);
    // Moves to the next child element, or notes what was missing when the parent ends or the XML
    // is broken. Each call goes one level deeper until an element has been read to its end.
    const auto next = [&](const QString &what) {
        if (!x.readNextStartElement()) {
            error = QStringLiteral("faltou %1").arg(what);
            return false;
        }
        return true;
    };
    // The order of the terms drives the reader: each name is compared right after its element is
    // reached, and the last call stops at the operation. Body must be the first child, so an
    // envelope with a Header is refused.
    if (!next("Envelope") || x.name() != QLatin1String("Envelope") || x.namespaceUri() != soapNamespace
        || !next("Body") || x.name() != QLatin1String("Body") || !next("a operação")) {
        // An error already set by next() is the more exact one and is kept.
        if (error.isEmpty())
            error = QStringLiteral("envelope: <%1> em {%2}").arg(x.name().toString(), x.namespaceUri().toString());
        return;
    }
    // Stored before the remaining checks, so that even a refused request tells which operation it
    // asked for.
    request.operation = x.name().toString();
    if (x.namespaceUri() != serviceNamespace) {
        error = QStringLiteral("operação em {%1}").arg(x.namespaceUri().toString());
        return;
    }
    if (x.attributes().value(soapNamespace, QStringLiteral("encodingStyle")) != encodingNamespace) {
        error = QStringLiteral("sem encodingStyle");
        return;
    }
    // The quotes belong to the header's value: for ConsultaCep it must read
    // "urn:U_QRV-IQRVCep#ConsultaCep", quotes included.
    if (action != '"' + (serviceNamespace + QLatin1Char('#') + request.operation).toLatin1() + '"') {
        error = QStringLiteral("SOAPAction %1").arg(QString::fromLatin1(action));
        return;
    }
    const QList<QPair<QString, QString>> expected = expectedArguments(request.operation);
    if (expected.isEmpty()) {
        error = QStringLiteral("operação desconhecida %1").arg(request.operation);
        return;
    }
    // Names are compared by position, so a swapped pair fails at the first of the two. If an
    // argument is missing at the end, next() meets the operation's end tag and reports the name.
    for (const auto &[name, type] : expected) {
        if (!next(name))
            return;
        if (x.name() != name || !x.namespaceUri().isEmpty()) {
            error = QStringLiteral("esperava <%1>, veio <%2> em {%3}").arg(name, x.name().toString(), x.namespaceUri().toString());
            return;
        }
        // The type's prefix is the writer's choice; its local name is not.
        const QString given = x.attributes().value(xsiNamespace, QStringLiteral("type")).toString();
        // The last piece after a colon is compared, and a colon is required: for a text argument
        // "xs:string" passes, while "string" and "xsd:int" do not.
        if (given.section(QLatin1Char(':'), -1) != type.section(QLatin1Char(':'), -1) || !given.contains(QLatin1Char(':'))) {
            error = QStringLiteral("<%1> com o tipo %2").arg(name, given);
            return;
        }
        // Reading the text leaves the reader at the argument's end tag, ready for the next
        // sibling. A nested element is an error here, which the following read brings to light.
        request.arguments.append({name, x.readElementText()});
    }
    // After the last argument the operation must end. No further element and no reader error means
    // the shape is right and the error stays empty.
    if (x.readNextStartElement())
        error = QStringLiteral("argumento a mais: <%1>").arg(x.name().toString());
    else if (x.hasError())
        error = x.errorString();
}

namespace {

// An envelope as the service writes it, with the prefixes given.
QByteArray envelope(const QString &soapPrefix, const std::function<void(QXmlStreamWriter &)> &writeBody)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Declared before any element is open, so these land on the Envelope. They are needed
    // explicitly because prefixes such as xsd also occur inside attribute values, where the writer
    // does not see them.
    w.writeNamespace(soapNamespace, soapPrefix);
    w.writeNamespace(xsdNamespace, QStringLiteral("xsd"));
    w.writeNamespace(xsiNamespace, QStringLiteral("xsi"));
    w.writeNamespace(encodingNamespace, QStringLiteral("SOAP-ENC"));
    w.writeStartElement(soapNamespace, QStringLiteral("Envelope"));
    w.writeStartElement(soapNamespace, QStringLiteral("Body"));
    w.writeAttribute(soapNamespace, QStringLiteral("encodingStyle"), encodingNamespace);
    writeBody(w);
    // Closes Body and Envelope, so writeBody must close exactly the elements it opened.
    w.writeEndDocument();
    return out;
}

void writeFields(QXmlStreamWriter &w, const CepService::Address &a)
{
    const QList<QPair<QString, QString>> fields{{"cod_munic", a.cod_munic}, {"cep", a.cep},
                                                {"endereco", a.endereco},   {"uf", a.uf},
                                                {"nome_munic", a.nome_munic}, {"bairro", a.bairro}};
    for (const auto &[name, value] : fields) {
        w.writeStartElement(name);
        // An empty value goes out as a nil element with neither type nor text, as the district of
        // the "01310100" row does. Other values are escaped by the writer, which that row's street
        // needs for its ampersand and angle brackets.
        if (value.isEmpty()) {
            w.writeAttribute(xsiNamespace, QStringLiteral("nil"), QStringLiteral("true"));
        } else {
            w.writeAttribute(xsiNamespace, QStringLiteral("type"), QStringLiteral("xsd:string"));
            w.writeCharacters(value);
        }
        w.writeEndElement();
    }
}

void writeArrayType(QXmlStreamWriter &w, const QString &structPrefix, qsizetype count)
{
    // Call this right after opening the element, since attributes can be added only while its
    // start tag is open. Two rows with the prefix NS2 give "NS2:CepStruct[2]". The prefix SOAP-ENC
    // must stay the one declared in envelope().
    w.writeAttribute(xsiNamespace, QStringLiteral("type"), QStringLiteral("SOAP-ENC:Array"));
    w.writeAttribute(encodingNamespace, QStringLiteral("arrayType"),
                     QStringLiteral("%1:CepStruct[%2]").arg(structPrefix).arg(count));
}

} // namespace

QByteArray CepService::answerEnvelope(const QString &operation, const QList<Address> &addresses, bool multiRef)
{
    // Each form with prefixes of its own: the reader must not care.
    const QString responsePrefix = multiRef ? QStringLiteral("ns1") : QStringLiteral("NS1");
    const QString structPrefix = multiRef ? QStringLiteral("ns2") : QStringLiteral("NS2");
    return envelope(multiRef ? QStringLiteral("soapenv") : QStringLiteral("SOAP-ENV"), [&](QXmlStreamWriter &w) {
        // Body's start tag is still open here, so both prefixes are declared on Body. They
        // therefore also cover the elements that the referenced form writes beside the answer
        // element.
        w.writeNamespace(serviceNamespace, responsePrefix);
        w.writeNamespace(structNamespace, structPrefix);
        w.writeStartElement(serviceNamespace, operation + QStringLiteral("Response"));
        w.writeStartElement(QStringLiteral("return"));
        if (!multiRef) {
            writeArrayType(w, structPrefix, addresses.size());
            for (const Address &a : addresses) {
                w.writeStartElement(QStringLiteral("item"));
                w.writeAttribute(xsiNamespace, QStringLiteral("type"), structPrefix + QStringLiteral(":CepStruct"));
                writeFields(w, a);
                w.writeEndElement();
            }
            w.writeEndElement();
            w.writeEndElement();
            return;
        }
        // The answer element holds just a pointer. Id 1 is the array and the items count from 2,
        // so two addresses get the ids 2 and 3.
        w.writeAttribute(QStringLiteral("href"), QStringLiteral("#1"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement(structNamespace, QStringLiteral("CepStructArray"));
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
        writeArrayType(w, structPrefix, addresses.size());
        for (qsizetype i = 0; i < addresses.size(); ++i) {
            w.writeStartElement(QStringLiteral("item"));
            w.writeAttribute(QStringLiteral("href"), QStringLiteral("#%1").arg(i + 2));
            w.writeEndElement();
        }
        w.writeEndElement();
        // The items after the array, the last one first: order is the references' business.
        for (qsizetype i = addresses.size() - 1; i >= 0; --i) {
            w.writeStartElement(structNamespace, QStringLiteral("CepStruct"));
            // Must use the same i + 2 as the references in the array, or they would point to the
            // wrong item or to none.
            w.writeAttribute(QStringLiteral("id"), QStringLiteral("%1").arg(i + 2));
            w.writeAttribute(xsiNamespace, QStringLiteral("type"), structPrefix + QStringLiteral(":CepStruct"));
            writeFields(w, addresses[i]);
            w.writeEndElement();
        }
    });
}

QByteArray CepService::faultEnvelope(const QString &code, const QString &text)
{
    // The prefix is fixed because the codes passed in by handle() carry "SOAP-ENV:" as plain text,
    // which has to match a declared prefix.
    return envelope(QStringLiteral("SOAP-ENV"), [&](QXmlStreamWriter &w) {
        w.writeStartElement(soapNamespace, QStringLiteral("Fault"));
        w.writeTextElement(QStringLiteral("faultcode"), code);
        w.writeTextElement(QStringLiteral("faultstring"), text);
        w.writeEndElement();
    });
}
