/*
 * Builds a unit list and its record form in two generations, both over one test table. Each list
 * reads through a query with cached updates and the statements from unitStatements, and hands a
 * data source to the record form, whose editors are bound to it. The list's button handlers pass
 * the query on to the form's NovoRegistro, AlteraRegistro or ExcluiRegistro. Counters, recorded
 * requests and replaceable dialogs let a test steer and observe this. The tables must exist before
 * a record form is constructed, because its sub-grid query is opened during construction.
 */
#include "DemoUnits.h"

#include "TestDatabase.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/ErrorGuard.h"

#include <QAction>
#include <QFormLayout>
#include <QVBoxLayout>

namespace demo {

void createTables(TestDatabase &database)
{
    // The order matters: teste_uso references teste_unidade, so its row (1, 'KG') can go in only
    // once KG is there, and the grant names all three tables.
    database.execAdmin(QStringLiteral(
        "create table kavra.teste_unidade (sigla varchar(6) primary key, descricao varchar(60) not null,"
        "  fator varchar(1) default 'D' not null check (fator in ('I', 'D')));"
        "insert into kavra.teste_unidade values ('UN', 'UNIDADE', 'I'), ('KG', 'QUILOGRAMA', 'D'),"
        "  ('TON', 'TONELADA', 'D'), ('LT', 'LITRO', 'D'), ('CX', 'CAIXA', 'I');"
        "create table kavra.teste_uso (id numeric(6) primary key, sigla varchar(6) references kavra.teste_unidade);"
        "insert into kavra.teste_uso values (1, 'KG');"
        "create table kavra.teste_registro (texto varchar(60));"
        "grant select, insert, update, delete on kavra.teste_unidade, kavra.teste_uso, kavra.teste_registro to kavra_user"));
}

void setRestrictions(bool noInsert, bool noUpdate, bool noDelete)
{
    // The functions are called from a select, so it is opening the query that applies the
    // settings. The flags travel as integers: (true, false, false) binds 1, 0, 0.
    db::TempQuery q(QStringLiteral("select pkg_kavra.set_no_insert(:i), pkg_kavra.set_no_update(:u), pkg_kavra.set_no_delete(:d)"));
    q.paramByName(QStringLiteral("i")).setAsInteger(noInsert);
    q.paramByName(QStringLiteral("u")).setAsInteger(noUpdate);
    q.paramByName(QStringLiteral("d")).setAsInteger(noDelete);
    q.open();
}

ui::DataGrid *addGrid(QWidget *area, db::Query *query, const QList<ui::GridColumn> &columns, const QString &name)
{
    auto *model = new ui::DatasetModel(query, area);
    model->setColumns(columns);
    auto *grid = new ui::DataGrid(area);
    grid->setObjectName(name);
    grid->setDatasetModel(model);
    // A bare area gets a layout first. An area that has one keeps it, so in a record form the grid
    // lands below the fields already laid out.
    if (!area->layout())
        new QVBoxLayout(area);
    area->layout()->addWidget(grid);
    return grid;
}

QList<ui::GridColumn> unitColumns()
{
    return {{QStringLiteral("sigla"), QStringLiteral("Sigla"), 60},
            {QStringLiteral("descricao"), QStringLiteral("Descrição"), 200},
            {QStringLiteral("fator"), QStringLiteral("Fator"), 50}};
}

namespace {

void unitStatements(db::Query *query, db::UpdateSql *update)
{
    query->setCachedUpdates(true);
    query->setUpdateObject(update);
    update->setInsertSql(QStringLiteral(
        "insert into kavra.teste_unidade (sigla, descricao, fator) values (:sigla, :descricao, :fator)"));
    // The key itself can be edited, so the row is found by its old value: renaming KG to KGS sets
    // sigla to 'KGS' where sigla is still 'KG'. Searching by the new value would match no row.
    update->setModifySql(QStringLiteral(
        "update kavra.teste_unidade set sigla = :sigla, descricao = :descricao, fator = :fator where sigla = :OLD_sigla"));
    update->setDeleteSql(QStringLiteral("delete from kavra.teste_unidade where sigla = :OLD_sigla"));
    // The insert statement names fator explicitly, so an unset value would be sent as null and
    // break the not null constraint instead of taking the column default. The record form has no
    // editor for it either.
    query->afterInsert = [](db::Query &q) { q.fieldByName(QStringLiteral("fator")).setAsString(QStringLiteral("D")); };
}

} // namespace

void UnitFields::build(QWidget *form, QWidget *area, db::DataSource *source)
{
    auto *layout = new QVBoxLayout(area);
    auto *lines = new QFormLayout;
    layout->addLayout(lines);
    DBEdit1 = new ui::DBEdit(area);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setDataSource(source, QStringLiteral("sigla"));
    DBEdit2 = new ui::DBEdit(area);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataSource(source, QStringLiteral("descricao"));
    // The handler keeps a pointer to this struct, so the struct must stay where it is after build;
    // it is a plain member of the record form.
    DBEdit2->setOnExit([this] { ++descricaoExits; });
    b_busca = new QToolButton(area);
    b_busca->setObjectName(QStringLiteral("b_busca"));
    b_busca->setText(QStringLiteral("..."));
    lines->addRow(QStringLiteral("Sigla"), DBEdit1);
    lines->addRow(QStringLiteral("Descrição"), DBEdit2);
    lines->addRow(QString(), b_busca);
    Q_Uso = new db::Query(form);
    // There is no condition on the current unit, so the sub-grid lists the uses of all units,
    // highest id first.
    Q_Uso->setSql(QStringLiteral("select id, sigla from kavra.teste_uso\n/* Clausula ORDER BY */\norder by id desc"));
    Q_Uso->setCachedUpdates(true);
    Q_Uso->open();
    DBGrid2 = addGrid(area, Q_Uso,
                      {{QStringLiteral("id"), QStringLiteral("Id"), 60}, {QStringLiteral("sigla"), QStringLiteral("Sigla"), 60}},
                      QStringLiteral("DBGrid2"));
    DBGrid2->setEditable(true);
}

UnidadeDetalhe::UnidadeDetalhe(QWidget *owner, db::DataSource *source) : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_Unidade_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhe de Unidade"));
    fields.build(this, clientArea(), source);
    resize(420, 320);
}

