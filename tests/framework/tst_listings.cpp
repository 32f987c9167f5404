// Grids printed as listings on the report bases: the columns taken and where
// they go (portrait, landscape once, left out), the page frame with the
// company's logo, empty lists, and the rows read without moving the grid.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "framework/TF_Listagem.h"
#include "framework/TF_Listagem5.h"
#include "platform/db/PgStatement.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/MessageService.h"

#include <QTest>

#include <memory>

using report::PlacedItem;
using report::ReportDocument;

// Puts a four-column table into a data grid, hands the grid to TF_Listagem or TF_Listagem5 and
// checks the items placed on the finished pages. makeGrid() builds the chain of table, query,
// model and grid, and cleanup() takes it down from the grid back. When a report is made from a
// grid, CriaRelatorio() comes before Prepare() or Preview(). Column checks read the title items,
// named "Titulo_" and the field; row checks count the items named after the field alone.
// setCompany() decides whether there is a logo to print.
class ListingsTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<db::Query> m_query;
    std::unique_ptr<ui::DatasetModel> m_model;
    std::unique_ptr<ui::DataGrid> m_grid;

    // The widths must number four, since they are read by index without a check. With rows 0,
    // generate_series(1, 0) yields nothing, so the table exists but is empty.
    void makeGrid(int rows, const QList<int> &widths = {60, 200, 90, 80})
    {
        // Row 2 becomes 'Produtor 2', 2469.00 and 3 March 2025. The table is made with a plain
        // "create table", so a second call in the same test would fail on the existing one.
        database().execAdmin(QStringLiteral(
            "create table kavra.teste_listagem (codigo numeric(6), nome varchar(60), valor numeric(12,2), emissao date);"
            "insert into kavra.teste_listagem select g, 'Produtor ' || g, g * 1234.5, date '2025-03-01' + g"
            " from generate_series(1, %1) g;"
            "grant select on kavra.teste_listagem to kavra_user").arg(rows));
        m_query = std::make_unique<db::Query>();
        m_query->setSql(QStringLiteral("select * from kavra.teste_listagem order by codigo"));
        m_model = std::make_unique<ui::DatasetModel>(m_query.get());
        // The date is right-aligned here while the report is expected to print it at the left, so
        // the alignment test can tell the field's type from the grid's setting.
        m_model->setColumns(
            {{QStringLiteral("codigo"), QStringLiteral("Código"), widths[0], Qt::AlignRight, QString(), true},
             {QStringLiteral("nome"), QStringLiteral("Nome"), widths[1], Qt::AlignLeft, QString(), true},
             {QStringLiteral("valor"), QStringLiteral("Valor"), widths[2], Qt::AlignRight, QStringLiteral(",0.00"), true},
             {QStringLiteral("emissao"), QStringLiteral("Emissão"), widths[3], Qt::AlignRight, QString(), true}});
        m_grid = std::make_unique<ui::DataGrid>();
        m_grid->setDatasetModel(m_model.get());
        m_query->open();
    }

    // Gives the title names in the order the page holds them, so a comparison with a list checks
    // the order as well as the choice of columns. "Titulo_" has seven characters, hence mid(7):
    // "Titulo_nome" gives "nome".
    static QStringList columnsOf(const report::ReportPage &page)
    {
        QStringList out;
        for (const PlacedItem &item : page.items)
            if (item.name.startsWith(QLatin1String("Titulo_")))
                out.append(item.name.mid(7));
        return out;
    }

    static void setCompany(int company)
    {
        db::TempQuery q(QStringLiteral("select pkg_kavra.set_empresa(:empresa)"));
        q.paramByName(QStringLiteral("empresa")).setValue(company);
        q.execSql();
    }

