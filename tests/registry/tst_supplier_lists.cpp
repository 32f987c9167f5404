// The supplier's occurrences, warehouses and bank accounts as a purchasing
// clerk keeps them: each row opened in its sub-form from the list's buttons,
// checked, and written for everybody to see as soon as it is saved. And the
// routine that opens a file stored with a record, against hostile names.
#include "EntityDetailTest.h"

#include "TestRegistry.h"
#include "common/Comum.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "lookups/cep/TF_CEP.h"
#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBNumericEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/GridStyles.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "registry/AbreAnexo.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"
#include "registry/supplier/TF_Entidade2_FornecedorArmazemDetalhe.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_ContasBancarias.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_Ocorrencia.h"
#include "tables/TF_Unidade_Medida.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPalette>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using registry::Papel;
using ui::MessageService;

namespace {

// 1001 has two occurrences (the first read), a warehouse and two bank
// accounts (the second inactive); 1002 is another active supplier; 1004 is
// an entity without a supplier record.
constexpr qlonglong boaSafra = 1001;
// This supplier starts without bank accounts: the counts on entity 1002 below expect 0 before a
// first save and 1 after it, so an account added to its fixture would break them.
constexpr qlonglong primavera = 1002;
// Entity number and supplier code differ here: once the supplier is saved, entity 1004 carries the
// supplier code 4004.
constexpr qlonglong semFornecedor = 1004;

using Ocorrencia = TF_Entidade2_Fornecedor_Ocorrencia;
using Armazem = TF_Entidade2_FornecedorArmazemDetalhe;
using Conta = TF_Entidade2_Fornecedor_ContasBancarias;

} // namespace

// Each test opens a supplier with openSupplier, picks a page with showTab, works in a sub-form
// through openWith, and then compares two views: the screen's own grids and queries (cell, field)
// and the stored rows read over the admin connection (committed, committedCount). A value that is
// right on screen but was never committed therefore fails the test. The base class holds m_detail,
// on which m_form is built, so m_form has to go first.
class SupplierListsTest : public EntityDetailTest {
    Q_OBJECT

    std::unique_ptr<TF_Entidade2_Fornecedor> m_form;

    // The reference returned points into m_form and ends with the next reset or the next call. A
    // test that opens the screen twice drops m_form and m_detail itself in between, as
    // warehouseTabOnlyForFarming does.
    TF_Entidade2_Fornecedor &openSupplier(qlonglong id)
    {
        openDetail(id);
        // The form receives a plain pointer to the detail screen and does not own it, so
        // openDetail must have filled m_detail before this and m_detail must stay alive as long as
        // m_form.
        m_form = std::make_unique<TF_Entidade2_Fornecedor>(m_detail.get());
        // The window has to be active for focus and typed keys to reach its editors. It is only a
        // warning because QVERIFY expands to a bare return, which does not compile in a function
        // that returns a value.
        if (!showActive(m_form.get()))
            qWarning("the supplier screen did not become active");
        return *m_form;
    }

    // Changes the page with a real click at the middle of its tab, so the screen's own reaction to
    // a page change runs. The comparison at the end returns from this helper only: a failure is
    // recorded, but the calling test goes on.
    static void showTab(TF_Entidade2_Fornecedor &f, QWidget *page)
    {
        QTabBar *bar = f.PageControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(f.PageControl1->indexOf(page)).center());
        QCOMPARE(f.PageControl1->currentWidget(), page);
    }

    // Opens the sub-form with the list's button and acts in it; a form the
    // action left open is closed without saving. False when none opened.
    template <class Form>
    static bool openWith(QAbstractButton *button, const std::function<void(Form *)> &action)
    {
        // The driver must exist before the click further down, because the sub-form opens and
        // closes inside that click. The action thus runs while mouseClick is still on the stack,
        // and everything it stored in captured variables is ready when openWith returns.
        ui::ModalDriver driver([&](QWidget *modal) {
            QApplication::setActiveWindow(modal);
            if (!QTest::qWaitForWindowActive(modal))
                qWarning("the sub-form did not become active");
            auto *form = qobject_cast<Form *>(modal);
            QVERIFY2(form, qPrintable(modal->objectName()));
            // A failed check inside the action returns from the action alone, so the closing steps
            // below still run and the modal window does not hold up the rest of the test.
            action(form);
            // After a successful save the form is already hidden and nothing is left to do. It is
            // still visible when the action only looked at it, when the save was refused or when a
            // check failed half way.
            if (modal->isVisible()) {
                db::Query *q = form ? form->MainTable.data() : nullptr;
                // The No is queued only when the row is being edited or inserted and holds
                // changes, which is when closing asks about saving. Queued without need, it would
                // stay behind and answer a later question, such as the one before a delete.
                if (q && q->state() != db::DataSetState::Browse && (RegistroAlterado(q) || q->updatesPending()))
                    MessageService::queueAnswer(ui::Answer::No);
                modal->close();
            }
        });
        // Returns only after the sub-form has closed, so ran() on the next line is final: true if
        // a window opened and was handled, false if the button opened none.
        QTest::mouseClick(button, Qt::LeftButton);
        return driver.ran();
    }

    // Saves with "&Grava"; true when the form closed.
    static bool save(framework::DetailGridForm *form)
    {
        // A refused save leaves the form open, so visibility is the result. The form is read again
        // after it closed, here and in openWith, and therefore must not be destroyed by its own
        // closing.
        QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        return !form->isVisible();
    }

    // Replaces the whole content and leaves the field with Tab, since the lookups under test
    // (postal code, unit, bank, favoured supplier) run when the field is left. With an empty text
    // the field is still cleared and left, which the "empty" postal code row relies on.
    static void typeText(QLineEdit *editor, const QString &text)
    {
        editor->setFocus();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Tab);
    }

    // Unlike typeText this sends no Tab, so the memo still has the focus when save clicks the
    // button. The tests thereby also cover text that was typed but not yet left.
    static void typeMemo(ui::DBMemo *memo, const QString &text)
    {
        memo->setFocus();
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClicks(memo, text);
    }

    // Gives the text as the user reads it, formatted by the grid: a capacity comes out as
    // "12.500,500", not as the stored number. Rows and columns count from 0 in the order shown.
    static QString cell(ui::DataGrid *grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }

    // Reads the current row of a query the screen uses, including values that are typed or filled
    // in but not saved yet. For what has reached the table use committed.
    static QString field(db::Query *q, const char *name) { return q->fieldByName(QLatin1String(name)).asString(); }

    // What another user sees: one row of values joined by "|", nulls as "-".
    QString committed(const QString &columns, const QString &from, const QVariantList &values = {})
    {
        // concat_ws leaves out a null argument together with its separator, so 'a', null, 'b'
        // would give "a|b". The "-" therefore comes from a coalesce the caller writes around each
        // column that may be null. Both arguments are pasted in as SQL, and only the values are
        // bound to the question marks.
        return adminValue(QStringLiteral("select concat_ws('|', %1) from %2").arg(columns, from), values).toString();
    }

    int committedCount(const QString &from, const QVariantList &values = {})
    {
        // The text after "from" may carry a where clause, with question marks filled from the
        // values in order.
        return adminValue(QStringLiteral("select count(*) from ") + from, values).toInt();
    }

    // The current company (1) is of the "AGRI" branch, so that the warehouses show.
    void farming()
    {
        // The branch has to be changed before set_empresa is called, and both before openSupplier:
        // a form opened earlier keeps the warehouse tab hidden.
        database().execAdmin(QStringLiteral("update kavra_fis.empresa set ramo_atividade = 'AGRI' where codigo_empresa = 1"));
        // The select is opened only for the function call it makes, and its result is not read.
        db::TempQuery empresa(QStringLiteral("select pkg_kavra.set_empresa(1)"));
        empresa.open();
    }

    // A bank account typed into the sub-form: bank, agency and account.
    static void typeAccount(Conta *c, const QString &banco, const QString &agencia, const QString &conta)
    {
        // The order matters to the checks that follow: leaving the bank field already loads the
        // bank's name, and leaving the last field puts all three values into the row.
        typeText(c->DBEdit1, banco);
        typeText(c->dbeAgencia, agencia);
        typeText(c->dbeConta, conta);
    }