void UnidadeDetalhe::FormShow()
{
    // Set ahead of the base handler, so that it already finds the field in place.
    FirstTabField = fields.DBEdit1;
    TF_DetailGrid2::FormShow();
}

UnidadeDetalhe5::UnidadeDetalhe5(QWidget *owner, db::DataSource *source) : TF_DetailGrid5(owner)
{
    setObjectName(QStringLiteral("F_Unidade_Detalhe5"));
    setWindowTitle(QStringLiteral("Detalhe de Unidade"));
    fields.build(this, clientArea(), source);
    // The sub-grid exists only after build, so the menu and the title click are connected below
    // it.
    bindSubGridMenu(fields.DBGrid2);
    // The three menu actions only count here; they change no rows, so a test can tell which one
    // was triggered.
    ui::connectGuarded(Adiciona1, &QAction::triggered, this, [this] { ++adds; });
    ui::connectGuarded(Modifica1, &QAction::triggered, this, [this] { ++changes; });
    ui::connectGuarded(Exclui1, &QAction::triggered, this, [this] { ++removals; });
    ui::connectGuarded(fields.DBGrid2, &ui::DataGrid::titleClicked, this,
                       [this](int column) { CliqueTitulo(fields.DBGrid2, column); });
    resize(420, 320);
}

Unidades::Unidades(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName(QStringLiteral("F_Unidades"));
    setWindowTitle(QStringLiteral("Unidades"));
    Q_Unidade = new db::Query(this);
    Q_Unidade->setObjectName(QStringLiteral("Q_Unidade"));
    Q_Unidade->setSql(QStringLiteral("select sigla, descricao, fator from kavra.teste_unidade"));
    UpdateSQL1 = new db::UpdateSql(this);
    unitStatements(Q_Unidade, UpdateSQL1);
    DS_Unidade = new db::DataSource(this, Q_Unidade);
    DBGrid1 = addGrid(clientArea(), Q_Unidade, unitColumns(), QStringLiteral("DBGrid1"));
    ui::connectGuarded(DBGrid1, &ui::DataGrid::titleClicked, this, [this](int column) { OnCliqueTitulo(DBGrid1, column); });
    ui::connectGuarded(DBGrid1, &ui::DataGrid::rowDoubleClicked, this, [this] { B_AlteraClick(); });
    // This generation supplies its own query as MainTable, while Unidades5 fills in the one its
    // base class already has.
    MainTable = Q_Unidade;
    B_Print->setEnabled(true);
    // The record form binds its editors in its constructor, so DS_Unidade has to be created before
    // it.
    F_Detalhe = new UnidadeDetalhe(this, DS_Unidade);
    resize(520, 360);
}

