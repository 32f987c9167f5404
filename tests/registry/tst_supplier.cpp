// The supplier role screen as a purchasing clerk uses it from the entity
// detail: a new supplier, a change, the checks before saving, the Pix key,
// the reception models and look-ups, blocking purchases, and the locked
// openings (to look only, and for an inactive entity).
#include "EntityDetailTest.h"

#include "TestRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "registry/detail/AbreDetalhe.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using registry::Papel;
using ui::MessageService;

namespace {

// Entity 1004 is a carrier whose code (4004) differs from its id; 1002 is an
// active supplier; 1003 an inactive one.
constexpr qlonglong semFornecedor = 1004;
// The tests that must leave this supplier untouched compare its seller's name with JULIANA, the
// name stored before a test starts.
constexpr qlonglong fornecedorAtivo = 1002;
constexpr qlonglong fornecedorInativo = 1003;

} // namespace

// The screen is built on the pointer held by m_detail and writes in that detail's transaction, so
// the detail is opened first and m_form is released before it. Results are checked from two sides:
// sessionValue() and sessionCount() see writes that are not committed yet, while adminValue() sees
// them only after ConfirmaTransacao(). Choosing the right side is what makes a check meaningful:
// "nothing written" has to be asked of the session, "saved for others" of the admin connection.
class SupplierTest : public EntityDetailTest {
    Q_OBJECT

    std::unique_ptr<TF_Entidade2_Fornecedor> m_form;

    // The supplier screen of the entity, opened from its prepared detail as the detail opens it.
    TF_Entidade2_Fornecedor &openSupplier(qlonglong id, bool somenteLeitura = false)
    {
        // The detail has to exist before the next line, which hands its pointer to the form.
        openDetail(id);
        // The new form is constructed before the assignment destroys the one m_form held, so a
        // test that opens the screen twice resets m_form and m_detail itself in between, as
        // warehousesOnlyForFarming() does.
        m_form = std::make_unique<TF_Entidade2_Fornecedor>(m_detail.get(), somenteLeitura);
        // A warning and not QVERIFY, because that macro leaves with a bare return and cannot stand
        // in a function that returns a reference. The line in the log explains later failures of
        // typing or focus.
        if (!showActive(m_form.get()))
            qWarning("the supplier screen did not become active");
        return *m_form;
    }

    // Goes through a real click on the tab, so the page changes the way it does for a user.
    // Clicking the tab already in front changes nothing, which lets give() call this before every
    // field. A failed QCOMPARE here returns from this helper only; the calling test goes on,
    // already marked as failed. The same holds for chooseItem() and give().
    static void showTab(TF_Entidade2_Fornecedor &f, QWidget *page)
    {
        QTabBar *bar = f.PageControl1->tabBar();
        const int i = f.PageControl1->indexOf(page);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        QCOMPARE(f.PageControl1->currentWidget(), page);
    }

    // item is the button's position in the group, counted from 0, and not the code stored in the
    // database; give() translates codes to positions.
    static void choose(ui::DBRadioGroup *group, int item) { click(group->button(item)); }

    // Sends one key event per character, so the box's own filtering and prefixing run as they do
    // for a user; setting the text directly would bypass them. The focus stays in the memo, and a
    // caller that needs the checks made on leaving the box sends a Tab afterwards.
    static void typeMemo(ui::DBMemo *memo, const QString &text)
    {
        memo->setFocus();
        memo->selectAll();
        // Deleting is a step of its own because an empty text sends no keys that would replace the
        // selection; with it, typeMemo(memo, "") empties the box.
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClicks(memo, text);
    }