private slots:
    // QTest runs this before every test function and every data row. It hides the base class's
    // slot of the same name, so the base version has to be called by hand. The supplier form is
    // then registered for its role.
    void init()
    {
        EntityDetailTest::init();
        registry::setRoleForm(Papel::Fornecedor, registry::fornecedorRoleForm());
    }
    void cleanup()
    {
        // The form was built on the detail screen held by the base class, so it is destroyed
        // before the base cleanup takes that fixture down.
        m_form.reset();
        EntityDetailTest::cleanup();
    }

    // "Adiciona": a new occurrence takes its number, the user and today's
    // date; the text typed is written at once, newest first in the list.
    void occurrenceAdded()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        showTab(f, f.tsOcorrencia);
        QCOMPARE(f.grdOcorrencia->model()->rowCount(), 2);
        QCOMPARE(f.grdOcorrencia->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Baixado"));
        // Number 2 in the first row shows the order of the list: the newer of the two occurrences
        // comes before number 1.
        QCOMPARE(cell(f.grdOcorrencia, 0, 0), QStringLiteral("2"));
        QString numero;
        QVERIFY(openWith<Ocorrencia>(f.btnAdicionaOcorrencia, [&](Ocorrencia *o) {
            QCOMPARE(o->windowTitle(), QStringLiteral("Fornecedor Ocorrência"));
            QVERIFY(o->DBMemo1->isEnabled());
            QCOMPARE(o->focusWidget(), o->DBMemo1);
            // The number is assigned when the row is created, not when it is saved, so it can be
            // read now and used to find the row after the form has closed.
            numero = o->dbeNumero->text();
            QCOMPARE(o->dbeUsuario->text(), QStringLiteral("CADASTRO"));
            QCOMPARE(o->dbeDataCriacao->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            QVERIFY(o->dbeUsuarioLeitura->text().isEmpty());
            typeMemo(o->DBMemo1, QStringLiteral("Entrega parcial do pedido."));
            QVERIFY(save(o));
        }));
        // Rules out the fixture's numbers 1 and 2, and also an empty field, which toLongLong turns
        // into 0.
        QVERIFY(numero.toLongLong() >= 1000);
        // The date is compared by the database with its own current date, so a time of day stored
        // with it does not matter. The cast to text makes the result read "true"; concat_ws alone
        // would print a boolean as "t".
        QCOMPARE(committed(QStringLiteral("codigo_fornecedor, usuario, (data_criacao::date = current_date)::text, historico"),
                           QStringLiteral("kavra_mat.ocorrencia_fornecedor where id_ocorrencia_fornecedor = ?"),
                           {numero.toLongLong()}),
                 QStringLiteral("1001|CADASTRO|true|Entrega parcial do pedido."));
        QCOMPARE(f.grdOcorrencia->model()->rowCount(), 3);
        QVERIFY(f.Q_Ocorrencia->locate(QStringLiteral("ID_OCORRENCIA_FORNECEDOR"), numero.toLongLong()));
        // An empty text means that no message appeared during the whole run, neither a warning nor
        // a question.
        QCOMPARE(messageTexts(), QString());
    }

    // An occurrence somebody marked as read cannot be changed; an unread one
    // can, and saving it never undoes a reading recorded meanwhile.
    void aReadOccurrenceLocksItsMemo()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        showTab(f, f.tsOcorrencia);
        // The Modifica button opens the row on which the list's query stands, so locate chooses
        // the record that the click will edit.
        QVERIFY(f.Q_Ocorrencia->locate(QStringLiteral("ID_OCORRENCIA_FORNECEDOR"), 1));
        QVERIFY(openWith<Ocorrencia>(f.btnModificaOcorrencia, [&](Ocorrencia *o) {
            QCOMPARE(o->dbeUsuarioLeitura->text(), QStringLiteral("ADMIN"));
            QVERIFY(!o->DBMemo1->isEnabled());
        }));
        QVERIFY(f.Q_Ocorrencia->locate(QStringLiteral("ID_OCORRENCIA_FORNECEDOR"), 2));
        QVERIFY(openWith<Ocorrencia>(f.btnModificaOcorrencia, [&](Ocorrencia *o) {
            QVERIFY(o->DBMemo1->isEnabled());
            typeMemo(o->DBMemo1, QStringLiteral("CFOP corrigido."));
            // Somebody else records the reading between the opening of the form and its saving.
            // The form's copy of the row still has no reader, so a save that wrote back every
            // column would empty both reading fields again.
            database().execAdmin(QStringLiteral("update kavra_mat.ocorrencia_fornecedor set usuario_leitura = 'ADMIN',"
                                                " data_leitura = timestamp '2025-06-03 09:00:00'"
                                                " where id_ocorrencia_fornecedor = 2"));
            QVERIFY(save(o));
        }));
        // There is no coalesce here on purpose of the check: a lost reading would be null,
        // concat_ws would skip it, and the result would shrink to "CFOP corrigido." and fail.
        QCOMPARE(committed(QStringLiteral("historico, usuario_leitura, data_leitura"),
                           QStringLiteral("kavra_mat.ocorrencia_fornecedor where id_ocorrencia_fornecedor = 2")),
                 QStringLiteral("CFOP corrigido.|ADMIN|2025-06-03 09:00:00"));
    }

    // "Exclui" asks first; Yes removes the row for everybody.
    void occurrenceDeleted()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        showTab(f, f.tsOcorrencia);
        QVERIFY(f.Q_Ocorrencia->locate(QStringLiteral("ID_OCORRENCIA_FORNECEDOR"), 2));
        // The answer is queued before the click because the question is asked and answered inside
        // it. After No both fixture rows must still be there.
        MessageService::queueAnswer(ui::Answer::No);
        QTest::mouseClick(f.btnExcluiOcorrencia, Qt::LeftButton);
        QCOMPARE(committedCount(QStringLiteral("kavra_mat.ocorrencia_fornecedor where codigo_fornecedor = 1001")), 2);
        MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.btnExcluiOcorrencia, Qt::LeftButton);
        QCOMPARE(MessageService::last().text, QStringLiteral("Deseja excluir registro?"));
        // The condition names only the supplier, not the occurrence, and committed returns a
        // single value. The count of one grid row below completes the proof that just number 1 is
        // left.
        QCOMPARE(committed(QStringLiteral("id_ocorrencia_fornecedor"),
                           QStringLiteral("kavra_mat.ocorrencia_fornecedor where codigo_fornecedor = 1001")),
                 QStringLiteral("1"));
        QCOMPARE(f.grdOcorrencia->model()->rowCount(), 1);
    }

    // A list button on an entity that is no supplier yet saves the supplier
    // first; the row and the supplier are then committed together.
    void aListButtonSavesTheSupplierFirst()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(semFornecedor);
        // Guards the premise of the test: if the fixture gave entity 1004 a supplier record, the
        // click below would have nothing to save first.
        QVERIFY(f.qryFornecedor->isEmpty());
        showTab(f, f.tsOcorrencia);
        QVERIFY(openWith<Ocorrencia>(f.btnAdicionaOcorrencia, [&](Ocorrencia *o) {
            // The new occurrence already carries the supplier's code while the sub-form is open,
            // so the supplier row was prepared before the form appeared. The occurrence needs this
            // code to refer to its supplier.
            QCOMPARE(field(f.Q_Ocorrencia, "CODIGO_FORNECEDOR"), QStringLiteral("4004"));
            typeMemo(o->DBMemo1, QStringLiteral("Primeiro contato."));
            QVERIFY(save(o));
        }));
        // The join returns a row only when both records are visible to the other connection, so it
        // fails if either of the two was left uncommitted.
        QCOMPARE(committed(QStringLiteral("f.id_entidade, o.historico"),
                           QStringLiteral("kavra_mat.fornecedor f join kavra_mat.ocorrencia_fornecedor o"
                                          " on o.codigo_fornecedor = f.codigo_fornecedor where f.codigo_fornecedor = 4004")),
                 QStringLiteral("1004|Primeiro contato."));
        QVERIFY(!dataBase().inTransaction());
    }

    // The "Armazém" tab only for a company of the "AGRI" branch.
    void warehouseTabOnlyForFarming()
    {
        {
            TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
            QVERIFY(!f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsArmazem)));
            // The order is needed: the form points to the detail screen. From here on the
            // reference f is no longer valid, which is why the inner block ends right after and a
            // new f is declared below.
            m_form.reset();
            m_detail.reset();
        }
        farming();
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        QVERIFY(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsArmazem)));
        showTab(f, f.tsArmazem);
        QCOMPARE(f.grdArmazem->model()->rowCount(), 1);
        QCOMPARE(cell(f.grdArmazem, 0, 0), QStringLiteral("ARMAZÉM BOA SAFRA MARINGÁ"));
        // Thousands point, decimal comma and three decimals, so a stored 12500.5 reads as
        // "12.500,500".
        QCOMPARE(cell(f.grdArmazem, 0, 7), QStringLiteral("12.500,500"));
    }

    // Leaving the postal code fills city, address and state from it, or
    // empties them when the code is unknown or empty.
    void warehousePostalCodeExit_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("shown"); // city|address|state
        QTest::newRow("known") << "85801-000" << "CASCAVEL|RUA SETE DE SETEMBRO|PR";
        // Three empty values joined by two bars give "||". The fixture warehouse starts with an
        // address, so this row shows that old values are cleared and not merely left alone.
        QTest::newRow("unknown") << "99999-999" << "||";
        QTest::newRow("empty") << "" << "||";
    }
    void warehousePostalCodeExit()
    {
        QFETCH(QString, cep);
        QFETCH(QString, shown);
        farming();
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        showTab(f, f.tsArmazem);
        QVERIFY(openWith<Armazem>(f.btnModificaArmazem, [&](Armazem *a) {
            QCOMPARE(a->dbtRazaoSocial->text(), QStringLiteral("AGROPECUARIA BOA SAFRA LTDA"));
            // Opened from a supplier's own list, the warehouse belongs to that supplier, so
            // neither the code nor the search button beside it may be used to move it to another.
            QVERIFY(!a->dbeCodigoFornecedor->isEnabled());
            QVERIFY(!a->bFornecedor->isEnabled());
            // The Tab at the end of typeText leaves the field and starts the lookup, so the three
            // address fields can be compared right away, before anything is saved.
            typeText(a->dbdtCEP, cep);
            QCOMPARE(QStringList({a->dbeCidade->text(), a->dbeEndereco->text(), a->dbeEstado->text()})
                         .join(QLatin1Char('|')),
                     shown);
            QVERIFY(save(a));
        }));
        // Null and empty text count as the same here: coalesce turns a null into '', which
        // concat_ws keeps with its separator, so a cleared address gives "||" just as it does on
        // screen.
        QCOMPARE(committed(QStringLiteral("coalesce(cidade, ''), coalesce(endereco, ''), coalesce(estado, '')"),
                           QStringLiteral("kavra_mat.armazem where id_armazem = 1")),
                 shown);
    }

    // A new warehouse: the name in capitals, the unit kept only when registered.
    void warehouseUnitExit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("registered") << "sc" << "SC";
        QTest::newRow("unknown") << "xyz" << "";
    }
    void warehouseUnitExit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        farming();
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        showTab(f, f.tsArmazem);
        QString id;
        QVERIFY(openWith<Armazem>(f.btnAdicionaArmazem, [&](Armazem *a) {
            QCOMPARE(a->focusWidget(), a->dbeNome);
            QCOMPARE(a->dbeCodigoFornecedor->text(), QStringLiteral("1001"));
            // The name field is empty and has the focus already, so the keys go straight in. It is
            // left when typeText moves to the unit, and the lower-case input ends up stored as
            // "SILO NORTE".
            QTest::keyClicks(a->dbeNome, QStringLiteral("silo norte"));
            typeText(a->dbdtUnidade, typed);
            QCOMPARE(a->dbdtUnidade->text(), kept);
            typeText(a->dbeCapacidade, QStringLiteral("800,25"));
            // The key is not shown in the sub-form, so it is read from the query. It must be taken
            // before the form closes, while the query is certain to stand on the new row.
            id = field(f.qryArmazem, "ID_ARMAZEM");
            QVERIFY(save(a));
        }));
        // An unknown unit has to be stored as null: "xyz" is emptied on leaving, coalesce gives
        // "-" and the row reads "1001|SILO NORTE|-|800.250". An empty string would leave nothing
        // between the bars and fail. The typed "800,25" comes back with a decimal point and three
        // decimals.
        QCOMPARE(committed(QStringLiteral("codigo_fornecedor, nome, coalesce(unidade_medida, '-'), capacidade_armazenamento"),
                           QStringLiteral("kavra_mat.armazem where id_armazem = ?"), {id.toLongLong()}),
                 QStringLiteral("1001|SILO NORTE|%1|800.250").arg(kept.isEmpty() ? QStringLiteral("-") : kept));
        QCOMPARE(f.grdArmazem->model()->rowCount(), 2);
    }

    // "Cadastrar Cep" shows the postal-code search window and the unit
    // button the units' registry; both only for looking up.
    void warehouseRegistriesOpen()
    {
        farming();
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        showTab(f, f.tsArmazem);
        QStringList opened;
        QVERIFY(openWith<Armazem>(f.btnModificaArmazem, [&](Armazem *a) {
            QCOMPARE(a->bCadRegiao->toolTip(), QStringLiteral("Cadastrar Cep"));
            for (QToolButton *b : {a->bCadRegiao, a->bCadUnidade}) {
                // A second driver inside the action of the first: the warehouse form is itself
                // modal and stays open while each registry opens on top of it and is closed again.
                ui::ModalDriver driver([&](QWidget *modal) {
                    // The window is recognised by its class. One of another kind adds nothing to
                    // the list, so the comparison after the form has closed fails, even though
                    // ran() is true.
                    if (qobject_cast<TF_CEP *>(modal))
                        opened << QStringLiteral("TF_CEP");
                    else if (qobject_cast<TF_Unidade_Medida *>(modal))
                        opened << QStringLiteral("TF_Unidade_Medida");
                    modal->close();
                });
                QTest::mouseClick(b, Qt::LeftButton);
                QVERIFY(driver.ran());
            }
            QCOMPARE(a->focusWidget(), a->dbdtUnidade);
        }));
        // The inner parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the comma inside the braces.
        QCOMPARE(opened, (QStringList{"TF_CEP", "TF_Unidade_Medida"}));
        QCOMPARE(messageTexts(), QString());
    }

    // A new account: the supplier's holder and document, active current
    // account, no third party; written at once with the descriptions shown.
    void bankAccountDefaults()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        showTab(f, f.tsContasBancarias);
        QCOMPARE(f.grdContaCorrente->model()->rowCount(), 2);
        QString id;
        QVERIFY(openWith<Conta>(f.btnAdicionaConta, [&](Conta *c) {
            QCOMPARE(c->windowTitle(), QStringLiteral("Contas Bancárias"));
            QVERIFY(!c->chkTerceiro->isChecked());
            QVERIFY(!c->edtFavorecido->isEnabled());
            QVERIFY(!c->btnFavorecido->isEnabled());
            QCOMPARE(c->DBEdit6->text(), QStringLiteral("AGROPECUARIA BOA SAFRA LTDA"));
            // Taken from the field and not from the editor, which shows the document with the
            // punctuation of its mask. The row holds the digits only.
            QCOMPARE(field(f.Q_ContaCorrenteEntidade, "CNPJ_CPF_FAVORECIDO"), QStringLiteral("31058247000192"));
            QCOMPARE(c->rdgTipo->itemIndex(), 0);
            QCOMPARE(c->Label9->text(), QStringLiteral("CNPJ"));
            QCOMPARE(c->rdgTipoFavorecido->itemIndex(), 0);
            QCOMPARE(c->rdgAtiva->itemIndex(), 0);
            typeAccount(c, QStringLiteral("341"), QStringLiteral("0101"), QStringLiteral("99887"));
            // The name is filled in by leaving the bank field inside typeAccount, before the
            // account is saved.
            QCOMPARE(c->dbtNomeBanco->text(), QStringLiteral("ITAÚ UNIBANCO S.A."));
            id = field(f.Q_ContaCorrenteEntidade, "ID_CONTA_CORRENTE_ENTIDADE");
            QVERIFY(save(c));
        }));
        // The agency "0101" keeps its leading zero, so it is stored as text. The favoured entity
        // is cast to text because coalesce needs one type for both of its arguments.
        QCOMPARE(committed(QStringLiteral("id_entidade, codigo_banco, agencia, conta, nome, ativa, tipo_conta,"
                                          " cnpj_cpf_favorecido, tipo_pessoa_favorecido, beneficiario_terceiro,"
                                          " coalesce(id_entidade_favorecido::text, '-')"),
                           QStringLiteral("kavra_fin.conta_corrente_entidade where id_conta_corrente_entidade = ?"),
                           {id.toLongLong()}),
                 QStringLiteral("1001|341|0101|99887|AGROPECUARIA BOA SAFRA LTDA|1|1|31058247000192|J|0|-"));
        QVERIFY(!dataBase().inTransaction());
        // Active accounts first, the newest first among them.
        QCOMPARE(f.grdContaCorrente->model()->rowCount(), 3);
        // Of the three rows the new account leads, the fixture's active one follows and the
        // inactive one is last, although it is older than the new one: being active counts before
        // age.
        QCOMPARE(cell(f.grdContaCorrente, 0, 0), QStringLiteral("341"));
        QCOMPARE(cell(f.grdContaCorrente, 0, 6), QStringLiteral("Corrente"));
        QCOMPARE(cell(f.grdContaCorrente, 0, 7), QStringLiteral("Sim"));
        QCOMPARE(cell(f.grdContaCorrente, 2, 7), QStringLiteral("Não"));
        QCOMPARE(messageTexts(), QString());
    }

    // Active accounts black on white; inactive ones in italics on dark grey,
    // "Ativa" in red and the other cells in the menu bar's colour.
    void bankAccountColours()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        showTab(f, f.tsContasBancarias);
        QAbstractItemModel *m = f.grdContaCorrente->model();
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("56789"));
        QCOMPARE(m->index(1, 4).data().toString(), QStringLiteral("11223"));
        // Column 7 is "Ativa", which has a text colour of its own on inactive rows, and column 0
        // stands for the other cells. For the active row the model must give no value at all, so
        // that the grid falls back to its style sheet, whose colours are checked at the end.
        for (int column : {0, 7}) {
            QVERIFY(!m->index(0, column).data(Qt::BackgroundRole).isValid());
            QVERIFY(!m->index(0, column).data(Qt::ForegroundRole).isValid());
            QVERIFY(!m->index(0, column).data(Qt::FontRole).isValid());
            QCOMPARE(m->index(1, column).data(Qt::BackgroundRole).value<QColor>(), ui::color::gray());
            QVERIFY(m->index(1, column).data(Qt::FontRole).value<QFont>().italic());
        }
        QCOMPARE(m->index(1, 7).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        // The expected text colour is taken from the application's palette at run time, so the
        // check follows the theme in use instead of a fixed value.
        QCOMPARE(m->index(1, 0).data(Qt::ForegroundRole).value<QColor>(),
                 QApplication::palette().color(QPalette::Window));
        // The grid shows the active account as the style sheet's plain content.
        const ui::GridStyleSheet &sheet = ui::defaultStyleSheet();
        QCOMPARE(sheet.content.color, ui::color::white());
        QCOMPARE(sheet.content.textColor, ui::color::black());
    }

    // With "Terceiro(Favorecido)" ticked an active supplier fills holder,
    // document, person type and bank data; an inactive or unknown one is
    // refused and empties the favoured and bank fields.
    void favouredSupplier_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row"); // CODIGO_FORNECEDOR|ID_ENTIDADE_FAVORECIDO|NOME|CNPJ|TIPO|BANCO|AGENCIA|CONTA|NOME_BANCO
        // Nine values in the order of the column's comment. The favoured supplier's bank data
        // replace what the test typed before: 104, 77 and 1200 become 1, 1234 and 56789.
        QTest::newRow("active") << "1001" << ""
                                << "1001|1001|AGROPECUARIA BOA SAFRA LTDA|31058247000192|J|1|1234|56789|BANCO DO BRASIL S.A.";
        // After a refusal the name and document are those of supplier 1002, the account's own
        // entity, while the references, the person type and the bank data are empty: two values
        // kept among nine, hence the run of bars.
        QTest::newRow("inactive") << "1003" << "Favorecido inválido, ou não ativo no Sistema!"
                                  << "||SEMENTES PRIMAVERA S.A.|28461937000183|||||";
        QTest::newRow("unknown") << "9999" << "Favorecido inválido, ou não ativo no Sistema!"
                                 << "||SEMENTES PRIMAVERA S.A.|28461937000183|||||";
    }
    void favouredSupplier()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, message);
        QFETCH(QString, row);
        // Makes the "inactive" row true. It has to happen before the code is typed, since the
        // supplier's state is checked when the field is left.
        database().execAdmin(QStringLiteral("update kavra_mat.fornecedor set situacao = 'I' where codigo_fornecedor = 1003"));
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        showTab(f, f.tsContasBancarias);
        QVERIFY(openWith<Conta>(f.btnAdicionaConta, [&](Conta *c) {
            // Bank data are typed first so that the test can tell an overwritten or emptied field
            // from one that was never filled.
            typeAccount(c, QStringLiteral("104"), QStringLiteral("77"), QStringLiteral("1200"));
            // Ticking swaps what may be edited: the favoured supplier's code and search open up,
            // while holder, document and person type are locked, as they now come from the
            // supplier chosen.
            click(c->chkTerceiro);
            QVERIFY(c->edtFavorecido->isEnabled());
            QVERIFY(c->btnFavorecido->isEnabled());
            QVERIFY(c->DBEdit6->isReadOnly());
            QVERIFY(c->edtCnpjCpf->isReadOnly());
            QVERIFY(!c->rdgTipo->isEnabled());
            typeText(c->edtFavorecido, codigo);
            // For the active supplier the expected message is empty, so the same comparison also
            // proves that nothing was reported.
            QCOMPARE(MessageService::last().text, message);
            QStringList shown;
            for (const char *name : {"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "NOME", "CNPJ_CPF_FAVORECIDO",
                                     "TIPO_PESSOA_FAVORECIDO", "CODIGO_BANCO", "AGENCIA", "CONTA", "NOME_BANCO"})
                shown << field(f.Q_ContaCorrenteEntidade, name);
            QCOMPARE(shown.join(QLatin1Char('|')), row);
        }));
    }

    // F3 in "Favorecido" lists the active suppliers, searched by the start of
    // the name; the one found fills the account as if typed.
    void favouredPickedFromTheList()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        showTab(f, f.tsContasBancarias);
        QStringList offered;
        QVERIFY(openWith<Conta>(f.btnAdicionaConta, [&](Conta *c) {
            click(c->chkTerceiro);
            // Set up before F3 is pressed, because the search window opens and closes within that
            // key press.
            ui::ModalDriver driver([&](QWidget *modal) {
                auto *search = qobject_cast<TF_PesquisaGlobal5 *>(modal);
                QVERIFY(search);
                // The two boxes are read before anything is typed, so they show the defaults:
                // search by "Razão Social", matching from the start of the name.
                offered << search->ComboBox1->currentText() << search->ComboBox2->currentText();
                search->Word_Search->setFocus();
                QTest::keyClicks(search->Word_Search, QStringLiteral("agropecuaria"));
                // Return runs the search and takes the supplier found, after which the window
                // closes without a further step. The fields checked below are then filled as if
                // code 1001 had been typed.
                QTest::keyClick(search->Word_Search, Qt::Key_Return);
            });
            c->edtFavorecido->setFocus();
            QTest::keyClick(c->edtFavorecido, Qt::Key_F3);
            QVERIFY(driver.ran());
            QCOMPARE(field(f.Q_ContaCorrenteEntidade, "CODIGO_FORNECEDOR"), QStringLiteral("1001"));
            QCOMPARE(c->dbtNomeBanco->text(), QStringLiteral("BANCO DO BRASIL S.A."));
        }));
        QCOMPARE(offered, (QStringList{"Razão Social", "Iniciado"}));
    }

    // Unticking "Terceiro(Favorecido)" while editing clears the favoured
    // supplier and its references but keeps the holder's name and document,
    // which can be typed again.
    void untickingClearsTheReferences()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        showTab(f, f.tsContasBancarias);
        QString id;
        QVERIFY(openWith<Conta>(f.btnAdicionaConta, [&](Conta *c) {
            click(c->chkTerceiro);
            typeText(c->edtFavorecido, QStringLiteral("1001"));
            // The second click takes the tick away. The first one and the code typed after it are
            // needed so that there are references to clear.
            click(c->chkTerceiro);
            QVERIFY(!c->chkTerceiro->isChecked());
            for (const char *name : {"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO"})
                QVERIFY2(f.Q_ContaCorrenteEntidade->fieldByName(QLatin1String(name)).isNull(), name);
            // The name still belongs to supplier 1001 although the account is one of 1002:
            // unticking removes the link to the favoured supplier, not the text that came with it.
            QCOMPARE(c->DBEdit6->text(), QStringLiteral("AGROPECUARIA BOA SAFRA LTDA"));
            QCOMPARE(field(f.Q_ContaCorrenteEntidade, "CNPJ_CPF_FAVORECIDO"), QStringLiteral("31058247000192"));
            QVERIFY(!c->DBEdit6->isReadOnly());
            QVERIFY(!c->edtCnpjCpf->isReadOnly());
            QVERIFY(c->rdgTipo->isEnabled());
            QVERIFY(!c->edtFavorecido->isEnabled());
            typeText(c->DBEdit6, QStringLiteral("boa safra filial"));
            id = field(f.Q_ContaCorrenteEntidade, "ID_CONTA_CORRENTE_ENTIDADE");
            QVERIFY(save(c));
        }));
        // The retyped name is stored in capitals, and the account counts as one without a third
        // party: flag 0 and no favoured entity.
        QCOMPARE(committed(QStringLiteral("nome, beneficiario_terceiro, coalesce(id_entidade_favorecido::text, '-')"),
                           QStringLiteral("kavra_fin.conta_corrente_entidade where id_conta_corrente_entidade = ?"),
                           {id.toLongLong()}),
                 QStringLiteral("BOA SAFRA FILIAL|0|-"));
    }

    // The person type names the document and gives it the installation's mask.
    void maskByPersonType()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        showTab(f, f.tsContasBancarias);
        QVERIFY(openWith<Conta>(f.btnAdicionaConta, [&](Conta *c) {
            // The mask is checked on the field as well as on the editor, because the editor shows
            // the document through the field it is bound to and both have to change with the
            // person type.
            db::Field &documento = f.Q_ContaCorrenteEntidade->fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO"));
            QCOMPARE(documento.editMask(), QStringLiteral("00.000.000/0000-00;0;_"));
            click(c->rdgTipo->button(1));
            QCOMPARE(c->Label9->text(), QStringLiteral("CPF"));
            QCOMPARE(documento.editMask(), QStringLiteral("000.000.000-00;0;_"));
            QCOMPARE(c->edtCnpjCpf->editMask(), QStringLiteral("000.000.000-00;0;_"));
            // Eleven digits typed without punctuation appear as "123.456.789-09", which shows that
            // the new mask is in force while typing and not only set as a property.
            typeText(c->edtCnpjCpf, QStringLiteral("12345678909"));
            QCOMPARE(c->edtCnpjCpf->text(), QStringLiteral("123.456.789-09"));
            click(c->rdgTipo->button(0));
            QCOMPARE(c->Label9->text(), QStringLiteral("CNPJ"));
            QCOMPARE(c->edtCnpjCpf->editMask(), QStringLiteral("00.000.000/0000-00;0;_"));
        }));
    }

    // A favoured entity another account of the entity already pays is
    // refused; the form stays open and the account is not written.
    void duplicateFavouredRefused()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        showTab(f, f.tsContasBancarias);
        // The same steps run twice. The first pass saves the account and closes the form; the
        // second meets the account just written and must be refused.
        for (int i = 0; i < 2; ++i) {
            bool closed = false;
            QVERIFY(openWith<Conta>(f.btnAdicionaConta, [&](Conta *c) {
                click(c->chkTerceiro);
                typeText(c->edtFavorecido, QStringLiteral("1001"));
                // The result is kept in a variable outside the action, as openWith closes a
                // refused form afterwards and its own return value only tells that a form had
                // opened.
                closed = save(c);
                if (!closed)
                    QVERIFY(c->chkTerceiro->isChecked());
            }));
            QCOMPARE(closed, i == 0);
        }
        // The refusal is looked for among the messages shown and not as the last one, because
        // closing the refused form may ask about the unsaved changes after it.
        QVERIFY(shown(QStringLiteral("Atenção! Favorecido já cadastrado para essa Entidade.")));
        QCOMPARE(committedCount(QStringLiteral("kavra_fin.conta_corrente_entidade where id_entidade = 1002")), 1);
    }

    // Ticked without a favoured supplier: refused, the form stays open, and
    // saving after picking one writes the account.
    void tickedWithoutFavouredRefused()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        showTab(f, f.tsContasBancarias);
        QVERIFY(openWith<Conta>(f.btnAdicionaConta, [&](Conta *c) {
            click(c->chkTerceiro);
            QVERIFY(!save(c));
            QCOMPARE(MessageService::last().text, QStringLiteral("Atenção! É Necessário informar o Favorecido!"));
            // Counted while the form is still open, so the refused attempt must not have left a
            // row behind even for a moment.
            QCOMPARE(committedCount(QStringLiteral("kavra_fin.conta_corrente_entidade where id_entidade = 1002")), 0);
            typeText(c->edtFavorecido, QStringLiteral("1001"));
            QVERIFY(save(c));
        }));
        QCOMPARE(committed(QStringLiteral("beneficiario_terceiro, id_entidade_favorecido, nome"),
                           QStringLiteral("kavra_fin.conta_corrente_entidade where id_entidade = 1002")),
                 QStringLiteral("1|1001|AGROPECUARIA BOA SAFRA LTDA"));
        // The last comparison is on the list: column 8 shows the name of the favoured supplier,
        // read again after the save.
        QCOMPARE(cell(f.grdContaCorrente, 0, 8), QStringLiteral("AGROPECUARIA BOA SAFRA LTDA"));
    }

    // A change and a delete are each committed at once: another session sees them.
    void eachRowCommittedAtOnce()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        showTab(f, f.tsContasBancarias);
        QVERIFY(f.Q_ContaCorrenteEntidade->locate(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), 2));
        QVERIFY(openWith<Conta>(f.btnModificaConta, [&](Conta *c) {
            // The second option means inactive and the first active, which the table stores as 1.
            // Account 2 is the fixture's inactive one, so the click below really changes it.
            QCOMPARE(c->rdgAtiva->itemIndex(), 1);
            click(c->rdgAtiva->button(0));
            QVERIFY(save(c));
        }));
        QCOMPARE(committed(QStringLiteral("ativa"),
                           QStringLiteral("kavra_fin.conta_corrente_entidade where id_conta_corrente_entidade = 2")),
                 QStringLiteral("1"));
        // The delete button acts on the current row of the list, and the save before may have
        // moved it, so the row is located again before the answer is queued.
        QVERIFY(f.Q_ContaCorrenteEntidade->locate(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), 1));
        MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.btnExcluiConta, Qt::LeftButton);
        QCOMPARE(committedCount(QStringLiteral("kavra_fin.conta_corrente_entidade where id_entidade = 1001")), 1);
        QVERIFY(!dataBase().inTransaction());
        // Shown again, the tab reads the list again.
        database().execAdmin(QStringLiteral("update kavra_fin.conta_corrente_entidade set conta = '55555'"
                                            " where id_conta_corrente_entidade = 2"));
        // A click on the tab already shown would not change the page, so the test goes to another
        // tab and back to make the list read again.
        showTab(f, f.tsOcorrencia);
        showTab(f, f.tsContasBancarias);
        QCOMPARE(cell(f.grdContaCorrente, 0, 4), QStringLiteral("55555"));
    }

    // Pictures of the three tabs and their sub-forms, written when
    // KAVRA_SUPPLIER_PICTURES names a folder.
    void pictures()
    {
        // Without the variable the function is skipped, not failed, so ordinary runs write no
        // files.
        const QString folder = qEnvironmentVariable("KAVRA_SUPPLIER_PICTURES");
        if (folder.isEmpty())
            QSKIP("KAVRA_SUPPLIER_PICTURES is not set");
        QDir().mkpath(folder);
        const auto picture = [&folder](QWidget *w, const QString &name) {
            // Gives the window a moment to process pending events and paint itself, so the picture
            // does not show a half-drawn form.
            QTest::qWait(30);
            QVERIFY(w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        };
        // Without the "AGRI" branch the warehouse tab is hidden and could not be clicked for its
        // picture.
        farming();
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        showTab(f, f.tsOcorrencia);
        picture(&f, QStringLiteral("lists-occurrences"));
        QVERIFY(f.Q_Ocorrencia->locate(QStringLiteral("ID_OCORRENCIA_FORNECEDOR"), 1));
        QVERIFY(openWith<Ocorrencia>(f.btnModificaOcorrencia,
                                     [&](Ocorrencia *o) { picture(o, QStringLiteral("sub-occurrence")); }));
        showTab(f, f.tsArmazem);
        picture(&f, QStringLiteral("lists-warehouses"));
        QVERIFY(openWith<Armazem>(f.btnModificaArmazem, [&](Armazem *a) { picture(a, QStringLiteral("sub-warehouse")); }));
        showTab(f, f.tsContasBancarias);
        picture(&f, QStringLiteral("lists-bank-accounts"));
        // The account is filled in only for the picture. The action does not save, so openWith
        // closes the form with No and no row is written.
        QVERIFY(openWith<Conta>(f.btnAdicionaConta, [&](Conta *c) {
            click(c->chkTerceiro);
            typeText(c->edtFavorecido, QStringLiteral("1002"));
            picture(c, QStringLiteral("sub-bank-account"));
        }));
    }
};

