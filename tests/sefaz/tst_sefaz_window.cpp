// The "Consulta Cadastro" window as a user drives it: the state, "Prosseguir",
// the postal-code check of the registry's address, the choice of address and
// "Confirmar", and every way out with its result.
#include "CepService.h"
#include "RegistryAnswers.h"
#include "SefazTest.h"
#include "TestRegistry.h"

#include "lookups/sefaz/TF_SEFAZ.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

const QString cepKey = QStringLiteral("chave-cep-31b");

enum class CepAnswer { Found, Unknown, Failure };
enum class Choice { Registry, Postal, CloseBox, NoNewQuery };

void chooseState(TF_SEFAZ &form, const QString &uf)
{
    form.cmbUF->setCurrentIndex(form.cmbUF->findText(uf));
}

// Runs the window for the firm with the user's actions, then closes it if they did not.
int consultaNovo(TF_SEFAZ &form, const std::function<void(TF_SEFAZ &)> &actions)
{
    ui::ModalDriver driver([&](QWidget *modal) {
        QApplication::setActiveWindow(modal);
        if (!QTest::qWaitForWindowActive(modal))
            qWarning("the window did not become active");
        actions(form);
        if (modal->isVisible())
            modal->close();
    });
    const int result = form.ConsultaNovoCNPJ(QStringLiteral("12345678000195"), 1);
    if (!driver.ran())
        qWarning("the window did not open");
    return result;
}

Registration withCep(const QString &cep, const QString &cSit = QStringLiteral("1"))
{
    Registration r;
    r.CEP = cep;
    r.cSit = cSit;
    return r;
}

} // namespace

Q_DECLARE_METATYPE(CepAnswer)
Q_DECLARE_METATYPE(Choice)

class SefazWindowTest : public SefazTest {
    Q_OBJECT

    std::unique_ptr<CepService> m_cep;

    // Endereco, Numero, Bairro, Cidade, UF, CEP
    static QStringList address(const TXMLCadastro &c) { return {c.Endereco, c.Numero, c.Bairro, c.Cidade, c.UF, c.CEP}; }

private slots:
    void init()
    {
        SefazTest::init();
        m_cep = std::make_unique<CepService>(cepKey);
        QVERIFY(m_cep->start());
        m_settings->set("KAVRA_CEP_URL", m_cep->url().toString());
        m_settings->set("KAVRA_CEP_KEY", cepKey);
    }

    void cleanup()
    {
        m_cep.reset();
        SefazTest::cleanup();
    }

    void flow_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<CepAnswer>("cep");
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("postalEnabled"); // R_endereco2 after the query
        QTest::addColumn<QStringList>("address");
        using C = CepAnswer;
        const QStringList registry{"AV TIRADENTES", "1500", "ZONA 01", "MARINGA", "PR", "87020-000"};
        const QStringList postal{"AVENIDA TIRADENTES", "", "ZONA 01", "MARINGA", "PR", "87020-000"};
        QStringList unknown = registry;
        unknown[5] = QStringLiteral("99999-000");
        QStringList noCep = registry;
        noCep[5] = QString();
        const QStringList none(6, QString());

