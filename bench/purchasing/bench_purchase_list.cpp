// The approval list and the reads that follow a move to another order, over
// the generated set (5,000 pending orders by default), as APROVADOR. The list
// is set against the bare read of the same pending orders, and each order's
// reads against a read of the order by its key. Reports figures and whether
// the per-order reads scan whole a table that grows with the orders (the few
// hundred materials and suppliers here the planner may well read whole);
// never fails on a time.
//
//   build/bin/bench_purchase_list [orders]
#include "BenchFigures.h"
#include "PurchaseGenerator.h"
#include "TestDatabase.h"
#include "approval/ApprovalStatements.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::median;

const QString bareList = QStringLiteral(
    "select o.*, f.razao_social, f.id_entidade from kavra_mat.ordem_compra o"
    " join kavra_mat.fornecedor f on f.codigo_fornecedor = o.codigo_fornecedor"
    " where (o.enviada = 0 or o.enviada is null) and o.codigo_empresa = :codigo_empresa"
    " and o.aprovado is null and o.workflow = 1"
    " order by o.data_emissao, o.ano_ordem_compra, o.numero_ordem_compra");

const QString orderByKey = QStringLiteral(
    "select * from kavra_mat.ordem_compra where ano_ordem_compra = :ano_ordem_compra and numero_ordem_compra = :numero_ordem_compra");

// Runs a statement and fetches every row; the number of rows.
int fetchAll(QSqlQuery &q, const QString &sql, const QVariantMap &values)
{
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(sql))
        qFatal("%s", qPrintable(q.lastError().text()));
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
    int rows = 0;
    while (q.next())
        ++rows;
    return rows;
}

// Median milliseconds of runs of one statement, fetched whole.
double timeStatement(const QSqlDatabase &db, const QString &sql, const QVariantMap &values, int runs, int *rows)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        QSqlQuery q(db);
        QElapsedTimer t;
        t.start();
        *rows = fetchAll(q, sql, values);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

struct Order {
    double ano, numero, fornecedor, processoAno, processoNumero;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int orders = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int runs = 5;
    const int moves = 200;

    TestDatabase database;
    QElapsedTimer generation;
    generation.start();
    purchase::generate(database, orders, 2030);
    std::printf("generated %d pending orders with %d items and %d requests in %.0f ms\n", orders,
                database.valueAdmin(QStringLiteral("select count(*) from kavra_mat.item_compra where ano_ordem_compra = 2030")).toInt(),
                database.valueAdmin(QStringLiteral("select count(*) from kavra_mat.solicitacao_compra where ano_solicitacao = 2030")).toInt(),
                generation.nsecsElapsed() / 1e6);

    QSqlDatabase db = database.connect(QStringLiteral("APROVADOR"));
    const QVariantMap company1{{QStringLiteral("codigo_empresa"), 1.0}};
    int bareRows = 0, listRows = 0, minimumRows = 0, allRows = 0;
    const double bare = timeStatement(db, bareList, company1, runs, &bareRows);
    const double list = timeStatement(db, approval::orderList(false), company1, runs, &listRows);
    const double minimum = timeStatement(db, approval::orderList(true), company1, runs, &minimumRows);
    const double all = timeStatement(db, approval::orderList(false), {{QStringLiteral("codigo_empresa"), 0.0}}, runs, &allRows);
    std::printf("company 1, runs: %d (median)\n", runs);
    std::printf("bare pending orders:     %8.1f ms  %5d rows\n", bare, bareRows);
    std::printf("approval list:           %8.1f ms  %5d rows\n", list, listRows);
    std::printf("approval list, minimum:  %8.1f ms  %5d rows\n", minimum, minimumRows);
    std::printf("approval list, <Todos>:  %8.1f ms  %5d rows\n", all, allRows);
    std::printf("list ratio %.2f (approval list / bare pending orders)\n", list / bare);

    // The reads of a move to another order: its items, the requests of its
    // first item and its supplier's registry record (the colours came with
    // the list).
    std::vector<Order> listed;
    {
        QSqlQuery q(db);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        q.prepare(approval::orderList(false));
        q.bindValue(QStringLiteral(":codigo_empresa"), 1.0);
        q.exec();
        while (q.next() && int(listed.size()) < moves)
            listed.push_back({q.value(QStringLiteral("ano_ordem_compra")).toDouble(), q.value(QStringLiteral("numero_ordem_compra")).toDouble(),
                              q.value(QStringLiteral("codigo_fornecedor")).toDouble(), q.value(QStringLiteral("ano_processo")).toDouble(),
                              q.value(QStringLiteral("numero_processo")).toDouble()});
    }
    db.transaction(); // the session's table statistics of this transaction tell the scans apart
    QElapsedTimer keyTimer;
    keyTimer.start();
    for (const Order &o : listed) {
        QSqlQuery q(db);
        fetchAll(q, orderByKey, {{QStringLiteral("ano_ordem_compra"), o.ano}, {QStringLiteral("numero_ordem_compra"), o.numero}});
    }
    const double keyMs = keyTimer.nsecsElapsed() / 1e6 / listed.size();
    QElapsedTimer moveTimer;
    moveTimer.start();
    int statements = 0;
    for (const Order &o : listed) {
        QSqlQuery items(db);
        items.setNumericalPrecisionPolicy(QSql::HighPrecision);
        items.prepare(approval::orderItems());
        items.bindValue(QStringLiteral(":ano_ordem_compra"), o.ano);
        items.bindValue(QStringLiteral(":numero_ordem_compra"), o.numero);
        items.exec();
        const double material = items.next() ? items.value(QStringLiteral("codigo_material")).toDouble() : 0;
        while (items.next()) {
        }
        QSqlQuery requests(db), supplier(db);
        fetchAll(requests, approval::itemRequests(),
                 {{QStringLiteral("material"), material}, {QStringLiteral("ano"), o.processoAno}, {QStringLiteral("numero"), o.processoNumero},
                  {QStringLiteral("rotulo_obs"), QStringLiteral("OBSERVAÇÃO: ")}});
        fetchAll(supplier, approval::supplierRecord(), {{QStringLiteral("codigo_fornecedor"), o.fornecedor}});
        statements += 3;
    }
    const double moveMs = moveTimer.nsecsElapsed() / 1e6 / listed.size();
    QSqlQuery scans(db);
    scans.exec(QStringLiteral("select string_agg(relname || ' ' || seq_scan, ', ' order by relname) from pg_stat_xact_user_tables"
                              " where schemaname = 'kavra_mat' and seq_scan > 0"
                              " and relname in ('ordem_compra', 'item_compra', 'solicitacao_compra', 'aprovacao_ordem_compra',"
                              " 'saldo_estoque')"));
    const QString scanned = scans.next() ? scans.value(0).toString() : QStringLiteral("?");
    db.rollback();
    std::printf("order moves: %d, %d statements (%d each)\n", int(listed.size()), statements, statements / int(listed.size()));
    std::printf("order by its key:        %8.2f ms per order\n", keyMs);
    std::printf("reads of one order move: %8.2f ms per order\n", moveMs);
    std::printf("move ratio %.2f (reads of a move / order by its key)\n", moveMs / keyMs);
    std::printf("whole-table scans of large tables in the moves: %s\n", scanned.isEmpty() ? "none" : qPrintable(scanned));
    return 0;
}