    // Chooses an item of a drop-down with the mouse, as a user does.
    static void chooseItem(QComboBox *box, int item)
    {
        box->setFocus();
        box->showPopup();
        QAbstractItemView *view = box->view();
        // The popup may take a few turns of the event loop to appear, so this keeps processing
        // events until it does; the item's rectangle is asked for only once the list is laid out.
        QTRY_VERIFY(view->isVisible());
        // visualRect() answers in the coordinates of the viewport, which is why the click below
        // goes to view->viewport() and not to the view itself.
        const QRect rect = view->visualRect(view->model()->index(item, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        // Waiting for the list to close makes sure the choice has been taken before the index is
        // compared and before the next control is used.
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(box->currentIndex(), item);
    }

    // What the user typed or chose for one field, "FIELD=value", through its control.
    void give(TF_Entidade2_Fornecedor &f, const QString &assignment)
    {
        // Splits at the first equals sign: "TIPO_CHAVE=04" gives the field TIPO_CHAVE and the
        // value 04. Everything after that sign belongs to the value, and
        // "FORMA_RECEPCAO_PROD_MAT=" gives an empty one, which stands for no rule.
        const QString field = assignment.section(QLatin1Char('='), 0, 0);
        const QString value = assignment.section(QLatin1Char('='), 1);
        // Turns a stored code into a button position through the order of the list: with {"D",
        // "B", "P"}, the code P gives 2. Each list must therefore follow the order of the buttons
        // on the screen.
        const auto item = [&value](const QStringList &values) { return int(values.indexOf(value)); };
        if (field == QLatin1String("FORMA_LANCAMENTO")) {
            showTab(f, f.tsInformacoes);
            choose(f.rgFormaPagamento, item({"D", "B", "P"}));
        } else if (field == QLatin1String("TIPO_CHAVE")) {
            showTab(f, f.tsInformacoes);
            choose(f.rgTipoChave, item({"01", "02", "03", "04"}));
        } else if (field == QLatin1String("CHAVE_PIX")) {
            showTab(f, f.tsInformacoes);
            typeMemo(f.memoChavePix, value);
            // Leaving the memo is part of giving the value, since the check of a document key runs
            // on the way out. A wrong key may thus show its message here, before "&Grava" is
            // pressed.
            QTest::keyClick(f.memoChavePix, Qt::Key_Tab);
        } else if (field == QLatin1String("TIPO_FORNECEDOR")) {
            showTab(f, f.tsInformacoes);
            choose(f.rgTipoFornecedor, item({"M", "P"}));
        } else if (field == QLatin1String("CODIGO_TIPO_FORNECEDOR")) {
            showTab(f, f.tsInformacoes);
            typeInto(f.dbeTipo, value);
        } else if (field == QLatin1String("CODIGO_BANCO")) {
            showTab(f, f.tsInformacoes);
            typeInto(f.dbeCodigoBanco, value);
        } else if (field == QLatin1String("FORMA_RECEPCAO_PROD_MAT")) {
            showTab(f, f.tsRecebimento);
            // Item 0 of the drop-down is the entry without a rule, so the codes sit one place
            // further down: an empty value picks item 0, code 0 picks item 1 and code 3 picks item
            // 4.
            chooseItem(f.cbFormaRecepcao, value.isEmpty() ? 0 : value.toInt() + 1);
        } else if (field == QLatin1String("SIF")) {
            showTab(f, f.tsRecebimento);
            typeInto(f.dbeSIF, value);
        } else if (field == QLatin1String("ID_LAYOUT_ARQUIVO_EXP_REC")) {
            showTab(f, f.tsRecebimento);
            typeInto(f.DBE_RecModeloArquivoFornecedor, value);
        } else if (field == QLatin1String("ID_LAYOUT_ETIQUETA_TERCEIROS")) {
            showTab(f, f.tsRecebimento);
            typeInto(f.DBE_RecModeloEtiquetaFornecedor, value);
        } else if (field == QLatin1String("CONTA")) {
            showTab(f, f.tsContabilidade);
            typeInto(f.dbeContaContabil, value);
        } else {
            // A misspelt or unsupported field name in a data row fails the test by name; without
            // this branch the row would run with the field silently left out.
            QFAIL(qPrintable(QStringLiteral("no control for ") + field));
        }
    }

    // A column of the entity's supplier row as the module's own session sees it.
    static QVariant sessionValue(qlonglong id, const QString &column)
    {
        // The column name goes into the text of the query because a bind parameter can stand for a
        // value but not for a name; the id is bound as usual.
        db::TempQuery q(QStringLiteral("SELECT %1 FROM KAVRA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :id").arg(column));
        q.paramByName(QStringLiteral("id")).setAsInteger(id);
        q.open();
        // Without a row the result is an invalid QVariant, whose toInt() is 0 and toString() is
        // empty. An expected 0 therefore says something only beside a check of a filled column of
        // the same row, as aNewSupplierFromAnEntity() has with CODIGO_FORNECEDOR.
        return q.isEmpty() ? QVariant() : q.field(0).value();
    }

    // Reads the first column of the first row without testing for an empty result, so the query
    // has to be one that returns a row in every case, such as a count(*) without grouping.
    static int sessionCount(const QString &sql)
    {
        db::TempQuery q(sql);
        q.open();
        return int(q.field(0).asInteger());
    }

    // The named controls a user can still press or type into.
    static QStringList unlocked(QWidget *form)
    {
        // The result lists object names, so a failed comparison says which control was left open.
        // Controls without a name, among them the inner parts of Qt's own widgets that carry none,
        // are passed over.
        QStringList out;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            // The tab bar's own buttons only move between tabs.
            if (w->objectName().isEmpty() || !w->isVisibleTo(form) || !w->isEnabled()
                || qobject_cast<QTabBar *>(w->parentWidget()))
                continue;
            // A line edit can be locked by being read-only while it stays enabled, so it is asked
            // for both. Buttons, drop-downs and memos are judged by isEnabled() alone, so a locked
            // memo has to be disabled to stay off the list. QAbstractButton covers push buttons,
            // radio buttons and check boxes alike.
            if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                if (!edit->isReadOnly())
                    out << w->objectName();
            } else if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
                       || qobject_cast<ui::DBMemo *>(w)) {
                out << w->objectName();
            }
        }
        // findChildren() follows the order in which the widgets hang in the tree; sorting keeps
        // the expected text independent of the layout.
        out.sort();
        return out;
    }

    // Looks at the newest message only, for the tests where an earlier one may have been shown on
    // leaving a box. Tests that expect silence compare messageTexts() with an empty string
    // instead.
    QString lastText() const { return MessageService::last().text; }

