// The supplier's accounting lists as a clerk keeps them on "Contabilidade":
// the account per company typed into its grid (company 2 also has an account
// numbered 2112, so a number alone names no account), the account per entry
// category in its own form, and the analytic account made for the supplier.
#include "EntityDetailTest.h"

#include "TestRegistry.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_Conta_Categoria.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using registry::Papel;
using ui::MessageService;

namespace {

// 1001 has no account of its own, one per company (1: 2112, 2: 5212) and two
// accounts by category; 1002 has the default supplier account 2111.
constexpr qlonglong boaSafra = 1001;
constexpr qlonglong primavera = 1002;

// Positions of the columns in the model of grdParametroConta, not database fields, so they must
// follow the order of the grid's columns. The type is unnamed, and QCOMPARE wants both sides of
// one type, hence the int(...) around the values where a column is compared.
enum { colEmpresa = 0, colRazaoSocial = 1, colConta = 2, colDescricao = 3 };

} // namespace

// Each test opens a real supplier form through openSupplier(), works it with mouse and keys, and
// then compares the messages shown, the state of the datasets and the rows in the database.
// Accounts appear here in two forms: the number a clerk types and the code that is stored. Company
// 1 has 211 as code 9, 2111 as 10 and 2112 as 11; company 2 has 5212 as 25 and 2112 as 26. The
// expected values rely on these rows.
class SupplierAccountsTest : public EntityDetailTest {
    Q_OBJECT

    std::unique_ptr<TF_Entidade2_Fornecedor> m_form;

    // Opens the supplier under the given company and brings its accounting tab to the front. The
    // form is kept in m_form, so the returned reference holds until the next openSupplier() or
    // cleanup(). Many tests check keyboard focus, which needs an active window; that is why a form
    // that did not become active is reported here.
    TF_Entidade2_Fornecedor &openSupplier(qlonglong id, int empresa = 1)
    {
        // The company is set before the detail and the form exist, because what the form shows
        // depends on it: the analytic account panel, for example, is visible under company 1 and
        // hidden under company 2.
        setEmpresa(empresa);
        openDetail(id);
        m_form = std::make_unique<TF_Entidade2_Fornecedor>(m_detail.get());
        if (!showActive(m_form.get()))
            qWarning("the supplier screen did not become active");
        showTab(*m_form, m_form->tsContabilidade);
        return *m_form;
    }

    static void setEmpresa(int empresa)
    {
        // The select is run for the effect of the function it calls; no result is read from it.
        db::TempQuery q(QStringLiteral("select pkg_kavra.set_empresa(:e)"));
        q.paramByName(QStringLiteral("e")).setAsInteger(empresa);
        q.execSql();
    }

    static void showTab(TF_Entidade2_Fornecedor &f, QWidget *page)
    {
        // The tab is clicked instead of being set by index, so the change of page takes the same
        // path as a user's, with the focus changes that go with it. The page must belong to
        // PageControl1, or indexOf() gives -1 and there is no tab to hit.
        QTabBar *bar = f.PageControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(f.PageControl1->indexOf(page)).center());
    }

    // Types into a cell of the grid and leaves it with Tab, as a user does.
    static void typeCell(ui::DataGrid *grid, int row, int column, const QString &text)
    {
        const QModelIndex index = grid->model()->index(row, column);
        grid->setFocus();
        grid->setCurrentIndex(index);
        // Opening the editor moves the focus into it, and that is how the next line finds it. The
        // parent check makes sure the focused box really is a cell editor of this grid and not
        // some other field of the form.
        grid->edit(index);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        // QVERIFY2 returns from the function it stands in. A missing editor therefore marks the
        // test as failed and ends this helper, while the calling test goes on with its next line.
        QVERIFY2(editor && editor->parentWidget() == grid->viewport(), "no cell editor");
        // The old text is removed by its own key press, so an empty text also works: keyClicks()
        // then sends nothing and the cell is left blank. Typing the new text over the selection
        // would leave the old value in place in that case.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        // Tab hands the text to the model and leaves the column, which sets off the column's
        // check. After a refusal the grid's current column is the refused one again, and the tests
        // read that to see where the user ends up.
        QTest::keyClick(editor, Qt::Key_Tab);
    }

    // The user clicks into another box: the grid's pending row is posted.
    static void leaveGrid(TF_Entidade2_Fornecedor &f)
    {
        QTest::mouseClick(f.dbeHistorico, Qt::LeftButton);
    }

    static QString cell(ui::DataGrid *grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }

    // The supplier's accounts per company in the module's session, "company:account code" in order.
    static QStringList contasPorEmpresa(qlonglong fornecedor)
    {
        // Runs in the module's session, so rows count as soon as they are posted. The part after
        // the colon is the stored code, not the number typed: 2112 typed for company 2 reads
        // "2:26", for company 1 "1:11". That difference shows which company's account was taken.
        db::TempQuery q(QStringLiteral("SELECT CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL FROM KAVRA_FIS.PARAMETRO_FORNECEDOR\n"
                                       " WHERE CODIGO_FORNECEDOR = :f ORDER BY CODIGO_EMPRESA"));
        q.paramByName(QStringLiteral("f")).setAsInteger(fornecedor);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << QStringLiteral("%1:%2").arg(q.field(0).asInteger()).arg(q.field(1).asInteger());
        return out;
    }

    // Reads the first column of the first row; the statement must have a parameter named k. No row
    // gives a null QVariant, and a null column is tested with isNull() too, so a caller that must
    // tell the two apart needs another query.
    static QVariant sessionValue(const QString &sql, qlonglong key)
    {
        db::TempQuery q(sql);
        q.paramByName(QStringLiteral("k")).setAsInteger(key);
        q.open();
        return q.isEmpty() ? QVariant() : q.field(0).value();
    }

    // Gives just the newest message. Where a test must show that nothing else appeared, it clears
    // the service first and compares messageTexts(), which joins the texts with " | " and is empty
    // when none was shown.
    static QString lastText() { return MessageService::last().text; }

