// Band reports laid out on pages, read from the page model: page breaks with
// the frame on every page, sub-details under each detail row (reopened by the
// detail's after-print handler, printed with their footers even when empty),
// rich text, and a stretching memo that grows its band and goes on over the
// next page.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "platform/db/Query.h"
#include "platform/report/BandReport.h"

#include <QPageSize>
#include <QRegularExpression>
#include <QTest>

using namespace report;

namespace {

std::unique_ptr<QuerySource> rowsOf(db::Query &query)
{
    return std::make_unique<QuerySource>(&query);
}

// The texts of the page's items, in the order they were placed, leaving the
// page header and footer out.
QStringList bodyTexts(const ReportPage &page, const QStringList &names)
{
    QStringList out;
    for (const PlacedItem &item : page.items)
        if (names.contains(item.name))
            out.append(item.name + QLatin1Char('=') + item.text);
    return out;
}

} // namespace

class PaginationTest : public ScreenTest {
    Q_OBJECT

private slots:
    void everyPageHasItsFrameAndRowsNeverReachTheFooter()
    {
        db::Query rows;
        rows.setSql(QStringLiteral("select g as numero from generate_series(1, 100) g"));
        rows.open();
        BandReport r;
        r.pageHeader.height = 40;
        r.pageHeader.addLabel(QStringLiteral("Titulo"), {0, 0, 300, 30}, QStringLiteral("Lista"));
        r.columnHeader.height = 20;
        r.columnHeader.addLabel(QStringLiteral("Coluna"), {0, 0, 100, 20}, QStringLiteral("Número"));
        r.detail.height = 30;
        r.detail.setSource(rowsOf(rows));
        r.detail.addDataText(QStringLiteral("numero"), {0, 0, 100, 30}, QStringLiteral("NUMERO"), QStringLiteral("000"));
        r.pageFooter.height = 24;
        r.pageFooter.addSysData(QStringLiteral("Pagina"), {0, 0, 100, 24}, SysDataKind::PageNumber);
        const ReportDocument doc = r.paginate();

        // A4 portrait less 10 mm margins: 1046.9 pixels; 60 of frame and 24 of footer leave 32 rows.
        QCOMPARE(doc.pageCount(), 4);
        int number = 0;
        for (int p = 0; p < doc.pageCount(); ++p) {
            const ReportPage &page = doc.pages[p];
            QCOMPARE(page.find(QStringLiteral("Titulo"))->rect.top(), 0.0);
            QCOMPARE(page.find(QStringLiteral("Coluna"))->rect.top(), 40.0);
            const PlacedItem *footer = page.find(QStringLiteral("Pagina"));
            QCOMPARE(footer->text, QString::number(p + 1));
            QCOMPARE(footer->rect.bottom(), r.pageHeight());
            for (const PlacedItem *row : page.findAll(QStringLiteral("numero"))) {
                QCOMPARE(row->text, QStringLiteral("%1").arg(++number, 3, 10, QLatin1Char('0')));
                QVERIFY(row->rect.top() >= 60);
                QVERIFY(row->rect.bottom() <= footer->rect.top());
            }
        }
        QCOMPARE(number, 100);
    }

    // The purchase-history shape: per request, its detail band with texts set
    // by the before-print handler, then the last purchases and the last
    // requests of that request's material, each list with its footer.
    void subDetailsFollowEachDetailRow()
    {
        database().execAdmin(QStringLiteral(
            "create table kavra.teste_pedido (numero numeric, material numeric);"
            "create table kavra.teste_compra (material numeric, fornecedor varchar(40), valor numeric(12,2));"
            "insert into kavra.teste_pedido values (1, 10), (2, 20), (3, 10);"
            "insert into kavra.teste_compra values (10, 'Agro Sul', 12.5), (10, 'Sementes Norte', 13);"
            "grant select on kavra.teste_pedido, kavra.teste_compra to kavra_user"));
        db::Query pedidos, compras;
        pedidos.setSql(QStringLiteral("select * from kavra.teste_pedido order by numero"));
        pedidos.open();
        compras.setSql(QStringLiteral("select * from kavra.teste_compra where material = :material order by fornecedor"));
        const auto reopen = [&compras](const QVariant &material) {
            compras.close();
            compras.paramByName(QStringLiteral("material")).setValue(material);
            compras.open();
        };

        BandReport r;
        r.detail.height = 20;
        r.detail.setSource(rowsOf(pedidos));
        r.detail.addLabel(QStringLiteral("Pedido"), {0, 0, 200, 20}, QString());
        Element &consumo = r.detail.addRichText(QStringLiteral("Consumo"), {200, 0, 300, 16});
        r.detail.beforePrint = [&](BandEvent &e) {
            e.band.element(QStringLiteral("Pedido"))->text = QStringLiteral("Pedido %1").arg(e.value(QStringLiteral("NUMERO")).toInt());
            consumo.text = QStringLiteral("<b>JAN/2025</b>: 1,00 - ");
        };
        // As the history report does: the lists that follow show this row's material.
        r.detail.afterPrint = [&](BandEvent &e) {
            consumo.text.clear();
            reopen(e.value(QStringLiteral("MATERIAL")));
        };
        Band &ultimas = r.addSubDetail(QStringLiteral("Compras"), 16);
        ultimas.setSource(rowsOf(compras));
        ultimas.addDataText(QStringLiteral("Fornecedor"), {0, 0, 200, 16}, QStringLiteral("FORNECEDOR"));
        ultimas.addDataText(QStringLiteral("Valor"), {200, 0, 100, 16}, QStringLiteral("VALOR"), QStringLiteral("##,##0.00"));
        ultimas.footer().height = 16;
        ultimas.footer().addLabel(QStringLiteral("Rodape"), {0, 0, 200, 16}, QStringLiteral("4 Últimas Solicitações"));
        ReportDocument doc = r.paginate();

        QCOMPARE(doc.pageCount(), 1);
        const QStringList names{QStringLiteral("Pedido"), QStringLiteral("Fornecedor"), QStringLiteral("Valor"),
                                QStringLiteral("Rodape")};
        QCOMPARE(bodyTexts(doc.pages[0], names),
                 (QStringList{"Pedido=Pedido 1", "Fornecedor=Agro Sul", "Valor=12,50", "Fornecedor=Sementes Norte",
                              "Valor=13,00", "Rodape=4 Últimas Solicitações",
                              // material 20 has no purchases: the footer still prints
                              "Pedido=Pedido 2", "Rodape=4 Últimas Solicitações",
                              "Pedido=Pedido 3", "Fornecedor=Agro Sul", "Valor=12,50", "Fornecedor=Sementes Norte",
                              "Valor=13,00", "Rodape=4 Últimas Solicitações"}));
        const PlacedItem *rich = doc.pages[0].find(QStringLiteral("Consumo"));
        QCOMPARE(rich->kind, ItemKind::RichText);
        QVERIFY(rich->text.contains(QLatin1String("<b>JAN/2025</b>")));
        // Bands follow one another down the page.
        qreal y = -1;
        for (const PlacedItem &item : doc.pages[0].items) {
            if (names.contains(item.name)) {
                QVERIFY(item.rect.top() >= y);
                y = item.rect.top();
            }
        }

        // A sub-detail that prints nothing when empty leaves its footer out too.
        ultimas.printIfEmpty = false;
        doc = r.paginate();
        QCOMPARE(doc.pages[0].findAll(QStringLiteral("Rodape")).size(), 2);
    }

