// The entity detail's data entry beside the record: the e-mail and phone
// lists, the postal code (code table and service) and the tax registry.
#include "EntityDetailTest.h"

#include "CepService.h"
#include "EdocService.h"
#include "RegistryAnswers.h"
#include "ServiceSettings.h"
#include "TestRegistry.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "lookups/sefaz/TF_SEFAZ.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/DBRadioGroup.h"

#include <QAction>
#include <QPushButton>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using ui::MessageService;

namespace {

// Both ends of the postal-code exchange take this one constant: init() gives it to the local
// CepService and to the KAVRA_CEP_KEY setting, so the two cannot drift apart.
const QString cepKey = QStringLiteral("chave-cep-entidade-5d2");
// User, password and group are used twice in init(): the local EdocService is built with them and
// the gateway row of kavra_nfe.parametros is filled with them. A value changed in one place alone
// would leave the gateway and the module's configuration disagreeing.
const QString gatewayUser = QStringLiteral("edoc-vale");
const QString gatewayPassword = QStringLiteral("senha-do-gateway-7c1");
const QString gatewayGroup = QStringLiteral("VALEVERDE");
const QString companyCnpj = QStringLiteral("11222333000181");

} // namespace

// Drives the open entity detail through its real controls and then compares three views of the
// result: the form's dataset (field()), the module's own session (sessionValue()) and a separate
// admin connection (adminValue()). A row seen by the session but not by the admin connection is
// written but not yet committed. Both web services are played by local servers that init() starts
// and points the configuration at, so a test sets their behaviour or body before the action that
// sends the request.
class EntityDetailEntryTest : public EntityDetailTest {
    Q_OBJECT

    std::unique_ptr<ServiceSettings> m_settings;
    std::unique_ptr<CepService> m_cep;
    std::unique_ptr<EdocService> m_gateway;

