// Consulta against the stand-in service: every result code from every kind of
// answer, what was sent, what Dados holds and what was written; the settings,
// the access key's rules and TLS with a test authority.
#include "CepTest.h"
#include "ScopeGuards.h"
#include "TestAuthority.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "lookups/cep/TF_CEP.h"

#include <QGuiApplication>
#include <QTest>

// QTest keeps the rows of a data table as QVariants, so the enum has to be a known metatype to
// travel from addColumn and newRow to QFETCH. The macro has to stand at namespace scope, outside
// the class.
Q_DECLARE_METATYPE(CepService::Behaviour)

class CepLookupTest : public CepTest {
    Q_OBJECT

    // Consulta with the service answering as told; checks what every case
    // shares: a failure says why without the key and leaves Dados empty.
    int consulta(TF_CEP &form, const QString &cep)
    {
        // The checks below warn instead of using QVERIFY or QCOMPARE: those macros leave with a
        // bare return, which does not compile in a function that returns an int. The result goes
        // back to the caller, which compares it with the code its case expects.
        const int result = form.Consulta(cep);
        if (result == TF_CEP::Falha) {
            if (form.UltimaFalha().isEmpty())
                qWarning("a failure without its reason");
            // Compared without regard to case, so a key that was upper- or lower-cased on its way
            // into the text is noticed too.
            if (form.UltimaFalha().contains(accessKey, Qt::CaseInsensitive))
                qWarning("the access key in the failure's text: %s", qPrintable(form.UltimaFalha()));
        } else if (!form.UltimaFalha().isEmpty()) {
            qWarning("a reason without a failure: %s", qPrintable(form.UltimaFalha()));
        }
        // The city's id and the postal code stand here for the whole of Dados; resultCodes
        // compares the text fields one by one.
        if (result != TF_CEP::Encontrado && (form.Dados.IDCidade != 0 || !form.Dados.CEP.isEmpty()))
            qWarning("Dados filled without success");
        // Override cursors form a stack, and each one set needs its own restore. Checked after
        // every result, so a path that leaves Consulta early on a failure is covered as well.
        if (QGuiApplication::overrideCursor())
            qWarning("the wait cursor stayed");
        return result;
    }

private slots:
    void resultCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CepService::Behaviour>("behaviour");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("sent");      // the code the envelope carried; empty: no request
        QTest::addColumn<QStringList>("dados"); // CEP, Endereco, Bairro, Municipio, UF, CodigoMunicipio
        using B = CepService::Behaviour;
        // Six empty strings, one for each column of dados. QStringList compares with ==, for which
        // a null QString and an empty one are equal, so a field never filled matches, and so does
        // the "" expected for the nil district.
        const QStringList none(6, QString());
        const QStringList tiradentes{"87020-000", "AVENIDA TIRADENTES", "ZONA 01", "MARINGA", "PR", "4115200"};
        QTest::newRow("with its hyphen") << "87020-000" << B::Inline << 0 << "87020000" << tiradentes;
        // Same expectations as the row above: the request carries 87020000 however the code was
        // typed, and Dados.CEP comes back as 87020-000, with the hyphen put in.
        QTest::newRow("eight digits") << "87020000" << B::Inline << 0 << "87020000" << tiradentes;
        QTest::newRow("multi-reference answer") << "80010-000" << B::MultiRef << 0 << "80010000"
                                                << QStringList{"80010-000", "RUA XV DE NOVEMBRO", "CENTRO", "CURITIBA",
                                                               "PR", "4106902"};
        QTest::newRow("accents, ampersand, nil district")
            << "01310-100" << B::MultiRef << 0 << "01310100"
            << QStringList{"01310-100", "AVENIDA PAULISTA & D'ÁVILA <SÉ>", "", "SÃO PAULO", "SP", "3550308"};
        // -1 is a proper answer that knows no such code, and leaves no failure text; 9 in the rows
        // further down means that no usable answer came.
        QTest::newRow("unknown") << "99999-999" << B::Inline << -1 << "99999999" << none;
        QTest::newRow("unknown, referenced empty array") << "99999-999" << B::MultiRef << -1 << "99999999" << none;
        // The dot is sent on as typed: 87.020-000 becomes 87.020000, which is no known code, so
        // the result is -1 and not 9.
        QTest::newRow("only the hyphen is taken out") << "87.020-000" << B::Inline << -1 << "87.020000" << none;
        QTest::newRow("SOAP fault") << "87020-000" << B::Fault << 9 << "87020000" << none;
        QTest::newRow("HTTP error") << "87020-000" << B::HttpError << 9 << "87020000" << none;
        QTest::newRow("not XML") << "87020-000" << B::Garbage << 9 << "87020000" << none;
        QTest::newRow("slower than the timeout") << "87020-000" << B::Slow << 9 << "87020000" << none;
        QTest::newRow("vanishes in the middle of its answer") << "87020-000" << B::Vanishes << 9 << "87020000" << none;
        // The empty "sent" makes resultCodes close the service before the look-up, so the
        // behaviour given here never comes into play.
        QTest::newRow("connection refused") << "87020-000" << B::Inline << 9 << "" << none;
    }

    void resultCodes()
    {
        QFETCH(QString, typed);
        QFETCH(CepService::Behaviour, behaviour);
        QFETCH(int, result);
        QFETCH(QString, sent);
        QFETCH(QStringList, dados);
        m_service->setBehaviour(behaviour);
        // A limit of one second lets the slow answer run into the timeout soon. It has to be set
        // before Consulta is called.
        if (behaviour == CepService::Behaviour::Slow)
            m_settings->set("KAVRA_CEP_TIMEOUT", QStringLiteral("1"));
        if (sent.isEmpty())
            m_service->close();
        // Counted before the look-up, to tell afterwards what it added. The rows that expect 0
        // need codes the table does not hold yet: a stored one such as 87020-025 would be found
        // without adding a row.
        const int cities = count(QStringLiteral("kavra_fin.cidade"));
        const int ceps = count(QStringLiteral("kavra_fin.cep"));

        TF_CEP form;
        QCOMPARE(consulta(form, typed), result);
        const TDadosCEP &d = form.Dados;
        QCOMPARE((QStringList{d.CEP, d.Endereco, d.Bairro, d.Municipio, d.UF, d.CodigoMunicipio}), dados);
        if (sent.isEmpty()) {
            QVERIFY(m_service->received().isEmpty());
        } else {
            // Exactly one request, also for the rows that end in 9: a failed call is not tried
            // again.
            QCOMPARE(m_service->received().size(), 1);
            const CepService::Received got = m_service->last();
            QVERIFY2(got.shapeError.isEmpty(), qPrintable(got.shapeError));
            QCOMPARE(got.operation, QStringLiteral("ConsultaCep"));
            QCOMPARE(got.argument(QStringLiteral("cep")), sent);
            QCOMPARE(got.argument(QStringLiteral("pHashAut")), accessKey);
        }
        // Found: the postal code is in the tables now; nothing else writes.
        QCOMPARE(count(QStringLiteral("kavra_fin.cep")), ceps + (result == 0 ? 1 : 0));
        // After a success the number of cities is left open, since the city may be reused or new.
        // The stored street is compared instead: section 1, counted from 0, of the columns joined
        // by "|".
        if (result != 0)
            QCOMPARE(count(QStringLiteral("kavra_fin.cidade")), cities);
        else
            QCOMPARE(cepRow(d.CEP).section(QLatin1Char('|'), 1, 1), d.Endereco);
    }

    void failuresSayWhy_data()
    {
        QTest::addColumn<CepService::Behaviour>("behaviour");
        QTest::addColumn<QString>("why");
        QTest::newRow("fault") << CepService::Behaviour::Fault
                               << "O serviço de CEP devolveu um erro: Base de CEP indisponível";
        QTest::newRow("HTTP error") << CepService::Behaviour::HttpError
                                    << "O serviço de CEP respondeu com o erro HTTP 503 (Service Unavailable).";
        // The wording follows from the limit that failuresSayWhy sets: 1 gives "1 segundo". The
        // texts in this table are only the beginnings of the messages, compared with startsWith.
        QTest::newRow("slow") << CepService::Behaviour::Slow << "O serviço de CEP não respondeu em 1 segundo";
    }

    void failuresSayWhy()
    {
        QFETCH(CepService::Behaviour, behaviour);
        QFETCH(QString, why);
        m_service->setBehaviour(behaviour);
        m_settings->set("KAVRA_CEP_TIMEOUT", QStringLiteral("1"));
        TF_CEP form;
        QCOMPARE(consulta(form, QStringLiteral("87020-000")), 9);
        QVERIFY2(form.UltimaFalha().startsWith(why), qPrintable(form.UltimaFalha()));
    }

    // A service that echoes the key in its fault does not get it shown.
    void keyEchoedByTheServiceIsHidden()
    {
        m_settings->set("KAVRA_CEP_KEY", QStringLiteral("outra-chave-secreta"));
        TF_CEP form;
        QCOMPARE(consulta(form, QStringLiteral("87020-000")), 9);
        // Shows that the other key really was sent, so the stars in the text below replace what
        // the service echoed. The shared check in consulta looks for accessKey only; it is the
        // exact comparison of the text that proves this key hidden.
        QCOMPARE(m_service->last().argument(QStringLiteral("pHashAut")), QStringLiteral("outra-chave-secreta"));
        QCOMPARE(form.UltimaFalha(), QStringLiteral("O serviço de CEP devolveu um erro: Acesso negado para a chave ****"));
    }

    void settings_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value"); // empty: unset
        QTest::addColumn<QString>("why");
        QTest::newRow("no address") << "KAVRA_CEP_URL" << ""
                                    << "O endereço do serviço de CEP não está configurado. Informe-o em KAVRA_CEP_URL";
        QTest::newRow("no key") << "KAVRA_CEP_KEY" << ""
                                << "A chave de acesso do serviço de CEP não está configurada. Informe-a em KAVRA_CEP_KEY";
        // The host lies in a range reserved for documentation, so no real service is meant by it.
        // The refusal quotes the address as it was configured.
        QTest::newRow("plain http off this machine")
            << "KAVRA_CEP_URL" << "http://192.0.2.10/WS/ConsultaCepWS.dll/soap/IQRVCep"
            << "O endereço do serviço de CEP (http://192.0.2.10/WS/ConsultaCepWS.dll/soap/IQRVCep) precisa usar https";
        QTest::newRow("timeout out of range") << "KAVRA_CEP_TIMEOUT" << "600"
                                              << "O tempo limite do serviço de CEP (\"600\") não é";
    }

    // The key goes nowhere it may not: a wrong setting fails before anything is sent.
    void settings()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, why);
        // An empty value in the table means that the variable is missing, not that it is set to
        // nothing. The byte array from toLatin1 is a temporary, so its pointer holds only until
        // the end of the statement.
        if (value.isEmpty())
            m_settings->unset(variable.toLatin1().constData());
        else
            m_settings->set(variable.toLatin1().constData(), value);
        TF_CEP form;
        QCOMPARE(consulta(form, QStringLiteral("87020-000")), 9);
        QVERIFY2(form.UltimaFalha().startsWith(why), qPrintable(form.UltimaFalha()));
        QVERIFY(m_service->received().isEmpty());
    }

    void settingsFromTheIniFile()
    {
        // With both variables gone, the [cep] section written below is what supplies the address
        // and the key; the 0 and the key received show that it was read.
        m_settings->unset("KAVRA_CEP_URL");
        m_settings->unset("KAVRA_CEP_KEY");
        QVERIFY(m_settings->writeIni("[cep]\nurl=" + m_service->url().toEncoded() + "\nkey=" + accessKey.toUtf8() + "\n"));
        TF_CEP form;
        QCOMPARE(consulta(form, QStringLiteral("87020-000")), 0);
        QCOMPARE(m_service->last().argument(QStringLiteral("pHashAut")), accessKey);
    }

    // The database describes the calling session; the module gives the
    // operating-system user.
    void sessionDescription()
    {
        // Set before the look-up, because the value is expected back as U:operador in pInfo, next
        // to the name of this test's own database.
        EnvironmentVariable user("USER", QStringLiteral("operador"));
        TF_CEP form;
        QCOMPARE(consulta(form, QStringLiteral("87020-000")), 0);
        QCOMPARE(m_service->last().argument(QStringLiteral("pInfo")),
                 QStringLiteral("SR:local CL:local DB:%1 U:operador UC:APROVADOR").arg(database().name()));
    }

    void tlsWithTheTestAuthority_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("trusted through the setting") << true;
        QTest::newRow("not trusted") << false;
    }

    void tlsWithTheTestAuthority()
    {
        QFETCH(bool, trusted);
        TestAuthority authority;
        if (!authority.make())
            QSKIP("openssl could not make a test authority");
        CepService tls(accessKey);
        QVERIFY(tls.start(authority.certificate(), authority.key()));
        m_settings->set("KAVRA_CEP_URL", tls.url().toString());
        // The one difference between the two rows, so it alone decides between 0 and 9.
        if (trusted)
            m_settings->set("KAVRA_CEP_CA_CERTIFICATES", authority.authorityFile());
        TF_CEP form;
        QCOMPARE(consulta(form, QStringLiteral("87020-000")), trusted ? 0 : 9);
        // Without trust the handshake fails before any HTTP is spoken, so the service has no
        // request to record and the key has not left the module.
        QCOMPARE(tls.received().size(), trusted ? 1 : 0);
        if (trusted)
            QCOMPARE(form.Dados.Municipio, QStringLiteral("MARINGA"));
        else
            QVERIFY2(form.UltimaFalha().startsWith(
                         QStringLiteral("Não foi possível estabelecer uma conexão segura com o serviço de CEP")),
                     qPrintable(form.UltimaFalha()));
    }
};

static RegisterTest<CepLookupTest> registerLookup;

#include "tst_cep_lookup.moc"
