// The accounting inconsistencies of a refused operation: the list the user
// sees (cut descriptions, the count under it) and the report it prints
// (the whole descriptions, the company and the period).
#include "ErrorFixtures.h"
#include "ScopeGuards.h"
#include "ScreenTest.h"
#include "TestRegistry.h"
#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QPageSize>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using report::PlacedItem;

namespace {

// 300 characters, the last 50 of them past the grid's cut.
const QString longDescription = QStringLiteral("Lançamento sem conta contábil de receita para o produto 4711; ").repeated(5)
                                    .left(250)
                                + QStringLiteral(" Final que só o relatório mostra: conferir o plano de contas.").leftJustified(50, u'.', true);

// Collects the text of the items called name over all pages, in page order, so a comparison also
// checks how many times the item was printed. An absent item gives an empty list.
QStringList texts(const report::ReportDocument &document, const QString &name)
{
    QStringList out;
    for (const report::ReportPage &page : document.pages)
        for (const PlacedItem *item : page.findAll(name))
            out << item->text;
    return out;
}

// Takes its argument by value because remove edits in place, so the caller's string stays intact.
QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

// One scenario seen twice: the grid is copied while the modal list is open, and the captured
// report is examined after it has closed.
class InconsistencyListTest : public ScreenTest {
    Q_OBJECT

    struct Seen {
        QString caption;
        QStringList titles;
        QList<QStringList> rows;
        QString footer;
    };

    // Copies what the grid displays into plain strings, so the checks can run after the window is
    // gone. Cells are read through the model's display role, which gives dates as the user sees
    // them.
    static Seen look(ui::DataGrid *grid)
    {
        Seen seen;
        seen.caption = grid->window()->windowTitle();
        const QAbstractItemModel *model = grid->model();
        for (int c = 0; c < model->columnCount(); ++c)
            seen.titles << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < model->columnCount(); ++c)
                row << model->index(r, c).data().toString();
            seen.rows << row;
        }
        seen.footer = grid->footerText(0);
        return seen;
    }

