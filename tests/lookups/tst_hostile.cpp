// The freight-card client against a peer that lies, floods, redirects and
// breaks off: every rule of the channel, seen from the carrier screen's call.
#include "CardCall.h"
#include "CardFixtures.h"
#include "HostileService.h"
#include "ServiceSettings.h"
#include "TestRegistry.h"

#include "lookups/freightcard/CardRequests.h"
#include "lookups/freightcard/FreightCardSettings.h"
#include "lookups/freightcard/TTComunicacaoPamCard.h"
#include "lookups/freightcard/WSTransacional.h"
#include "platform/net/HttpChannel.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QXmlStreamWriter>

#include <memory>

using namespace freightcard;

namespace {

const QString testNamespace = QStringLiteral("urn:kavra:test:freightcard");
const QString caption = QStringLiteral("serviço de cartão de frete");

// An answer envelope whose <return> holds the given content.
QByteArray envelope(const QByteArray &returnContent)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
           "<ns2:executeResponse xmlns:ns2=\""
        + testNamespace.toUtf8() + "\"><return>" + returnContent + "</return></ns2:executeResponse></S:Body></S:Envelope>";
}

QByteArray pairsXml(const QList<QPair<QString, QString>> &pairs)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    for (const auto &p : pairs) {
        w.writeStartElement(QStringLiteral("fields"));
        w.writeTextElement(QStringLiteral("key"), p.first);
        w.writeTextElement(QStringLiteral("value"), p.second);
        w.writeEndElement();
    }
    return out;
}

QByteArray found()
{
    return envelope(pairsXml({{"mensagem.codigo", "0"}, {"mensagem.descricao", "Consulta realizada"}}));
}

QByteArray faultEnvelope(const QString &text)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    const QString soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    w.writeStartDocument();
    w.writeNamespace(soap, QStringLiteral("S"));
    w.writeStartElement(soap, QStringLiteral("Envelope"));
    w.writeStartElement(soap, QStringLiteral("Body"));
    w.writeStartElement(soap, QStringLiteral("Fault"));
    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("S:Server"));
    w.writeTextElement(QStringLiteral("faultstring"), text);
    w.writeEndDocument();
    return out;
}

QByteArray withLength(int status, const QByteArray &reason, const QByteArray &body,
                      const QList<QByteArray> &moreHeaders = {})
{
    QList<QByteArray> headers = {"Content-Type: text/xml; charset=utf-8",
                                 "Content-Length: " + QByteArray::number(body.size())};
    headers << moreHeaders;
    return HostileService::response(status, reason, headers, body);
}

// The text without the separators a document may be written with.
QString compact(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("[ ./-]")));
}

CardCall findCard()
{
    return callCardService(cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber));
}

