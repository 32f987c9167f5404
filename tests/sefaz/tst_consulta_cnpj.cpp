// ConsultaCNPJ against the stand-in gateway: every result from every kind of
// answer and failure, what was asked, the fields read, and the gateway's
// settings (address rules, credentials only over https or to this machine,
// TLS with a test authority).
#include "RegistryAnswers.h"
#include "SefazTest.h"
#include "TestAuthority.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "lookups/sefaz/TF_SEFAZ.h"
#include "platform/db/Database.h"
#include "platform/db/TempQuery.h"

#include <QLabel>
#include <QRadioButton>

#include <QTest>

namespace {

// A registration with a second firm's data.
Registration other(const QString &cSit, const QString &ie)
{
    // The registration number also goes into the name and the street, so the expected fields show
    // which registration was picked: other("1", "222") gives "AGRO BOA SAFRA FILIAL 222" in "RUA
    // 222".
    Registration r;
    r.cSit = cSit;
    r.IE = ie;
    r.xNome = QStringLiteral("AGRO BOA SAFRA FILIAL ") + ie;
    r.xLgr = QStringLiteral("RUA ") + ie;
    r.CEP = QStringLiteral("80010000");
    r.xMun = QStringLiteral("CURITIBA");
    return r;
}

} // namespace

// Needed for the enum to be a column type in the test data and to be fetched with QFETCH.
Q_DECLARE_METATYPE(EdocService::Behaviour)

class ConsultaCnpjTest : public SefazTest {
    Q_OBJECT

    // Nome, IE, Endereco, Numero, Bairro, Cidade, CEP, UF, SituacaoCadastro
    static QStringList fields(const TXMLCadastro &c)
    {
        // The expected lists follow this order. The registration's status is last, at index 8, and
        // both the "not active" row and the check for -1 count on that place.
        return {c.Nome, c.IE, c.Endereco, c.Numero, c.Bairro, c.Cidade, c.CEP, c.UF, c.SituacaoCadastro};
    }

private slots:
    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<EdocService::Behaviour>("behaviour");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("reason"); // the reason starts so
        QTest::addColumn<QStringList>("fields");
        using B = EdocService::Behaviour;
        const QStringList none(9, QString());
        // The answer carries the postal code as 87020000; the form is expected to hold it as
        // 87020-000.
        const QStringList boaSafra{"AGRO BOA SAFRA LTDA", "9012345678", "AV TIRADENTES", "1500", "ZONA 01",
                                   "MARINGA", "87020-000", "PR", "1"};
        const QString one = QStringLiteral("Consulta cadastro com uma ocorrência");
        const QString several = QStringLiteral("Consulta cadastro com mais de uma ocorrência");

        QTest::newRow("one, active") << oneRegistration() << B::Answer << 0 << "111" << one << boaSafra;
        // Only cSit differs from the row before, so the result goes from 0 to 1 while the status
        // stays 111: the firm was found but is not active.
        Registration inactive;
        inactive.cSit = QStringLiteral("0");
        QStringList inactiveFields = boaSafra;
        inactiveFields[8] = QStringLiteral("0");
        QTest::newRow("one, not active") << oneRegistration(inactive) << B::Answer << 1 << "111" << one
                                         << inactiveFields;

        // Named, decimal and hexadecimal references are mixed on purpose: "&#xC3;" and "&#195;"
        // are both "Ã". The complement is joined to the street after a comma. The name "-" stands
        // for no city, so MARINGA has to come from the city code 4115200.
        Registration coded;
        coded.xNome = QStringLiteral("CAF&#201; &amp; CIA COMERCIALIZA&Ccedil;&Atilde;O");
        coded.xLgr = QStringLiteral("RUA S&#xC3;O JO&#195;O");
        coded.xCpl = QStringLiteral("SALA 2 &amp; 3");
        coded.xBairro = QStringLiteral("JARDIM ALVORADA &amp; ZONA 7");
        coded.xMun = QStringLiteral("-");
        coded.CEP = QStringLiteral("87.020-000");
        QTest::newRow("references, complement, city by code, CEP with a dot")
            << oneRegistration(coded) << B::Answer << 0 << "111" << one
            << QStringList{"CAFÉ & CIA COMERCIALIZAÇÃO", "9012345678", "RUA SÃO JOÃO, SALA 2 & 3", "1500",
                           "JARDIM ALVORADA & ZONA 7", "MARINGA", "87020-000", "PR", "1"};