private slots:
    // Runs before every test and every data row, so a test that switches the company leaves
    // nothing behind for the next.
    void init()
    {
        ScreenTest::init();
        setCompany(1); // the company with a logo
    }
    void cleanup()
    {
        // Each object is freed before the one it points at, and the query before the base class
        // cleans up. A test that made no grid resets null pointers, which does nothing.
        m_grid.reset();
        m_model.reset();
        m_query.reset();
        ScreenTest::cleanup();
    }

    void columnsFollowThePage_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QStringList>("printed");
        const QStringList all{QStringLiteral("codigo"), QStringLiteral("nome"), QStringLiteral("valor"), QStringLiteral("emissao")};
        // The columns start at 1, 71, 281 and 381 and the last ends at 461, inside portrait's 718.
        QTest::newRow("fits portrait") << QList<int>{60, 200, 90, 80} << false << all;
        // The last column ends at 801, beyond portrait's 718.
        QTest::newRow("one column too wide") << QList<int>{300, 300, 90, 80} << true << all;
        // The third ends at 1221, beyond landscape's 1047, and is left out;
        // the narrow fourth still fits after the second.
        QTest::newRow("very wide") << QList<int>{400, 500, 300, 100} << true
                                   << QStringList{QStringLiteral("codigo"), QStringLiteral("nome"), QStringLiteral("emissao")};
    }

    void columnsFollowThePage()
    {
        QFETCH(QList<int>, widths);
        QFETCH(bool, landscape);
        QFETCH(QStringList, printed);
        makeGrid(3, widths);
        TF_Listagem portrait; // the footer where it starts
        const ReportDocument before = portrait.Prepare();

        TF_Listagem listing;
        listing.CriaRelatorio(m_grid.get());
        const ReportDocument doc = listing.Prepare();

        QCOMPARE(doc.layout.orientation() == QPageLayout::Landscape, landscape);
        QCOMPARE(columnsOf(doc.pages[0]), printed);
        // Turning the page must move these four frame items 328 pixels to the right, within one
        // pixel; in portrait they must stay where the untouched report has them.
        const qreal shift = landscape ? 328 : 0;
        for (const char *name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"}) {
            const PlacedItem *was = before.pages[0].find(QLatin1String(name));
            const PlacedItem *now = doc.pages[0].find(QLatin1String(name));
            QVERIFY2(was && now, name);
            QVERIFY2(qAbs(now->rect.x() - was->rect.x() - shift) < 1, name);
        }
        // Each column starts 10 pixels after the one before and is as wide as in the grid.
        const PlacedItem *first = doc.pages[0].find(QStringLiteral("Titulo_codigo"));
        QCOMPARE(first->rect.left(), 1.0);
        QCOMPARE(first->rect.width(), qreal(widths[0]));
        QCOMPARE(doc.pages[0].find(QStringLiteral("Titulo_nome"))->rect.left(), 1.0 + widths[0] + 10);
        // Every data text lies inside the page.
        for (const PlacedItem &item : doc.pages[0].items)
            QVERIFY2(item.rect.right() <= doc.pageSize().width() + 0.01, qPrintable(item.name));
    }

    void visibleColumnsOnlyAlignedByType()
    {
        makeGrid(2);
        // Hidden before CriaRelatorio() gets the grid, so the report must go by what the grid
        // shows, not by the model's four columns.
        m_grid->setColumnHidden(0, true);
        TF_Listagem5 listing;
        listing.CriaRelatorio(m_grid.get());
        const ReportDocument doc = listing.Prepare();
        const report::ReportPage &page = doc.pages[0];
        QCOMPARE(columnsOf(page), (QStringList{QStringLiteral("nome"), QStringLiteral("valor"), QStringLiteral("emissao")}));
        QCOMPARE(page.find(QStringLiteral("Titulo_nome"))->text, QStringLiteral("Nome"));
        QVERIFY(page.find(QStringLiteral("Titulo_nome"))->font.bold());
        const QList<const PlacedItem *> valores = page.findAll(QStringLiteral("valor"));
        QCOMPARE(valores.size(), 2);
        // Row 2 holds 2 * 1234.5 = 2469, printed through the column's ",0.00" format with a point
        // for thousands and a comma for decimals.
        QCOMPARE(valores[1]->text, QStringLiteral("2.469,00"));
        QVERIFY(valores[1]->alignment & Qt::AlignRight);
        QVERIFY(page.find(QStringLiteral("Titulo_valor"))->alignment & Qt::AlignRight);
        // A date is no number, whatever the grid's alignment says.
        const PlacedItem *emissao = page.find(QStringLiteral("emissao"));
        QCOMPARE(emissao->text, QStringLiteral("02/03/2025"));
        QVERIFY(emissao->alignment & Qt::AlignLeft);
        QVERIFY(page.find(QStringLiteral("nome"))->alignment & Qt::AlignLeft);
        // The column header band is silver.
        const PlacedItem *band = page.find(QStringLiteral("ColumnHeaderBand1"));
        QVERIFY(band && band->kind == report::ItemKind::Fill);
        QCOMPARE(band->color, QColor(0xC0, 0xC0, 0xC0));
    }

    void rowsAreReadWithoutMovingTheGrid()
    {
        makeGrid(60);
        m_query->setCurrentRow(7);
        int scrolls = 0;
        // Set after the move to row 7, so that move is not counted and the expected number is
        // zero.
        m_query->afterScroll = [&scrolls](db::Query &) { ++scrolls; };
        TF_Listagem listing;
        listing.CriaRelatorio(m_grid.get());
        listing.QRLabel1->text = QStringLiteral("Produtores");
        const ReportDocument doc = listing.Prepare();

        QCOMPARE(m_query->currentRow(), 7);
        QCOMPARE(scrolls, 0);
        QCOMPARE(m_grid->currentIndex().row(), 7);
        QVERIFY(doc.pageCount() > 1);
        int rows = 0;
        for (int p = 0; p < doc.pageCount(); ++p) {
            const report::ReportPage &page = doc.pages[p];
            QCOMPARE(page.find(QStringLiteral("QRLabel1"))->text, QStringLiteral("Produtores"));
            QCOMPARE(page.find(QStringLiteral("QRSysData2"))->text, QString::number(p + 1));
            QVERIFY(page.find(QStringLiteral("Titulo_nome")));
            rows += int(page.findAll(QStringLiteral("nome")).size());
        }
        // A row lost at a page break, or printed again after it, would change the sum.
        QCOMPARE(rows, 60);
        QCOMPARE(doc.pages.last().findAll(QStringLiteral("nome")).last()->text, QStringLiteral("Produtor 60"));
    }

    void anEmptyListPrintsTheFrame_data()
    {
        QTest::addColumn<bool>("withDataset");
        QTest::newRow("no rows") << true;
        QTest::newRow("no dataset") << false;
    }

    // With a dataset the titles are printed although there are no rows; the bare grid has no
    // columns to take, so only the frame remains.
    void anEmptyListPrintsTheFrame()
    {
        QFETCH(bool, withDataset);
        ui::DataGrid bare;
        if (withDataset)
            makeGrid(0);
        TF_Listagem listing;
        listing.CriaRelatorio(withDataset ? m_grid.get() : &bare);
        listing.QRLabel1->text = QStringLiteral("Vazia");
        listing.Preview();

        // Preview() hands nothing back to the test, so the pages are read from the captured
        // output.
        const ReportDocument doc = report::ReportOutput::last().document;
        QCOMPARE(report::ReportOutput::last().action, report::CapturedReport::Action::Preview);
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.pages[0].find(QStringLiteral("QRLabel1"))->text, QStringLiteral("Vazia"));
        QCOMPARE(doc.pages[0].find(QStringLiteral("QRLabel4"))->text, QStringLiteral("KAVRA - Sistemas Corporativos"));
        QVERIFY(doc.pages[0].find(QStringLiteral("QRSysData1")));
        QCOMPARE(doc.pages[0].find(QStringLiteral("nome")), nullptr);
        QCOMPARE(bool(doc.pages[0].find(QStringLiteral("Titulo_nome"))), withDataset);
    }

    void theLogoIsReadOncePerReport()
    {
        makeGrid(150);
        // Counted after makeGrid(), whose statements would otherwise be included. The one
        // statement left is the logo's: the rows come from the query already open, and a logo read
        // for each page would make it three or more.
        const quint64 before = db::statementsExecuted();
        TF_Listagem5 listing;
        listing.CriaRelatorio(m_grid.get());
        const ReportDocument doc = listing.Prepare();
        QCOMPARE(db::statementsExecuted() - before, quint64(1));
        QVERIFY(doc.pageCount() >= 3);
        for (const report::ReportPage &page : doc.pages) {
            const PlacedItem *logo = page.find(QStringLiteral("QRImage1"));
            QVERIFY(logo && !logo->image.isNull());
        }
    }

    void aCompanyWithoutLogoLeavesTheBoxEmpty()
    {
        makeGrid(1);
        // Replaces the company set in init() before the report is built. The logo must then be
        // missing as an item, not present with a null image, and no message may appear.
        setCompany(2);
        TF_Listagem listing;
        listing.CriaRelatorio(m_grid.get());
        const ReportDocument doc = listing.Prepare();
        QCOMPARE(doc.pages[0].find(QStringLiteral("QRImage1")), nullptr);
        QVERIFY(doc.pages[0].find(QStringLiteral("QRLabel1")));
        QVERIFY(ui::MessageService::shown().isEmpty());
    }
};

static RegisterTest<ListingsTest> registerListings;

#include "tst_listings.moc"