// Binds the client through the service description and sends one request.
QString errorThroughDescription()
{
    try {
        const std::unique_ptr<WSTransacional> service = ConectaWSTransacional(true);
        service->execute(TTComunicacaoPamCard::buildRequest(cFinCard, {{fCartaoNum, "1"}}));
    } catch (const core::Error &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class HostilePeerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ServiceSettings> m_settings;
    std::unique_ptr<HostileService> m_peer;

    QString peerAddress() const { return m_peer->url().toString(); }

    // The peer answers every request with these bytes, then closes.
    void answerWith(const QByteArray &bytes)
    {
        m_peer->answer([bytes](QTcpSocket *socket, const HostileService::Request &) {
            HostileService::send(socket, bytes);
        });
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<ServiceSettings>();
        QVERIFY(m_settings->isValid());
        m_peer = std::make_unique<HostileService>();
        QVERIFY(m_peer->start());
        m_settings->set("KAVRA_FREIGHTCARD_URL", peerAddress());
        m_settings->set("KAVRA_FREIGHTCARD_NAMESPACE", testNamespace);
        m_settings->set("KAVRA_FREIGHTCARD_TIMEOUT", QStringLiteral("20"));
    }

    void cleanup()
    {
        m_peer.reset();
        m_settings.reset();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A redirect would carry the Authorization header, and with 307 and 308
    // the whole request, wherever the peer points.
    void redirectsAreNotFollowed_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QString>("location"); // "<target>" for the other server
        QTest::addColumn<QString>("shownTarget");
        QTest::newRow("301") << 301 << QByteArray("Moved Permanently") << "<target>" << "<target>";
        QTest::newRow("302") << 302 << QByteArray("Found") << "<target>" << "<target>";
        QTest::newRow("307") << 307 << QByteArray("Temporary Redirect") << "<target>" << "<target>";
        QTest::newRow("308") << 308 << QByteArray("Permanent Redirect") << "<target>" << "<target>";
        QTest::newRow("relative") << 307 << QByteArray("Temporary Redirect") << "/outro/servico?token=x"
                                  << "<peer>/outro/servico";
        QTest::newRow("no location") << 302 << QByteArray("Found") << "" << "nenhum destino";
    }
    void redirectsAreNotFollowed()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        QFETCH(QString, location);
        QFETCH(QString, shownTarget);
        HostileService target;
        QVERIFY(target.start());
        const QString targetUrl = target.url(QStringLiteral("/coleta")).toString();
        const QString peerRoot = QStringLiteral("http://127.0.0.1:%1").arg(m_peer->serverPort());
        location.replace(QLatin1String("<target>"), targetUrl);
        shownTarget.replace(QLatin1String("<target>"), targetUrl).replace(QLatin1String("<peer>"), peerRoot);

        m_settings->set("KAVRA_FREIGHTCARD_USER", QStringLiteral("frete"));
        m_settings->set("KAVRA_FREIGHTCARD_PASSWORD", QStringLiteral("s3cr3t-pw"));
        QList<QByteArray> headers = {"Content-Length: 0"};
        if (!location.isEmpty())
            headers << "Location: " + location.toUtf8();
        answerWith(HostileService::response(status, reason, headers));

        const CardCall r = findCard();
        QCOMPARE(r.error, QStringLiteral("O serviço de cartão de frete em %1 redirecionou o pedido (HTTP %2 (%3)) para "
                                         "%4. Redirecionamentos não são seguidos: configure o endereço final do "
                                         "serviço.")
                              .arg(peerAddress())
                              .arg(status)
                              .arg(QString::fromLatin1(reason), shownTarget));
        QCOMPARE(m_peer->requests().size(), 1);
        QCOMPARE(target.connections(), 0);
        QCOMPARE(r.log.value(0).outcome, CallOutcome::Failed);
    }

    // The description is fetched with a GET: the same rule.
    void descriptionRedirectIsNotFollowed()
    {
        HostileService target;
        QVERIFY(target.start());
        m_settings->set("KAVRA_FREIGHTCARD_WSDL", m_peer->url(QStringLiteral("/ws/WSTransacional?wsdl")).toString());
        answerWith(HostileService::response(302, "Found", {"Location: " + target.url().toEncoded(),
                                                           "Content-Length: 0"}));
        const QString error = errorThroughDescription();
        QVERIFY2(error.contains(QStringLiteral("redirecionou o pedido (HTTP 302 (Found)) para %1.")
                                    .arg(target.url().toString())),
                 qPrintable(error));
        QCOMPARE(target.connections(), 0);
    }

    // What the reader of the answer accepts. The answers arrive whole and on
    // time; only their shape is hostile.
    void boundedAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("maxAnswerKb");
        QTest::addColumn<QString>("error"); // empty: the answer is read

        QByteArray attributes;
        for (int i = 0; i < 160000; ++i)
            attributes += " a" + QByteArray::number(i) + "=\"1\"";
        QTest::newRow("160,000 attributes on one element")
            << envelope("<fields" + attributes + "/>") << "4096"
            << "A resposta do serviço de cartão de frete não é um XML válido (atributos demais em um elemento).";

        QByteArray manyElements;
        for (int e = 0; e < 200; ++e) {
            manyElements += "<x";
            for (int i = 0; i < 51; ++i)
                manyElements += " a" + QByteArray::number(i) + "='1'";
            manyElements += "/>";
        }
        QTest::newRow("10,200 attributes in all")
            << envelope(manyElements) << ""
            << "A resposta do serviço de cartão de frete não é um XML válido (atributos demais).";
        QTest::newRow("60,000 small elements")
            << envelope(QByteArray("<x/>").repeated(60000)) << ""
            << "A resposta do serviço de cartão de frete não é um XML válido (elementos demais).";
        QTest::newRow("element name of 300 characters")
            << envelope("<" + QByteArray(300, 'n') + "/>") << ""
            << "A resposta do serviço de cartão de frete não é um XML válido (nome de elemento longo demais).";
        QTest::newRow("start tag of 20 KB")
            << envelope("<fields a=\"" + QByteArray(20 * 1024, 'v') + "\"/>") << ""
            << "A resposta do serviço de cartão de frete não é um XML válido (marca longa demais).";
        QTest::newRow("UTF-16")
            << QByteArray("\xFF\xFE", 2) + QByteArray::fromRawData(reinterpret_cast<const char *>(u"<a/>"), 8) << ""
            << "A resposta do serviço de cartão de frete não é um XML válido (codificação não aceita; use UTF-8).";
        QByteArray hidden;
        for (int i = 0; i < 1000; ++i)
            hidden += " a" + QByteArray::number(i) + "=\"1\"";
        QTest::newRow("UTF-7, where markup hides from a byte count")
            << "<?xml version=\"1.0\" encoding=\"utf-7\"?>+ADw-x" + hidden + "/+AD4-" << ""
            << "A resposta do serviço de cartão de frete não é um XML válido (codificação não aceita; use UTF-8).";
        QTest::newRow("over the answer size setting")
            << envelope(pairsXml({{"mensagem.codigo", "0"}, {"mensagem.descricao", QString(2000, 'x')}})) << "1"
            << "A resposta do serviço de cartão de frete passa do tamanho máximo de 1 KB.";

        QList<QPair<QString, QString>> pairs = {{"mensagem.codigo", "0"}};
        for (int i = 0; i < 400; ++i)
            pairs.append({QStringLiteral("viagem.item%1").arg(i), QStringLiteral("valor %1").arg(i)});
        QTest::newRow("400 pairs are an ordinary answer") << envelope(pairsXml(pairs)) << "" << "";
    }
    void boundedAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, maxAnswerKb);
        QFETCH(QString, error);
        if (!maxAnswerKb.isEmpty())
            m_settings->set("KAVRA_FREIGHTCARD_MAX_ANSWER_KB", maxAnswerKb);
        answerWith(withLength(200, "OK", body));
        const CardCall r = findCard();
        QCOMPARE(r.error, error);
        QCOMPARE(bool(r.answer), error.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(r.log.value(0).error, error);
    }

    // A length over the bound fails when the headers arrive, not when the
    // (never sent) body would have: the peer keeps the connection open.
    void declaredLengthOverTheBoundFailsAtOnce()
    {
        m_settings->set("KAVRA_FREIGHTCARD_TIMEOUT", QStringLiteral("60"));
        m_peer->answer([](QTcpSocket *socket, const HostileService::Request &) {
            HostileService::send(socket,
                                 HostileService::response(200, "OK", {"Content-Length: 52428800"}, "<?xml"),
                                 false);
        });
        const CardCall r = findCard();
        QCOMPARE(r.error, QStringLiteral("A resposta do serviço de cartão de frete passa do tamanho máximo de 1024 KB."));
    }

    void bodiesOverTheBound_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("piece");
        const QByteArray chunk(64 * 1024, 'x');
        QTest::newRow("until the connection closes") << HostileService::response(200, "OK", {}) << chunk;
        QTest::newRow("in chunks") << HostileService::response(200, "OK", {"Transfer-Encoding: chunked"})
                                   << "10000\r\n" + chunk + "\r\n";
    }
    void bodiesOverTheBound()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, piece);
        m_peer->answer([head, piece](QTcpSocket *socket, const HostileService::Request &) {
            HostileService::stream(socket, head, piece, 64 * 1024 * 1024);
        });
        const CardCall r = findCard();
        QCOMPARE(r.error, QStringLiteral("A resposta do serviço de cartão de frete passa do tamanho máximo de 1024 KB."));
    }

    void endlessHeaders()
    {
        m_peer->answer([](QTcpSocket *socket, const HostileService::Request &) {
            HostileService::stream(socket, "HTTP/1.1 200 OK\r\n", "X-Enchimento: " + QByteArray(1000, 'a') + "\r\n",
                                   64 * 1024 * 1024);
        });
        const CardCall r = findCard();
        QCOMPARE(r.error, QStringLiteral("Os cabeçalhos da resposta do serviço de cartão de frete em %1 passam de 64 KB.")
                              .arg(peerAddress()));
    }

    // Anything short of a whole, plain HTTP answer is a failure, whatever its status.
    void brokenAnswers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error"); // "<peer>" for the address; empty: the answer is read

        const QByteArray body = found();
        const QString incomplete = QStringLiteral("A resposta do serviço de cartão de frete em <peer> chegou incompleta: "
                                                  "a conexão foi fechada antes do fim.");
        QTest::newRow("body cut short")
            << HostileService::response(200, "OK", {"Content-Length: 5000"}, body) << incomplete;
        QTest::newRow("error answer cut short")
            << HostileService::response(500, "Internal Server Error", {"Content-Length: 5000"}, body) << incomplete;
        QTest::newRow("chunks without the last one")
            << HostileService::response(200, "OK", {"Transfer-Encoding: chunked"},
                                        QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n")
            << incomplete;
        QTest::newRow("headers cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Len") << incomplete;
        QTest::newRow("compressed")
            << HostileService::response(200, "OK", {"Content-Encoding: gzip", "Content-Length: 10"}, "\x1f\x8b garbage")
            << "A resposta do serviço de cartão de frete em <peer> veio compactada (gzip), o que não foi pedido.";
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n\r\n")
                                  << "A resposta do serviço de cartão de frete em <peer> não é uma resposta HTTP válida.";
        QTest::newRow("two different lengths")
            << HostileService::response(200, "OK", {"Content-Length: 10", "Content-Length: 20"}, body)
            << "A resposta do serviço de cartão de frete em <peer> não é uma resposta HTTP válida.";
        QTest::newRow("folded header")
            << HostileService::response(200, "OK", {"Content-Length: 10", " folded"}, body)
            << "A resposta do serviço de cartão de frete em <peer> não é uma resposta HTTP válida.";
        QTest::newRow("nothing at all") << QByteArray()
                                        << "O serviço de cartão de frete em <peer> fechou a conexão sem responder.";

        QTest::newRow("whole, with its length") << withLength(200, "OK", body) << "";
        QTest::newRow("whole, in chunks")
            << HostileService::response(200, "OK", {"Transfer-Encoding: chunked"},
                                        "10;ext=1\r\n" + body.left(16) + "\r\n"
                                            + QByteArray::number(body.size() - 16, 16) + "\r\n" + body.mid(16)
                                            + "\r\n0\r\nX-Trailer: 1\r\n\r\n")
            << "";
        QTest::newRow("whole, until the connection closes") << HostileService::response(200, "OK", {}, body) << "";
        QTest::newRow("after an interim answer")
            << "HTTP/1.1 100 Continue\r\n\r\n" + withLength(200, "OK", body) << "";
    }
    void brokenAnswers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        error.replace(QLatin1String("<peer>"), peerAddress());
        answerWith(bytes);
        const CardCall r = findCard();
        QCOMPARE(r.error, error);
        QCOMPARE(bool(r.answer), error.isEmpty());
        if (r.answer)
            QCOMPARE(r.answer->userMessage(), QStringLiteral("Consulta realizada"));
    }

    // Addresses of a description are the peer's word, checked as a setting is.
    void descriptionCannotMoveTheEndpointToPlainHttp()
    {
        m_settings->unset("KAVRA_FREIGHTCARD_URL");
        m_settings->unset("KAVRA_FREIGHTCARD_NAMESPACE");
        m_settings->set("KAVRA_FREIGHTCARD_WSDL", m_peer->url(QStringLiteral("/ws/WSTransacional?wsdl")).toString());
        answerWith(withLength(200, "OK",
                              "<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
                              "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" targetNamespace=\"urn:x\">"
                              "<service name=\"WSTransacional\"><port name=\"WSTransacional\">"
                              "<soap:address location=\"http://cartao.exemplo.invalid/ws/WSTransacional\"/>"
                              "</port></service></definitions>"));
        QCOMPARE(errorThroughDescription(), QStringLiteral("A descrição do serviço de cartão de frete em %1 indica um endereço que não "
                                         "será usado. O endereço do serviço de cartão de frete "
                                         "(http://cartao.exemplo.invalid/ws/WSTransacional) precisa usar https: só um "
                                         "endereço desta máquina pode usar http.")
                              .arg(m_peer->url(QStringLiteral("/ws/WSTransacional")).toString()));
        QCOMPARE(m_peer->requests().size(), 1);
        QCOMPARE(m_peer->requests().first().method, QByteArray("GET"));
    }

    // The writer does not escape a namespace: one with a quote would rewrite
    // the request. Refused before anything is sent.
    void namespaceMustBeAUri_data()
    {
        QTest::addColumn<QString>("setting");      // empty: from the description
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("error");
        QTest::newRow("setting with markup")
            << "urn:x\"><tns:evil/><x y=\"" << ""
            << "O namespace do serviço de cartão de frete (\"urn:x\"><tns:evil/><x y=\"\") não é um URI válido. "
               "Corrija KAVRA_FREIGHTCARD_NAMESPACE";
        QTest::newRow("setting with an ampersand")
            << "urn:a&b" << ""
            << "O namespace do serviço de cartão de frete (\"urn:a&b\") não é um URI válido. Corrija";
        QTest::newRow("setting without a scheme")
            << "frete cartao" << "" << "O namespace do serviço de cartão de frete (\"frete cartao\") não é um URI válido.";
        QTest::newRow("description with markup")
            << "" << "urn:x&quot;&gt;&lt;evil/&gt;"
            << "A descrição do serviço de cartão de frete em <wsdl> traz um namespace que não é um URI válido.";
    }
    void namespaceMustBeAUri()
    {
        QFETCH(QString, setting);
        QFETCH(QString, described);
        QFETCH(QString, error);
        if (setting.isEmpty()) {
            m_settings->unset("KAVRA_FREIGHTCARD_URL");
            m_settings->unset("KAVRA_FREIGHTCARD_NAMESPACE");
            m_settings->set("KAVRA_FREIGHTCARD_WSDL",
                            m_peer->url(QStringLiteral("/ws/WSTransacional?wsdl")).toString());
            answerWith(withLength(200, "OK",
                                  "<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
                                  "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" targetNamespace=\""
                                      + described.toUtf8()
                                      + "\"><service name=\"WSTransacional\"><port name=\"WSTransacional\">"
                                        "<soap:address location=\"/ws/WSTransacional\"/></port></service></definitions>"));
            error.replace(QLatin1String("<wsdl>"), m_peer->url().toString());
        } else {
            m_settings->set("KAVRA_FREIGHTCARD_NAMESPACE", setting);
        }
        const QString actual = setting.isEmpty() ? errorThroughDescription() : findCard().error;
        QVERIFY2(actual.startsWith(error), qPrintable(actual));
        // Only the description was read; no request was written.
        QCOMPARE(m_peer->requests().size(), setting.isEmpty() ? 1 : 0);
    }

    // The peer repeats the request's documents and the credentials anywhere
    // it likes, formatted as it likes. The log row shows none of them.
    void echoedDocumentsAndSecretsAreMasked_data()
    {
        QTest::addColumn<bool>("asFault");
        QTest::newRow("in an answer") << false;
        QTest::newRow("in a fault") << true;
    }
    void echoedDocumentsAndSecretsAreMasked()
    {
        QFETCH(bool, asFault);
        m_settings->set("KAVRA_FREIGHTCARD_USER", QStringLiteral("frete"));
        m_settings->set("KAVRA_FREIGHTCARD_PASSWORD", QStringLiteral("s3cr3t-pw"));
        const QString token = QString::fromLatin1(QByteArray("frete:s3cr3t-pw").toBase64());
        const QString cpf = QStringLiteral("12345678909");
        const QString rg = QStringLiteral("1234567");
        const QString fiscalPerson = QStringLiteral("98765432100");

        ARFields keys = insertCardFreightFields(fixtures::companyDocument, fixtures::legalPerson());
        keys.append({fDoc1PessoaFiscal1DocNum, fiscalPerson});
        const QString echo = QStringLiteral("Portador CPF 123.456.789-09, RG 1.234.567, pessoa fiscal 987 654 321 00, "
                                            "cartão 4111 1111 1111 1111, senha S3CR3T-PW, Authorization: Basic %1")
                                 .arg(token);
        if (asFault) {
            answerWith(withLength(500, "Internal Server Error", faultEnvelope(echo)));
        } else {
            answerWith(withLength(200, "OK", envelope(pairsXml({
                                                  {"mensagem.codigo", "0"},
                                                  {"mensagem.descricao", echo},
                                                  {"viagem.outra.chave", cpf},
                                                  {"Viagem.Documento1.PessoaFiscal1.Documento.Numero", fiscalPerson},
                                                  {"VIAGEM.SENHA", "S3cr3t-PW"},
                                                  {"viagem.cartao.numero", "4111-1111-1111-1111"},
                                              }))));
        }
        const CardCall r = callCardService(cInsertCardFreight, keys);
        QCOMPARE(r.log.size(), 1);
        const CallLogEntry &log = r.log.first();
        QCOMPARE(log.outcome, asFault ? CallOutcome::Failed : CallOutcome::Accepted);
        const QStringList texts = {log.requestText, log.answerText, log.message, log.cardStatus, log.error};
        for (const QString &text : texts) {
            for (const QString &document : {cpf, rg, fiscalPerson, fixtures::cardNumber})
                QVERIFY2(!compact(text).contains(document), qPrintable(document + QLatin1String(" in ") + text));
            QVERIFY2(!text.contains(QLatin1String("s3cr3t-pw"), Qt::CaseInsensitive), qPrintable(text));
            QVERIFY2(!text.contains(token), qPrintable(text));
        }
        const QString shown = asFault ? log.error : log.message;
        QVERIFY2(shown.contains(QStringLiteral("Portador CPF **********9-09, RG *****.567, pessoa fiscal "
                                               "**********1 00, cartão ***************1111, senha ****, "
                                               "Authorization: Basic ****")),
                 qPrintable(shown));
        // What the user reads has the secrets hidden too.
        if (asFault) {
            QVERIFY2(!r.error.contains(QLatin1String("s3cr3t-pw"), Qt::CaseInsensitive), qPrintable(r.error));
            QVERIFY2(!r.error.contains(token), qPrintable(r.error));
        }
    }

    // The TLS library's refusals, told apart: a peer that answers the hello
    // with an alert, or with plain HTTP.
    void tlsFailuresHaveTheirOwnReasons_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("reason");
        QTest::newRow("protocol version refused")
            << QByteArray("\x15\x03\x03\x00\x02\x02\x46", 7)
            << "o servidor não aceita as versões do protocolo TLS que este sistema usa (";
        QTest::newRow("handshake refused") << QByteArray("\x15\x03\x03\x00\x02\x02\x28", 7)
                                           << "a negociação TLS falhou (";
        QTest::newRow("client certificate required")
            << QByteArray("\x15\x03\x03\x00\x02\x02\x74", 7) << "o servidor recusou o certificado deste cliente ou exige um (";
        QTest::newRow("plain HTTP on the https port")
            << HostileService::response(400, "Bad Request", {"Content-Length: 0"})
            << "o servidor não respondeu com TLS; confira se o endereço deve mesmo ser https (";
    }
    void tlsFailuresHaveTheirOwnReasons()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, reason);
        m_peer->answerRaw([reply](QTcpSocket *socket, const QByteArray &) { HostileService::send(socket, reply); });
        QUrl secure = m_peer->url();
        secure.setScheme(QStringLiteral("https"));
        m_settings->set("KAVRA_FREIGHTCARD_URL", secure.toString());
        const CardCall r = findCard();
        const QString expected = QStringLiteral("Não foi possível estabelecer uma conexão segura com o serviço de cartão "
                                                "de frete em %1: %2")
                                     .arg(secure.toString(), reason);
        QVERIFY2(r.error.startsWith(expected), qPrintable(r.error));
        QCOMPARE(m_peer->connections(), 1);
    }

    // A channel made in code gets the same ceilings as one from the settings.
    void ceilingsHoldForChannelsMadeInCode()
    {
        net::ChannelOptions o;
        o.timeoutSeconds = 24 * 60 * 60;
        o.maxAnswerBytes = qint64(1) << 40;
        const net::HttpChannel channel(o);
        QCOMPARE(channel.options().timeoutSeconds, 120);
        QCOMPARE(channel.options().maxAnswerBytes, 16 * 1024 * 1024);
    }
};

static RegisterTest<HostilePeerTest> registerHostile;

#include "tst_hostile.moc"