void Unidades::B_NovoClick()
{
    F_Detalhe->NovoRegistro(Q_Unidade);
}

void Unidades::B_AlteraClick()
{
    F_Detalhe->AlteraRegistro(Q_Unidade);
}

void Unidades::B_ExcluiClick()
{
    F_Detalhe->ExcluiRegistro(Q_Unidade);
}

void Unidades::B_PrintClick()
{
    // The chosen member is set before the base handler runs. None sets nothing, and this switch
    // does not clear a member set by an earlier click.
    switch (printTarget) {
    case PrintTarget::None: break;
    case PrintTarget::Grid: Grid = DBGrid1; break;
    case PrintTarget::TableView: cxGridTV = DBGrid1; break;
    case PrintTarget::BandedView: cxGridBandTV = DBGrid1; break;
    }
    TF_EntryGrid2::B_PrintClick();
}

TF_EntryGrid2::FilterOutcome Unidades::runFilterDialog(const FilterRequest &request, db::Query &query, bool hidden)
{
    // Recorded before the dialog runs, so the request is kept whether the test's function or the
    // base dialog answers it.
    filterRequests.append(request);
    filterHidden.append(hidden);
    return filterDialog ? filterDialog(request, query, hidden) : TF_EntryGrid2::runFilterDialog(request, query, hidden);
}

Unidades5::Unidades5(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName(QStringLiteral("F_Unidades5"));
    setWindowTitle(QStringLiteral("Unidades"));
    MainTable->setSql(QStringLiteral("select sigla, descricao, fator from kavra.teste_unidade\n"
                                     "/* Clausula WHERE */\n/* Clausula ORDER BY */\norder by sigla"));
    unitStatements(MainTable, UPD_MainTable);
    DBGrid1 = addGrid(clientArea(), MainTable, unitColumns(), QStringLiteral("DBGrid1"));
    ui::connectGuarded(DBGrid1, &ui::DataGrid::titleClicked, this, [this](int column) { CliqueTitulo(DBGrid1, column); });
    ui::connectGuarded(DBGrid1, &ui::DataGrid::rowDoubleClicked, this, [this] { B_AlteraClick(); });
    resize(520, 360);
}

// A record form for the one call, as the module's later lists do.
void Unidades5::B_NovoClick()
{
    UnidadeDetalhe5 form(this, DS_MainTable);
    // Set before the call, so a test can reach the form while it is open. The pointer turns null
    // by itself when the local form is destroyed on return.
    detail = &form;
    form.NovoRegistro(MainTable);
}

void Unidades5::B_AlteraClick()
{
    UnidadeDetalhe5 form(this, DS_MainTable);
    detail = &form;
    form.AlteraRegistro(MainTable);
}

void Unidades5::B_ExcluiClick()
{
    UnidadeDetalhe5 form(this, DS_MainTable);
    detail = &form;
    // This asks whether an answer is present, not what it is, so an answer of 0 also takes the
    // first branch. It is not reset here and applies to later clicks too.
    if (deleteAnswer)
        form.ExcluiRegistro(MainTable, false, *deleteAnswer);
    else
        form.ExcluiRegistro(MainTable);
}

void Unidades5::B_PrintClick()
{
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick();
}

bool Unidades5::runFilterDialog(QList<CriterioFiltro> &criteria, db::Query &query)
{
    // The dialog may change the list it is given, so the copy is taken first and keeps the
    // criteria as they were offered.
    criteriaOffered.append(criteria);
    return filterDialog ? filterDialog(criteria, query) : TF_EntryGrid5::runFilterDialog(criteria, query);
}

} // namespace demo
