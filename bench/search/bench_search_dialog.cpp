// The first paint of a search dialog over a large list (a million rows by
// default): from the call of Open to the grid's first painted rows, against
// reading the list's first 100 rows with a plain query, and against the same
// dialog over a list of 100 rows, in the same run. The dialog reads its list
// in batches, so it never waits for the whole list. Reports figures; never
// fails on a time.
//
//   build/bin/bench_search_dialog [rows]
#include "BenchFigures.h"
#include "TestDatabase.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

using bench::median;
using bench::msSince;

QString listOf(const QString &table)
{
    return QStringLiteral("select codigo \"Código\", nome \"Nome\", cidade \"Cidade\", valor \"Valor\", emissao \"Emissão\" from %1")
        .arg(table);
}

const QString list = listOf(QStringLiteral("kavra.bench_pesquisa"));
const QString shortList = listOf(QStringLiteral("kavra.bench_pesquisa_curta"));

// Ends the dialog at the first paint of its grid that shows rows, and tells when.
class FirstPaint : public QObject {
public:
    FirstPaint(TF_PesquisaGlobal5 &dialog, QElapsedTimer &clock) : m_dialog(dialog), m_clock(clock)
    {
        dialog.DBGrid1->viewport()->installEventFilter(this);
    }
    double ms = -1;
    int rows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && ms < 0 && m_dialog.DBGrid1->model()->rowCount() > 0) {
            ms = msSince(m_clock);
            rows = m_dialog.Query->recordCount();
            QTimer::singleShot(0, &m_dialog, [this] { m_dialog.close(); });
        }
        return false;
    }

private:
    TF_PesquisaGlobal5 &m_dialog;
    QElapsedTimer &m_clock;
};

struct Painted {
    double ms = -1;
    int rows = 0;
};

// The dialog opened on the list; the time until its grid first shows rows.
Painted openDialog(TF_PesquisaGlobal5 &dialog, const QString &orderField, const QString &sql = list)
{
    QElapsedTimer clock;
    FirstPaint paint(dialog, clock);
    clock.start();
    dialog.Open(sql, 1, 2, 3, pgWordSearch, orderField);
    dialog.DBGrid1->viewport()->removeEventFilter(&paint);
    return {paint.ms, paint.rows};
}

// A query's first rows: read whole (a plain query with LIMIT), or the first
// batch of a list read in batches.
double firstRows(const QString &sql, int batch = 0)
{
    QElapsedTimer t;
    t.start();
    db::Query q;
    q.setSql(sql);
    q.setFetchBatch(batch);
    q.open();
    if (q.recordCount() != 100)
        std::fprintf(stderr, "the query read %d rows\n", q.recordCount());
    return msSince(t);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int runs = 15;

    TestDatabase database;
    QElapsedTimer seeding;
    seeding.start();
    database.execAdmin(QStringLiteral(
        "create table kavra.bench_pesquisa as select g as codigo, 'Produtor ' || g as nome, 'Cidade ' || (g % 3000) as cidade,"
        " (g * 12.5)::numeric(14,2) as valor, date '2020-01-01' + (g % 2000) as emissao from generate_series(1, %1) g;"
        "create index bench_pesquisa_nome on kavra.bench_pesquisa (nome);"
        "analyze kavra.bench_pesquisa; grant select on kavra.bench_pesquisa to kavra_user;"
        "create table kavra.bench_pesquisa_curta as select * from kavra.bench_pesquisa where codigo <= 100;"
        "grant select on kavra.bench_pesquisa_curta to kavra_user").arg(rows));
    std::printf("search dialog: %d rows made in %.1f s\n", rows, msSince(seeding) / 1000);
    database.connect();
    db::Database dataBase(db::dataBaseAlias());
    dataBase.adoptHandle(QStringLiteral("kavra_host"));

    TF_PesquisaGlobal5 dialog;
    dialog.resize(800, 500);
    // One opening first, so that both sides run with warm caches.
    openDialog(dialog, QString());

    const QString wrapped = QStringLiteral("SELECT * FROM (\n%1\n) X\n/* Clausula WHERE */\n/* Clausula ORDER BY */").arg(list);
    std::vector<double> plainMs, batchMs, paintMs, shortPaintMs, sortedPlainMs, sortedPaintMs;
    int read = 0;
    for (int run = 0; run < runs; ++run) {
        plainMs.push_back(firstRows(list + QStringLiteral(" limit 100")));
        batchMs.push_back(firstRows(wrapped, 100));
        const Painted paint = openDialog(dialog, QString());
        paintMs.push_back(paint.ms);
        read = paint.rows;
        shortPaintMs.push_back(openDialog(dialog, QString(), shortList).ms);
        sortedPlainMs.push_back(firstRows(list + QStringLiteral(" order by nome limit 100")));
        sortedPaintMs.push_back(openDialog(dialog, QStringLiteral("Nome")).ms);
    }
    std::printf("the list, unsorted (%d rows read at the first paint; medians of %d)\n", read, runs);
    std::printf("  first 100 rows, plain query:                   %8.2f ms\n", median(plainMs));
    std::printf("  the dialog's list, first batch of 100:         %8.2f ms (no screen)\n", median(batchMs));
    std::printf("  dialog's first paint:                          %8.2f ms\n", median(paintMs));
    std::printf("  the same dialog's first paint over 100 rows:   %8.2f ms\n", median(shortPaintMs));
    std::printf("  first batch ratio: time %.3f (against the plain query's first 100 rows)\n",
                median(batchMs) / median(plainMs));
    std::printf("  first paint ratio: time %.3f (against the plain query's first 100 rows)\n",
                median(paintMs) / median(plainMs));
    std::printf("  first paint ratio: time %.3f (against the same dialog over 100 rows)\n",
                median(paintMs) / median(shortPaintMs));
    std::printf("the list sorted by \"Nome\" (indexed; medians of %d)\n", runs);
    std::printf("  first 100 rows, plain query:                   %8.2f ms\n", median(sortedPlainMs));
    std::printf("  dialog's first paint:                          %8.2f ms\n", median(sortedPaintMs));
    std::printf("  first paint ratio: time %.3f (against the plain query's first 100 rows)\n",
                median(sortedPaintMs) / median(sortedPlainMs));
    return 0;
}
