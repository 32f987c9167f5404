// Paginating a grid listing of 10,000 rows (TF_Listagem over a query and its
// grid), against a plain QTextDocument laying out the same rows as text lines
// on the same page size, in the same run; then the PDF of those pages.
// Reports figures; never fails on a time.
//
//   build/bin/bench_listing_pages [rows]
#include "BenchFigures.h"
#include "TestDatabase.h"
#include "framework/TF_Listagem.h"
#include "platform/core/DisplayFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::median;

} // namespace

// Both sides work from one query and one grid, set up outside the clocks; each run times the
// listing first, because the baseline takes its page size from the listing's document.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Text that is no number becomes 0 through atoi, and generate_series(1, 0) then makes an empty
    // table.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = 5;

    TestDatabase database;
    // Each value follows from the row number, so runs with the same count lay out the same data:
    // row 300 holds 'Cidade 0', 3750.00, 2025-10-28 and 'A'. The grant lets kavra_user read the
    // table made here.
    database.execAdmin(QStringLiteral(
        "create table kavra.bench_listagem as select g as codigo, 'Produtor ' || g as nome, 'Cidade ' || (g % 300) as cidade,"
        " (g * 12.5)::numeric(14,2) as valor, date '2025-01-01' + (g % 365) as emissao, case when g % 2 = 0 then 'A' else 'I' end::varchar(1) as situacao"
        " from generate_series(1, %1) g; grant select on kavra.bench_listagem to kavra_user").arg(rows));
    database.connect();
    db::Database dataBase(db::dataBaseAlias());
    dataBase.adoptHandle(QStringLiteral("kavra_host"));

    db::Query query;
    query.setSql(QStringLiteral("select * from kavra.bench_listagem order by codigo"));
    ui::DatasetModel model(&query);
    // The order matches the table's columns: valor has index 3 in both, which the baseline loop
    // relies on to give it the same ',0.00' format.
    model.setColumns({{QStringLiteral("codigo"), QStringLiteral("Código"), 60, Qt::AlignRight, QString(), true},
                      {QStringLiteral("nome"), QStringLiteral("Nome"), 180, Qt::AlignLeft, QString(), true},
                      {QStringLiteral("cidade"), QStringLiteral("Cidade"), 140, Qt::AlignLeft, QString(), true},
                      {QStringLiteral("valor"), QStringLiteral("Valor"), 90, Qt::AlignRight, QStringLiteral(",0.00"), true},
                      {QStringLiteral("emissao"), QStringLiteral("Emissão"), 80, Qt::AlignLeft, QString(), true},
                      {QStringLiteral("situacao"), QStringLiteral("Situação"), 60, Qt::AlignLeft, QString(), true}});
    ui::DataGrid grid;
    grid.setDatasetModel(&model);
    query.open();

    std::vector<double> listingMs, baselineMs;
    int pages = 0, baselinePages = 0;
    qsizetype items = 0;
    // Outlives the runs: the baseline reads its page size, and the last run's document becomes the
    // PDF.
    report::ReportDocument kept;
    for (int run = 0; run < runs; ++run) {
        {
            QElapsedTimer t;
            t.start();
            TF_Listagem listing;
            listing.CriaRelatorio(&grid);
            listing.QRLabel1->text = QStringLiteral("Produtores");
            report::ReportDocument doc = listing.Prepare();
            // The time is taken before the pages and items are counted, so it covers building the
            // listing, from its constructor to Prepare, and not the counting.
            listingMs.push_back(t.nsecsElapsed() / 1e6);
            pages = doc.pageCount();
            // Reset in each run, so the figure is the item count of one document and not the sum
            // of five.
            items = 0;
            for (const report::ReportPage &page : doc.pages)
                items += page.items.size();
            kept = std::move(doc);
        }
        {
            // The same rows and texts, laid out by Qt's text engine alone.
            QElapsedTimer t;
            t.start();
            QString text;
            // Building the text is inside the clock, since the listing also has to fetch and
            // format its cells.
            for (int r = 0; r < query.recordCount(); ++r) {
                for (int c = 0; c < query.fieldCount(); ++c) {
                    if (c > 0)
                        text += u'\t';
                    text += core::formatDisplay(query.valueAt(r, c), c == 3 ? QStringLiteral(",0.00") : QString());
                }
                text += u'\n';
            }
            QTextDocument doc;
            doc.setDefaultFont(report::reportFont(8));
            doc.setPageSize(QSizeF(kept.pageSize()));
            doc.setPlainText(text);
            // QTextDocument lays out lazily; asking for the page count forces the full layout, so
            // it must come before the clock is read.
            baselinePages = doc.pageCount();
            baselineMs.push_back(t.nsecsElapsed() / 1e6);
        }
    }

    // The folder and the PDF in it are removed when main returns. The write is timed once, so its
    // figure is no median.
    QTemporaryDir folder;
    QElapsedTimer t;
    t.start();
    report::ReportOutput::writePdf(kept, folder.filePath(QStringLiteral("listagem.pdf")));
    const double pdfMs = t.nsecsElapsed() / 1e6;

    const double listing = median(listingMs), baseline = median(baselineMs);
    std::printf("rows: %d, columns: 6, runs: %d (median)\n", rows, runs);
    std::printf("listing built and paginated:     %8.1f ms  %d pages, %lld placed items\n", listing, pages,
                static_cast<long long>(items));
    std::printf("plain QTextDocument layout:      %8.1f ms  %d pages\n", baseline, baselinePages);
    std::printf("PDF of the listing written:      %8.1f ms\n", pdfMs);
    // With medians of 300 ms and 150 ms the ratio prints as 2.00; above 1 the listing is the
    // slower side.
    std::printf("time ratio %.2f (listing / plain text layout; target: well under a second for the listing)\n",
                listing / baseline);
    return 0;
}
