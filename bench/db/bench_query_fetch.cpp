// Opening and fetching 100,000 rows of 10 columns through Query, against the
// same fetch with a plain forward-only QSqlQuery on the same server, and
// scrolling a grid model over them. Reports figures; never fails on a time.
//
//   build/bin/bench_query_fetch [rows]
#include "BenchFigures.h"
#include "TestDatabase.h"
#include "platform/db/Database.h"
#include "platform/ui/DatasetModel.h"
#include "platform/db/PgStatement.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>


#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::median;
using bench::heapInUse;

// Both fetches send this same text. Its ten columns are the "columns: 10" of the report, and the
// order by makes both deliver the rows in the same sequence.
const char *statement = "select id, codigo, nome, descricao, valor, quantidade, preco, data, situacao, observacao "
                        "from kavra.bench_item order by id";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number becomes 0 here, and generate_series(1, 0) then gives an empty
    // table.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = 5;

    TestDatabase database;
    // Each row is computed from its number g: row 1 has codigo C1, valor 1.25, quantidade 1.000,
    // preco 0.1429 and situacao I. observacao is null in every row, so null values are fetched
    // too.
    database.execAdmin(QStringLiteral(
        "create table kavra.bench_item as select g as id, 'C' || g as codigo, 'Item ' || g as nome,"
        " repeat('descrição ', 3) || g as descricao, (g * 1.25)::numeric(14,2) as valor, (g % 100)::numeric(12,3) as quantidade,"
        " (g / 7.0)::numeric(16,4) as preco, timestamp '2025-01-01' + (g || ' minutes')::interval as data,"
        " case when g % 2 = 0 then 'A' else 'I' end::varchar(1) as situacao, null::varchar(200) as observacao"
        " from generate_series(1, %1) g; grant select on kavra.bench_item to kavra_user").arg(rows));
    database.connect();
    db::Database dataBase(db::dataBaseAlias());
    // Query goes through the connection that the plain fetch below opens by name, so both are
    // measured in the same database session.
    dataBase.adoptHandle(QStringLiteral("kavra_host"));

    // Times are gathered for every run, while the byte counts are overwritten and end up holding
    // the last run's figures.
    std::vector<double> plainMs, queryMs;
    size_t plainBytes = 0, queryBytes = 0;
    for (int run = 0; run < runs; ++run) {
        {
            // The plain fetch keeps each row's values, as a program holding the rows would.
            const size_t before = heapInUse();
            QElapsedTimer t;
            t.start();
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("kavra_host")));
            // This has to come before exec to take effect. A forward-only result is not cached for
            // moving back, so the copied rows are the memory that counts.
            q.setForwardOnly(true);
            q.exec(QString::fromLatin1(statement));
            QList<QList<QVariant>> kept;
            // Read once, outside the row loop, because record() builds a whole QSqlRecord on each
            // call. If exec failed, next() gives no row and the size check below reports it.
            const int columns = q.record().count();
            while (q.next()) {
                QList<QVariant> row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row.append(q.value(c));
                kept.append(std::move(row));
            }
            // Releasing the result before the heap is read leaves the copied values as what
            // plainBytes measures.
            q.finish();
            plainMs.push_back(t.nsecsElapsed() / 1e6);
            plainBytes = heapInUse() - before;
            if (kept.size() != rows)
                std::fprintf(stderr, "plain fetch returned %lld rows\n", static_cast<long long>(kept.size()));
        }
        {
            const size_t before = heapInUse();
            QElapsedTimer t;
            t.start();
            db::Query q;
            q.setSql(QString::fromLatin1(statement));
            q.open();
            // The clock stops right after open, with no loop over the rows; the recordCount check
            // below tells if the number held is not the number generated.
            queryMs.push_back(t.nsecsElapsed() / 1e6);
            queryBytes = heapInUse() - before;
            if (q.recordCount() != rows)
                std::fprintf(stderr, "Query returned %d rows\n", q.recordCount());

            // The model is built in the last run alone, after that run's time and bytes were
            // taken, so it adds to neither. It points at q and is destroyed before it.
            if (run == runs - 1) {
                // Scroll a grid model over every row and cell.
                ui::DatasetModel model(&q);
                QList<ui::GridColumn> columns;
                for (int c = 0; c < q.fieldCount(); ++c)
                    columns.append({q.field(c).fieldName(), q.field(c).fieldName(), 80, Qt::AlignLeft, QStringLiteral(",0.00"), true});
                model.setColumns(columns);
                const quint64 statements = db::statementsExecuted();
                QElapsedTimer s;
                s.start();
                // Summing and printing the lengths gives the cell texts a use, so the loop has a
                // visible result.
                qsizetype chars = 0;
                for (int r = 0; r < model.rowCount(); ++r)
                    for (int c = 0; c < model.columnCount(); ++c)
                        chars += model.data(model.index(r, c), Qt::DisplayRole).toString().size();
                // A stride of 97 moves the current row through the whole set without visiting each
                // one: 100,000 rows give 1,031 moves, the last to row 99,910.
                for (int r = 0; r < model.rowCount(); r += 97)
                    model.setCurrentRow(r);
                std::printf("grid model: %d rows x %d columns read and scrolled in %.1f ms, %llu statements (%lld chars)\n",
                            model.rowCount(), model.columnCount(), s.nsecsElapsed() / 1e6,
                            static_cast<unsigned long long>(db::statementsExecuted() - statements),
                            static_cast<long long>(chars));
            }
        }
    }
    const double plain = median(plainMs), query = median(queryMs);
    std::printf("rows: %d, columns: 10, runs: %d (median)\n", rows, runs);
    std::printf("plain QSqlQuery fetch: %8.1f ms  %8.1f MiB kept\n", plain, plainBytes / 1048576.0);
    std::printf("Query open:            %8.1f ms  %8.1f MiB kept\n", query, queryBytes / 1048576.0);
    // Below 1 means Query did better: 80 ms against a plain 100 ms prints 0.80, within the target.
    std::printf("time ratio %.2f (target <= 1.0), memory ratio %.2f (target <= 1.5)\n", query / plain,
                double(queryBytes) / double(plainBytes));
    return 0;
}
