// The entity browser's list over a large registry (a million entities by
// default, bench/registry/gera_entidades.sql): the first page of the list read
// in batches against the same list read whole, what the first other statement
// then costs, and a "contains" search for a name fragment with its trigram
// index against the same search without it. Reports figures; never fails on
// a time.
//
//   build/bin/bench_registry_list [entities]
#include "BenchFigures.h"
#include "EntitySeed.h"
#include "TestDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/PgStatement.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DatasetModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>


#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::median;
using bench::heapInUse;
using bench::msSince;

// The browser's list: every role ticked, active entities.
const QString listStatement = QStringLiteral(
    "select e.id_entidade, e.codigo_entidade, e.id_setup_tipo_cadastro, e.nome, e.fantasia, e.endereco, e.bairro,\n"
    " e.cidade, e.cep, e.uf, e.e_mail, e.caixa_postal, e.fone, e.fax, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao,\n"
    " e.aprovacao, e.data_validade, e.observacao, e.data_nascimento, e.codigo_antigo, e.celular,\n"
    " e.complemento_endereco, e.simples_nacional, e.numero_rg, e.ativa,\n"
    " (select max(f.codigo_funcionario) from kavra_rh.funcionario f\n"
    "   where f.id_entidade = e.id_entidade and f.data_demissao is null) as codigo_funcionario\n"
    "from kavra_ven.entidade e\n"
    "where (exists (select 1 from kavra_ven.relacionamento_entidade r where r.id_entidade = e.id_entidade\n"
    "               and r.id_tipo_entidade in (21, 22, 23, 24, 25, 26, 27, 29, 30))\n"
    "       or not exists (select 1 from kavra_ven.relacionamento_entidade r where r.id_entidade = e.id_entidade))\n"
    "  and e.ativa = 1\n"
    "/*CONTINUACAO DA CLAUSULA WHERE*/\n");

// Opens the list as the browser's grid shows it and reads the cells of its
// first page (30 rows of the grid's five columns).
void openFirstPage(db::Query &q)
{
    q.open();
    ui::DatasetModel model(&q);
    model.setColumns({{QStringLiteral("codigo_entidade"), QStringLiteral("Entidade")},
                      {QStringLiteral("nome"), QStringLiteral("Razão Social")},
                      {QStringLiteral("fantasia"), QStringLiteral("Nome Fantasia")},
                      {QStringLiteral("cpf_cnpj"), QStringLiteral("CPF / CNPJ")},
                      {QStringLiteral("rg_inscricao"), QStringLiteral("Inscrição Estadual")}});
    qsizetype chars = 0;
    for (int r = 0; r < std::min(30, model.rowCount()); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            chars += model.data(model.index(r, c), Qt::DisplayRole).toString().size();
    if (chars == 0 && model.rowCount() > 0)
        std::fprintf(stderr, "the first page shows nothing\n");
}

struct Figures {
    double ms = 0;
    size_t bytes = 0;
    int rows = 0;
};

Figures measure(const QString &sql, int batch, const std::function<void(db::Query &)> &bind = {})
{
    Figures f;
    const size_t before = heapInUse();
    QElapsedTimer t;
    t.start();
    db::Query q;
    q.setSql(sql);
    q.setFetchBatch(batch);
    if (bind)
        bind(q);
    openFirstPage(q);
    f.ms = msSince(t);
    f.bytes = heapInUse() - before;
    f.rows = q.recordCount();
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int entities = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int batch = 100;
    const int runs = 5;

    TestDatabase database;
    QElapsedTimer seeding;
    seeding.start();
    seedEntities(database, entities);
    std::printf("registry: %d generated entities loaded in %.1f s\n", entities, msSince(seeding) / 1000);
    database.connect(QStringLiteral("CADASTRO"));
    db::Database dataBase(db::dataBaseAlias());
    dataBase.adoptHandle(QStringLiteral("kavra_host"));

    // The whole list, as a list without batches reads it: the baseline.
    const Figures whole = measure(listStatement, 0);

    std::vector<double> firstMs, releaseMs;
    Figures first;
    for (int run = 0; run < runs; ++run) {
        first = measure(listStatement, batch);
        firstMs.push_back(first.ms);
        // Reopened, then another statement: the server keeps the unread rows.
        db::Query q;
        q.setSql(listStatement);
        q.setFetchBatch(batch);
        q.open();
        QElapsedTimer t;
        t.start();
        db::TempQuery(QStringLiteral("select 1 from dual")).open();
        releaseMs.push_back(msSince(t));
    }
    std::printf("list of active entities, every role (%d rows read whole)\n", whole.rows);
    std::printf("  read whole:              %9.1f ms  %8.1f MiB\n", whole.ms, whole.bytes / 1048576.0);
    std::printf("  first page, batches of %d: %7.1f ms  %8.1f MiB  (%d rows read, median of %d)\n", batch,
                median(firstMs), first.bytes / 1048576.0, first.rows, runs);
    std::printf("  first other statement afterwards (the server keeps the rest): %.1f ms (median)\n", median(releaseMs));
    std::printf("  first page ratio: time %.5f, memory %.5f (against reading whole)\n", median(firstMs) / whole.ms,
                double(first.bytes) / double(whole.bytes));

    // "Contendo" for a name fragment that few entities have.
    const QString contains = listStatement + QStringLiteral("AND nome LIKE :valor\n/* Clausula ORDER BY */\n");
    const auto bindFragment = [](db::Query &q) { q.paramByName(QStringLiteral("valor")).setValue(QStringLiteral("%BACEDI%")); };
    std::vector<double> indexedMs, scannedMs;
    int found = 0;
    for (int run = 0; run < 11; ++run) {
        const Figures f = measure(contains, batch, bindFragment);
        indexedMs.push_back(f.ms);
        found = f.rows;
    }
    // Without the trigram index: a bitmap scan is the only way a GIN index is read.
    db::TempQuery(QStringLiteral("set enable_bitmapscan = off")).execSql();
    for (int run = 0; run < 3; ++run)
        scannedMs.push_back(measure(contains, batch, bindFragment).ms);
    db::TempQuery(QStringLiteral("reset enable_bitmapscan")).execSql();
    std::printf("\"Contendo\" '%%BACEDI%%' on the name (%d rows, first page)\n", found);
    std::printf("  with the trigram index:    %8.1f ms (median of 11)\n", median(indexedMs));
    std::printf("  without it (table scan):   %8.1f ms (median of 3)\n", median(scannedMs));
    std::printf("  time ratio %.3f (with / without the index)\n", median(indexedMs) / median(scannedMs));
    std::printf("statements sent: %llu\n", static_cast<unsigned long long>(db::statementsExecuted()));
    return 0;
}