    // The inconsistency report's shape: a detail band whose description is a
    // stretching memo.
    void aStretchingMemoGrowsItsBandAndGoesOnOverTheNextPage()
    {
        const QString longText = QStringList(400, QStringLiteral("Conta contábil sem centro de custo.")).join(u' ');
        database().execAdmin(QStringLiteral(
            "create table kavra.teste_erro (chave numeric, descricao varchar(20000));"
            "insert into kavra.teste_erro values (1, 'Lote sem data.'), (2, '%1'), (3, 'Histórico vazio.');"
            "grant select on kavra.teste_erro to kavra_user").arg(longText));
        db::Query erros;
        erros.setSql(QStringLiteral("select * from kavra.teste_erro order by chave"));
        erros.open();
        BandReport r;
        r.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 19.05),
                                   QPageLayout::Millimeter);
        r.pageHeader.height = 30;
        r.pageHeader.addLabel(QStringLiteral("Titulo"), {0, 0, 400, 30}, QStringLiteral("Relação Inconsistências Contabilização"));
        r.detail.height = 18;
        r.detail.setSource(rowsOf(erros));
        r.detail.addDataText(QStringLiteral("Chave"), {0, 2, 60, 14}, QStringLiteral("CHAVE"));
        r.detail.addMemo(QStringLiteral("Descricao"), {70, 2, 400, 14}, QStringLiteral("DESCRICAO"));
        r.pageFooter.height = 20;
        r.pageFooter.addSysData(QStringLiteral("Pagina"), {0, 0, 100, 20}, SysDataKind::PageNumber);
        const ReportDocument doc = r.paginate();

        QVERIFY(doc.pageCount() >= 3);
        // The short descriptions keep the band's height.
        const PlacedItem *first = doc.pages[0].find(QStringLiteral("Descricao"));
        QCOMPARE(first->text, QStringLiteral("Lote sem data."));
        QCOMPARE(first->rect.height(), 14.0);
        // The long one is printed whole, page after page, under each page's header.
        QString printed;
        for (const ReportPage &page : doc.pages) {
            const PlacedItem *footer = page.find(QStringLiteral("Pagina"));
            for (const PlacedItem *memo : page.findAll(QStringLiteral("Descricao"))) {
                QVERIFY(memo->rect.top() >= 30);
                QVERIFY(memo->rect.bottom() <= footer->rect.top() + 0.01);
                if (memo->text != first->text && memo->text != QStringLiteral("Histórico vazio."))
                    printed += memo->text + u'\n';
            }
        }
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        QCOMPARE(printed.simplified().remove(blanks), QString(longText).remove(blanks));
        // The next row comes after it, on the last page.
        const ReportPage &last = doc.pages.last();
        const PlacedItem *third = last.findAll(QStringLiteral("Chave")).last();
        QCOMPARE(third->text, QStringLiteral("3"));
        QVERIFY(third->rect.top() > last.findAll(QStringLiteral("Descricao")).first()->rect.bottom() - 0.01);
        // The chave of the long row prints once, on the page where it starts.
        int chaves = 0;
        for (const ReportPage &page : doc.pages)
            chaves += int(page.findAll(QStringLiteral("Chave")).size());
        QCOMPARE(chaves, 3);
    }
};

static RegisterTest<PaginationTest> registerPagination;

#include "tst_pagination.moc"