private slots:
    void init()
    {
        // This init hides the base one, so the base setup has to be called explicitly.
        ScreenTest::init();
        // Pins the session's date to 5 March 2024, which the printed period depends on. The false
        // argument makes the setting outlast the transaction.
        db::TempQuery clock(QStringLiteral("select set_config('kavra.sysdate', '2024-03-05 10:30:00', false), pkg_kavra.set_empresa(1)"));
        clock.open();
    }

    void theListAndItsPrintedReport()
    {
        // Guards the constant: five repeats of 62 characters make 310, cut to 250, and the padded
        // tail adds 50.
        QCOMPARE(longDescription.size(), 300);
        // The dates go in as 5, 4, 6 March, so the ascending rows checked below can't simply be
        // insertion order.
        fixtures::addPending(database(), 55, {{QStringLiteral("2024-03-05"), QStringLiteral("NF"), QStringLiteral("Histórico padrão inexistente")},
                                              {QStringLiteral("2024-03-04"), QStringLiteral("NF"), longDescription},
                                              {QStringLiteral("2024-03-06"), QStringLiteral("NF"), QStringLiteral("Período contábil fechado")}});
        report::ReportOutput::setTestPrinterInstalled(true);
        // The printer flag is static state. A failed check returns early, and the guard still
        // resets it for later tests.
        const ScopeExit noPrinter([] { report::ReportOutput::setTestPrinterInstalled(false); });
        Seen seen;
        // Must exist before the failing call below, since that call brings up the modal window
        // this lambda handles.
        ui::ModalDriver driver([&](QWidget *modal) {
            // Closes the window even when the wait below fails and leaves the lambda early.
            const ScopeExit close([modal] { modal->close(); });
            auto *grid = modal->findChild<ui::DataGrid *>(QStringLiteral("cxGrid1"));
            // The count is worked out once the rows have settled.
            QTRY_COMPARE(grid->footerText(0), QStringLiteral("Total:3"));
            // Taken before the print click and kept outside the lambda, for the checks that
            // follow.
            seen = look(grid);
            QTest::mouseClick(modal->findChild<QToolButton *>(QStringLiteral("B_Imprime")), Qt::LeftButton);
        });
        QVERIFY(fixtures::failInHandler(QStringLiteral("select kavra_fis.ctb_online_verifica(1, 'NF', 55)")));
        QVERIFY(driver.ran());

        QCOMPARE(seen.caption, QStringLiteral("Inconsistências Contábeis"));
        QCOMPARE(seen.titles, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
        QCOMPARE(seen.rows.size(), 3);
        QCOMPARE(seen.rows[0].mid(0, 5), (QStringList{"1", "04/03/2024", "55", "NF", "NF 55"}));
        // The grid stops at 250 characters, while the report is checked below for all 300.
        QCOMPARE(seen.rows[0][5], longDescription.left(250));
        QCOMPARE(seen.rows[1][5], QStringLiteral("Histórico padrão inexistente"));
        QCOMPARE(seen.rows[2][1], QStringLiteral("06/03/2024"));
        QCOMPARE(seen.footer, QStringLiteral("Total:3"));

        // Printed straight away, no preview.
        QCOMPARE(report::ReportOutput::captured().size(), 1);
        const report::CapturedReport printed = report::ReportOutput::last();
        QCOMPARE(printed.action, report::CapturedReport::Action::Print);
        const report::ReportDocument &document = printed.document;
        QCOMPARE(document.layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(document.layout.orientation(), QPageLayout::Portrait);
        // Left, top, right, bottom: only the bottom margin differs.
        QCOMPARE(document.layout.margins(QPageLayout::Millimeter), QMarginsF(6.35, 6.35, 6.35, 19.05));
        QCOMPARE(document.pageCount(), 1);
        const report::ReportPage &page = document.pages[0];
        QCOMPARE(page.find(QStringLiteral("Titulo"))->text, QStringLiteral("Relação Inconsistências Contabilização"));
        const QString company = database().valueAdmin(QStringLiteral("select upper(razao_social) from kavra_fis.empresa where codigo_empresa = 1")).toString();
        // An empty name would let a blank label pass the comparison below.
        QVERIFY(!company.isEmpty());
        QCOMPARE(page.find(QStringLiteral("RotuloEmpresa"))->text, QStringLiteral("Empresa:"));
        QCOMPARE(page.find(QStringLiteral("pplbEmpresa"))->text, company);
        QCOMPARE(page.find(QStringLiteral("RotuloPeriodo"))->text, QStringLiteral("Período:"));
        // Both ends are the pinned day, although the rows run from 4 to 6 March.
        QCOMPARE(page.find(QStringLiteral("pplbPeriodo"))->text, QStringLiteral("05/03/2024 a 05/03/2024"));
        QCOMPARE(texts(document, QStringLiteral("Titulo_DESCRICAO_ERRO")), QStringList{QStringLiteral("Descrição")});

        // The whole description, in a detail band grown to hold it.
        const QList<const PlacedItem *> descriptions = page.findAll(QStringLiteral("DESCRICAO_ERRO"));
        QCOMPARE(descriptions.size(), 3);
        // White space is ignored on both sides, so line wrapping in the printed text can't fail
        // the comparison.
        QCOMPARE(withoutSpaces(descriptions[0]->text), withoutSpaces(longDescription));
        // The 300 characters need several lines, against 28 in the next description, so a band of
        // fixed height would fail here.
        QVERIFY(descriptions[0]->rect.height() > 2 * descriptions[1]->rect.height());
        // The next row starts below the grown one instead of overlapping it.
        QVERIFY(descriptions[1]->rect.top() >= descriptions[0]->rect.bottom());
        QCOMPARE(texts(document, QStringLiteral("CHAVE")), (QStringList{"55", "55", "55"}));

        QCOMPARE(page.find(QStringLiteral("Sistema"))->text, QStringLiteral("Kavra - Sistemas Corporativos - RB"));
        QCOMPARE(page.find(QStringLiteral("RotuloEmissao"))->text, QStringLiteral("Emissão:"));
        // Only presence is checked, as the expected value isn't fixed here.
        QVERIFY(!page.find(QStringLiteral("Emissao"))->text.isEmpty());
        QCOMPARE(page.find(QStringLiteral("RotuloPagina"))->text, QStringLiteral("Pag.:"));
        QCOMPARE(page.find(QStringLiteral("Pagina"))->text, QStringLiteral("1"));

        // Cleared once the list closed.
        QCOMPARE(fixtures::recordedInconsistencies(), 0);
        QVERIFY(!F_ProcessarContabilizacaoInconsistencia);
        // The inconsistency list is all the user gets: no message box accompanies it.
        QVERIFY(ui::MessageService::shown().isEmpty());
    }
};

// Registers the class during static initialization, before main runs.
static RegisterTest<InconsistencyListTest> registerInconsistencyList;
#include "tst_inconsistencies.moc"