private slots:
    // QtTest runs this before each test function and each data row. It takes the place of the
    // base's slot of the same name, so the base has to be called by hand. The role form is
    // registered outside this object, and one test clears it, hence the registration every time.
    void init()
    {
        EntityDetailTest::init();
        registry::setRoleForm(Papel::Fornecedor, registry::fornecedorRoleForm());
    }
    // Runs after a failed test too. The form goes first because it was built on the detail's
    // pointer; only then does the base class clear up its own part.
    void cleanup()
    {
        m_form.reset();
        EntityDetailTest::cleanup();
    }

    // The detail's "&Detalhe" on the supplier role opens this screen, registered by default.
    void theDetailOpensTheSupplierScreen()
    {
        // Empties the registration made by init() and checks that it is gone, so that the screen
        // opening further down can only come from the call to setRoleForm() that follows.
        registry::setRoleForm(Papel::Fornecedor, {});
        QVERIFY(!registry::roleForm(Papel::Fornecedor));
        registry::setRoleForm(Papel::Fornecedor, registry::fornecedorRoleForm());
        TF_Entidade2_Detalhe &d = openDetail(fornecedorAtivo);
        click(d.rbFornecedor);
        QString caption;
        QString vendedor;
        // The driver is set up before the click, because the click opens a modal dialog and does
        // not return until that is closed. What the test wants to know is copied into local
        // variables, since the form no longer exists once the click has returned.
        ui::ModalDriver driver([&](QWidget *modal) {
            auto *f = qobject_cast<TF_Entidade2_Fornecedor *>(modal);
            if (f) {
                caption = f->windowTitle();
                vendedor = f->dbeNomeVendedor->text();
                // The global pointer names the form while it is open; the end of the test checks
                // that it is null again after the closing.
                QCOMPARE(F_Entidade2_Fornecedor, f);
            }
            // A dialog of another kind is closed as well, otherwise its modal loop would hold the
            // test; the empty caption then fails the comparison below.
            if (f)
                QTest::mouseClick(f->B_Sair, Qt::LeftButton);
            else
                modal->close();
        });
        QTest::mouseClick(d.bbEditTipoEntidade, Qt::LeftButton);
        QVERIFY(driver.ran());
        QCOMPARE(caption, QStringLiteral("Fornecedor"));
        QCOMPARE(vendedor, QStringLiteral("JULIANA"));
        QCOMPARE(F_Entidade2_Fornecedor, static_cast<TF_Entidade2_Fornecedor *>(nullptr));
    }

    // Typing into the empty screen starts the record with its defaults;
    // "&Grava" writes it with the entity's code and data and one relationship
    // row, in the detail's transaction: another session sees it once the
    // detail commits.
    void aNewSupplierFromAnEntity()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(semFornecedor);
        // This entity has no supplier row, so the screen opens on an empty dataset with nothing to
        // save. The first typed character moves it to Insert, and that is also when the defaults
        // checked below appear.
        QVERIFY(f.qryFornecedor->isEmpty());
        QVERIFY(!f.B_Grava->isEnabled());
        QCOMPARE(f.b_bloquear->text(), QStringLiteral("&Bloquear Compra"));
        // Typed in small letters on purpose: the stored value checked further down is JOSE, so the
        // conversion to capitals is covered too.
        typeInto(f.dbeNomeVendedor, QStringLiteral("jose"));
        QCOMPARE(f.qryFornecedor->state(), db::DataSetState::Insert);
        QVERIFY(f.B_Grava->isEnabled());
        // The checks name positions in each group, and the codes behind them are verified after
        // the save: button 2 of the quotation group is stored as W, button 1 of the payment group
        // as B, button 0 of the DIFAL group as U.
        QVERIFY(f.rgTipoFornecedor->button(0)->isChecked()); // Material
        QVERIFY(f.rgSituacao->button(0)->isChecked());       // Ativo
        QVERIFY(f.rgTipoConta->button(0)->isChecked());      // Conta Corrente
        QVERIFY(f.rgFormaEnvioCotacao->button(2)->isChecked()); // Web
        QVERIFY(f.rgFormaPagamento->button(1)->isChecked());    // Boleto Bancário
        QVERIFY(f.rgFormaCalculoDifal->button(0)->isChecked()); // Base Única
        for (ui::DBRadioGroup *g : {f.rgBalancoAtual, f.rgBalancoUltimo, f.rgBalancoPenultimo})
            QVERIFY(g->button(0)->isChecked()); // Bom
        QVERIFY(!f.chkRetencaoIVA->isChecked()); // the company is in Brazil
        QCOMPARE(f.cbFormaRecepcao->currentText(), QStringLiteral("Sem Regra Definida"));
        // The configuration's default supplier account.
        QCOMPARE(f.dbeContaContabil->text(), QStringLiteral("2111"));
        // The description next to the account is filled for a default as well, without the user
        // having been in the box.
        QCOMPARE(f.dbtDescricaoConta->text(), QStringLiteral("FORNECEDORES NACIONAIS"));

        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        // Checked before the result, so that a refusal shows its message in the log and not just a
        // wrong dialog code. The form is still there to be asked, as m_form owns it beyond its
        // closing.
        QCOMPARE(messageTexts(), QString());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // 4004 is the entity's code and 1004 its id. With an entity where both were equal, copying
        // the wrong one would go unnoticed.
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("CODIGO_FORNECEDOR")).toInt(), 4004);
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("RAZAO_SOCIAL")).toString(),
                 QStringLiteral("TRANSPORTES RODOSUL LTDA"));
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("CGC")).toString(), QStringLiteral("64927183000178"));
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("UF")).toString(), QStringLiteral("MS"));
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("NOME_VENDEDOR")).toString(), QStringLiteral("JOSE"));
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("FORMA_LANCAMENTO")).toString(), QStringLiteral("B"));
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("FORMA_ENVIO_COTACAO")).toString(), QStringLiteral("W"));
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("FORMA_CALCULO_DIFAL")).toString(), QStringLiteral("U"));
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("TIPO_CONTA")).toInt(), 1);
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("SUJEITO_RETENCAO_IVA")).toInt(), 0);
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("NATUREZA_ESTABELECIMENTO")).toInt(), 0);
        // The row keeps the account's internal code: the number 2111 shown in the box is stored as
        // 10.
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("CODIGO_CONTA_CONTABIL")).toInt(), 10);
        // The same text is counted once in the module's session and once through the admin
        // connection after the commit.
        const QString relacao = QStringLiteral("select count(*) from kavra_ven.relacionamento_entidade"
                                               " where id_entidade = 1004 and id_tipo_entidade = 23");
        QCOMPARE(sessionCount(relacao), 1);
        // Not committed yet: another user does not see it.
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_mat.fornecedor where id_entidade = 1004")).toInt(), 0);
        // Closing the screen with "&Grava" does not commit. The detail does, and from here on the
        // admin connection finds the supplier and its relationship row.
        QVERIFY(m_detail->ConfirmaTransacao());
        QCOMPARE(adminValue(QStringLiteral("select codigo_fornecedor from kavra_mat.fornecedor where id_entidade = 1004"))
                     .toInt(),
                 4004);
        QCOMPARE(adminValue(relacao).toInt(), 1);
    }

    // Saving a change of an existing supplier writes it and adds no second relationship row.
    void aChangeIsSaved()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        QVERIFY(!f.B_Grava->isEnabled());
        typeInto(f.dbeNomeVendedor, QStringLiteral("paula"));
        choose(f.rgFormaEnvioCotacao, 1);
        QVERIFY(f.B_Grava->isEnabled());
        showTab(f, f.tsFiscal);
        // This supplier has no value in the field yet, so the drop-down shows nothing. It has no
        // leading blank item either: position 3 is stored as 3, unlike the reception drop-down,
        // where positions and codes differ by one.
        QCOMPARE(f.cbNaturezaEstabelecimento->currentText(), QString());
        chooseItem(f.cbNaturezaEstabelecimento, 3);
        QCOMPARE(f.cbNaturezaEstabelecimento->currentText(), QStringLiteral("Operador Logístico"));
        // The second button is stored as D; a new supplier starts with the first one, stored as U.
        choose(f.rgFormaCalculoDifal, 1);
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        QCOMPARE(messageTexts(), QString());
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("NOME_VENDEDOR")).toString(), QStringLiteral("PAULA"));
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("FORMA_ENVIO_COTACAO")).toString(), QStringLiteral("M"));
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("NATUREZA_ESTABELECIMENTO")).toInt(), 3);
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("FORMA_CALCULO_DIFAL")).toString(), QStringLiteral("D"));
        // The entity's data is copied again.
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("RAZAO_SOCIAL")).toString(),
                 QStringLiteral("SEMENTES PRIMAVERA S.A."));
        QCOMPARE(sessionCount(QStringLiteral("select count(*) from kavra_ven.relacionamento_entidade"
                                             " where id_entidade = 1002 and id_tipo_entidade = 23")),
                 1);
        QVERIFY(m_detail->ConfirmaTransacao());
        QCOMPARE(adminValue(QStringLiteral("select nome_vendedor from kavra_mat.fornecedor where id_entidade = 1002"))
                     .toString(),
                 QStringLiteral("PAULA"));
    }

    // A refusal of the database: its text after "Erro durante a gravação dos
    // dados.", the record back in edit state, nothing written, and the
    // detail's transaction usable for the corrected save.
    void aRefusalOfTheDatabase()
    {
        // The constraint makes the refusal come from the database and not from the screen's own
        // checks. It compares with capitals because the typed name is stored in capitals. It is
        // added before the detail opens: in PostgreSQL an ALTER TABLE waits for open transactions
        // that have already read the table.
        database().execAdmin(QStringLiteral("alter table kavra_mat.fornecedor add constraint fornecedor_teste_ck"
                                            " check (nome_vendedor <> 'RECUSADO')"));
        TF_Entidade2_Fornecedor &f = openSupplier(semFornecedor);
        typeInto(f.dbeNomeVendedor, QStringLiteral("recusado"));
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        // The fixed sentence ends in a carriage return and the database's own text follows, which
        // is why the constraint's name can be looked for in the same message.
        QVERIFY2(lastText().startsWith(QStringLiteral("Erro durante a gravação dos dados.\r")), qPrintable(lastText()));
        QVERIFY2(lastText().contains(QLatin1String("fornecedor_teste_ck")), qPrintable(lastText()));
        QCOMPARE(MessageService::last().kind, ui::MessageKind::Error);
        QVERIFY(f.isVisible());
        // After a failed write the new record is in Edit, whereas a refusal by the screen's own
        // checks leaves it in Insert, as validationRefuses() shows.
        QCOMPARE(f.qryFornecedor->state(), db::DataSetState::Edit);
        QVERIFY(f.B_Grava->isEnabled());
        // The failed save must leave no relationship row behind. That the query answers at all
        // also matters: after an error PostgreSQL refuses further commands in a transaction until
        // it is rolled back, entirely or to a savepoint.
        QCOMPARE(sessionCount(QStringLiteral("select count(*) from kavra_ven.relacionamento_entidade"
                                             " where id_entidade = 1004 and id_tipo_entidade = 23")),
                 0);
        // The second attempt goes through the same form and the same transaction, and its commit
        // is seen from outside.
        typeInto(f.dbeNomeVendedor, QStringLiteral("aceito"));
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(m_detail->ConfirmaTransacao());
        QCOMPARE(adminValue(QStringLiteral("select nome_vendedor from kavra_mat.fornecedor where id_entidade = 1004"))
                     .toString(),
                 QStringLiteral("ACEITO"));
    }

    // Closing with a change asks; No leaves the database as it was.
    void closingAsksAboutAChange()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        typeInto(f.dbeNomeVendedor, QStringLiteral("outro"));
        // Answers are queued before the click, because the question is asked and answered while
        // the click is being handled. Cancel keeps the screen open with the change, so the second
        // click asks again.
        MessageService::queueAnswer(ui::Answer::Cancel);
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        QVERIFY(f.isVisible());
        MessageService::queueAnswer(ui::Answer::No);
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(MessageService::last().text, QStringLiteral("Deseja gravar os dados?"));
        // Asked of the module's own session, where a write that was not committed would show as
        // well.
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("NOME_VENDEDOR")).toString(), QStringLiteral("JULIANA"));
    }

    // Each row lists what is typed, in order, then the message expected and the object name of the
    // tab that must come to the front. Rows leave out or spoil a single thing and fill in what is
    // checked before it: "Pix without a key" chooses a key type so that the check of the type
    // passes and the one of the key is reached.
    void validationRefuses_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("tab");
        const QString info = QStringLiteral("tsInformacoes");
        const QString receb = QStringLiteral("tsRecebimento");
        // Plain literals may be streamed into a QString column, since QtTest converts them from
        // UTF-8 itself; this is what keeps the accents right.
        QTest::newRow("deposit without a bank")
            << QStringList{"FORMA_LANCAMENTO=D"}
            << "Atenção! É obrigatório informar o Banco! Por favor, verifique!!" << info;
        QTest::newRow("Pix without a key type")
            << QStringList{"FORMA_LANCAMENTO=P"}
            << "Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!" << info;
        QTest::newRow("Pix without a key")
            << QStringList{"FORMA_LANCAMENTO=P", "TIPO_CHAVE=04"}
            << "Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!" << info;
        QTest::newRow("Pix phone key too short")
            << QStringList{"FORMA_LANCAMENTO=P", "TIPO_CHAVE=01", "CHAVE_PIX=4430"}
            << "Padrão tipo chave Telefone está incorreto! Por favor, verifique!" << info;
        QTest::newRow("Pix e-mail key without at")
            << QStringList{"FORMA_LANCAMENTO=P", "TIPO_CHAVE=02", "CHAVE_PIX=financeiro.primavera"}
            << "Padrão tipo chave E-mail está incorreto! Por favor, verifique!" << info;
        // Twelve digits fit neither a CPF, which has 11, nor a CNPJ, which has 14.
        QTest::newRow("Pix document key of 12 digits")
            << QStringList{"FORMA_LANCAMENTO=P", "TIPO_CHAVE=03", "CHAVE_PIX=123456789012"}
            << "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!" << info;
        QTest::newRow("reception by file without a file model")
            << QStringList{"FORMA_RECEPCAO_PROD_MAT=0"}
            << "Campo Modelo Arquivo é obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção Produtos/Materiais "
               "\"Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo\"!"
            << receb;
        QTest::newRow("reception by bar code without a label model")
            << QStringList{"FORMA_RECEPCAO_PROD_MAT=1"}
            << "Campo Modelo Etiqueta obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção Produtos/Materiais "
               "\"Recepcionar pela Etiqueta do Fornecedor usando dados do codbar\"!"
            << receb;
        // The supplier type comes first because the inspection code box is disabled for any
        // supplier that is not of type P; see boxesFollowTheirRules().
        QTest::newRow("inspection code without a sanitary organ")
            << QStringList{"TIPO_FORNECEDOR=P", "SIF=1234"}
            << "Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!" << receb;
        QTest::newRow("unknown supplier type")
            << QStringList{"CODIGO_TIPO_FORNECEDOR=987"} << "Tipo Fornecedor Inválido !" << info;
        QTest::newRow("unknown account")
            << QStringList{"CONTA=987654"} << "Conta Contábil não cadastrada!" << QStringLiteral("tsContabilidade");
    }
    // Each refusal, on a new supplier: its message, the field's tab shown,
    // the record still being inserted, nothing written.
    void validationRefuses()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, tab);
        TF_Entidade2_Fornecedor &f = openSupplier(semFornecedor);
        // The order of the list matters: choosing another key type clears the key, and some boxes
        // open only after an earlier choice.
        for (const QString &t : typed)
            give(f, t);
        // Moves to a tab that no row expects, so the tab found in front after "&Grava" was brought
        // there by the refusal and not left over from typing.
        showTab(f, f.tsIndices);
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        // Only the last message is compared, as leaving a box with a wrong value can already have
        // shown one.
        QCOMPARE(lastText(), message);
        QCOMPARE(MessageService::last().kind, ui::MessageKind::Error);
        QCOMPARE(f.PageControl1->currentWidget()->objectName(), tab);
        QVERIFY(f.isVisible());
        QCOMPARE(f.qryFornecedor->state(), db::DataSetState::Insert);
        // Nothing written, and the detail's transaction still usable.
        QCOMPARE(sessionCount(QStringLiteral("select count(*) from kavra_mat.fornecedor where id_entidade = 1004")), 0);
        QCOMPARE(sessionCount(QStringLiteral("select count(*) from kavra_ven.relacionamento_entidade"
                                             " where id_entidade = 1004 and id_tipo_entidade = 23")),
                 0);
    }

    // A refusal on a change keeps the stored record as it was; correcting the field saves.
    void aRefusedChangeCanBeCorrected()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        // Turns the whole row into one text, so a change in any column shows up, not just in the
        // one being edited.
        const QString antes = QStringLiteral("select row_to_json(f)::text from kavra_mat.fornecedor f where id_entidade = 1002");
        const QString original = adminValue(antes).toString();
        give(f, QStringLiteral("FORMA_LANCAMENTO=D"));
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("Atenção! É obrigatório informar o Banco! Por favor, verifique!!"));
        QCOMPARE(f.qryFornecedor->state(), db::DataSetState::Edit);
        // Read through the module's session this time, so that even an uncommitted write by the
        // refused save would make the texts differ.
        db::TempQuery q(antes);
        q.open();
        QCOMPARE(q.field(0).asString(), original);
        // Boleto asks for no bank, so changing the payment form is enough for the save to pass.
        give(f, QStringLiteral("FORMA_LANCAMENTO=B"));
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("FORMA_LANCAMENTO")).toString(), QStringLiteral("B"));
    }

    // A supplier paid by boleto needs neither bank nor key; one paid by Pix with a right key is saved.
    void paymentsThatPass_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("forma");
        // A new supplier already starts with boleto. Going to deposit and back makes it a real
        // change and shows that the demand for a bank does not linger.
        QTest::newRow("boleto") << QStringList{"FORMA_LANCAMENTO=D", "FORMA_LANCAMENTO=B"} << "B";
        // The number is typed without a country code; the box puts +55 in front by itself, as
        // pixKeyTyping() checks.
        QTest::newRow("Pix by phone")
            << QStringList{"FORMA_LANCAMENTO=P", "TIPO_CHAVE=01", "CHAVE_PIX=44999998888"} << "P";
        QTest::newRow("Pix by CNPJ")
            << QStringList{"FORMA_LANCAMENTO=P", "TIPO_CHAVE=03", "CHAVE_PIX=28461937000183"} << "P";
    }
    void paymentsThatPass()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, forma);
        TF_Entidade2_Fornecedor &f = openSupplier(semFornecedor);
        for (const QString &t : typed)
            give(f, t);
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        QCOMPARE(messageTexts(), QString());
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("FORMA_LANCAMENTO")).toString(), forma);
    }

    // The Pix key box: a phone key gets +55 in front as it is typed and takes
    // digits only; another key type clears it; a document key of the wrong
    // length is refused on leaving the box.
    void pixKeyTyping()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        give(f, QStringLiteral("FORMA_LANCAMENTO=P"));
        give(f, QStringLiteral("TIPO_CHAVE=01"));
        // The letter and the hyphen are dropped, leaving the 15 digits 449999988889999. The first
        // 11 are kept behind the prefix, giving +5544999998888, and the last four nines are
        // ignored.
        typeMemo(f.memoChavePix, QStringLiteral("44a99-99988889999"));
        QCOMPARE(f.memoChavePix->toPlainText(), QStringLiteral("+5544999998888"));
        QTest::keyClick(f.memoChavePix, Qt::Key_Tab);
        // The field receives the text as the box shows it, prefix included.
        QCOMPARE(f.qryFornecedor->fieldByName(QStringLiteral("CHAVE_PIX")).asString(), QStringLiteral("+5544999998888"));
        QCOMPARE(messageTexts(), QString());

        give(f, QStringLiteral("TIPO_CHAVE=02"));
        QCOMPARE(f.memoChavePix->toPlainText(), QString());
        // The field becomes null and not an empty string, so the key counts as missing when the
        // record is saved.
        QVERIFY(f.qryFornecedor->fieldByName(QStringLiteral("CHAVE_PIX")).isNull());

        give(f, QStringLiteral("TIPO_CHAVE=03"));
        // Document keys take digits only as well, but get no prefix: the point is dropped and
        // 123456 remains. Six digits are accepted while typing and refused on the Tab.
        typeMemo(f.memoChavePix, QStringLiteral("123.456"));
        QCOMPARE(f.memoChavePix->toPlainText(), QStringLiteral("123456"));
        QTest::keyClick(f.memoChavePix, Qt::Key_Tab);
        QCOMPARE(lastText(), QStringLiteral("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"));
        give(f, QStringLiteral("TIPO_CHAVE=04"));
        // This key type accepts letters and stops at 32 characters, so the last 8 of the 40 typed
        // are lost. No Tab follows, as only the typing is of interest here.
        typeMemo(f.memoChavePix, QString(40, QLatin1Char('a')));
        QCOMPARE(f.memoChavePix->toPlainText().size(), 32);
    }

    // The reception form chosen clears the models it does not use.
    void receptionFormClearsModels_data()
    {
        // The two flags say which model survives the choice: arquivo for the file model, etiqueta
        // for the label model. A forma of -1 stands for the entry without a rule.
        QTest::addColumn<int>("forma");
        QTest::addColumn<bool>("arquivo");
        QTest::addColumn<bool>("etiqueta");
        QTest::newRow("by file") << 0 << true << false;
        QTest::newRow("by bar code") << 1 << false << true;
        QTest::newRow("own label") << 2 << false << false;
        QTest::newRow("own label by hand") << 3 << false << false;
        QTest::newRow("labels from the file") << 4 << false << true;
        QTest::newRow("no rule") << -1 << false << false;
    }
    void receptionFormClearsModels()
    {
        QFETCH(int, forma);
        QFETCH(bool, arquivo);
        QFETCH(bool, etiqueta);
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        // Both models are filled first, and their names checked, so that a model found empty later
        // was cleared by the choice and had not been empty all along.
        give(f, QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC=1"));
        give(f, QStringLiteral("ID_LAYOUT_ETIQUETA_TERCEIROS=1"));
        QCOMPARE(f.dbtModeloArquivo->text(), QStringLiteral("RECEPÇÃO XML DO FORNECEDOR"));
        QCOMPARE(f.dbtModeloEtiqueta->text(), QStringLiteral("ETIQUETA FORNECEDOR GS1-128"));
        // -1 becomes an empty value, for which give() picks item 0; 4 becomes "4" and picks item
        // 5.
        give(f, QStringLiteral("FORMA_RECEPCAO_PROD_MAT=%1").arg(forma < 0 ? QString() : QString::number(forma)));
        // The file model is looked at in three places, the field, its box and the name beside it,
        // because clearing one without the others would show the user something that is not
        // stored.
        QCOMPARE(!f.qryFornecedor->fieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC")).isNull(), arquivo);
        QCOMPARE(!f.DBE_RecModeloArquivoFornecedor->text().isEmpty(), arquivo);
        QCOMPARE(!f.dbtModeloArquivo->text().isEmpty(), arquivo);
        QCOMPARE(!f.qryFornecedor->fieldByName(QStringLiteral("ID_LAYOUT_ETIQUETA_TERCEIROS")).isNull(), etiqueta);
        QCOMPARE(!f.dbtModeloEtiqueta->text().isEmpty(), etiqueta);
        QCOMPARE(messageTexts(), QString());
    }

    // The model boxes' exits: a known model shows its name; an unknown, inactive
    // or non-reception one is refused and emptied.
    void modelExits_data()
    {
        // A row with an empty message expects the model to be accepted and its name shown; a row
        // with a message expects an empty name, which the test also takes as the sign that the box
        // was emptied.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        QTest::newRow("file model") << "ID_LAYOUT_ARQUIVO_EXP_REC=1" << QString() << "RECEPÇÃO XML DO FORNECEDOR";
        QTest::newRow("unknown file model")
            << "ID_LAYOUT_ARQUIVO_EXP_REC=99" << "O Modelo Arquivo escolhido não existe ou ainda não foi cadastrado!"
            << QString();
        QTest::newRow("inactive file model")
            << "ID_LAYOUT_ARQUIVO_EXP_REC=2"
            << "O Modelo Arquivo escolhido não está Ativo! Por favor, verifique o Cadastro de Layout Arquivo "
               "Expedição/Recepção!"
            << QString();
        QTest::newRow("shipping file model")
            << "ID_LAYOUT_ARQUIVO_EXP_REC=3"
            << "O Modelo Arquivo escolhido não é do Tipo \"Recepção\"! Por favor, verifique o Cadastro de Layout "
               "Arquivo Expedição/Recepção!"
            << QString();
        QTest::newRow("label model") << "ID_LAYOUT_ETIQUETA_TERCEIROS=1" << QString() << "ETIQUETA FORNECEDOR GS1-128";
        QTest::newRow("unknown label model")
            << "ID_LAYOUT_ETIQUETA_TERCEIROS=99"
            << "Modelo Etiqueta escolhido não existe ou ainda não foi cadastrado no Layout Etiqueta Terceiros!" << QString();
        QTest::newRow("inactive label model")
            << "ID_LAYOUT_ETIQUETA_TERCEIROS=2"
            << "Modelo Etiqueta escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Etiqueta Terceiros!"
            << QString();
    }
    void modelExits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, name);
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        give(f, typed);
        QCOMPARE(messageTexts(), message);
        // The label model's field also begins with ID_LAYOUT_, so the prefix has to reach as far
        // as ARQUIVO to tell the two boxes apart.
        const bool arquivo = typed.startsWith(QLatin1String("ID_LAYOUT_ARQUIVO"));
        ui::DBEdit *box = arquivo ? f.DBE_RecModeloArquivoFornecedor : f.DBE_RecModeloEtiquetaFornecedor;
        ui::DBText *label = arquivo ? f.dbtModeloArquivo : f.dbtModeloEtiqueta;
        QCOMPARE(label->text(), name);
        QCOMPARE(box->text().isEmpty(), name.isEmpty());
    }

    // The other look-ups' exits fill the names; the search button fills the box
    // with the row picked.
    void lookUpExits()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        // The supplier starts without a bank, so the agency box is closed; it opens as soon as the
        // bank is recognised, with no save needed.
        QVERIFY(!f.dbeAgencia->isEnabled());
        give(f, QStringLiteral("CODIGO_BANCO=237"));
        QCOMPARE(f.dbtBanco->text(), QStringLiteral("BANCO BRADESCO S.A."));
        QVERIFY(f.dbeAgencia->isEnabled());
        showTab(f, f.tsInformacoes);
        typeInto(f.dbeTipo, QStringLiteral("2"));
        QCOMPARE(f.dbtTipo->text(), QStringLiteral("PEÇAS E SERVIÇOS"));
        typeInto(f.dbeLayout, QStringLiteral("3"));
        QCOMPARE(f.dbtLayout->text(), QStringLiteral("COM CAMPO PARA ASSINATURAS"));
        showTab(f, f.tsContabilidade);
        typeInto(f.dbeHistorico, QStringLiteral("102"));
        QCOMPARE(f.dbtDescricaoHistorico->text(), QStringLiteral("VALOR REF. PRESTAÇÃO DE SERVIÇOS"));
        // Emptying the box must take the old description away, or the name would stay beside a
        // missing code.
        typeInto(f.dbeHistorico, QString());
        QCOMPARE(f.dbtDescricaoHistorico->text(), QString());
        typeInto(f.dbeContaContabil, QStringLiteral("2113"));
        // This account brings a warning, while a number that is not registered at all, such as
        // 987654 in validationRefuses_data(), is refused as an error.
        QCOMPARE(lastText(), QStringLiteral("Conta não parametrizada, ou não existe no Brevanto"));
        QCOMPARE(MessageService::last().kind, ui::MessageKind::Warning);

        // F3 in the bank box opens the pick list; the row picked fills the box.
        showTab(f, f.tsInformacoes);
        f.dbeCodigoBanco->setFocus();
        QString titulo;
        // Prepared before F3 is pressed, for the pick list is modal and runs inside that key
        // press.
        ui::ModalDriver driver([&](QWidget *modal) {
            auto *grid = modal->findChild<ui::DataGrid *>(QStringLiteral("DBGrid1"));
            QVERIFY(grid);
            QAbstractItemModel *m = grid->model();
            titulo = m->headerData(0, Qt::Horizontal).toString();
            // The row is found by its name and not by its position, so further banks or another
            // sort order in the list do not disturb the test.
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->index(r, 0).data().toString().startsWith(QLatin1String("BANCO COOPERATIVO")))
                    grid->setCurrentIndex(m->index(r, 0));
            QTest::keyClick(grid, Qt::Key_Return);
        });
        QTest::keyClick(f.dbeCodigoBanco, Qt::Key_F3);
        QVERIFY(driver.ran());
        QCOMPARE(titulo, QStringLiteral("Nome"));
        // The list shows names, but what reaches the record is the code of the picked row, 748;
        // the name beside the box follows from it.
        QCOMPARE(f.qryFornecedor->fieldByName(QStringLiteral("CODIGO_BANCO")).asInteger(), 748);
        QCOMPARE(f.dbtBanco->text(), QStringLiteral("BANCO COOPERATIVO SICREDI S.A."));
    }

    // An account number two companies share: the current company's account is the supplier's.
    void theAccountOfTheCurrentCompany_data()
    {
        // One account number, 2112, leads to two internal codes: 11 in company 1 and 26 in company
        // 2. The codes and descriptions differ so that taking the other company's account is
        // noticed.
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("company 1") << 1 << 11 << "FORNECEDORES DE INSUMOS";
        QTest::newRow("company 2") << 2 << 26 << "FORNECEDORES - SERVIÇOS";
    }
    void theAccountOfTheCurrentCompany()
    {
        QFETCH(int, empresa);
        QFETCH(int, codigo);
        QFETCH(QString, descricao);
        // The current company is a setting of the database session, made by a function called
        // through a select. It is set before the screen opens, so the opening and the account
        // look-up both run under it.
        db::TempQuery empresaAtual(QStringLiteral("select pkg_kavra.set_empresa(:e)"));
        empresaAtual.paramByName(QStringLiteral("e")).setAsInteger(empresa);
        empresaAtual.open();
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        give(f, QStringLiteral("CONTA=2112"));
        QCOMPARE(f.dbtDescricaoConta->text(), descricao);
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        QCOMPARE(messageTexts(), QString());
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("CODIGO_CONTA_CONTABIL")).toInt(), codigo);
    }

    // Blocking twice writes a block row and then an unblock row; the caption follows the newest row.
    void blockingTwice()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        // The first argument says that the input box is confirmed, the second is the reason typed
        // into it. It has to be queued before the click, which asks for the reason at once.
        MessageService::queueInput(true, QStringLiteral("atraso na entrega"));
        QTest::mouseClick(f.b_bloquear, Qt::LeftButton);
        QCOMPARE(MessageService::last().style, ui::ShownMessage::Style::Input);
        QCOMPARE(MessageService::last().caption, QStringLiteral("Motivo"));
        QCOMPARE(MessageService::last().text, QStringLiteral("Motivo: "));
        // The caption names the next action and not the present state: a blocked supplier offers
        // unblocking. The access key stays on the letter b in both captions.
        QCOMPARE(f.b_bloquear->text(), QStringLiteral("Des&bloquear Compra"));
        MessageService::queueInput(true, QStringLiteral("regularizado"));
        QTest::mouseClick(f.b_bloquear, Qt::LeftButton);
        QCOMPARE(f.b_bloquear->text(), QStringLiteral("&Bloquear Compra"));
        // A cancelled reason writes nothing.
        MessageService::queueInput(false);
        QTest::mouseClick(f.b_bloquear, Qt::LeftButton);

        // The third click was cancelled, so the count stays at the two rows of the confirmed ones.
        QCOMPARE(sessionCount(QStringLiteral("select count(*) from kavra_mat.historico_bloqueio_fornecedor"
                                             " where codigo_fornecedor = 1002")),
                 2);
        // Sorted by the sequence number, so the block comes first and the unblock second, in the
        // order they were written.
        db::TempQuery rows(QStringLiteral("select tipo, motivo from kavra_mat.historico_bloqueio_fornecedor"
                                          " where codigo_fornecedor = 1002 order by sequencial_historico_bloqueio"));
        rows.open();
        QCOMPARE(rows.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("B"));
        QCOMPARE(rows.fieldByName(QStringLiteral("MOTIVO")).asString(), QStringLiteral("atraso na entrega"));
        rows.next();
        QCOMPARE(rows.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("D"));
        showTab(f, f.tsBloqueio);
        QAbstractItemModel *grid = f.grdBloqueio->model();
        QCOMPARE(grid->rowCount(), 2);
        // The grid shows words for the stored B and D and lists the oldest row first. Column 1
        // holds the reason, column 2 the kind, column 3 the user.
        QCOMPARE(grid->index(0, 2).data().toString(), QStringLiteral("Bloqueado"));
        QCOMPARE(grid->index(1, 2).data().toString(), QStringLiteral("Desbloqueado"));
        QCOMPARE(grid->index(0, 1).data().toString(), QStringLiteral("atraso na entrega"));
        QCOMPARE(grid->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Usuário"));
    }

    // Blocking before the supplier exists saves the supplier first; the row hangs on it.
    void blockingBeforeTheSupplierExists()
    {
        // Nothing is typed before the button is pressed, so the supplier's row comes from the
        // blocking itself, with the entity's code 4004 as in a normal save.
        TF_Entidade2_Fornecedor &f = openSupplier(semFornecedor);
        MessageService::queueInput(true, QStringLiteral("cadastro incompleto"));
        QTest::mouseClick(f.b_bloquear, Qt::LeftButton);
        QCOMPARE(sessionValue(semFornecedor, QStringLiteral("CODIGO_FORNECEDOR")).toInt(), 4004);
        QCOMPARE(sessionCount(QStringLiteral("select count(*) from kavra_mat.historico_bloqueio_fornecedor"
                                             " where codigo_fornecedor = 4004 and tipo = 'B'")),
                 1);
        // A block row written before the supplier had its code would carry a null here and belong
        // to nobody.
        QCOMPARE(sessionCount(QStringLiteral("select count(*) from kavra_mat.historico_bloqueio_fornecedor"
                                             " where codigo_fornecedor is null")),
                 0);
        QCOMPARE(f.b_bloquear->text(), QStringLiteral("Des&bloquear Compra"));
        // The supplier is fully saved and not left half inserted, so the user can go on working in
        // the open screen.
        QCOMPARE(f.qryFornecedor->state(), db::DataSetState::Browse);
    }

    // Opened to look only (the approval screen's view): every control locked but
    // "&Sair", typing changes nothing, closing asks nothing and writes nothing.
    void openedToLookOnly()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo, true);
        // Joined into one text so that a failure prints the names of the controls still open.
        QCOMPARE(unlocked(&f).join(QLatin1Char(' ')), QStringLiteral("B_Sair"));
        // The keys go straight to the box even though it is locked; the dataset staying in Browse
        // shows that they started no edit.
        QTest::keyClicks(f.dbeNomeVendedor, QStringLiteral("xyz"));
        QTest::keyClick(f.dbeNomeVendedor, Qt::Key_Tab);
        QCOMPARE(f.qryFornecedor->state(), db::DataSetState::Browse);
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(messageTexts(), QString());
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("NOME_VENDEDOR")).toString(), QStringLiteral("JULIANA"));
    }

    // The approval screen's road: the supplier of an active entity opened
    // alone to look only, locked; nothing is left open in the session.
    void openedAloneToLookOnly()
    {
        QStringList aberto;
        QString vendedor;
        // No detail is opened in this test and m_form stays empty; the call below creates the
        // form, runs it modally and returns after it is closed. The findings are therefore
        // collected in the driver.
        ui::ModalDriver driver([&](QWidget *modal) {
            auto *f = qobject_cast<TF_Entidade2_Fornecedor *>(modal);
            QVERIFY(f);
            aberto = unlocked(f);
            vendedor = f->dbeNomeVendedor->text();
            QTest::mouseClick(f->B_Sair, Qt::LeftButton);
        });
        QVERIFY(registry::abrePapelSemDetalhe(nullptr, fornecedorAtivo, Papel::Fornecedor, true));
        QVERIFY(driver.ran());
        QCOMPARE(aberto.join(QLatin1Char(' ')), QStringLiteral("B_Sair"));
        QCOMPARE(vendedor, QStringLiteral("JULIANA"));
        // With no detail that could commit or roll back later, a transaction still open here would
        // have no owner to end it.
        QVERIFY(!dataBase().inTransaction());
        QCOMPARE(messageTexts(), QString());
    }

    // Another language shows other captions; the values stored stay the codes.
    void captionsFollowTheLanguage()
    {
        ui::LanguageDispatcher idioma;
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        // The language changes while the form is open, so the captions have to be replaced on a
        // living screen and not merely chosen when it is built.
        idioma.setActiveLanguage(ui::LanguageDispatcher::English);
        QCOMPARE(f.windowTitle(), QStringLiteral("Supplier"));
        QCOMPARE(f.PageControl1->tabText(0), QStringLiteral("Information"));
        QCOMPARE(f.rgFormaPagamento->button(0)->text(), QStringLiteral("Deposit"));
        QCOMPARE(f.cbFormaRecepcao->itemText(0), QStringLiteral("No Rule Defined"));
        QCOMPARE(f.b_bloquear->text(), QStringLiteral("&Block Purchases"));
        give(f, QStringLiteral("FORMA_LANCAMENTO=B"));
        give(f, QStringLiteral("FORMA_RECEPCAO_PROD_MAT=3"));
        QCOMPARE(f.cbFormaRecepcao->currentText(), QStringLiteral("Receive with Own Label manually"));
        // Switching after the choice shows that the chosen item is kept and only its text changes.
        // The record is then saved under Spanish, and the codes stored are still B and 3.
        idioma.setActiveLanguage(ui::LanguageDispatcher::Spanish);
        QCOMPARE(f.PageControl1->tabText(0), QStringLiteral("Informaciones"));
        QCOMPARE(f.cbFormaRecepcao->currentText(), QStringLiteral("Recibir con Etiqueta Propia manualmente"));
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        // Set back to Portuguese, the language in which the other tests expect their captions and
        // messages.
        idioma.setActiveLanguage(ui::LanguageDispatcher::Portuguese);
        QCOMPARE(messageTexts(), QString());
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("FORMA_LANCAMENTO")).toString(), QStringLiteral("B"));
        QCOMPARE(sessionValue(fornecedorAtivo, QStringLiteral("FORMA_RECEPCAO_PROD_MAT")).toString(), QStringLiteral("3"));
    }

    // An inactive entity's supplier is shown locked but "&Sair".
    void anInactiveEntityIsLocked()
    {
        // Opened without asking for read-only: the lock follows from the entity's state alone.
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorInativo);
        QCOMPARE(unlocked(&f).join(QLatin1Char(' ')), QStringLiteral("B_Sair"));
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(messageTexts(), QString());
    }

    // The "Armazém" tab only for a company of the "AGRI" branch.
    void warehousesOnlyForFarming()
    {
        {
            // The change covers all companies, so whichever is current has another branch; the
            // select below then makes company 1 the current one.
            database().execAdmin(QStringLiteral("update kavra_fis.empresa set ramo_atividade = 'COMERCIO'"));
            db::TempQuery empresa(QStringLiteral("select pkg_kavra.set_empresa(1)"));
            empresa.open();
            TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
            QVERIFY(!f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsArmazem)));
            // Form first, then detail, as in cleanup(). The second half needs a fresh opening,
            // because it expects the changed branch to be taken up by a new screen. The block also
            // ends the life of the reference f, which would otherwise point to a destroyed form.
            m_form.reset();
            m_detail.reset();
        }
        db::TempQuery empresa(QStringLiteral("select pkg_kavra.set_empresa(1)"));
        empresa.open();
        // Written in small letters, so the test also holds the comparison of the branch to
        // ignoring case. The update comes after the company is set and before the screen opens,
        // which means the branch must not be remembered from an earlier moment.
        database().execAdmin(QStringLiteral("update kavra_fis.empresa set ramo_atividade = 'agri' where codigo_empresa = 1"));
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        QVERIFY(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsArmazem)));
    }

    // The agency box is open only while the bank is known; the sanitary organ
    // and inspection code only for a raw-material supplier.
    void boxesFollowTheirRules()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(fornecedorAtivo);
        QVERIFY(!f.dbeAgencia->isEnabled());
        QVERIFY(!f.dbeSIF->isEnabled());
        QVERIFY(!f.cbOrgaoSanitario->isEnabled());
        // The two boxes open on the choice itself, before anything is saved, and close again when
        // the type goes back to M.
        give(f, QStringLiteral("TIPO_FORNECEDOR=P"));
        QVERIFY(f.dbeSIF->isEnabled());
        QVERIFY(f.cbOrgaoSanitario->isEnabled());
        give(f, QStringLiteral("TIPO_FORNECEDOR=M"));
        QVERIFY(!f.dbeSIF->isEnabled());
    }

    // Pictures of every tab of the record, written when KAVRA_SUPPLIER_PICTURES names a folder.
    void pictures()
    {
        // An unset variable and an empty one both skip the test, so a normal run writes no files.
        const QString folder = qEnvironmentVariable("KAVRA_SUPPLIER_PICTURES");
        if (folder.isEmpty())
            QSKIP("KAVRA_SUPPLIER_PICTURES is not set");
        // 1001 is paid by deposit, a raw-material supplier with an inspection
        // code, received by file, with a block history.
        TF_Entidade2_Fornecedor &f = openSupplier(1001);
        // Creates missing parent folders too and is content with a folder that already exists.
        QDir().mkpath(folder);
        for (int i = 0; i < f.PageControl1->count(); ++i) {
            // A hidden tab, such as the warehouse tab of a company outside farming, gets no
            // picture.
            if (!f.PageControl1->isTabVisible(i))
                continue;
            f.PageControl1->setCurrentIndex(i);
            // Gives the event loop time to lay out and paint the page just brought forward before
            // it is grabbed.
            QTest::qWait(20);
            // Each file is named after the page's object name, such as tsFiscal.png, so the names
            // do not depend on the language or on the order of the tabs.
            QVERIFY(f.grab().save(QDir(folder).filePath(f.PageControl1->widget(i)->objectName() + QStringLiteral(".png"))));
        }
    }
};

// A static object is constructed before main() starts, which is how the class becomes known to the
// test program without being named there.
static RegisterTest<SupplierTest> registerSupplier;

#include "tst_supplier.moc"
