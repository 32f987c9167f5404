/*
 * Runs a list screen whose statement can be filtered, sorted and read again row by row. FormShow
 * records the starting statement before it opens the list, so MainTable has to be assigned by
 * then. filter hands that statement to the dialog with the remembered criterion and order, then
 * puts the returned statement and its parameter values into the query. AtualizaValueFields wraps
 * the same starting statement to fetch one row by its key.
 */
#include "framework/TF_EntryGrid2.h"

#include "framework/TF_FiltroGlobal.h"
#include "framework/TitleSort.h"
#include "platform/core/WaitCursor.h"
#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/ErrorGuard.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Data type first, then the value, as the dialog reported them.
void bind(db::Param &param, const QVariant &value, db::DataType type)
{
    if (value.isNull())
        param.setNull(type);
    else
        param.setValue(value);
    // Unknown leaves the parameter's type as the call above left it.
    if (type != db::DataType::Unknown)
        param.setDataType(type);
}

// The statement stays as it is and so does every value bound to it.
bool unchanged(db::Query &query, const TF_EntryGrid2::FilterOutcome &outcome)
{
    // The dialog joins lines with the same newline and returns the query's own text on cancel, so
    // a cancelled filter compares equal here.
    if (outcome.statement != query.sql().join(QLatin1Char('\n')))
        return false;
    for (const db::Param &p : outcome.parameters) {
        const db::Param *now = query.params().find(p.name());
        // A parameter that is missing, has another value or differs in being null makes the filter
        // a new one.
        if (!now || now->value() != p.value() || now->isNull() != p.isNull())
            return false;
    }
    return true;
}

} // namespace

TF_EntryGrid2::TF_EntryGrid2(QWidget *owner) : EntryGridForm(owner, Generation::Two)
{
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setKeyPreview(ui::EnterRule::MoveOnFromGrids);
    // Derived layouts enable it.
    B_Print->setEnabled(false);
}

void TF_EntryGrid2::SetMaintableFiltro(db::Query *Query)
{
    MainTableFiltro = Query;
}

void TF_EntryGrid2::FormShow()
{
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    // Later filters wrap this text and not the filtered one, so a new criterion replaces the last
    // instead of nesting inside it.
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->sql().join(QLatin1Char('\n'));
    readPermissions();
    B_Novo->setEnabled(!NO_Insert);
    B_Exclui->setEnabled(!NO_Delete);
    EntryGridForm::retranslateUi(); // "&Visualiza" without update rights
    followButtons();
    if (MainTable)
        MainTable->open();
}