    // What the module's own session sees (its open transaction included).
    QVariant sessionValue(const QString &sql, qlonglong id)
    {
        // The statement must contain the parameter :id. No check for an empty result is made, so
        // callers pass aggregates such as count(*) or string_agg, which return one row even when
        // nothing matches.
        db::TempQuery q(sql);
        q.paramByName(QStringLiteral("id")).setAsInteger(id);
        q.open();
        return q.field(0).value();
    }
    static QString field(TF_Entidade2_Detalhe &d, const char *name)
    {
        // Reads the form's dataset, not the edit control or the table, so a value the form has
        // filled in but not yet posted is visible here.
        return d.qryEntidade->fieldByName(QLatin1String(name)).asString();
    }
    static qlonglong entityId(TF_Entidade2_Detalhe &d)
    {
        // A new entity already carries its id before anything is saved. The tests fetch it early
        // and use it later to look for the rows in the database, including rows that must not be
        // there.
        return d.qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
    }
    // Types into a text cell of a grid as a user does and confirms it (Enter).
    static void typeCell(ui::DataGrid *grid, int row, int column, const QString &text)
    {
        const QModelIndex index = grid->model()->index(row, column);
        grid->setFocus();
        // The cell is made current before edit() is called, because the editor that opens takes
        // the keyboard focus and is found through it on the next line.
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        // The form has many line edits, so having one focused proves little. Its parent must be
        // the grid's viewport, where item views place their cell editors; otherwise the text would
        // go into another control. On failure the macro returns at once, so a null editor is not
        // used below.
        QVERIFY2(editor && editor->parentWidget() == grid->viewport(), "no cell editor");
        // The editor opens with the cell's present text. Selecting and deleting it first makes the
        // typed text replace the old value instead of being added to it.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        // Return hands the text to the grid's model and closes the editor. The row itself stays
        // unposted until leaveRow() is called.
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Chooses a caption in a pick-list cell.
    static void chooseCell(ui::DataGrid *grid, int row, int column, const QString &caption)
    {
        const QModelIndex index = grid->model()->index(row, column);
        grid->setFocus();
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto *box = qobject_cast<QComboBox *>(QApplication::focusWidget());
        QVERIFY2(box && box->parentWidget() == grid->viewport(), "no drop-down");
        // findText() gives -1 for a caption the list does not offer. The check below stops there
        // and names the caption, since setCurrentIndex(-1) would silently clear the choice.
        const int i = box->findText(caption);
        QVERIFY2(i >= 0, qPrintable(caption));
        box->setCurrentIndex(i);
        // Qt sends activated() for a user's choice but not for setCurrentIndex(), so it is emitted
        // by hand to make the grid treat the new index as chosen by the user.
        emit box->activated(i);
    }
    // Leaves the list's row: it is posted (a refusal keeps it being edited).
    static void leaveRow(db::Query *list)
    {
        // Running post() inside ui::guard lets a refusal reach the test as a shown message, with
        // the list still in Insert state, rather than as an exception that ends the test function.
        ui::guard([list] { list->post(); });
    }
    void useCepService(bool on)
    {
        // The flag is stored as 1 or 0 through the admin connection, outside the detail's
        // transaction. The test that needs the service calls this before it opens the detail.
        database().execAdmin(QStringLiteral("update kavra.config_kavra set utiliza_webservice_cep = %1").arg(on ? 1 : 0));
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and again for each data row, so every row
        // starts with fresh services and settings. The base fixture comes first because database()
        // is used further down.
        EntityDetailTest::init();
        m_settings = std::make_unique<ServiceSettings>(QStringLiteral("KAVRA_CEP"));
        QVERIFY(m_settings->isValid());
        m_cep = std::make_unique<CepService>(cepKey);
        QVERIFY(m_cep->start());
        // The address is asked of the service after start() has succeeded, so the setting names
        // the server that is actually running.
        m_settings->set("KAVRA_CEP_URL", m_cep->url().toString());
        m_settings->set("KAVRA_CEP_KEY", cepKey);
        m_gateway = std::make_unique<EdocService>(gatewayUser, gatewayPassword, gatewayGroup, companyCnpj);
        QVERIFY(m_gateway->start());
        // The bound values must follow the order of the question marks: host, port, group, user,
        // password. The returning clause gives valueAdmin() a value to read from what is otherwise
        // a plain update.
        database().valueAdmin(QStringLiteral("update kavra_nfe.parametros set edoc_host = ?, edoc_porta = ?,"
                                             " edoc_grupo = ?, edoc_usuario = ?, edoc_senha = ?"
                                             " where codigo_empresa = 1 returning codigo_empresa"),
                              {QStringLiteral("127.0.0.1"), m_gateway->serverPort(), gatewayGroup, gatewayUser,
                               gatewayPassword});
        // Selects company 1 in the module's own session, the same company whose gateway row was
        // updated just above. With another company selected, that row would not be the one that
        // belongs to the session.
        db::TempQuery company(QStringLiteral("select pkg_kavra.set_empresa(1)"));
        company.open();
    }

    void cleanup()
    {
        // Taken down in the reverse order of init(): both servers go before the settings that
        // point to them, and the base fixture is cleaned last.
        m_gateway.reset();
        m_cep.reset();
        m_settings.reset();
        EntityDetailTest::cleanup();
    }

    // ---- The e-mail list

    void anEmailOfANewEntityIsWrittenAfterTheEntityAndCommittedWithIt()
    {
        TF_Entidade2_Detalhe &d = openDetail(0, true, QStringLiteral("N"));
        const qlonglong id = entityId(d);
        typeNewEntity(d);
        d.PageControl1->setCurrentWidget(d.tsEmail);
        click(d.SpeedButton24);
        QCOMPARE(d.Q_Email->state(), db::DataSetState::Insert);
        // The add button does more than insert an empty row: the type is preset to FA, which the
        // grid shows as its caption "Faturamento", and the row is already tied to the new entity's
        // id.
        QCOMPARE(d.Q_Email->fieldByName(QStringLiteral("TIPO_MAIL")).asString(), QStringLiteral("FA"));
        QCOMPARE(d.Q_Email->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger(), id);
        QCOMPARE(d.GridEmail->model()->index(0, 0).data().toString(), QStringLiteral("Faturamento"));
        typeCell(d.GridEmail, 0, 1, QStringLiteral("nfe@cooperativanova.com.br"));
        leaveRow(d.Q_Email);
        QVERIFY2(d.Q_Email->state() == db::DataSetState::Browse, qPrintable(messageTexts()));
        // The entity first, then its e-mail, both in the detail's transaction.
        QCOMPARE(sessionValue(QStringLiteral("select count(*) from kavra_ven.entidade where id_entidade = :id"), id).toInt(), 1);
        // Type and address are joined into one string, so this comparison also fails if a second
        // row was written or the wrong type was stored.
        QCOMPARE(sessionValue(QStringLiteral("select string_agg(tipo_mail || ' ' || email, ',') from kavra_ven.entidade_email"
                                             " where id_entidade = :id"), id)
                     .toString(),
                 QStringLiteral("FA nfe@cooperativanova.com.br"));
        // No pending updates means the row has really gone to the database and is not waiting in
        // the dataset. The admin connection still counts 0, since the transaction is open, and
        // finds the row after ConfirmaTransacao().
        QVERIFY(!d.Q_Email->updatesPending());
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_ven.entidade_email where id_entidade = ?"), {id}).toInt(), 0);
        QVERIFY(d.ConfirmaTransacao());
        // The join counts an e-mail whose entity is visible too, so a result of 1 proves that both
        // rows were committed.
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_ven.entidade_email e join kavra_ven.entidade n"
                                           " using (id_entidade) where id_entidade = ?"), {id}).toInt(), 1);
    }

    void noRowIsWrittenWhileTheEntitySaveIsRefused()
    {
        // A postal code without a city: the entity cannot be saved.
        database().execAdmin(QStringLiteral("insert into kavra_fin.cep (cep, logradouro, codigo_cidade, bairro)"
                                            " values ('12345-678', 'RUA SEM CIDADE', null, 'CENTRO')"));
        TF_Entidade2_Detalhe &d = openDetail(0, true, QStringLiteral("N"));
        const qlonglong id = entityId(d);
        typeNewEntity(d, QStringLiteral("12345678"));
        QVERIFY2(shown(QStringLiteral("CEP Inválido!!")), qPrintable(messageTexts()));
        // The first message came from typing the code. It is cleared so that the check further
        // down can be met only by the message raised when the e-mail row tries to save the entity.
        MessageService::clear();
        d.PageControl1->setCurrentWidget(d.tsEmail);
        click(d.SpeedButton24);
        typeCell(d.GridEmail, 0, 1, QStringLiteral("nfe@cooperativanova.com.br"));
        leaveRow(d.Q_Email);
        QVERIFY2(shown(QStringLiteral("CEP não encontrado!")), qPrintable(messageTexts()));
        // The refused row is kept in Insert state, so what the user typed is not lost and can be
        // posted once the entity can be saved.
        QCOMPARE(d.Q_Email->state(), db::DataSetState::Insert);

        d.PageControl1->setCurrentWidget(d.tsTelefones);
        click(d.B_Adiciona);
        QCOMPARE(d.Q_Telefones->state(), db::DataSetState::Insert);
        // A type is chosen here so that the phone type check, tested in
        // aPhoneRowKeepsItsTypeByCode(), is not what holds the row back. The entity's own refusal
        // is.
        chooseCell(d.cc, 0, 0, QStringLiteral("Celular"));
        typeCell(d.cc, 0, 3, QStringLiteral("998877665"));
        leaveRow(d.Q_Telefones);
        QCOMPARE(d.Q_Telefones->state(), db::DataSetState::Insert);
        // The refusals must not end the transaction. The counts that follow are read in this same
        // session, so 0 means that nothing was written at all, not merely that nothing was
        // committed.
        QVERIFY(dataBase().inTransaction());
        for (const QString &table : {QStringLiteral("entidade"), QStringLiteral("entidade_email"),
                                     QStringLiteral("telefone_entidade")})
            QCOMPARE(sessionValue(QStringLiteral("select count(*) from kavra_ven.%1 where id_entidade = :id").arg(table), id)
                         .toInt(),
                     0);
    }

    void anEmailRowIsCheckedBeforeItIsPosted_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message"); // empty: written

        const QString one = QStringLiteral("Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!");
        const QString invalid = QStringLiteral("Atenção! Este email é inválido! Por favor verifique!");
        // For type FA both the semicolon and the comma are recognised as separating two addresses
        // and lead to the "one at a time" text. The same pair under CO is reported as an invalid
        // address instead, so the answer depends on the type as well as on the text.
        QTest::newRow("billing, two with ;") << "FA" << "a@empresa.com.br;b@empresa.com.br" << one;
        QTest::newRow("billing, two with ,") << "FA" << "a@empresa.com.br, b@empresa.com.br" << one;
        QTest::newRow("another type, two: the address check") << "CO" << "a@empresa.com.br;b@empresa.com.br" << invalid;
        QTest::newRow("no address") << "FA" << "" << "O campo E-Mail está vazio! Não é possível Gravar!";
        QTest::newRow("not an address") << "FI" << "financeiro.empresa.com.br" << invalid;
        QTest::newRow("a good one") << "CO" << "compras@empresa.com.br" << "";
    }

    void anEmailRowIsCheckedBeforeItIsPosted()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, email);
        QFETCH(QString, message);
        // Entity 1002 starts with one e-mail. The counts below rest on that: 1 + 1 = 2 when the
        // new row is accepted, and still 1 when it is refused.
        TF_Entidade2_Detalhe &d = openDetail(1002);
        d.PageControl1->setCurrentWidget(d.tsEmail);
        click(d.SpeedButton24);
        d.Q_Email->fieldByName(QStringLiteral("TIPO_MAIL")).setValue(tipo);
        // The entity already has a row in the list, so the position of the inserted one is asked
        // of the dataset rather than assumed to be 0.
        const int row = d.Q_Email->currentRow();
        // An empty address means the cell is left untouched, which tests a row whose address was
        // never entered.
        if (!email.isEmpty())
            typeCell(d.GridEmail, row, 1, email);
        // Cleared just before posting, because the comparison below takes the whole text of all
        // shown messages, not just the last one.
        MessageService::clear();
        leaveRow(d.Q_Email);
        const int written =
            sessionValue(QStringLiteral("select count(*) from kavra_ven.entidade_email where id_entidade = :id"), 1002).toInt();
        if (message.isEmpty()) {
            QVERIFY2(MessageService::shown().isEmpty(), qPrintable(messageTexts()));
            QCOMPARE(written, 2);
        } else {
            QCOMPARE(messageTexts(), message);
            QCOMPARE(MessageService::last().kind, ui::MessageKind::Error);
            QCOMPARE(d.Q_Email->state(), db::DataSetState::Insert);
            QCOMPARE(written, 1);
        }
    }

    void deletingAnEmailAsksFirst()
    {
        TF_Entidade2_Detalhe &d = openDetail(1001);
        d.PageControl1->setCurrentWidget(d.tsEmail);
        QCOMPARE(d.Q_Email->recordCount(), 2);
        // Entity 1001 has one FA and one CO address. Moving to CO first fixes which row the button
        // deletes, and the later check expects FA to be the one left.
        QVERIFY(d.Q_Email->locate(QStringLiteral("TIPO_MAIL"), QStringLiteral("CO")));
        // The answer is queued before the click, because the question is asked and answered while
        // the click is still being handled.
        MessageService::queueAnswer(ui::Answer::No);
        click(d.SpeedButton25);
        QCOMPARE(MessageService::last().text, QStringLiteral("Deseja excluir o registro ?"));
        QCOMPARE(sessionValue(QStringLiteral("select count(*) from kavra_ven.entidade_email where id_entidade = :id"), 1001).toInt(), 2);
        MessageService::queueAnswer(ui::Answer::Yes);
        click(d.SpeedButton25);
        QCOMPARE(sessionValue(QStringLiteral("select string_agg(tipo_mail, ',') from kavra_ven.entidade_email"
                                             " where id_entidade = :id"), 1001)
                     .toString(),
                 QStringLiteral("FA"));
        QVERIFY(!d.Q_Email->updatesPending());
        // Written in the detail's transaction: another user still sees it.
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_ven.entidade_email where id_entidade = 1001")).toInt(), 2);
    }

    // ---- The phone list

    void aPhoneRowKeepsItsTypeByCode()
    {
        TF_Entidade2_Detalhe &d = openDetail(1001);
        d.PageControl1->setCurrentWidget(d.tsTelefones);
        QCOMPARE(d.cc->model()->index(0, 0).data().toString(), QStringLiteral("Principal"));
        click(d.B_Adiciona);
        QCOMPARE(d.Q_Telefones->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger(), 1001);
        // Grid columns used here are 0 for the type, 2 for the area code and 3 for the number. The
        // new row becomes current with the cursor in the type column.
        const int row = d.Q_Telefones->currentRow();
        QCOMPARE(d.cc->currentIndex().row(), row);
        QCOMPARE(d.cc->currentIndex().column(), 0);
        typeCell(d.cc, row, 2, QStringLiteral("44"));
        typeCell(d.cc, row, 3, QStringLiteral("30259999"));
        // No type chosen: refused.
        MessageService::clear();
        // The row has an area code and a number but no type. The post is refused and the row stays
        // in Insert state, so the same row can be corrected and posted again below.
        leaveRow(d.Q_Telefones);
        QCOMPARE(messageTexts(), QStringLiteral("Tipo de Telefone inválido!"));
        QCOMPARE(d.Q_Telefones->state(), db::DataSetState::Insert);
        // A code that is no phone type: refused as well.
        d.Q_Telefones->fieldByName(QStringLiteral("TIPO_TELEFONE")).setValue(QStringLiteral("XX"));
        MessageService::clear();
        leaveRow(d.Q_Telefones);
        QCOMPARE(messageTexts(), QStringLiteral("Tipo de Telefone inválido!"));
        // The caption "Recado" is stored as the code RC. Choosing it replaces the invalid XX set
        // above, and the same row then posts without a message.
        chooseCell(d.cc, row, 0, QStringLiteral("Recado"));
        MessageService::clear();
        leaveRow(d.Q_Telefones);
        QVERIFY2(MessageService::shown().isEmpty(), qPrintable(messageTexts()));
        // Ordering by id puts the new phone last. The two existing phones, PR and FX, come first
        // and unchanged, followed by "RC 44 30259999", which shows the code in the table rather
        // than the caption.
        QCOMPARE(sessionValue(QStringLiteral("select string_agg(concat_ws(' ', tipo_telefone, ddd, numero_telefone), ','"
                                             " order by id_telefone_entidade) from kavra_ven.telefone_entidade"
                                             " where id_entidade = :id"), 1001)
                     .toString(),
                 QStringLiteral("PR 44 30251500,FX 44 30251501,RC 44 30259999"));
    }

    void deletingAPhoneAsksFirst_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("button") << false;
        QTest::newRow("context menu") << true;
    }

    void deletingAPhoneAsksFirst()
    {
        QFETCH(bool, fromMenu);
        TF_Entidade2_Detalhe &d = openDetail(1001);
        d.PageControl1->setCurrentWidget(d.tsTelefones);
        QVERIFY(!d.Modifica1->isEnabled());
        QVERIFY(d.Q_Telefones->locate(QStringLiteral("TIPO_TELEFONE"), QStringLiteral("FX")));
        // Both ways of deleting run through the same checks. The menu entry is triggered directly,
        // without opening the menu, and trigger() does nothing on a disabled action, so the later
        // count also shows that Exclui1 was enabled.
        const auto exclui = [&] { fromMenu ? d.Exclui1->trigger() : click(d.B_Exclui); };
        MessageService::queueAnswer(ui::Answer::No);
        exclui();
        QCOMPARE(MessageService::last().text, QStringLiteral("Deseja excluir registro?"));
        QCOMPARE(sessionValue(QStringLiteral("select count(*) from kavra_ven.telefone_entidade where id_entidade = :id"), 1001).toInt(), 2);
        MessageService::queueAnswer(ui::Answer::Yes);
        exclui();
        QCOMPARE(sessionValue(QStringLiteral("select string_agg(tipo_telefone, ',') from kavra_ven.telefone_entidade"
                                             " where id_entidade = :id"), 1001)
                     .toString(),
                 QStringLiteral("PR"));
        // The list on screen must lose the row too, not just the table.
        QCOMPARE(d.Q_Telefones->recordCount(), 1);
    }

    // ---- The postal code against the code table

    void thePostalCodeFillsTheCityFromTheTable_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("cityAndState");
        QTest::addColumn<QString>("messages");
        // Cascavel's codigo is Toledo's id; Dourados' codigo is no city's id.
        QTest::newRow("codigo differs from the id") << "85801000" << "CASCAVEL PR" << "";
        QTest::newRow("codigo is no id") << "79800000" << "DOURADOS MS" << "";
        // Two messages are expected here, joined with " | " by messageTexts(), and the first one
        // shows the typed digits 12345678 in the form 12345-678.
        QTest::newRow("unknown: the entity's own city") << "12345678" << "TOLEDO PR"
                                                         << "O CEP 12345-678 não está cadastrado. | CEP Inválido!!";
    }

    void thePostalCodeFillsTheCityFromTheTable()
    {
        QFETCH(QString, cep);
        QFETCH(QString, cityAndState);
        QFETCH(QString, messages);
        // Lucia Ferreira, of Toledo; the list moved to another entity meanwhile
        // is no source for her city.
        TF_Entidade2_Detalhe &d = openDetail(1009);
        // Londrina is set first so that the record no longer holds Toledo. In the unknown-code
        // row, Toledo can then appear only if the form puts the entity's own city back, not
        // because the field was left alone.
        typeInto(d.dbeCEP, QStringLiteral("86010010")); // Londrina, first
        QCOMPARE(field(d, "CIDADE"), QStringLiteral("LONDRINA"));
        MessageService::clear();
        typeInto(d.dbeCEP, cep);
        QCOMPARE(messageTexts(), messages);
        QCOMPARE(field(d, "CIDADE") + QLatin1Char(' ') + field(d, "UF"), cityAndState);
    }

    void anEmptyAddressTakesTheStreetOfTheCode()
    {
        TF_Entidade2_Detalhe &d = openDetail(1009);
        // The street is emptied through its control, as a user would do it, before the code is
        // typed. The code then supplies the street without asking anything, which the empty
        // message list confirms.
        typeInto(d.dbeEndereco, QString());
        typeInto(d.dbeCEP, QStringLiteral("86010010"));
        QCOMPARE(field(d, "ENDERECO"), QStringLiteral("RUA SERGIPE"));
        QVERIFY2(MessageService::shown().isEmpty(), qPrintable(messageTexts()));
    }

    void f3SearchesTheCodeTableByCity()
    {
        TF_Entidade2_Detalhe &d = openDetail(1009);
        QString column, operation;
        // The driver is created before the key press, because the search opens as a modal window
        // and has to be operated while the key press is still being handled.
        ui::ModalDriver driver([&](QWidget *modal) {
            auto *search = qobject_cast<TF_PesquisaGlobal2 *>(modal);
            // Any other window is closed so that the test does not hang in it. The two strings
            // then stay empty and the comparison after the key press fails.
            if (!search) {
                modal->close();
                return;
            }
            // Column and operation are read before anything is changed, so they show what the
            // search offers by default when it is opened from the postal code.
            column = search->ComboBox1->currentText();
            operation = search->ComboBox2->currentText();
            search->Word_Search->setText(QStringLiteral("dourados"));
            QTest::mouseClick(search->B_Pesquisa, Qt::LeftButton);
            QTest::mouseClick(search->B_OK, Qt::LeftButton);
        });
        d.dbeCEP->setFocus();
        QTest::keyClick(d.dbeCEP, Qt::Key_F3);
        QVERIFY(driver.ran());
        QCOMPARE(column + QLatin1Char(' ') + operation, QStringLiteral("Cidade Contendo"));
        QCOMPARE(QStringList({field(d, "CEP"), field(d, "CIDADE"), field(d, "UF")}).join(QLatin1Char('|')),
                 QStringLiteral("79800-000|DOURADOS|MS"));
        // Taking over a code from the search puts the record into Edit but does not save it.
        QCOMPARE(d.qryEntidade->state(), db::DataSetState::Edit);
    }

    // ---- The postal code against the postal-code service

    void thePostalCodeAsksTheService_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("answer"); // to "Atualizar o campos?"; -1 none asked
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("address"); // ENDERECO, BAIRRO, CIDADE, UF afterwards

        // "kept" is the address entity 1002 has before the test and "found" is the one the service
        // returns for 87020000. Declining the offer, an unknown code and a failing service must
        // all leave the first one in place.
        const QString kept = QStringLiteral("RUA SERGIPE|CENTRO|LONDRINA|PR");
        const QString found = QStringLiteral("AVENIDA TIRADENTES|ZONA 01|MARINGA|PR");
        // Behaviour and answer travel as plain int columns and are cast back to their enums in the
        // test. That also leaves room for -1, which is no answer, to mean that no question is
        // expected.
        QTest::newRow("found, updated") << "87020000" << int(CepService::Behaviour::Inline) << int(ui::Answer::Yes)
                                        << "Atualizar o campos?\rEndereço: AVENIDA TIRADENTES\rBairro: ZONA 01\r"
                                           "Cidade: MARINGA-PR"
                                        << found;
        QTest::newRow("found, kept") << "87020000" << int(CepService::Behaviour::Inline) << int(ui::Answer::No)
                                     << "Atualizar o campos?\rEndereço: AVENIDA TIRADENTES\rBairro: ZONA 01\r"
                                        "Cidade: MARINGA-PR"
                                     << kept;
        QTest::newRow("unknown") << "99999999" << int(CepService::Behaviour::Inline) << -1 << "CEP não encontrado!" << kept;
        // Uses the code that is found in the rows above, so the different message comes from the
        // service's failure and not from the code.
        QTest::newRow("service down") << "87020000" << int(CepService::Behaviour::HttpError) << -1
                                      << "Falha na Comunicação!" << kept;
    }

    void thePostalCodeAsksTheService()
    {
        QFETCH(QString, cep);
        QFETCH(int, behaviour);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, address);
        useCepService(true);
        // The local service is set up before the code is typed, since leaving the field is what
        // sends the request.
        m_cep->setBehaviour(CepService::Behaviour(behaviour));
        TF_Entidade2_Detalhe &d = openDetail(1002);
        QVERIFY(!d.sbCadastroCep->isVisible());
        if (answer >= 0)
            MessageService::queueAnswer(ui::Answer(answer));
        typeInto(d.dbeCEP, cep);
        QCOMPARE(MessageService::last().text, message);
        // After a failure the cursor is back in the postal code so it can be corrected. After
        // "Yes" it moves on to the number, which the service's address does not contain.
        if (answer < 0) {
            QCOMPARE(MessageService::last().kind, ui::MessageKind::Error);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.dbeCEP));
        } else if (answer == int(ui::Answer::Yes)) {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.DBENUMERO));
        }
        QCOMPARE(QStringList({field(d, "ENDERECO"), field(d, "BAIRRO"), field(d, "CIDADE"), field(d, "UF")})
                     .join(QLatin1Char('|')),
                 address);
    }

    // ---- The tax registry

    void theSefazButtonOffersTheRegistrysData()
    {
        Registration r;
        r.xRegApur = QStringLiteral("SIMPLES NACIONAL");
        m_gateway->setBody(oneRegistration(r));
        TF_Entidade2_Detalhe &d = openDetail(1002);
        MessageService::queueAnswer(ui::Answer::Yes);
        click(d.SpeedButton1);
        QCOMPARE(m_gateway->received().size(), 1);
        // The gateway gets the entity's CNPJ as bare digits, without dots, slash or hyphen.
        QCOMPARE(m_gateway->last().parameter(QStringLiteral("CNPJConsCad")), QStringLiteral("28461937000183"));
        QCOMPARE(messageTexts(), QStringLiteral("Atualizar Dados?\rNome: AGRO BOA SAFRA LTDA\rFantasia: BOA SAFRA"
                                                "\rI.E.: 9012345678\rEndereço: AV TIRADENTES\rNúmero: 1500"
                                                "\rBairro: ZONA 01\rCidade: MARINGA\rUF: PR\rCEP: 87020-000"));
        QVERIFY(!d.PnlSefaz->isVisible());
        QCOMPARE(d.qryEntidade->state(), db::DataSetState::Edit);
        // The last two values, the activity code and the Simples Nacional flag, are written as
        // well although the question above does not list them.
        QCOMPARE(QStringList({field(d, "NOME"), field(d, "FANTASIA"), field(d, "RG_INSCRICAO"), field(d, "ENDERECO"),
                              field(d, "NUMERO"), field(d, "BAIRRO"), field(d, "CIDADE"), field(d, "UF"), field(d, "CEP"),
                              field(d, "CODIGO_CNAE"), field(d, "SIMPLES_NACIONAL")})
                     .join(QLatin1Char('|')),
                 QStringLiteral("AGRO BOA SAFRA LTDA|BOA SAFRA|9012345678|AV TIRADENTES|1500|ZONA 01|MARINGA|PR|"
                                "87020-000|4623106|1"));
    }

    void theSefazButtonWithoutDataAsksNothing_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("no name, address or code") << true;
        QTest::newRow("no answer") << false;
    }

    void theSefazButtonWithoutDataAsksNothing()
    {
        QFETCH(bool, answered);
        Registration r;
        // With name, trade name, registration, state and address all empty there is nothing to
        // offer the user. The activity code, regime and status set below still arrive in the
        // answer.
        for (QString *s : {&r.IE, &r.xNome, &r.xFant, &r.UF})
            s->clear();
        r.ender = false;
        r.CNAE = QStringLiteral("0111301");
        r.xRegApur = QStringLiteral("Simples Nacional");
        r.cSit = QStringLiteral("0");
        m_gateway->setBody(oneRegistration(r));
        if (!answered)
            m_gateway->setBehaviour(EdocService::Behaviour::ServerError);
        TF_Entidade2_Detalhe &d = openDetail(1002);
        const QString nome = field(d, "NOME");
        click(d.SpeedButton1);
        QVERIFY(!d.PnlSefaz->isVisible());
        QCOMPARE(field(d, "NOME"), nome);
        if (answered) {
            // Strict messages: a question would have failed the test.
            QVERIFY2(MessageService::shown().isEmpty(), qPrintable(messageTexts()));
            // The activity code is taken over without a question even when there was nothing to
            // ask about.
            QCOMPARE(field(d, "CODIGO_CNAE"), QStringLiteral("0111301"));
            QCOMPARE(field(d, "SIMPLES_NACIONAL"), QStringLiteral("0")); // the registration is not active
        } else {
            QCOMPARE(messageTexts(), QStringLiteral("A consulta não retonou os dados, favor inserir manualmente!"));
            QCOMPARE(MessageService::last().kind, ui::MessageKind::Information);
        }
    }

    void aCustomersQueryTwiceAsksOnceAndIsRecorded_data()
    {
        QTest::addColumn<QString>("cSit");
        // Number of block records expected after two calls. Each call records its own, so an
        // inactive firm gets 2 although a single request was sent.
        QTest::addColumn<int>("blocks");
        QTest::newRow("active") << "1" << 0;
        QTest::newRow("inactive") << "0" << 2;
    }

    void aCustomersQueryTwiceAsksOnceAndIsRecorded()
    {
        QFETCH(QString, cSit);
        QFETCH(int, blocks);
        Registration r;
        r.cSit = cSit;
        m_gateway->setBody(oneRegistration(r));
        TF_Entidade2_Detalhe &d = openDetail(1001);
        // The second call reuses the first one's answer, hence one request for two calls. Both
        // calls still write their own occurrence. The third call further down goes to the gateway
        // again.
        for (int i = 0; i < 2; ++i)
            d.ConsultarDadosSefaz(QStringLiteral("12.345.678/0001-95"), QStringLiteral("PR"), 1, 1001,
                                  TF_Entidade2_Detalhe::Consulta);
        QCOMPARE(m_gateway->received().size(), 1);
        // The file name is the 14 digits of the CNPJ without the punctuation passed in, then
        // today's date as day, month and year in eight digits, then the extension.
        const QString expectedFile = QStringLiteral("12345678000195") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy"))
                                     + QStringLiteral(".xml");
        // Both occurrences are joined with a comma. The last part of each is the result of the
        // like test, which prints as t when the stored file contains the firm's name, so the long
        // answer need not be compared in full.
        QCOMPARE(sessionValue(QStringLiteral("select string_agg(concat_ws('|', tipo_consulta, tipo_ocorrencia, historico,"
                                             " nome_arquivo, usuario, (arquivo like '%<xNome>AGRO BOA SAFRA LTDA</xNome>%')),"
                                             " ',') from kavra_fin.ocorrencia_cliente where codigo_cliente = :id"), 1001)
                     .toString(),
                 QStringList(2, QStringLiteral("Z|0|Consulta Automática Sefaz|%1|CADASTRO|t").arg(expectedFile))
                     .join(QLatin1Char(',')));
        QCOMPARE(sessionValue(QStringLiteral("select count(*) from kavra_fin.historico_bloqueio_cliente where codigo_cliente = :id"
                                             " and motivo = 'NEGATIVADO - INATIVO NA SEFAZ' and tipo = 'B' and tipo_motivo = 7"
                                             " and usuario = 'CADASTRO'"), 1001)
                     .toInt(),
                 blocks);
        // The next query asks again.
        d.ConsultarDadosSefaz(QStringLiteral("12345678000195"), QStringLiteral("PR"), 1, 1001, TF_Entidade2_Detalhe::Consulta);
        QCOMPARE(m_gateway->received().size(), 2);
    }

    void aNewFirmIsFilledFromTheRegistry_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("message");
        QTest::newRow("postal code known") << "87020000" << "";
        QTest::newRow("postal code unknown")
            << "99999999"
            << "A consulta de dados no WebService retornou um CEP inválido! Será necessário corrigir essa informação.";
    }

    void aNewFirmIsFilledFromTheRegistry()
    {
        QFETCH(QString, cep);
        QFETCH(QString, message);
        Registration r;
        r.CEP = cep;
        m_gateway->setBody(oneRegistration(r));
        TF_Entidade2_Detalhe &d = openDetail(0, true, QStringLiteral("N"));
        ui::ModalDriver driver([](QWidget *modal) {
            QApplication::setActiveWindow(modal);
            // A warning and not a failed check: the driver goes on operating the window so that it
            // gets closed and the test function can continue to its comparisons.
            if (!QTest::qWaitForWindowActive(modal))
                qWarning("the registry window did not become active");
            auto *form = qobject_cast<TF_SEFAZ *>(modal);
            if (!form) {
                modal->close();
                return;
            }
            // The call below passes an empty state, so it has to be chosen in the window before
            // the query is sent.
            form->cmbUF->setCurrentIndex(form->cmbUF->findText(QStringLiteral("PR")));
            QTest::mouseClick(form->cxButton1, Qt::LeftButton);
            QTest::mouseClick(form->b_confirmar, Qt::LeftButton);
            // If confirming did not close the window, it is closed here. Otherwise the modal call
            // would not return and the test would hang instead of failing.
            if (modal->isVisible())
                modal->close();
        });
        d.ConsultarDadosSefaz(QStringLiteral("12345678000195"), QString(), 1, 0, TF_Entidade2_Detalhe::Cadastro);
        QVERIFY(driver.ran());
        QCOMPARE(messageTexts(), message);
        // The code is expected with its hyphen, for example 87020000 becomes 87020-000. An unknown
        // code is still written to the field, along with the other data, and is then reported.
        QCOMPARE(QStringList({field(d, "NOME"), field(d, "FANTASIA"), field(d, "RG_INSCRICAO"), field(d, "NUMERO"),
                              field(d, "UF"), field(d, "CEP"), field(d, "CODIGO_CNAE"), field(d, "SIMPLES_NACIONAL")})
                     .join(QLatin1Char('|')),
                 QStringLiteral("AGRO BOA SAFRA LTDA|BOA SAFRA|9012345678|1500|PR|%1|4623106|0")
                     .arg(cep.left(5) + QLatin1Char('-') + cep.mid(5)));
        QVERIFY(!field(d, "ENDERECO").isEmpty());
        // Once the firm has been filled from the registry, its number and legal form are locked.
        QVERIFY(d.dbeCPF_CNPJ->isReadOnly());
        QVERIFY(!d.dbrgFormaJuridica->isEnabled());
        // Asks the form for its own focus widget and not the application's, so the check does not
        // depend on which window is active.
        if (!message.isEmpty())
            QCOMPARE(d.focusWidget(), static_cast<QWidget *>(d.dbeCEP));
    }

    void aQueryWithoutAnswerRecordsNothing()
    {
        m_gateway->setBehaviour(EdocService::Behaviour::ServerError);
        TF_Entidade2_Detalhe &d = openDetail(1001);
        d.ConsultarDadosSefaz(QStringLiteral("12345678000195"), QStringLiteral("PR"), 1, 1001, TF_Entidade2_Detalhe::Consulta);
        // The request did go out, so the empty tables below are due to the failed answer and not
        // to a query that was never made.
        QCOMPARE(m_gateway->received().size(), 1);
        QCOMPARE(sessionValue(QStringLiteral("select count(*) from kavra_fin.ocorrencia_cliente where codigo_cliente = :id"), 1001).toInt(), 0);
        QCOMPARE(sessionValue(QStringLiteral("select count(*) from kavra_fin.historico_bloqueio_cliente where codigo_cliente = :id"), 1001).toInt(), 0);
        QVERIFY(dataBase().inTransaction());
    }
};

// Constructing this static object registers the class with the test program, so no list of tests
// has to name it here.
static RegisterTest<EntityDetailEntryTest> registerEntityDetailEntry;

#include "tst_entity_detail_entry.moc"