        // The quote must pass through the city lookup as data. No city belongs to that state, so
        // the city stays empty without an error. The postal code has seven digits, so 1310100 gets
        // its zero back and becomes 01310-100.
        Registration quoted;
        quoted.UF = QStringLiteral("P'R");
        quoted.xMun = QString();
        quoted.CEP = QStringLiteral("1310100");
        QTest::newRow("state with a quote, city code unknown there, CEP without its zero")
            << oneRegistration(quoted) << B::Answer << 0 << "111" << one
            << QStringList{"AGRO BOA SAFRA LTDA", "9012345678", "AV TIRADENTES", "1500", "ZONA 01", "",
                           "01310-100", "P'R", "1"};

        // The inactive 111 is passed over, 222 is taken, and 333, though active too, no longer
        // counts.
        QTest::newRow("several: the first active one")
            << severalRegistrations({other("0", "111"), other("1", "222"), other("1", "333")}) << B::Answer << 0
            << "112" << several
            << QStringList{"AGRO BOA SAFRA FILIAL 222", "222", "RUA 222", "1500", "ZONA 01", "CURITIBA",
                           "80010-000", "PR", "1"};
        // With no active registration the choice falls on the last one, and the result is 1.
        QTest::newRow("several: none active, the last one")
            << severalRegistrations({other("0", "111"), other("0", "222")}) << B::Answer << 1 << "112" << several
            << QStringList{"AGRO BOA SAFRA FILIAL 222", "222", "RUA 222", "1500", "ZONA 01", "CURITIBA",
                           "80010-000", "PR", "0"};
        // The test's customer has the state registration 90111222-33. It has the same digits as
        // 90.111.222-33 here, so that registration is chosen over 444, which would win as the last
        // one. It is not active, hence the result 1.
        QTest::newRow("several: the customer's state registration")
            << severalRegistrations({other("0", "111"), other("0", "90.111.222-33"), other("0", "444")})
            << B::Answer << 1 << "112" << several
            << QStringList{"AGRO BOA SAFRA FILIAL 90.111.222-33", "90.111.222-33", "RUA 90.111.222-33", "1500",
                           "ZONA 01", "CURITIBA", "80010-000", "PR", "0"};
        // The dot in the postal code has to be dealt with when several registrations are answered
        // too, not only for a single one.
        Registration dotted = other("1", "555");
        dotted.CEP = QStringLiteral("87.020-000");
        QTest::newRow("several: formatted CEP") << severalRegistrations({dotted}) << B::Answer << 0 << "112"
                                                << several
                                                << QStringList{"AGRO BOA SAFRA FILIAL 555", "555", "RUA 555", "1500",
                                                               "ZONA 01", "CURITIBA", "87020-000", "PR", "1"};
        // The name and number come from 666, but the street stays "RUA 111", because a
        // registration without an address does not clear the address read from the one before.
        Registration bare = other("1", "666");
        bare.ender = false;
        QTest::newRow("several: no address keeps the one before")
            << severalRegistrations({other("0", "111"), bare}) << B::Answer << 0 << "112" << several
            << QStringList{"AGRO BOA SAFRA FILIAL 666", "666", "RUA 111", "1500", "ZONA 01", "CURITIBA",
                           "80010-000", "PR", "1"};
        QByteArray cut = severalRegistrations({other("1", "777")});
        // Without its closing tag the only registration is not whole, so no field is read and the
        // result is -1, although status 112 and its reason arrived.
        cut.replace("</infCad>", "");
        QTest::newRow("several without a whole registration") << cut << B::Answer << -1 << "112" << several << none;