        QTest::newRow("active, CEP found, registry's address")
            << oneRegistration() << C::Found << Choice::Registry << 0 << true << registry;
        QTest::newRow("active, CEP found, postal-code address")
            << oneRegistration() << C::Found << Choice::Postal << 0 << true << postal;
        QTest::newRow("not active, CEP found: 0")
            << oneRegistration(withCep("87020000", "0")) << C::Found << Choice::Postal << 0 << true << postal;
        QTest::newRow("not active, CEP unknown: 3, postal address not offered")
            << oneRegistration(withCep("99999000", "0")) << C::Unknown << Choice::Postal << 3 << false << unknown;
        QTest::newRow("active, CEP unknown, registry's address")
            << oneRegistration(withCep("99999000")) << C::Unknown << Choice::Registry << 3 << false << unknown;
        QTest::newRow("no CEP in the answer: nothing to offer")
            << oneRegistration(withCep("")) << C::Found << Choice::Postal << 0 << false << noCep;
        QTest::newRow("postal-code service fails, no new query")
            << oneRegistration() << C::Failure << Choice::NoNewQuery << 9 << false << registry;
        QTest::newRow("not registered, no new query")
            << registryAnswer("259", "Rejeição: CNPJ não cadastrado") << C::Found << Choice::NoNewQuery << -1 << false
            << none;
        QTest::newRow("close box after a query")
            << oneRegistration() << C::Found << Choice::CloseBox << 0 << true << registry;
    }

    void flow()
    {
        QFETCH(QByteArray, body);
        QFETCH(CepAnswer, cep);
        QFETCH(Choice, choice);
        QFETCH(int, result);
        QFETCH(bool, postalEnabled);
        QFETCH(QStringList, address);
        m_gateway->setBody(body);
        if (cep == CepAnswer::Failure)
            m_cep->setBehaviour(CepService::Behaviour::Fault);

        TF_SEFAZ form;
        bool panelHidden = false;
        bool panelShown = false;
        bool enabled = false;
        QString documentShown;
        const int got = consultaNovo(form, [&](TF_SEFAZ &f) {
            panelHidden = !f.Panel1->isVisible() && !f.b_confirmar->isEnabled();
            documentShown = f.LTipoDocumento->text() + QLatin1Char(' ') + f.edDocumento->text();
            chooseState(f, QStringLiteral("PR"));
            if (choice == Choice::NoNewQuery)
                ui::MessageService::queueAnswer(ui::Answer::No);
            QTest::mouseClick(f.cxButton1, Qt::LeftButton);
            if (!f.isVisible())
                return;
            panelShown = f.Panel1->isVisible() && f.b_confirmar->isEnabled();
            enabled = f.R_endereco2->isEnabled();
            if (choice == Choice::CloseBox)
                return;
            if (choice == Choice::Postal)
                QTest::mouseClick(f.R_endereco2, Qt::LeftButton, {}, QPoint(5, f.R_endereco2->height() / 2));
            QTest::mouseClick(f.b_confirmar, Qt::LeftButton);
        });
        QCOMPARE(got, result);
        QVERIFY(panelHidden);
        QCOMPARE(documentShown, QStringLiteral("CNPJ 12345678000195"));
        if (choice != Choice::NoNewQuery) {
            QVERIFY(panelShown);
            QCOMPARE(enabled, postalEnabled);
        } else {
            QCOMPARE(ui::MessageService::last().text, QStringLiteral("Deseja efetuar nova consulta?"));
        }
        QCOMPARE(SefazWindowTest::address(form.XMLCadastro), address);
        QCOMPARE(m_gateway->last().parameter(QStringLiteral("UF")), QStringLiteral("PR"));
        if (cep == CepAnswer::Unknown)
            QCOMPARE(form.R_endereco2->text(), QStringLiteral("CEP não encontrado!"));
    }

    // A window closed before any query hands nothing over, also after an
    // earlier query of the same window found a firm.
    void closedBeforeAnyQuery()
    {
        m_gateway->setBody(oneRegistration());
        TF_SEFAZ form;
        QCOMPARE(consultaNovo(form,
                              [](TF_SEFAZ &f) {
                                  chooseState(f, QStringLiteral("PR"));
                                  QTest::mouseClick(f.cxButton1, Qt::LeftButton);
                                  QTest::mouseClick(f.b_confirmar, Qt::LeftButton);
                              }),
                 0);
        QCOMPARE(form.XMLCadastro.Nome, QStringLiteral("AGRO BOA SAFRA LTDA"));
        bool panelHidden = false;
        QCOMPARE(consultaNovo(form, [&](TF_SEFAZ &f) { panelHidden = !f.Panel1->isVisible(); }), -1);
        QVERIFY(panelHidden);
        QCOMPARE(form.XMLCadastro.Nome, QString());
        QCOMPARE(form.XMLCadastro.CNPJ, QString());
        QCOMPARE(m_gateway->received().size(), 1);

        TF_SEFAZ fresh;
        QCOMPARE(consultaNovo(fresh, [](TF_SEFAZ &) {}), -1);
    }

    // The postal-code address chosen in one query is not copied after a
    // later query whose postal code the service does not know.
    void laterUnknownCepTakesTheRegistryAddress()
    {
        m_gateway->setBody(oneRegistration());
        TF_SEFAZ form;
        bool firstOffered = false;
        bool registryChecked = false;
        const int result = consultaNovo(form, [&](TF_SEFAZ &f) {
            chooseState(f, QStringLiteral("PR"));
            QTest::mouseClick(f.cxButton1, Qt::LeftButton);
            QTest::mouseClick(f.R_endereco2, Qt::LeftButton, {}, QPoint(5, f.R_endereco2->height() / 2));
            firstOffered = f.R_endereco2->isChecked();
            // Another state: the first answer is kept for its own.
            m_gateway->setBody(oneRegistration(withCep("99999000")));
            chooseState(f, QStringLiteral("SC"));
            QTest::mouseClick(f.cxButton1, Qt::LeftButton);
            registryChecked = f.R_endereco1->isChecked() && !f.R_endereco2->isEnabled();
            QTest::mouseClick(f.b_confirmar, Qt::LeftButton);
        });
        QCOMPARE(result, 3);
        QVERIFY(firstOffered);
        QVERIFY(registryChecked);
        QCOMPARE(SefazWindowTest::address(form.XMLCadastro),
                 (QStringList{"AV TIRADENTES", "1500", "ZONA 01", "MARINGA", "PR", "99999-000"}));
    }

    // "Yes" to a new query keeps the window open for another state.
    void newQueryAfterNoAnswer()
    {
        m_gateway->setBody(registryAnswer("259", "Rejeição: CNPJ não cadastrado"));
        TF_SEFAZ form;
        bool stayed = false;
        QString progress;
        const int result = consultaNovo(form, [&](TF_SEFAZ &f) {
            chooseState(f, QStringLiteral("SC"));
            ui::MessageService::queueAnswer(ui::Answer::Yes);
            QTest::mouseClick(f.cxButton1, Qt::LeftButton);
            stayed = f.isVisible() && !f.Panel1->isVisible();
            progress = f.LProgresso->text();
            m_gateway->setBody(oneRegistration());
            chooseState(f, QStringLiteral("PR"));
            QTest::mouseClick(f.cxButton1, Qt::LeftButton);
            QTest::mouseClick(f.b_confirmar, Qt::LeftButton);
        });
        QVERIFY(stayed);
        QCOMPARE(progress, QStringLiteral("Retorno: 259 - Rejeição: CNPJ não cadastrado"));
        QCOMPARE(result, 0);
        QCOMPARE(m_gateway->received().size(), 2);
        QCOMPARE(m_gateway->received().first().parameter(QStringLiteral("UF")), QStringLiteral("SC"));
    }

    // Typed letters do not pick a state; without one an empty state is sent.
    void typedLettersPickNoState()
    {
        m_gateway->setBody(registryAnswer("215", "Rejeição: Falha no schema XML"));
        TF_SEFAZ form;
        QString typedState = QStringLiteral("?");
        consultaNovo(form, [&](TF_SEFAZ &f) {
            f.cmbUF->setFocus();
            QTest::keyClicks(f.cmbUF, QStringLiteral("SP"));
            typedState = f.cmbUF->currentText();
            ui::MessageService::queueAnswer(ui::Answer::No);
            QTest::mouseClick(f.cxButton1, Qt::LeftButton);
        });
        QCOMPARE(typedState, QString());
        QCOMPARE(m_gateway->received().size(), 1);
        QCOMPARE(m_gateway->last().parameter(QStringLiteral("UF")), QString());
    }

    // The window as the user sees it after a query (a picture when asked for).
    void looksAfterAQuery()
    {
        m_gateway->setBody(oneRegistration());
        TF_SEFAZ form;
        QStringList shown;
        consultaNovo(form, [&](TF_SEFAZ &f) {
            chooseState(f, QStringLiteral("PR"));
            QTest::mouseClick(f.cxButton1, Qt::LeftButton);
            shown = QStringList{f.windowTitle(), f.LProgresso->text(), f.L_nome->text(), f.R_endereco1->text(),
                                f.L_cep->text(), f.R_endereco2->text()};
            const QString picture = qEnvironmentVariable("KAVRA_SEFAZ_PICTURE");
            if (!picture.isEmpty())
                f.grab().save(picture);
        });
        QCOMPARE(shown, (QStringList{"Consulta Cadastro", "Escolha o endereço e clique em \"Confirmar\".",
                                     "AGRO BOA SAFRA LTDA", "AV TIRADENTES 1500 ZONA 01 MARINGA-PR", "87020-000",
                                     "AVENIDA TIRADENTES ZONA 01 MARINGA-PR"}));
    }
};

static RegisterTest<SefazWindowTest> registerSefazWindow;

#include "tst_sefaz_window.moc"