// The static object enters the class in the test program when the file's statics are built. Each
// test class in the file needs such a line of its own.
static RegisterTest<SupplierListsTest> registerSupplierLists;

// The file stored with a record is written under its base name only, in the
// user's private temporary folder, and opened by the system's handler.
class AttachmentFileTest : public ScreenTest {
    Q_OBJECT

    QList<QUrl> m_opened;

public:
    // These tests only touch files and the URL handler, so they run without the database that the
    // screen tests need.
    AttachmentFileTest() : ScreenTest(WithoutDatabase) {}

public slots:
    // Called by name through setUrlHandler, so it has to stay a slot. It must not move to the
    // private slots, because QTest would then run it as a test.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void init()
    {
        ScreenTest::init();
        // The same object serves all tests and data rows, so addresses opened by an earlier row
        // would otherwise be counted again.
        m_opened.clear();
        // From here on a request to open a local file ends in openUrl, so no viewer starts and the
        // test can see exactly what was passed on.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }
    void cleanup()
    {
        // The handler is registered for the whole process and points to this object, so it is
        // taken back after each test and later tests get the system's behaviour.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        ScreenTest::cleanup();
    }

    void hostileNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written"); // empty: refused
        QTest::newRow("plain") << "laudo.pdf" << "laudo.pdf";
        QTest::newRow("up two") << "../../x" << "x";
        // Backslashes separate folders on every platform, not only on Windows: only "x.bat" after
        // the last one remains. The "mixed" row has both kinds of separator and keeps the blank in
        // "nota fiscal.xml".
        QTest::newRow("backslashes") << "..\\..\\windows\\x.bat" << "x.bat";
        QTest::newRow("absolute") << "/etc/passwd" << "passwd";
        QTest::newRow("mixed") << "a/b\\..\\nota fiscal.xml" << "nota fiscal.xml";
        QTest::newRow("empty") << "" << "";
        // Nothing follows the last separator, so there is no base name to write. The name is
        // refused and not replaced by an invented one; the same holds for names of dots or blanks
        // only.
        QTest::newRow("folder only") << "../" << "";
        QTest::newRow("dots") << ".." << "";
        QTest::newRow("dots up") << "../.." << "";
        QTest::newRow("three dots") << "..." << "";
        QTest::newRow("blank") << "   " << "";
        // A control character makes the whole name invalid. It is not stripped, which would give
        // "x.sh".
        QTest::newRow("control") << "x\n.sh" << "";
    }
    void hostileNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        // The length is given because the content includes a zero byte, at which a plain C string
        // would end: 17 characters of text and two bytes make 19.
        const QByteArray bytes("%PDF-1.4 conteudo\x00\x01", 19);
        const QString folder = PastaTemporaria();
        const QDir temp(QDir::tempPath());
        const QDir above(QFileInfo(QDir::tempPath()).absolutePath());
        // Taken before the call, these lists cover the temporary folder and the one above it, the
        // places where names with ".." could end up. Both must be unchanged afterwards, whether
        // the name is accepted or refused.
        const QStringList beside = temp.entryList(QDir::Files);
        const QStringList outside = above.entryList(QDir::Files);
        QString path;
        QString refusal;
        try {
            path = registry::abreArquivoAnexo(stored, bytes);
        } catch (const core::Error &e) {
            refusal = e.message();
        }
        // Nothing is ever written beside the private folder.
        QCOMPARE(temp.entryList(QDir::Files), beside);
        QCOMPARE(above.entryList(QDir::Files), outside);
        if (written.isEmpty()) {
            // The message quotes the name as it was stored, not the shortened form, so "../"
            // appears in full. A refused name must also not reach the URL handler.
            QCOMPARE(refusal, QStringLiteral("O nome do arquivo anexo não é válido: \"%1\".").arg(stored));
            QVERIFY(m_opened.isEmpty());
            return;
        }
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        // The folder's path already ends with a separator, so the name is simply appended.
        QCOMPARE(path, folder + written);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        // One entry exactly: the file is handed over once, as a local file address and under the
        // path that was returned.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    }

    // A second opening replaces the earlier copy, also one that became a link.
    void anEarlierCopyIsReplaced()
    {
        const QString folder = PastaTemporaria();
        const QString target = QDir(QDir::tempPath()).filePath(QStringLiteral("alvo.txt"));
        // The target must not exist, so the link points to nothing. If it appears later, it can
        // only have been created by writing through the link.
        QFile::remove(target);
        QVERIFY(QFile::link(target, folder + QStringLiteral("laudo.txt")));
        registry::abreArquivoAnexo(QStringLiteral("laudo.txt"), "novo");
        // Opening the old name for writing would follow the link and create this target. Its
        // absence, together with a plain file under the old name, shows that the link itself was
        // removed first.
        QVERIFY(!QFile::exists(target));
        QFile file(folder + QStringLiteral("laudo.txt"));
        QVERIFY(!QFileInfo(file).isSymLink());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("novo"));
    }
};

// Registered apart from the supplier tests, since this class has a fixture of its own that uses no
// database.
static RegisterTest<AttachmentFileTest> registerAttachmentFile;

#include "tst_supplier_lists.moc"
