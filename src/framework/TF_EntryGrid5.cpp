/*
 * Builds a list screen that owns its query, data source and update statements, and keeps its
 * buttons in step with the rows. The query's signals lead to Ativa_Desativa_Botoes, which combines
 * the restrictions with the presence of rows. FormShow reads the restrictions before opening the
 * list, because the buttons depend on them. The filter dialog works on a copy of the remembered
 * criteria.
 */
#include "framework/TF_EntryGrid5.h"

#include "framework/TF_FiltroGlobal2.h"
#include "framework/TitleSort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QAction>
#include <QToolButton>

TF_EntryGrid5::TF_EntryGrid5(QWidget *owner) : EntryGridForm(owner, Generation::Five)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    auto *query = new db::Query(this);
    query->setObjectName(QStringLiteral("MainTable"));
    query->setCachedUpdates(true);
    UPD_MainTable = new db::UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    query->setUpdateObject(UPD_MainTable);
    DS_MainTable = new db::DataSource(this, query);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    MainTable = query;
    // After every open, post and delete, and as rows come and go.
    const auto follow = [this] { Ativa_Desativa_Botoes(); };
    connect(query, &db::Query::dataReset, this, follow);
    connect(query, &db::Query::stateChanged, this, follow);
    connect(query, &db::Query::rowInserted, this, follow);
    connect(query, &db::Query::rowRemoved, this, follow);
    // The query is still closed, so the buttons that need rows start disabled.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2.clear(); // the criteria table opens empty
    readPermissions();
    MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool rows = MainTable && MainTable->active() && !MainTable->isEmpty();
    // A button the layout hid keeps its state.
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(rows);
    // isHidden() tells a button hidden on purpose from one whose form has not been shown yet;
    // isVisible() would be false for both.
    if (!B_Print->isHidden())
        B_Print->setEnabled(rows);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(rows && !NO_Delete);
    followButtons();
    // Copies the button's final state, so it has to follow the lines that set it.
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_FiltroClick()
{
    // A cancelled dialog changes neither this copy nor the remembered list.
    QList<CriterioFiltro> criteria = Q_Criterio_Filtro2;
    if (runFilterDialog(criteria, *MainTable))
        Q_Criterio_Filtro2 = criteria;
}

bool TF_EntryGrid5::runFilterDialog(QList<CriterioFiltro> &criteria, db::Query &query)
{
    TF_FiltroGlobal2 dialog(this);
    dialog.setCriterios(criteria);
    dialog.Filtro(query);
    if (!dialog.OK)
        return false;
    criteria = dialog.criterios();
    return true;
}

void TF_EntryGrid5::B_PrintClick()
{
    // Takes the first grid that is set, and does nothing when there is none.
    if (ui::DataGrid *grid = Grid ? Grid.data() : cxGridTV ? cxGridTV.data() : cxGridBandTV.data())
        previewListing(grid, true);
}

void TF_EntryGrid5::CliqueTitulo(ui::DataGrid *grid, int column)
{
    framework::sortByTitle5(grid, column, framework::WhereMarkerRule::WhenNoWhereMarker);
}