        // The expected reason is shorter than the one sent, since only its beginning is compared.
        QTest::newRow("not registered")
            << registryAnswer("259", "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF") << B::Answer
            << -1 << "259" << "Rejeição: CNPJ da consulta não cadastrado" << none;
        // A plain error text has no status element, so the status stays empty. The reason must
        // start after the bar, without the exception's name.
        QTest::newRow("gateway's error text") << QByteArray("EspdManNFeException|Certificado digital vencido;")
                                              << B::Answer << -1 << "" << "Certificado digital vencido" << none;
        // An empty reason in this column means that the reason must be empty, not that any text
        // will do.
        QTest::newRow("not XML") << QByteArray("Access violation at address 0045AB12") << B::Answer << -1 << ""
                                 << "" << none;
        QTest::newRow("server error") << QByteArray() << B::ServerError << -1 << ""
                                      << "O serviço eDoc respondeu com o erro HTTP 500" << none;
        // The expected text stops before the port, which depends on the gateway that was started.
        QTest::newRow("the gateway vanishes in the middle of its answer")
            << oneRegistration() << B::Vanishes << -1 << "" << "A resposta do serviço eDoc em http://127.0.0.1:" << none;
        // The gateway waits its default 3000 ms while answers() sets a timeout of 1 second, so the
        // body comes too late.
        QTest::newRow("slower than the timeout") << oneRegistration() << B::Slow << -1 << ""
                                                 << "O serviço eDoc não respondeu em 1 segundo" << none;
    }

    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(EdocService::Behaviour, behaviour);
        QFETCH(int, result);
        QFETCH(QString, status);
        QFETCH(QString, reason);
        QFETCH(QStringList, fields);
        m_gateway->setBody(body);
        m_gateway->setBehaviour(behaviour);
        // One second keeps the slow case short, and has to stay below the gateway's delay for that
        // case to time out.
        m_settings->set("KAVRA_EDOC_TIMEOUT", QStringLiteral("1"));
        // Gives one existing customer the CNPJ asked about, written with punctuation:
        // 12.345.678/0001-95 has the digits of 12345678000195. The row about the customer's state
        // registration depends on this match.
        database().execAdmin(QStringLiteral("update kavra_fin.cliente set cgc = '12.345.678/0001-95',"
                                            " inscricao_estadual = '90111222-33'"
                                            " where codigo_cliente = (select min(codigo_cliente) from kavra_fin.cliente)"));

        TF_SEFAZ form;
        QCOMPARE(consulta(form), result);
        const TXMLCadastro &c = form.XMLCadastro;
        QCOMPARE(c.SituacaoRetorno, status);
        // Every text starts with an empty one, so startsWith would prove nothing here and the
        // reason is compared whole.
        if (reason.isEmpty())
            QCOMPARE(c.MotivoRetorno, QString());
        else
            QVERIFY2(c.MotivoRetorno.startsWith(reason), qPrintable(c.MotivoRetorno));
        if (result == -1) {
            // For a result of -1 the first eight fields are compared; SituacaoCadastro, the ninth,
            // is left out.
            QCOMPARE(ConsultaCnpjTest::fields(c).mid(0, 8), fields.mid(0, 8));
        } else {
            QCOMPARE(ConsultaCnpjTest::fields(c), fields);
            QCOMPARE(form.L_nome->text(), c.Nome);
            QCOMPARE(form.L_cep->text(), c.CEP);
            // For the first row this reads "AV TIRADENTES 1500 ZONA 01 MARINGA-PR".
            QCOMPARE(form.R_endereco1->text(), QStringLiteral("%1 %2 %3 %4-%5")
                                                   .arg(c.Endereco, c.Numero, c.Bairro, c.Cidade, c.UF));
        }
        // Only this behaviour delivers the body that was set, whole and in time, so only here can
        // the kept XML be compared with it.
        if (behaviour == EdocService::Behaviour::Answer)
            QCOMPARE(c.XML.toUtf8(), body);

        // One request, of the right shape, with the credentials on it.
        QCOMPARE(m_gateway->received().size(), 1);
        const EdocService::Received got = m_gateway->last();
        QVERIFY2(got.shapeError.isEmpty(), qPrintable(got.shapeError));
        QVERIFY(got.authorized);
        QCOMPARE(got.parameter(QStringLiteral("CNPJConsCad")), firmCnpj);
        QCOMPARE(got.parameter(QStringLiteral("UF")), QStringLiteral("PR"));
        // Without a status the line still has its fixed parts, with nothing between them:
        // "Retorno:  - ".
        QVERIFY(form.LProgresso->text().startsWith(QStringLiteral("Retorno: %1 - ").arg(status)));
    }

    // Values travel percent-encoded, each on its own: "&", "+", spaces and
    // accents reach the gateway as they are.
    void valuesAreEncoded()
    {
        // Sent as it is, the "&" would split the group into two parameters, and the gateway would
        // count five instead of four.
        const QString grupo = QStringLiteral("VALE & VERDE+1 ção");
        // The group is fixed when the gateway is constructed, so the one from init is replaced.
        // The new one has a port of its own, and the company's row has to be written again.
        m_gateway = std::make_unique<EdocService>(gatewayUser, gatewayPassword, grupo, companyCnpj);
        QVERIFY(m_gateway->start());
        setGateway(QStringLiteral("127.0.0.1"), m_gateway->serverPort(), grupo);
        m_gateway->setBody(oneRegistration());

        TF_SEFAZ form;
        // The gateway reads a bare "+" as a space, so the plus in the state arrives only if it was
        // sent as "%2B". The CNPJ goes out as given, with its punctuation.
        QCOMPARE(consulta(form, QStringLiteral("P&R+ X"), QStringLiteral("12.345.678/0001-95")), 0);
        const EdocService::Received got = m_gateway->last();
        QVERIFY2(got.shapeError.isEmpty(), qPrintable(got.shapeError));
        QCOMPARE(got.parameter(QStringLiteral("grupo")), grupo);
        QCOMPARE(got.parameter(QStringLiteral("UF")), QStringLiteral("P&R+ X"));
        QCOMPARE(got.parameter(QStringLiteral("CNPJConsCad")), QStringLiteral("12.345.678/0001-95"));
    }

    // The address as the settings hold it, and the credentials only where they are safe.
    void gatewaySettings_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("reason"); // for -1: the reason starts so
        QTest::newRow("without scheme") << "127.0.0.1" << true << "";
        QTest::newRow("with http") << "http://127.0.0.1" << true << "";
        QTest::newRow("scheme in capitals gets another in front") << "HTTP://127.0.0.1" << false
                                                                  << "O endereço do serviço eDoc";
        // Names ending in ".invalid" never resolve, and the expected reason names the address, not
        // a failed connection: the refusal comes before anything is sent.
        QTest::newRow("plain http elsewhere: nothing sent") << "edoc.vale-verde.invalid" << false
                                                            << "O endereço do serviço eDoc (http://edoc.vale-verde.invalid:";
        QTest::newRow("plain http elsewhere, written out") << "http://192.0.2.10" << false
                                                           << "O endereço do serviço eDoc (http://192.0.2.10:";
    }

    void gatewaySettings()
    {
        QFETCH(QString, host);
        QFETCH(bool, asked);
        QFETCH(QString, reason);
        m_gateway->setBody(oneRegistration());
        setGateway(host);
        TF_SEFAZ form;
        const int result = consulta(form);
        // Checked for both outcomes: a refused address must not have reached the gateway at all.
        QCOMPARE(m_gateway->received().size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(result, 0);
            return;
        }
        QCOMPARE(result, -1);
        QCOMPARE(form.XMLCadastro.SituacaoRetorno, QString());
        QVERIFY2(form.XMLCadastro.MotivoRetorno.startsWith(reason), qPrintable(form.XMLCadastro.MotivoRetorno));
    }

    void companyWithoutGateway()
    {
        // Deleting the row that init filled in leaves the company without any gateway settings,
        // which is a different case from a wrong address.
        database().execAdmin(QStringLiteral("delete from kavra_nfe.parametros where codigo_empresa = 1"));
        TF_SEFAZ form;
        QCOMPARE(consulta(form), -1);
        QCOMPARE(form.XMLCadastro.MotivoRetorno, QStringLiteral("Parametros NFE não configurado para a empresa"));
        QVERIFY(m_gateway->received().isEmpty());
    }

    // Wrong credentials: the gateway refuses, the reason says so without them.
    void refusedCredentials()
    {
        // Only the company's row gets the other password. The gateway keeps the one it was
        // constructed with, so the two no longer agree.
        setGateway(QStringLiteral("127.0.0.1"), m_gateway->serverPort(), gatewayGroup,
                   QStringLiteral("senha-errada-9d2"));
        m_gateway->setBody(oneRegistration());
        TF_SEFAZ form;
        QCOMPARE(consulta(form), -1);
        QVERIFY(!m_gateway->last().authorized);
        // The header was there, so the refusal is due to what it holds and not to its absence.
        QVERIFY(m_gateway->last().headers.contains("authorization"));
        const QString reason = form.XMLCadastro.MotivoRetorno;
        QVERIFY2(reason.startsWith(QStringLiteral("O serviço eDoc respondeu com o erro HTTP 401 (Unauthorized)")),
                 qPrintable(reason));
        // The reason is shown to the user, so neither the password nor the authorization header
        // may be part of it.
        QVERIFY(!reason.contains(QStringLiteral("senha-errada-9d2")));
        QVERIFY(!reason.contains(QStringLiteral("Basic")));
    }

    void refusedConnection()
    {
        // The company's row still has the port, but nothing listens there any more, so the
        // connection itself fails.
        m_gateway->close();
        TF_SEFAZ form;
        QCOMPARE(consulta(form), -1);
        QVERIFY2(form.XMLCadastro.MotivoRetorno.startsWith(QStringLiteral("Não foi possível conectar ao serviço eDoc")),
                 qPrintable(form.XMLCadastro.MotivoRetorno));
    }

    void tls_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("trusted through the setting") << true;
        QTest::newRow("unknown authority") << false;
    }

    void tls()
    {
        QFETCH(bool, trusted);
        TestAuthority authority;
        if (!authority.make())
            QSKIP("openssl is missing");
        // The gateway from init speaks plain http. This one is started with a certificate and key,
        // and the row is written after the start because the port is known only then.
        m_gateway = std::make_unique<EdocService>(gatewayUser, gatewayPassword, gatewayGroup, companyCnpj);
        QVERIFY(m_gateway->start(authority.certificate(), authority.key()));
        m_gateway->setBody(oneRegistration());
        setGateway(QStringLiteral("https://127.0.0.1"));
        // The setting is in place before the form asks, and is the only difference between the two
        // rows.
        if (trusted)
            m_settings->set("KAVRA_EDOC_CA_CERTIFICATES", authority.authorityFile());
        TF_SEFAZ form;
        const int result = consulta(form);
        if (trusted) {
            QCOMPARE(result, 0);
            QVERIFY(m_gateway->last().authorized);
        } else {
            QCOMPARE(result, -1);
            // The TLS handshake fails before any HTTP request is sent, so the gateway has nothing
            // on record, and the credentials stayed here.
            QVERIFY(m_gateway->received().isEmpty());
            QVERIFY2(!form.XMLCadastro.MotivoRetorno.isEmpty(), "no reason");
        }
    }

    // Inside the caller's transaction a failure here leaves it usable.
    void callersTransactionGoesOn()
    {
        // The city name "-" makes the form look the city up by its code, and without this right
        // that query fails in the middle of the consultation.
        database().execAdmin(QStringLiteral("revoke select on kavra_fin.cidade from kavra_user"));
        Registration coded;
        coded.xMun = QStringLiteral("-");
        m_gateway->setBody(oneRegistration(coded));
        // The transaction is opened first, so the failing lookup happens inside it.
        dataBase().startTransaction();
        TF_SEFAZ form;
        QCOMPARE(consulta(form), -1);
        // A failed statement can leave the whole transaction unusable. The flag must be clear, and
        // the query after it shows that the caller can go on working.
        QVERIFY(!dataBase().transactionAborted());
        db::TempQuery q(QStringLiteral("select 1 as um"));
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("um")).asInteger(), 1);
        // Ends the transaction opened by this test, so that it does not stay open for the next
        // one.
        dataBase().rollback();
    }
};

static RegisterTest<ConsultaCnpjTest> registerConsultaCnpj;

#include "tst_consulta_cnpj.moc"
