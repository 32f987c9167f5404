#include "CardCall.h"
#include "CardFixtures.h"
#include "FreightCardService.h"
#include "ScopeGuards.h"
#include "ServiceSettings.h"
#include "TestRegistry.h"

#include "lookups/freightcard/CardRequests.h"
#include "lookups/freightcard/FreightCardSettings.h"
#include "lookups/freightcard/TTComunicacaoPamCard.h"
#include "lookups/freightcard/WSTransacional.h"
#include "platform/core/Error.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace freightcard;

namespace {

const QString testNamespace = QStringLiteral("urn:kavra:test:freightcard");

using Call = CardCall;

Call call(TContext context, const ARFields &keys)
{
    return callCardService(context, keys);
}

// The warnings the program writes while a test runs.
QStringList &capturedWarnings()
{
    static QStringList warnings;
    return warnings;
}

void captureWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        capturedWarnings() << text;
}

fixtures::Pairs withoutKeys(fixtures::Pairs pairs, const QStringList &keys)
{
    pairs.removeIf([&](const QPair<QString, QString> &p) { return keys.contains(p.first); });
    return pairs;
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

class FreightCardClientTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir; // the test certificate, for the whole run
    QString m_certificateFile;
    QString m_keyFile;
    std::unique_ptr<ServiceSettings> m_settings;
    std::unique_ptr<FreightCardService> m_service;

    void setSetting(const char *name, const QString &value) { m_settings->set(name, value); }
    void unsetSetting(const char *name) { m_settings->unset(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A self-signed certificate for 127.0.0.1, made for this run only.
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            return;
        const QString cert = m_dir.filePath(QStringLiteral("service.crt"));
        const QString key = m_dir.filePath(QStringLiteral("service.key"));
        QProcess p;
        p.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                          "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                          "-keyout", key, "-out", cert});
        if (p.waitForFinished(60000) && p.exitCode() == 0) {
            m_certificateFile = cert;
            m_keyFile = key;
        }
    }

    void init()
    {
        m_settings = std::make_unique<ServiceSettings>();
        QVERIFY(m_settings->isValid());
        m_service = std::make_unique<FreightCardService>(testNamespace);
        QVERIFY(m_service->start());
        setSetting("KAVRA_FREIGHTCARD_URL", m_service->url().toString());
        setSetting("KAVRA_FREIGHTCARD_NAMESPACE", testNamespace);
    }

    void cleanup()
    {
        m_service.reset();
        m_settings.reset();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void findCard()
    {
        const Call r = call(cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber));
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));

        const FreightCardService::Received got = m_service->last();
        QVERIFY2(got.shapeError.isEmpty(), qPrintable(got.shapeError));
        QCOMPARE(got.context, QStringLiteral("FindCard"));
        QCOMPARE(got.pairs, fixtures::Pairs({{"viagem.contratante.documento.numero", "76543210000155"},
                                             {"viagem.cartao.numero", "4111111111111111"}}));
        // The user saw the wait cursor while the service worked, and not after.
        QCOMPARE(got.cursorShape, int(Qt::WaitCursor));
        QVERIFY(!QGuiApplication::overrideCursor());

        const TReturnPamCard &a = *r.answer;
        QCOMPARE(a.codigoResultado(), 0);
        QCOMPARE(a.userMessage(), QStringLiteral("Consulta realizada com sucesso"));
        QCOMPARE(a.cardStatus(), QStringLiteral("ATIVO"));
        QCOMPARE(a.value(a.status(cFinCard)), QStringLiteral("ATIVO"));
        QCOMPARE(a.count(), 7);

        QCOMPARE(r.log.size(), 1);
        const CallLogEntry &log = r.log.first();
        QCOMPARE(log.outcome, CallOutcome::Accepted);
        QCOMPARE(log.identifier, QStringLiteral("FindCard"));
        QCOMPARE(log.resultCode, 0);
        QCOMPARE(log.requestText, QStringLiteral("viagem.contratante.documento.numero = 76543210000155\r"
                                                 "viagem.cartao.numero = ************1111\r"));
        QCOMPARE(log.answerText, QStringLiteral("\rmensagem.codigo - 0"
                                                "\rmensagem.descricao - Consulta realizada com sucesso"
                                                "\rviagem.cartao.numero - ************1111"
                                                "\rviagem.cartao.numero.controle - 0042"
                                                "\rviagem.cartao.portador.nome - JOÃO DA SILVA"
                                                "\rviagem.cartao.tipo - 1"
                                                "\rviagem.cartao.status.descricao - ATIVO"));
        QCOMPARE(log.message, QStringLiteral("Consulta realizada com sucesso"));
        QCOMPARE(log.cardStatus, QStringLiteral("ATIVO"));
        QVERIFY(log.error.isEmpty());
    }

    void insertCardFreight_data()
    {
        QTest::addColumn<CardHolder>("holder");
        QTest::addColumn<fixtures::Pairs>("expected");
        QTest::newRow("legal person, 31 pairs") << fixtures::legalPerson() << fixtures::legalPersonPairs();
        QTest::newRow("natural person, 28 pairs") << fixtures::naturalPerson() << fixtures::naturalPersonPairs();
        CardHolder gaps = fixtures::legalPerson();
        gaps.rg.clear();
        gaps.operadoraCelular.clear();
        gaps.resideDesde = QDate();
        QTest::newRow("empty values are not sent")
            << gaps
            << withoutKeys(fixtures::legalPersonPairs(),
                           {"viagem.cartao.portador.rg", "viagem.cartao.portador.celular.operadora.id",
                            "viagem.cartao.portador.endereco.reside.desde"});
    }
    void insertCardFreight()
    {
        QFETCH(CardHolder, holder);
        QFETCH(fixtures::Pairs, expected);
        const Call r = call(cInsertCardFreight, insertCardFreightFields(fixtures::companyDocument, holder));
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        const FreightCardService::Received got = m_service->last();
        QVERIFY2(got.shapeError.isEmpty(), qPrintable(got.shapeError));
        QCOMPARE(got.context, QStringLiteral("InsertCardFreight"));
        QCOMPARE(got.pairs, expected);
        QCOMPARE(r.answer->toString(),
                 QStringLiteral("\rmensagem.codigo - 0\rmensagem.descricao - Cartão incluído com sucesso"));

        const CallLogEntry &log = r.log.value(0);
        QCOMPARE(log.outcome, CallOutcome::Accepted);
        QCOMPARE(log.identifier, QStringLiteral("InsertCardFreight"));
        // Every entry is in the log text, the empty ones too; the documents are hidden.
        QCOMPARE(log.requestText.count(QLatin1Char('\r')), holder.tipoEntidade == QLatin1String("F") ? 28 : 31);
        QVERIFY(log.requestText.contains(QStringLiteral("viagem.cartao.portador.documento.numero = *******8909\r")));
        QVERIFY(!log.requestText.contains(fixtures::cardNumber));
    }

    void refusal()
    {
        m_service->setAnswer(FreightCardService::notFoundAnswer());
        const Call r = call(cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber));
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.answer->codigoResultado(), 1);
        QVERIFY(!r.answer->succeeded());
        QCOMPARE(r.answer->userMessage(), QStringLiteral("Cartão não encontrado"));
        QVERIFY(!r.answer->hasPair(6));
        QCOMPARE(r.log.value(0).outcome, CallOutcome::Refused);
        QCOMPARE(r.log.value(0).resultCode, 1);
        QCOMPARE(r.log.value(0).message, QStringLiteral("Cartão não encontrado"));
        QVERIFY(r.log.value(0).cardStatus.isEmpty());
    }

    void callErrors_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("reachesService");
        QTest::newRow("connection refused")
            << "refused" << "Não foi possível conectar ao serviço de cartão de frete em http://127.0.0.1:" << false;
        QTest::newRow("fault") << "fault"
                               << "O serviço de cartão de frete devolveu um erro: Contratante não autorizado" << true;
        QTest::newRow("not xml") << "garbage" << "A resposta do serviço de cartão de frete não é um XML válido"
                                 << true;
        QTest::newRow("http error") << "http"
                                    << "O serviço de cartão de frete respondeu com o erro HTTP 503 (Service Unavailable)."
                                    << true;
        QTest::newRow("vanishes in the middle of its answer") << "vanishes" << "A resposta do serviço de cartão de frete em http://127.0.0.1:" << true;
        QTest::newRow("result code not a number")
            << "nonInteger" << "O código de resultado do serviço de cartão de frete não é um número inteiro: \"OK\"."
            << true;
        QTest::newRow("no address") << "noUrl"
                                    << "O endereço do serviço de cartão de frete não está configurado. Informe-o em "
                                       "KAVRA_FREIGHTCARD_URL, ou a chave url do grupo [freightcard] de "
                                    << false;
        QTest::newRow("no namespace") << "noNamespace"
                                      << "O namespace do serviço de cartão de frete não está configurado. Informe-o "
                                         "em KAVRA_FREIGHTCARD_NAMESPACE"
                                      << false;
        QTest::newRow("bad timeout") << "badTimeout"
                                     << "O tempo limite do serviço de cartão de frete (\"trinta\") não é um número "
                                        "inteiro de segundos de 1 a 120. Corrija KAVRA_FREIGHTCARD_TIMEOUT, ou a chave "
                                        "timeout do grupo [freightcard] de "
                                     << false;
        QTest::newRow("timeout over the ceiling")
            << "dayTimeout"
            << "O tempo limite do serviço de cartão de frete (\"86400\") não é um número inteiro de segundos de 1 a "
               "120."
            << false;
        QTest::newRow("answer size not a number")
            << "badAnswerSize"
            << "O tamanho máximo da resposta do serviço de cartão de frete (\"1MB\") não é um número inteiro de KB de "
               "1 a 16384. Corrija KAVRA_FREIGHTCARD_MAX_ANSWER_KB"
            << false;
        QTest::newRow("not http") << "ftp" << "O endereço do serviço de cartão de frete (ftp://127.0.0.1/x) não é "
                                              "um endereço http ou https."
                                  << false;
    }
    void callErrors()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QFETCH(bool, reachesService);
        if (setup == QLatin1String("refused"))
            setSetting("KAVRA_FREIGHTCARD_URL", QStringLiteral("http://127.0.0.1:%1/ws/WSTransacional").arg(closedPort()));
        else if (setup == QLatin1String("fault"))
            m_service->setBehaviour(FreightCardService::Behaviour::Fault);
        else if (setup == QLatin1String("garbage"))
            m_service->setBehaviour(FreightCardService::Behaviour::Garbage);
        else if (setup == QLatin1String("http"))
            m_service->setBehaviour(FreightCardService::Behaviour::HttpError);
        else if (setup == QLatin1String("vanishes"))
            m_service->setBehaviour(FreightCardService::Behaviour::Vanishes);
        else if (setup == QLatin1String("nonInteger"))
            m_service->setAnswer({{"mensagem.codigo", "OK"}, {"mensagem.descricao", "Tudo certo"}});
        else if (setup == QLatin1String("noUrl"))
            unsetSetting("KAVRA_FREIGHTCARD_URL");
        else if (setup == QLatin1String("noNamespace"))
            unsetSetting("KAVRA_FREIGHTCARD_NAMESPACE");
        else if (setup == QLatin1String("badTimeout"))
            setSetting("KAVRA_FREIGHTCARD_TIMEOUT", QStringLiteral("trinta"));
        else if (setup == QLatin1String("dayTimeout"))
            setSetting("KAVRA_FREIGHTCARD_TIMEOUT", QStringLiteral("86400"));
        else if (setup == QLatin1String("badAnswerSize"))
            setSetting("KAVRA_FREIGHTCARD_MAX_ANSWER_KB", QStringLiteral("1MB"));
        else if (setup == QLatin1String("ftp"))
            setSetting("KAVRA_FREIGHTCARD_URL", QStringLiteral("ftp://127.0.0.1/x"));

        const Call r = call(cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber));
        QVERIFY2(r.error.startsWith(expected), qPrintable(r.error));
        if (setup == QLatin1String("vanishes"))
            QVERIFY2(r.error.endsWith(QStringLiteral("chegou incompleta: a conexão foi fechada antes do fim.")), qPrintable(r.error));
        QVERIFY(!r.answer);
        QCOMPARE(m_service->received().size(), reachesService ? 1 : 0);
        QVERIFY(!QGuiApplication::overrideCursor());

        // The hook hears of the failure, with the error and no answer to log.
        QCOMPARE(r.log.size(), 1);
        QCOMPARE(r.log.first().outcome, CallOutcome::Failed);
        QCOMPARE(r.log.first().error, r.error);
        QVERIFY(r.log.first().requestText.startsWith(QStringLiteral("viagem.contratante.documento.numero")));
        QCOMPARE(r.log.first().answerText.isEmpty(), setup != QLatin1String("nonInteger"));
    }

    void timeout()
    {
        setSetting("KAVRA_FREIGHTCARD_TIMEOUT", QStringLiteral("1"));
        m_service->setBehaviour(FreightCardService::Behaviour::Slow);
        m_service->setSlowDelayMs(10000);
        const Call r = call(cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber));
        QCOMPARE(r.error, QStringLiteral("O serviço de cartão de frete não respondeu em 1 segundo (%1).")
                              .arg(m_service->url().toString()));
        QVERIFY(!r.answer);
        QCOMPARE(m_service->received().size(), 1);
        QCOMPARE(r.log.value(0).outcome, CallOutcome::Failed);
    }

    void valuesTravelVerbatim()
    {
        const ARFields keys = {
            {fContratanteDocNum, "76543210000155"},
            {fCartaoPortadorNome, "D'ÁVILA & <FILHOS> \"LTDA\" ção"},
            {fCartaoPortadorEndLogradouro, QStringLiteral("RUA A") + QChar(0x01) + QStringLiteral("B")},
        };
        const Call r = call(cInsertCardFreight, keys);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        const FreightCardService::Received got = m_service->last();
        QVERIFY2(got.shapeError.isEmpty(), qPrintable(got.shapeError));
        QCOMPARE(got.pairs.value(1).second, QStringLiteral("D'ÁVILA & <FILHOS> \"LTDA\" ção"));
        // A control character cannot travel in XML 1.0 and is dropped.
        QCOMPARE(got.pairs.value(2).second, QStringLiteral("RUA AB"));
    }

    void settingsFromIniAndEnvironment()
    {
        unsetSetting("KAVRA_FREIGHTCARD_URL");
        unsetSetting("KAVRA_FREIGHTCARD_NAMESPACE");
        QVERIFY(m_settings->writeIni("[freightcard]\n"
                                     "url=https://cartao.exemplo.test/ws/WSTransacional\n"
                                     "namespace=urn:exemplo:frete\n"
                                     "timeout=7\n"
                                     "max_answer_kb=2048\n"
                                     "user=frete,ltda\n"
                                     "password=\"a,b;c\"\n"
                                     "ca_certificates=/etc/kavra/ac.pem\n"));
        FreightCardSettings s = FreightCardSettings::load();
        QCOMPARE(s.url, QStringLiteral("https://cartao.exemplo.test/ws/WSTransacional"));
        QCOMPARE(s.serviceNamespace, QStringLiteral("urn:exemplo:frete"));
        QCOMPARE(s.channel.timeoutSeconds, 7);
        QCOMPARE(s.channel.maxAnswerBytes, 2048 * 1024);
        // An unquoted comma is kept; a ";" (a comment in INI files) needs quotes.
        QCOMPARE(s.channel.user, QStringLiteral("frete,ltda"));
        QCOMPARE(s.channel.password, QStringLiteral("a,b;c"));
        QCOMPARE(s.channel.caCertificatesFile, QStringLiteral("/etc/kavra/ac.pem"));
        QVERIFY(s.wsdl.isEmpty());

        setSetting("KAVRA_FREIGHTCARD_TIMEOUT", QStringLiteral("120"));
        setSetting("KAVRA_FREIGHTCARD_URL", QStringLiteral("http://127.0.0.1:1/x"));
        s = FreightCardSettings::load();
        QCOMPARE(s.channel.timeoutSeconds, 120);
        QCOMPARE(s.url, QStringLiteral("http://127.0.0.1:1/x"));
        QCOMPARE(s.serviceNamespace, QStringLiteral("urn:exemplo:frete"));

        unsetSetting("KAVRA_FREIGHTCARD_TIMEOUT");
        m_settings->removeIni();
        s = FreightCardSettings::load();
        QCOMPARE(s.channel.timeoutSeconds, 30);
        QCOMPARE(s.channel.maxAnswerBytes, 1024 * 1024);
    }

    // Credentials reach the service, but no log text or error shows the
    // password, and no log text shows the whole card number.
    void credentialsStaySecret()
    {
        setSetting("KAVRA_FREIGHTCARD_USER", QStringLiteral("frete"));
        setSetting("KAVRA_FREIGHTCARD_PASSWORD", QStringLiteral("s3cr3t-pw"));
        m_service->setAnswer({{"mensagem.codigo", "0"},
                              {"mensagem.descricao", "Senha s3cr3t-pw aceita para o cartão 4111111111111111"}});
        const Call r = call(cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber));
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(m_service->last().headers.value("authorization"), "Basic " + QByteArray("frete:s3cr3t-pw").toBase64());
        const CallLogEntry &log = r.log.value(0);
        for (const QString &text : {log.requestText, log.answerText, log.message}) {
            QVERIFY2(!text.contains(QStringLiteral("s3cr3t-pw")), qPrintable(text));
            QVERIFY2(!text.contains(fixtures::cardNumber), qPrintable(text));
        }
        QCOMPARE(log.message, QStringLiteral("Senha **** aceita para o cartão ************1111"));

        m_service->setBehaviour(FreightCardService::Behaviour::Fault);
        m_service->setFaultText(QStringLiteral("Senha s3cr3t-pw expirada"));
        const Call failed = call(cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber));
        QCOMPARE(failed.error, QStringLiteral("O serviço de cartão de frete devolveu um erro: Senha **** expirada"));
        QCOMPARE(failed.log.value(0).error, failed.error);
    }

    // Card numbers and personal data are worth as much as a password: only
    // https leaves this machine, with or without credentials.
    void plainHttpOnlyOnThisMachine_data()
    {
        QTest::addColumn<bool>("withCredentials");
        QTest::newRow("with credentials") << true;
        QTest::newRow("without credentials") << false;
    }
    void plainHttpOnlyOnThisMachine()
    {
        QFETCH(bool, withCredentials);
        setSetting("KAVRA_FREIGHTCARD_URL", QStringLiteral("http://cartao.exemplo.invalid/ws/WSTransacional"));
        if (withCredentials) {
            setSetting("KAVRA_FREIGHTCARD_USER", QStringLiteral("frete"));
            setSetting("KAVRA_FREIGHTCARD_PASSWORD", QStringLiteral("s3cr3t-pw"));
        }
        const Call r = call(cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber));
        QCOMPARE(r.error, QStringLiteral("O endereço do serviço de cartão de frete "
                                         "(http://cartao.exemplo.invalid/ws/WSTransacional) precisa usar https: só um "
                                         "endereço desta máquina pode usar http."));
        QCOMPARE(r.log.value(0).error, r.error);
    }

    // The hook's trouble (say, the log table refused the row) changes nothing
    // for the caller, and lands in the program's log with the row's masking.
    void logHookFailureIsLoggedNotThrown_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("answered call") << true;
        QTest::newRow("failed call") << false;
    }
    void logHookFailureIsLoggedNotThrown()
    {
        QFETCH(bool, answered);
        setSetting("KAVRA_FREIGHTCARD_USER", QStringLiteral("frete"));
        setSetting("KAVRA_FREIGHTCARD_PASSWORD", QStringLiteral("s3cr3t-pw"));
        if (!answered)
            m_service->setBehaviour(FreightCardService::Behaviour::HttpError);
        capturedWarnings().clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
        const ScopeExit restore([previous] { qInstallMessageHandler(previous); });

        int hookCalls = 0;
        std::optional<TReturnPamCard> answer;
        QString error;
        try {
            answer = TTComunicacaoPamCard::getPamCard(
                cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber), [&](const CallLogEntry &) {
                    ++hookCalls;
                    throw core::Error(QStringLiteral("insert into integracao_log refused: card 4111111111111111, "
                                                     "password s3cr3t-pw"));
                });
        } catch (const core::Error &e) {
            error = e.message();
        }
        QCOMPARE(hookCalls, 1);
        QCOMPARE(bool(answer), answered);
        if (answered)
            QCOMPARE(answer->cardStatus(), QStringLiteral("ATIVO"));
        else
            QVERIFY2(error.startsWith(QStringLiteral("O serviço de cartão de frete respondeu com o erro HTTP 503")),
                     qPrintable(error));

        QCOMPARE(capturedWarnings().size(), 1);
        const QString warning = capturedWarnings().first();
        QCOMPARE(warning, QStringLiteral("Could not log the FindCard call of the freight-card service: insert into "
                                         "integracao_log refused: card ************1111, password ****"));
    }

    void untrustedCertificateIsRefused()
    {
        if (m_certificateFile.isEmpty())
            QSKIP("openssl could not make a test certificate");
        FreightCardService tls(testNamespace);
        QVERIFY(tls.start(QSslCertificate::fromPath(m_certificateFile).value(0), key()));
        setSetting("KAVRA_FREIGHTCARD_URL", tls.url().toString());
        const Call r = call(cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber));
        QVERIFY2(r.error.startsWith(QStringLiteral("Não foi possível estabelecer uma conexão segura com o serviço de "
                                                   "cartão de frete em https://127.0.0.1:")),
                 qPrintable(r.error));
        QVERIFY(tls.received().isEmpty());
    }

    void trustedAuthorityFromSettings()
    {
        if (m_certificateFile.isEmpty())
            QSKIP("openssl could not make a test certificate");
        FreightCardService tls(testNamespace);
        QVERIFY(tls.start(QSslCertificate::fromPath(m_certificateFile).value(0), key()));
        setSetting("KAVRA_FREIGHTCARD_URL", tls.url().toString());
        setSetting("KAVRA_FREIGHTCARD_CA_CERTIFICATES", m_certificateFile);
        setSetting("KAVRA_FREIGHTCARD_USER", QStringLiteral("frete"));
        setSetting("KAVRA_FREIGHTCARD_PASSWORD", QStringLiteral("s3cr3t-pw"));
        const Call r = call(cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber));
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QVERIFY2(tls.last().shapeError.isEmpty(), qPrintable(tls.last().shapeError));
        QCOMPARE(tls.last().pairs.size(), 2);
        QCOMPARE(r.answer->cardStatus(), QStringLiteral("ATIVO"));
    }

    void serviceDescription()
    {
        unsetSetting("KAVRA_FREIGHTCARD_NAMESPACE");
        unsetSetting("KAVRA_FREIGHTCARD_URL");
        setSetting("KAVRA_FREIGHTCARD_WSDL", m_service->wsdlUrl().toString());
        const std::unique_ptr<WSTransacional> ws = ConectaWSTransacional(true);
        QCOMPARE(ws->serviceNamespace(), testNamespace);
        QCOMPARE(ws->channel().url(), m_service->url());
        const responseTO answer = ws->execute(TTComunicacaoPamCard::buildRequest(
            cFinCard, findCardFields(fixtures::companyDocument, fixtures::cardNumber)));
        QCOMPARE(answer.fields.size(), 7);
        QCOMPARE(m_service->received().size(), 2);
        QCOMPARE(m_service->received().first().method, QByteArray("GET"));
        QVERIFY2(m_service->last().shapeError.isEmpty(), qPrintable(m_service->last().shapeError));
    }

    void givenChannelTakesTheAddress()
    {
        net::ChannelOptions options;
        options.serviceCaption = QStringLiteral("serviço de teste");
        options.timeoutSeconds = 5;
        auto channel = std::make_shared<net::SoapChannel>(options);
        const std::unique_ptr<WSTransacional> ws =
            ConectaWSTransacional(false, m_service->url().toString(), channel);
        QCOMPARE(channel->url(), m_service->url());
        QCOMPARE(&ws->channel(), channel.get());
        QCOMPARE(ws->execute(TTComunicacaoPamCard::buildRequest(cFinCard, {{fCartaoNum, "1"}})).fields.size(), 7);
    }

private:
    QSslKey key() const
    {
        QFile f(m_keyFile);
        if (!f.open(QIODevice::ReadOnly))
            return QSslKey();
        return QSslKey(f.readAll(), QSsl::Ec, QSsl::Pem);
    }
};

static RegisterTest<FreightCardClientTest> registerClient;

#include "tst_client.moc"