void TF_EntryGrid2::B_FiltroClick()
{
    // Passes the last condition of AplicaFiltro again, so a filter typed by the user stays within
    // it.
    filter(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const QString &Condicao)
{
    filter(Condicao, true);
}

void TF_EntryGrid2::filter(const QString &extraCondition, bool hidden)
{
    db::Query *query = MainTableFiltro ? MainTableFiltro.data() : MainTable.data();
    if (!query)
        return;
    const FilterOutcome outcome = runFilterDialog(
        FilterRequest{SQL_INICIAL_Filtro, ULTIMO_CRITERIO_Filtro, extraCondition, ULTIMO_ORDER_BY_Filtro}, *query, hidden);
    // Unchanged means the same text and the same values: a criterion whose
    // only change is a value's case is a new filter.
    if (unchanged(*query, outcome))
        return;
    // Remembered only past the check above, so text edited in a cancelled dialog is dropped.
    ULTIMO_CRITERIO_Filtro = outcome.criterion;
    ULTIMO_ORDER_BY_Filtro = outcome.orderList;
    if (hidden)
        ULTIMA_CONDICAO_EXTRA = outcome.extraCondition;
    core::WaitCursor wait;
    // The order matters: the parameters are looked up by name in the new statement, so they are
    // bound after setSql and before the open.
    query->close();
    query->setSql(outcome.statement);
    for (const db::Param &p : outcome.parameters)
        bind(query->paramByName(p.name()), p.value(), p.dataType());
    query->open();
}

// The criterion and order go in before Filtro, which reads them at its start, and the results are
// copied out before the dialog is destroyed on return.
TF_EntryGrid2::FilterOutcome TF_EntryGrid2::runFilterDialog(const FilterRequest &request, db::Query &query, bool hidden)
{
    TF_FiltroGlobal dialog(this);
    dialog.SQL_MAINTABLE = request.startStatement;
    dialog.CONDICAO_EXTRA = request.extraCondition;
    dialog.setCriterio(request.criterion);
    dialog.setOrdem(request.orderList);
    const QString statement = dialog.Filtro(query, hidden);
    return FilterOutcome{statement, dialog.ParametersValues, dialog.criterio(), dialog.ordem(), dialog.CONDICAO_EXTRA};
}

void TF_EntryGrid2::B_PrintClick()
{
    // The first grid that is set gets printed; with none set nothing happens.
    if (Grid)
        previewListing(Grid, false);
    else if (cxGridTV)
        previewListing(cxGridTV, true);
    else if (cxGridBandTV)
        previewListing(cxGridBandTV, true);
}

ui::DataGrid *TF_EntryGrid2::addListGrid(db::Query *query, const QString &name)
{
    auto *grid = new ui::DataGrid(clientArea());
    grid->setObjectName(name);
    grid->setDatasetModel(new ui::DatasetModel(query, this));
    // A Qt widget takes a single layout, so this serves one call per form.
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    ui::connectGuarded(grid, &ui::DataGrid::titleClicked, this, [this, grid](int column) { OnCliqueTitulo(grid, column); });
    // click() does nothing on a disabled button, so a double click follows the button's state.
    ui::connectGuarded(grid, &ui::DataGrid::rowDoubleClicked, this, [this] { B_Altera->click(); });
    return grid;
}

void TF_EntryGrid2::OnCliqueTitulo(ui::DataGrid *grid, int column)
{
    const std::optional<framework::SortTarget> target = framework::sortTarget(grid, column);
    if (!target)
        return;
    db::Query &query = *target->query;
    const QString ascending = QStringLiteral(" ASC /* ORDER ASC */");
    const QString orderBy = QStringLiteral("ORDER BY ") + target->field;
    // The marker comment tells the direction apart. A first click writes ASC with its marker, the
    // second finds that text and writes DESC, and the third no longer finds it and writes ASC
    // again.
    const bool wasAscending = query.sql().join(QLatin1Char('\n')).contains(orderBy + ascending);
    framework::reopenWith(query, framework::orderedStatement(
                                     query.sql(), orderBy + (wasAscending ? QStringLiteral(" DESC /* ORDER DESC */") : ascending)));
    framework::rememberSortOrder(grid, &query, target->field);
}

void TF_EntryGrid2::AtualizaValueFields(const QString &pChaveUnica)
{
    // Without a current row there is no key to look for.
    if (!MainTable || !MainTable->active() || MainTable->isEmpty())
        return;
    const db::Field &key = MainTable->fieldByName(pChaveUnica);
    // Wrapping the starting statement finds the row even when its new values no longer meet the
    // filter. Each part has its own line, so a "--" comment ending the statement cannot swallow
    // the bracket.
    db::TempQuery fresh(QStringList{QStringLiteral("SELECT * FROM ("), SQL_INICIAL_Filtro, QStringLiteral(") X"),
                                    QStringLiteral("WHERE ") + db::quoteName(key.fieldName())
                                        + QStringLiteral(" = :pChaveUnica")}
                            .join(QLatin1Char('\n')));
    // The key comes from the current row; the statement's other parameters take the values
    // MainTable holds under the same names.
    for (db::Param &p : fresh.params()) {
        if (p.name().compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0)
            bind(p, key.value(), key.dataType());
        else if (const db::Param *same = MainTable->params().find(p.name()))
            bind(p, same->value(), same->dataType());
    }
    fresh.open();
    // A row that is no longer found leaves the one on screen as it was.
    if (!fresh.isEmpty())
        MainTable->refreshCurrentRow(fresh);
}