private slots:
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts from a fresh setup. It hides the base class's slot of the same name, which therefore
    // has to be called by hand.
    void init()
    {
        EntityDetailTest::init();
        registry::setRoleForm(Papel::Fornecedor, registry::fornecedorRoleForm());
    }
    void cleanup()
    {
        // The form was built on the pointer held by m_detail, so it is destroyed before the base
        // class cleans up what belongs to the detail.
        m_form.reset();
        EntityDetailTest::cleanup();
    }

    // While the supplier's own "Conta Contábil" holds an account, no account
    // per company can be added; emptied, the record is saved first and the
    // new row waits in the grid's company column.
    void accountsPerCompanyNeedTheOwnAccountEmpty()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        QCOMPARE(f.dbeContaContabil->text(), QStringLiteral("2111"));
        QTest::mouseClick(f.btnAdicionaContaEmpresa, Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode "
                                            "conter informação."));
        QCOMPARE(MessageService::last().kind, ui::MessageKind::Warning);
        // The refused click must not leave a started row behind.
        QVERIFY(f.Q_ParametroConta->isEmpty());

        // Emptying the box is what lets the button work. Messages are cleared afterwards, so the
        // empty list compared below speaks for the second click alone.
        typeInto(f.dbeContaContabil, QString());
        MessageService::clear();
        QTest::mouseClick(f.btnAdicionaContaEmpresa, Qt::LeftButton);
        QCOMPARE(messageTexts(), QString());
        QCOMPARE(f.Q_ParametroConta->state(), db::DataSetState::Insert);
        QCOMPARE(f.grdParametroConta->currentIndex().column(), int(colEmpresa));
        QVERIFY(f.grdParametroConta->hasFocus());
        // The supplier record was written without its account.
        QVERIFY(sessionValue(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM KAVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :k"),
                             primavera)
                    .isNull());
        // A row the button did not start is refused.
        f.Q_ParametroConta->cancel();
        // The cancel before this ends the row the button had started, so append() is tried on a
        // dataset at rest. The guard is expected to return false for the refused call, and the
        // list must still be empty afterwards.
        QVERIFY(!ui::guard([&f] { f.Q_ParametroConta->append(); }));
        QVERIFY(f.Q_ParametroConta->isEmpty());
    }

    // The columns' exits check the company and then its account; a row is
    // written as soon as its account is accepted.
    void typingAccountsPerCompany()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        // Primavera starts with 2111 as its own account, and the button refuses to add a row while
        // that box is filled.
        typeInto(f.dbeContaContabil, QString());
        ui::DataGrid *grid = f.grdParametroConta;

        QTest::mouseClick(f.btnAdicionaContaEmpresa, Qt::LeftButton);
        // A refused company keeps the grid on the company column, so the next call can type the
        // right one into the same new row. Once the company is accepted, its name appears in the
        // neighbouring column.
        typeCell(grid, 0, colEmpresa, QStringLiteral("3"));
        QCOMPARE(lastText(), QStringLiteral("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
        QCOMPARE(MessageService::last().kind, ui::MessageKind::Error);
        QCOMPARE(grid->currentIndex().column(), int(colEmpresa));
        typeCell(grid, 0, colEmpresa, QStringLiteral("2"));
        QCOMPARE(cell(grid, 0, colRazaoSocial), QStringLiteral("Vale Verde Comércio de Insumos Ltda"));

        // Both numbers are typed for company 2, chosen just above. 2111 exists, but in company 1's
        // chart; 5211 is in company 2's chart, but has accounts below it. The two refusals have
        // different texts, so a check that mixes up the cases is noticed.
        const struct {
            const char *conta;
            const char *mensagem;
        } recusadas[] = {
            {"2111", "Conta inexistente ou não cadastrada para esta empresa!"}, // company 1's only
            {"5211", "A conta não é do último nível !"},
        };
        for (const auto &r : recusadas) {
            MessageService::clear();
            typeCell(grid, 0, colConta, QLatin1String(r.conta));
            QCOMPARE(lastText(), QString::fromUtf8(r.mensagem));
            QCOMPARE(grid->currentIndex().column(), int(colConta));
            // The row is still waiting in Insert after a refusal. The next number is typed into
            // that same row, without pressing the button again.
            QCOMPARE(f.Q_ParametroConta->state(), db::DataSetState::Insert);
        }
        typeCell(grid, 0, colConta, QStringLiteral("2112"));
        // Browse right after the Tab shows that the accepted account posted the row by itself,
        // without leaveGrid().
        QCOMPARE(f.Q_ParametroConta->state(), db::DataSetState::Browse);
        QCOMPARE(cell(grid, 0, colDescricao), QStringLiteral("FORNECEDORES - SERVIÇOS"));
        // Code 26 is company 2's 2112. Looking the number up without the company could have given
        // 11, company 1's account of the same number.
        QCOMPARE(contasPorEmpresa(primavera), QStringList{QStringLiteral("2:26")});

        QTest::mouseClick(f.btnAdicionaContaEmpresa, Qt::LeftButton);
        // The new row stands below the existing one although its company number is lower. The grid
        // keeps the order of entry here, while contasPorEmpresa() sorts by company and so lists 1
        // before 2 further down.
        QCOMPARE(f.Q_ParametroConta->currentRow(), 1);
        typeCell(grid, 1, colEmpresa, QStringLiteral("1"));
        // Typing the company may have left messages; clearing them ties the text checked next to
        // the inactive account 2113.
        MessageService::clear();
        typeCell(grid, 1, colConta, QStringLiteral("2113"));
        QCOMPARE(lastText(), QStringLiteral("Conta Contábil informada está desativada!"));
        typeCell(grid, 1, colConta, QStringLiteral("2112"));
        QCOMPARE(cell(grid, 1, colDescricao), QStringLiteral("FORNECEDORES DE INSUMOS"));
        QCOMPARE(contasPorEmpresa(primavera), (QStringList{QStringLiteral("1:11"), QStringLiteral("2:26")}));

        // An empty company gives the new row up.
        QTest::mouseClick(f.btnAdicionaContaEmpresa, Qt::LeftButton);
        // The button had made row 2 of the grid. Leaving its company blank cancels it, so the
        // count is back to two and the dataset back in Browse.
        typeCell(grid, 2, colEmpresa, QString());
        QCOMPARE(f.Q_ParametroConta->recordCount(), 2);
        QCOMPARE(f.Q_ParametroConta->state(), db::DataSetState::Browse);
    }

    // A company changed after its account was chosen: the number must be an
    // account of the new company. 2112 is one in both companies, so the row
    // takes company 2's; 5212 is only company 2's, so company 1 is refused.
    void theAccountMustBeTheRowsCompanys()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        ui::DataGrid *grid = f.grdParametroConta;
        QCOMPARE(contasPorEmpresa(boaSafra), (QStringList{QStringLiteral("1:11"), QStringLiteral("2:25")}));
        QCOMPARE(cell(grid, 1, colConta), QStringLiteral("5212"));

        // Changing the company of a row already stored does not post it: the name changes at once,
        // but the row stays in edit with company 1 and number 5212. The pair is checked when the
        // grid is left.
        typeCell(grid, 1, colEmpresa, QStringLiteral("1"));
        QCOMPARE(cell(grid, 1, colRazaoSocial), QStringLiteral("Cooperativa Agroindustrial Vale Verde"));
        MessageService::clear();
        leaveGrid(f);
        QCOMPARE(lastText(), QStringLiteral("Conta inexistente ou não cadastrada para esta empresa!"));
        QCOMPARE(MessageService::last().kind, ui::MessageKind::Error);
        // The refused post keeps the row in Edit and puts the user on the account column, while
        // the database still has 1:11 and 2:25. The cancel below brings company 2 back into the
        // row, so it is the right one to delete next.
        QCOMPARE(f.Q_ParametroConta->state(), db::DataSetState::Edit);
        QCOMPARE(grid->currentIndex().column(), int(colConta));
        QCOMPARE(contasPorEmpresa(boaSafra), (QStringList{QStringLiteral("1:11"), QStringLiteral("2:25")}));
        f.Q_ParametroConta->cancel();

        // Company 2's row goes (after the question), and company 1's 2112 moves to company 2.
        grid->setCurrentIndex(grid->model()->index(1, colEmpresa));
        // Answers are queued before the click, because the question is asked while the click is
        // being handled. With No the row must stay; the second click repeats the question with
        // Yes.
        MessageService::queueAnswer(ui::Answer::No);
        QTest::mouseClick(f.btnExcluiContaEmpresa, Qt::LeftButton);
        QCOMPARE(MessageService::last().text, QStringLiteral("Deseja excluir o registro ?"));
        QCOMPARE(MessageService::last().caption, QStringLiteral("Mensagem"));
        QCOMPARE(MessageService::last().style, ui::ShownMessage::Style::Box);
        QCOMPARE(f.Q_ParametroConta->recordCount(), 2);
        MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.btnExcluiContaEmpresa, Qt::LeftButton);
        QCOMPARE(contasPorEmpresa(boaSafra), QStringList{QStringLiteral("1:11")});

        // The number stays 2112 while the stored code goes from 11 to 26, so the code has to be
        // looked up again for the new company and not merely kept. Company 2's former row was
        // deleted first, which leaves this as the one row for that company.
        typeCell(grid, 0, colEmpresa, QStringLiteral("2"));
        MessageService::clear();
        leaveGrid(f);
        QCOMPARE(messageTexts(), QString());
        QCOMPARE(cell(grid, 0, colDescricao), QStringLiteral("FORNECEDORES - SERVIÇOS"));
        QCOMPARE(contasPorEmpresa(boaSafra), QStringList{QStringLiteral("2:26")});
    }

    // F3 picks the company among those with a chart and then one of its
    // accounts; the row is written with the picked company's account.
    void pickingTheCompanyAndTheAccount()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        typeInto(f.dbeContaContabil, QString());
        ui::DataGrid *grid = f.grdParametroConta;
        QTest::mouseClick(f.btnAdicionaContaEmpresa, Qt::LeftButton);

        // Makes the handler that works a pick list: it collects the headings and the first column,
        // selects the row with a cell that starts with the given text, and accepts it with Return.
        // The text is captured by value because the caller passes a temporary; the two lists are
        // captured by reference and must outlive the driver. If several rows match, the last one
        // is selected.
        const auto pick = [](const QString &startsWith, QStringList &titles, QStringList &firstColumn) {
            return [&titles, &firstColumn, startsWith](QWidget *modal) {
                auto *list = modal->findChild<ui::DataGrid *>(QStringLiteral("DBGrid1"));
                QVERIFY(list);
                QAbstractItemModel *m = list->model();
                for (int c = 0; c < m->columnCount(); ++c)
                    titles << m->headerData(c, Qt::Horizontal).toString();
                for (int r = 0; r < m->rowCount(); ++r) {
                    firstColumn << m->index(r, 0).data().toString();
                    for (int c = 0; c < m->columnCount(); ++c)
                        if (m->index(r, c).data().toString().startsWith(startsWith))
                            list->setCurrentIndex(m->index(r, 0));
                }
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Return);
            };
        };
        QStringList titles, codes;
        {
            // The driver must exist before F3 is pressed, since keyClick() does not return until
            // the modal list is closed. The block ends this driver before the second one is made.
            ui::ModalDriver driver(pick(QStringLiteral("Vale Verde Comércio"), titles, codes));
            QTest::keyClick(grid, Qt::Key_F3);
            QVERIFY(driver.ran());
        }
        QCOMPARE(titles, (QStringList{QStringLiteral("Código"), QStringLiteral("Razão Social")}));
        QCOMPARE(codes, (QStringList{QStringLiteral("1"), QStringLiteral("2")})); // by name; only companies with a chart
        QCOMPARE(cell(grid, 0, colEmpresa), QStringLiteral("2"));
        QCOMPARE(cell(grid, 0, colRazaoSocial), QStringLiteral("Vale Verde Comércio de Insumos Ltda"));

        // The handler appends to both lists, so the company list's headings and rows would
        // otherwise be mixed with those of the account list.
        titles.clear();
        codes.clear();
        // F3 opens the list that belongs to the current column; moving to the account column is
        // what makes the second list one of accounts.
        grid->setCurrentIndex(grid->model()->index(0, colConta));
        {
            ui::ModalDriver driver(pick(QStringLiteral("2112"), titles, codes));
            QTest::keyClick(grid, Qt::Key_F3);
            QVERIFY(driver.ran());
        }
        QCOMPARE(titles, (QStringList{QStringLiteral("Código"), QStringLiteral("Classificação"), QStringLiteral("Descrição")}));
        // Sorted because the order of this list is not under test, just its content: company 2's
        // accounts that can be chosen. 5211, refused when typed because it is not of the last
        // level, is not among them.
        codes.sort();
        QCOMPARE(codes, (QStringList{QStringLiteral("2112"), QStringLiteral("5113"), QStringLiteral("5212")}));
        // Picking the account posts the row just as typing it does.
        QCOMPARE(f.Q_ParametroConta->state(), db::DataSetState::Browse);
        QCOMPARE(contasPorEmpresa(primavera), QStringList{QStringLiteral("2:26")});
    }

    // The account-by-category form's checks before saving. C is the typed
    // company or, without one, the current company; a branch (company 4)
    // uses the chart of company 1.
    void accountByCategoryChecks_data()
    {
        // A row is one pass through the form: the company may be typed before the account, after
        // it, or not at all. The order matters, because the account box and the save button can
        // each judge the account against a different company.
        QTest::addColumn<int>("atual");
        QTest::addColumn<QString>("empresaAntes"); // typed before the account
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("empresaDepois"); // typed after it
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<int>("gravada"); // the account code written; 0 when refused

        // The same input, category 2 and account 2112, gives code 11 under company 1 and 26 under
        // company 2. With no company typed, the current one decides the chart.
        QTest::newRow("no company: current company 1") << 1 << "" << "2" << "2112" << "" << "" << "" << 11;
        QTest::newRow("no company: current company 2") << 2 << "" << "2" << "2112" << "" << "" << "" << 26;
        // Branch 4 has no chart of its own, so 2111 is found in company 1's chart as code 10.
        QTest::newRow("branch company through FILIAL") << 4 << "" << "2" << "2111" << "" << "" << "" << 10;
        // A typed company comes before the current one: 5212 is company 2's, code 25, even though
        // the session works under company 1.
        QTest::newRow("the typed company's account") << 1 << "2" << "2" << "5212" << "" << "" << "" << 25;
        // 2111 is valid when typed, as company 1 is current. Company 2 is entered afterwards, so
        // the save has to check the pair again; the focus goes to the account, not to the company.
        QTest::newRow("another company's account")
            << 1 << "" << "2" << "2111" << "2"
            << "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!" << "dbeCtaContabil" << 0;
        QTest::newRow("no account") << 1 << "" << "2" << "" << ""
                                    << "A conta contábil deve ser informada!" << "dbeCtaContabil" << 0;
        QTest::newRow("inactive account") << 1 << "" << "2" << "2113" << ""
                                          << "Conta Contábil informada está desativada!!" << "dbeCtaContabil" << 0;
        QTest::newRow("synthetic account") << 1 << "" << "2" << "211" << ""
                                           << "Conta Contábil informada não é de último nível!!" << "dbeCtaContabil" << 0;
        // Company 4 is accepted as the current company but not as a typed one, where a chart of
        // its own is required. The refusal points at the company box.
        QTest::newRow("company without a chart of its own")
            << 1 << "" << "2" << "2112" << "4"
            << "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!"
            << "DBEdit4" << 0;
        // "X" is no company number but a sign for the test function: it takes away the user's
        // right to company 2 after that company and its account have been entered. The save must
        // therefore look at the right again.
        QTest::newRow("company the user may not use")
            << 1 << "2" << "2" << "5212" << "X"
            << "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!"
            << "DBEdit4" << 0;
        QTest::newRow("inactive category") << 1 << "" << "4" << "2112" << ""
                                           << "A categoria informada não está ativa!" << "dbeCategEntrada" << 0;
    }
    void accountByCategoryChecks()
    {
        QFETCH(int, atual);
        QFETCH(QString, empresaAntes);
        QFETCH(QString, categoria);
        QFETCH(QString, conta);
        QFETCH(QString, empresaDepois);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(int, gravada);
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra, atual);
        const int antes = f.qryContaCategoria->recordCount();
        // The form is gone by the time the modal call returns, so the handler copies what it sees
        // into these variables and the comparisons follow later. A QVERIFY inside the handler
        // would leave the handler alone, not the test.
        QString caption, shownAfter, focused;
        bool openAfter = false;
        db::DataSetState state = db::DataSetState::Inactive;
        ui::ModalDriver driver([&](QWidget *modal) {
            auto *sub = qobject_cast<TF_Entidade2_Fornecedor_Conta_Categoria *>(modal);
            QVERIFY(sub);
            caption = sub->windowTitle();
            if (!empresaAntes.isEmpty())
                typeInto(sub->DBEdit4, empresaAntes);
            typeInto(sub->dbeCategEntrada, categoria);
            typeInto(sub->dbeCtaContabil, conta);
            if (empresaDepois == QLatin1String("X")) // the user loses the right to the company meanwhile
                database().execAdmin(QStringLiteral(
                    "delete from kavra.usuario_empresa where username = 'CADASTRO' and codigo_empresa = 2"));
            else if (!empresaDepois.isEmpty())
                typeInto(sub->DBEdit4, empresaDepois);
            // Entry 103 is stored as ID_HISTORICO 3, the key used further down to find the row
            // this test wrote.
            typeInto(sub->DBEdit3, QStringLiteral("103"));
            // Leaving the boxes above may already have shown messages, for instance for the
            // inactive account. They are dropped so that shownAfter holds what the save itself
            // reports.
            MessageService::clear();
            QTest::mouseClick(sub->B_Grava, Qt::LeftButton);
            shownAfter = messageTexts();
            openAfter = sub->isVisible();
            state = sub->qryContaCategoria->state();
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            // A refused save leaves the modal form open, and the click that opened it returns once
            // the form is closed. It is therefore left through its exit button, with No ready for
            // the question about the unsaved row.
            if (openAfter) {
                MessageService::queueAnswer(ui::Answer::No);
                QTest::mouseClick(sub->B_Sair, Qt::LeftButton);
            }
        });
        QTest::mouseClick(f.btnAdicionaContaCategoria, Qt::LeftButton);
        QVERIFY(driver.ran());
        QCOMPARE(caption, QStringLiteral("Conta Categoria"));
        QCOMPARE(shownAfter, mensagem);
        const QVariant codigo = sessionValue(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM KAVRA_MAT.CONTA_CATEGORIA\n"
                                                            " WHERE CODIGO_FORNECEDOR = 1001 AND ID_HISTORICO = :k"),
                                             3);
        if (gravada) {
            QVERIFY(!openAfter);
            QCOMPARE(codigo.toInt(), gravada);
            QCOMPARE(f.qryContaCategoria->recordCount(), antes + 1);
            // The list is back on the new row.
            QCOMPARE(f.qryContaCategoria->fieldByName(QStringLiteral("DESCRICAO_HISTORICO")).asString(),
                     QStringLiteral("VALOR REF. AQUISIÇÃO DE INSUMOS"));
            // The company stays empty unless one was typed.
            const QVariant empresa = sessionValue(QStringLiteral("SELECT CODIGO_EMPRESA FROM KAVRA_MAT.CONTA_CATEGORIA\n"
                                                                 " WHERE CODIGO_FORNECEDOR = 1001 AND ID_HISTORICO = :k"),
                                                  3);
            QCOMPARE(empresa.isNull(), empresaAntes.isEmpty());
            // Also holds when no company was typed: a null value and an empty text both convert to
            // 0. The line before it tells that case from a real number.
            QCOMPARE(empresa.toInt(), empresaAntes.toInt());
        } else {
            QVERIFY(openAfter);
            // The first message is taken, not the last, because leaving the refused form can add
            // its own question after the error.
            QCOMPARE(MessageService::shown().constFirst().kind, ui::MessageKind::Error);
            QCOMPARE(state, db::DataSetState::Insert);
            QCOMPARE(focused, foco);
            QVERIFY(codigo.isNull());
            QCOMPARE(f.qryContaCategoria->recordCount(), antes);
        }
    }

    // The same category and account twice: the form's own words, the form
    // stays open, and the corrected row is saved.
    void aDuplicateCategoryAndAccount()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        QString primeira, caption;
        // Starts as Dialog so that the Box expected below can come only from the message shown.
        ui::ShownMessage::Style estilo = ui::ShownMessage::Style::Dialog;
        bool aberta = false;
        ui::ModalDriver driver([&](QWidget *modal) {
            auto *sub = static_cast<TF_Entidade2_Fornecedor_Conta_Categoria *>(modal);
            typeInto(sub->dbeCategEntrada, QStringLiteral("1"));
            QCOMPARE(sub->lbCtaEntrada->text(), QStringLiteral("COMPRA PARA INDUSTRIALIZAÇÃO"));
            typeInto(sub->dbeCtaContabil, QStringLiteral("2112"));
            QCOMPARE(sub->lbCtaContabil->text(), QStringLiteral("FORNECEDORES DE INSUMOS"));
            MessageService::clear();
            QTest::mouseClick(sub->B_Grava, Qt::LeftButton);
            primeira = messageTexts();
            caption = MessageService::last().caption;
            estilo = MessageService::last().style;
            // The duplicate is found when the row is written, and the dataset is then in Edit. The
            // refusals in accountByCategoryChecks come before the write and leave it in Insert.
            aberta = sub->isVisible() && sub->qryContaCategoria->state() == db::DataSetState::Edit;
            // Another account for the same category makes the pair new. The second save closes the
            // form, which lets the opening click return.
            typeInto(sub->dbeCtaContabil, QStringLiteral("2111"));
            QTest::mouseClick(sub->B_Grava, Qt::LeftButton);
        });
        QTest::mouseClick(f.btnAdicionaContaCategoria, Qt::LeftButton);
        QVERIFY(driver.ran());
        QCOMPARE(primeira, QStringLiteral("Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas."));
        QCOMPARE(caption, QStringLiteral("Mensagem"));
        QCOMPARE(estilo, ui::ShownMessage::Style::Box);
        QVERIFY(aberta);
        // Two rows for category 1: the one that was there and the corrected one. The refused
        // attempt must not have left a third.
        QCOMPARE(sessionValue(QStringLiteral("SELECT COUNT(*) FROM KAVRA_MAT.CONTA_CATEGORIA\n"
                                             " WHERE CODIGO_FORNECEDOR = :k AND SEQUENCIAL_CATEGORIA_ENTRADA = 1"),
                              boaSafra)
                     .toInt(),
                 2);
        QCOMPARE(f.qryContaCategoria->fieldByName(QStringLiteral("NUMERO_CONTA")).asInteger(), 2111);
    }

    // A row is changed in the form opened by a double-click, and deleted
    // after the question; "Exclui" waits for rows.
    void changingAndDeletingAnAccountByCategory()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        ui::DataGrid *grid = f.grdContaCategoria;
        QCOMPARE(f.qryContaCategoria->recordCount(), 2);
        QVERIFY(f.btnExcluiContaCategoria->isEnabled());
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QString empresa, rotulo;
        // The handler reads the labels before changing anything, so they show the row that was
        // double-clicked: company 2's, with its account 2112. It then changes just the third field
        // and saves.
        ui::ModalDriver driver([&](QWidget *modal) {
            auto *sub = static_cast<TF_Entidade2_Fornecedor_Conta_Categoria *>(modal);
            empresa = sub->dbtRazaoSocialEmpresa->text();
            rotulo = sub->lbCtaContabil->text();
            typeInto(sub->DBEdit3, QStringLiteral("101"));
            QTest::mouseClick(sub->B_Grava, Qt::LeftButton);
        });
        // The position is worked out from the cell's rectangle, so the clicks hit row 1 whatever
        // the row height or column widths are.
        const QRect linha = grid->visualRect(grid->model()->index(1, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, linha.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, linha.center());
        QVERIFY(driver.ran());
        QVERIFY(f.modifica);
        QCOMPARE(empresa, QStringLiteral("Vale Verde Comércio de Insumos Ltda"));
        QCOMPARE(rotulo, QStringLiteral("FORNECEDORES - SERVIÇOS"));
        // After the save the list is still on the row that was changed, not on the first one.
        QCOMPARE(f.qryContaCategoria->currentRow(), 1);
        QCOMPARE(cell(grid, 1, 5), QStringLiteral("VALOR REF. COMPRA DE MERCADORIAS"));
        // Entry 101 is stored as ID_HISTORICO 1. The row is read by its own key, 2, to show that
        // the existing row was changed and no new one written.
        QCOMPARE(sessionValue(QStringLiteral("SELECT ID_HISTORICO FROM KAVRA_MAT.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA = :k"), 2)
                     .toInt(),
                 1);

        MessageService::queueAnswer(ui::Answer::No);
        QTest::mouseClick(f.btnExcluiContaCategoria, Qt::LeftButton);
        QCOMPARE(MessageService::last().text, QStringLiteral("Deseja excluir esta linha?"));
        QCOMPARE(MessageService::last().caption, QStringLiteral("Mensagem"));
        QCOMPARE(f.qryContaCategoria->recordCount(), 2);
        // Each click deletes the current row and asks again, so every round needs its own Yes.
        // After the first deletion the remaining row must be current for the second click to work.
        for (int i = 0; i < 2; ++i) {
            MessageService::queueAnswer(ui::Answer::Yes);
            QTest::mouseClick(f.btnExcluiContaCategoria, Qt::LeftButton);
        }
        QVERIFY(f.qryContaCategoria->isEmpty());
        QVERIFY(!f.btnExcluiContaCategoria->isEnabled());
        QCOMPARE(sessionValue(QStringLiteral("SELECT COUNT(*) FROM KAVRA_MAT.CONTA_CATEGORIA WHERE CODIGO_FORNECEDOR = :k"),
                              boaSafra)
                     .toInt(),
                 0);
    }

    // The analytic account panel shows for a company whose group makes
    // analytic supplier accounts: company 1 and its branch 4.
    void theAnalyticAccountPanel_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("company 1") << 1 << true;
        QTest::newRow("branch 4 of company 1") << 4 << true;
        QTest::newRow("company 2 makes none") << 2 << false;
        QTest::newRow("company 3 has no parameters") << 3 << false;
    }
    void theAnalyticAccountPanel()
    {
        QFETCH(int, empresa);
        QFETCH(bool, visivel);
        TF_Entidade2_Fornecedor &f = openSupplier(primavera, empresa);
        QCOMPARE(f.pnlContaAnalitica->isVisible(), visivel);
        if (visivel) {
            // Primavera already has an account linked, and the panel is still open for use: a link
            // alone does not close it.
            QVERIFY(f.edtContaSintetica->isEnabled());
            QVERIFY(f.btnConfirmaContaAnalitica->isEnabled());
            QCOMPARE(f.btnConfirmaContaAnalitica->toolTip(), QStringLiteral("Criar Conta Analítica de Fornecedor automaticamente."));
        }
    }

    // The synthetic account box's exit refuses what is no synthetic account
    // of the kind the parameters name (liabilities for company 1).
    void theSyntheticAccountsExit_data()
    {
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("descricao");
        // Unknown numbers and text that is no number get the same message. The other refusals each
        // need an account that exists but fails one condition: active, synthetic, or of the right
        // kind. 211 meets them all and shows its description without a message.
        QTest::newRow("unknown") << "9999" << "Atenção! Conta não cadastrada." << "";
        QTest::newRow("not a number") << "ABC" << "Atenção! Conta não cadastrada." << "";
        QTest::newRow("inactive") << "21" << "Atenção! Conta cadastrada e não ativa." << "";
        QTest::newRow("analytic") << "2112" << "Atenção! A conta não é Sintética." << "";
        QTest::newRow("assets, not liabilities")
            << "11"
            << "Atenção! O Tipo da Conta Sintética Informada \"Ativo\" não é o mesmo tipo de conta parametrizado em "
               "Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Fornecedor \"Passivo\"."
            << "";
        QTest::newRow("liabilities") << "211" << "" << "FORNECEDORES";
    }
    void theSyntheticAccountsExit()
    {
        QFETCH(QString, conta);
        QFETCH(QString, mensagem);
        QFETCH(QString, descricao);
        // Makes account 21 inactive, for the "inactive" row. It is done for every row before the
        // form opens; 211 is still accepted with 21 switched off.
        database().execAdmin(QStringLiteral("update kavra_fis.conta_contabil set ativa = 0 where codigo_conta_contabil = 8"));
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        MessageService::clear();
        typeInto(f.edtContaSintetica, conta);
        // Comparing all the messages, not just the last, shows that one refusal gives exactly one
        // message and that the accepted account gives none.
        QCOMPARE(messageTexts(), mensagem);
        if (!mensagem.isEmpty()) {
            QCOMPARE(MessageService::last().kind, ui::MessageKind::Warning);
            QCOMPARE(QApplication::focusWidget(), f.edtContaSintetica);
        }
        QCOMPARE(f.lblDescricaoContaSintetica->text(), descricao);
    }

    // "Confirma" makes the analytic account under the synthetic one, commits
    // and shows it as the supplier's account; the panel then closes.
    void confirmingTheAnalyticAccount()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(boaSafra);
        // Boa Safra has no account of its own, so in this test there is no question about
        // replacing one. The first click comes with the synthetic account still empty and must
        // stop at the error.
        QTest::mouseClick(f.btnConfirmaContaAnalitica, Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("Conta Sintética não foi informada. Por Favor Verifique."));
        QCOMPARE(MessageService::last().kind, ui::MessageKind::Error);

        typeInto(f.edtContaSintetica, QStringLiteral("211"));
        MessageService::clear();
        MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.btnConfirmaContaAnalitica, Qt::LeftButton);
        QCOMPARE(messageTexts(), QStringLiteral("Deseja incluir Conta Contábil Automaticamente? | Processo realizado com sucesso."));
        // Committed: another session sees the account and the link.
        const QVariant codigo = adminValue(QStringLiteral("select codigo_conta_contabil from kavra_mat.fornecedor where codigo_fornecedor = 1001"));
        QVERIFY(!codigo.isNull());
        // The new account takes the supplier's name, and its superior is 9, the code of the
        // synthetic account 211 typed above.
        QCOMPARE(adminValue(QStringLiteral("select descricao || '/' || codigo_conta_superior from kavra_fis.conta_contabil "
                                           "where codigo_conta_contabil = ?"),
                            {codigo})
                     .toString(),
                 QStringLiteral("AGROPECUARIA BOA SAFRA LTDA/9"));
        // The supplier record stores the account's code, while the box shows its number, so the
        // number is read from the new account for the comparison.
        QCOMPARE(f.dbeContaContabil->text(),
                 adminValue(QStringLiteral("select conta::text from kavra_fis.conta_contabil where codigo_conta_contabil = ?"), {codigo})
                     .toString());
        QCOMPARE(f.dbtDescricaoConta->text(), QStringLiteral("AGROPECUARIA BOA SAFRA LTDA"));
        QCOMPARE(f.qryFornecedor->state(), db::DataSetState::Edit);
        QVERIFY(!f.edtContaSintetica->isEnabled());
        QVERIFY(!f.btnConfirmaContaAnalitica->isEnabled());
    }

    // A supplier already linked to an account is asked first: No changes
    // nothing, Yes replaces the link.
    void replacingTheLinkedAccount()
    {
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        const QString contas = QStringLiteral("select count(*) from kavra_fis.conta_contabil");
        const int antes = adminValue(contas).toInt();
        typeInto(f.edtContaSintetica, QStringLiteral("211"));
        MessageService::clear();
        // The answers are used in the order they are queued: Yes to making the account, then No to
        // replacing the link. The No must stop everything, the making of the account included,
        // which the unchanged count shows.
        MessageService::queueAnswer(ui::Answer::Yes);
        MessageService::queueAnswer(ui::Answer::No);
        QTest::mouseClick(f.btnConfirmaContaAnalitica, Qt::LeftButton);
        QCOMPARE(messageTexts(), QStringLiteral("Deseja incluir Conta Contábil Automaticamente? | "
                                                "Já existe Conta Contábil vinculada a este Fornecedor! Deseja substituir?"));
        QCOMPARE(adminValue(contas).toInt(), antes);
        QCOMPARE(sessionValue(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM KAVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :k"),
                              primavera)
                     .toInt(),
                 10);
        QCOMPARE(f.dbeContaContabil->text(), QStringLiteral("2111"));

        MessageService::clear();
        // The synthetic account is still in its box from the first attempt, so the button can be
        // pressed again without typing it anew.
        MessageService::queueAnswer(ui::Answer::Yes);
        MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.btnConfirmaContaAnalitica, Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("Processo realizado com sucesso."));
        // One more account than at the start: the refused round made none, and the account linked
        // before is not deleted when the link moves to the new one.
        QCOMPARE(adminValue(contas).toInt(), antes + 1);
        const QVariant codigo = adminValue(QStringLiteral("select codigo_conta_contabil from kavra_mat.fornecedor where codigo_fornecedor = 1002"));
        QVERIFY(codigo.toInt() != 10);
        QCOMPARE(adminValue(QStringLiteral("select descricao from kavra_fis.conta_contabil where codigo_conta_contabil = ?"), {codigo})
                     .toString(),
                 QStringLiteral("SEMENTES PRIMAVERA S.A."));
        QCOMPARE(f.dbtDescricaoConta->text(), QStringLiteral("SEMENTES PRIMAVERA S.A."));
    }

    // The lists, the panel, the form and the kinds of account speak the language shown.
    void captionsFollowTheLanguage()
    {
        // The form is opened first and the language changed after that, so these checks cover
        // captions that change on a form already shown. The category form further down is the
        // other case: it is opened with English already active.
        ui::LanguageDispatcher idioma;
        TF_Entidade2_Fornecedor &f = openSupplier(primavera);
        idioma.setActiveLanguage(ui::LanguageDispatcher::English);
        QCOMPARE(f.gbContaEmpresa->title(), QStringLiteral("By Company"));
        QCOMPARE(f.grdParametroConta->model()->headerData(colEmpresa, Qt::Horizontal).toString(), QStringLiteral("Company"));
        QCOMPARE(f.gbContaCategoria->title(), QStringLiteral("By Entry Category"));
        QCOMPARE(f.pnlContaAnalitica->title(), QStringLiteral("Create Analytic Account Automatically"));
        QCOMPARE(f.btnConfirmaContaAnalitica->text(), QStringLiteral("Confirm"));
        // The kinds of account inside the message are translated as well: "Ativo" and "Passivo"
        // appear as "Assets" and "Liabilities".
        typeInto(f.edtContaSintetica, QStringLiteral("11"));
        QCOMPARE(lastText(), QStringLiteral("Attention! The type \"Assets\" of the summary account given is not the account "
                                            "type set in Accounting Parameters, tab Ledger Accounts/Automatic Analytic "
                                            "Account/Supplier \"Liabilities\"."));
        QString caption;
        ui::ModalDriver driver([&caption](QWidget *modal) {
            caption = modal->windowTitle();
            MessageService::queueAnswer(ui::Answer::No); // nothing typed is kept
            modal->close();
        });
        QTest::mouseClick(f.btnAdicionaContaCategoria, Qt::LeftButton);
        QVERIFY(driver.ran());
        QCOMPARE(caption, QStringLiteral("Category Account"));
        idioma.setActiveLanguage(ui::LanguageDispatcher::Spanish);
        QCOMPARE(f.gbContaEmpresa->title(), QStringLiteral("Por Empresa"));
        QCOMPARE(f.btnAdicionaContaEmpresa->text(), QStringLiteral("Agrega"));
        // Going back to Portuguese shows that the first captions return, and it is the language
        // the other tests expect their texts in.
        idioma.setActiveLanguage(ui::LanguageDispatcher::Portuguese);
        QCOMPARE(f.btnAdicionaContaEmpresa->text(), QStringLiteral("Adiciona"));
    }
};

// A static object, so the class is registered when the program starts and no other code has to
// name it.
static RegisterTest<SupplierAccountsTest> registerSupplierAccounts;

#include "tst_supplier_accounts.moc"
