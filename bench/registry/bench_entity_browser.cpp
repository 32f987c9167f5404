// The registry's browser over a large registry (a million entities by default,
// bench/registry/gera_entidades.sql): the screen opened without a search until
// its grid is painted, with the rows it read against the rows it lists, and a
// "Contendo" search for a name fragment typed and run on the screen until its
// first page is painted, with the trigram index against the same statement
// without it. Reports figures; never fails on a time.
//
//   build/bin/bench_entity_browser [entities]
#include "BenchFigures.h"
#include "EntitySeed.h"
#include "TestDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "registry/EntityStatements.h"
#include "registry/TF_Entidade2.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::median;
using bench::msSince;

const QString fragment = QStringLiteral("BACEDI");

// Opens the browser and paints its grid; the time until the grid was painted.
double openAndPaint(std::unique_ptr<TF_Entidade2> &browser)
{
    QElapsedTimer t;
    t.start();
    browser = std::make_unique<TF_Entidade2>();
    browser->show();
    browser->ListaEntidades->viewport()->repaint();
    return msSince(t);
}

// Types the fragment, runs "Contendo" on the name and paints the first page.
double searchAndPaint(TF_Entidade2 &browser, int *rows)
{
    browser.ComboBox1->setCurrentText(QStringLiteral("nome"));
    browser.ComboBox2->setCurrentIndex(0);
    browser.Word_Search->setText(fragment);
    QElapsedTimer t;
    t.start();
    browser.B_Pesquisa->click();
    browser.ListaEntidades->viewport()->repaint();
    const double ms = msSince(t);
    *rows = browser.qryEntidades->recordCount();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int entities = argc > 1 ? std::atoi(argv[1]) : 1000000;
    ui::MessageService::setTestMode(true);

    TestDatabase database;
    QElapsedTimer seeding;
    seeding.start();
    seedEntities(database, entities);
    std::printf("registry: %d generated entities loaded in %.1f s\n", entities, msSince(seeding) / 1000);
    database.connect(QStringLiteral("CADASTRO"));
    db::Database dataBase(db::dataBaseAlias());
    dataBase.adoptHandle(QStringLiteral("kavra_host"));
    const int active = database.valueAdmin(QStringLiteral("select count(*) from kavra_ven.entidade where ativa = 1")).toInt();

    // Opening without a search.
    std::vector<double> openMs;
    int read = 0;
    bool whole = true;
    for (int run = 0; run < 5; ++run) {
        std::unique_ptr<TF_Entidade2> browser;
        openMs.push_back(openAndPaint(browser));
        read = browser->qryEntidades->recordCount();
        whole = browser->qryEntidades->allFetched();
    }
    // The baseline: the same list read whole.
    double wholeMs = 0;
    int wholeRows = 0;
    {
        db::Query q;
        q.setSql(registry::entityListStatement());
        for (const char *p : {"tipo1", "tipo2", "tipo3", "tipo4", "tipo5", "tipo6", "tipo7", "tipo8", "tipo9"})
            q.paramByName(QLatin1String(p)).setAsInteger(0);
        q.paramByName(QStringLiteral("ativa")).setAsInteger(1);
        // Every role: the ids of the stand-in's role types.
        db::TempQuery ids(QStringLiteral("select id_tipo_entidade, codigo_tipo_entidade from kavra_ven.tipo_entidade"));
        ids.open();
        int i = 1;
        for (ids.first(); !ids.eof() && i <= 9; ids.next(), ++i)
            q.paramByName(QStringLiteral("tipo%1").arg(i)).setAsInteger(ids.fieldByName(QStringLiteral("id_tipo_entidade")).asInteger());
        QElapsedTimer t;
        t.start();
        q.open();
        wholeMs = msSince(t);
        wholeRows = q.recordCount();
    }
    std::printf("opening the browser without a search (%d active entities, every role)\n", active);
    std::printf("  until the grid is painted: %8.1f ms (median of 5), %d rows read, whole list read: %s\n",
                median(openMs), read, whole ? "yes" : "no");
    std::printf("  the same list read whole:  %8.1f ms, %d rows\n", wholeMs, wholeRows);
    std::printf("  opening ratio: rows %.5f, time %.4f (against the list read whole)\n", double(read) / wholeRows,
                median(openMs) / wholeMs);

    // "Contendo" for a fragment that few names hold.
    std::unique_ptr<TF_Entidade2> browser;
    openAndPaint(browser);
    std::vector<double> indexedMs, scannedMs;
    int found = 0;
    for (int run = 0; run < 11; ++run)
        indexedMs.push_back(searchAndPaint(*browser, &found));
    const QString plan =
        database
            .valueAdmin(QStringLiteral("explain select id_entidade from kavra_ven.entidade e where e.ativa = 1 and"
                                       " nome like '%%1%'")
                            .arg(fragment))
            .toString();
    // Without the index: a bitmap scan is the only way a trigram index is read.
    db::TempQuery(QStringLiteral("set enable_bitmapscan = off")).execSql();
    for (int run = 0; run < 3; ++run)
        scannedMs.push_back(searchAndPaint(*browser, &found));
    db::TempQuery(QStringLiteral("reset enable_bitmapscan")).execSql();
    std::printf("\"Contendo\" '%s' on the name, typed and run on the screen until painted (%d rows)\n",
                qPrintable(fragment), found);
    std::printf("  plan of the name condition: %s\n", qPrintable(plan));
    std::printf("  with the trigram index:    %8.1f ms (median of 11; target 50 ms)\n", median(indexedMs));
    std::printf("  without it (table scan):   %8.1f ms (median of 3)\n", median(scannedMs));
    std::printf("  time ratio %.4f (with / without the index)\n", median(indexedMs) / median(scannedMs));
    return 0;
}
