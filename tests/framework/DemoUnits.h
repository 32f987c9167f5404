#pragma once

// A small maintenance screen pair over a test table of units, in both
// generations: a list (entry-grid form) and its record form (detail-grid
// form), built as the module's own maintenance screens are.
//
// kavra.teste_unidade: sigla (key), descricao (not null), fator ('I'/'D',
// 'D' for a new row); kavra.teste_uso refers to KG, so KG cannot be deleted;
// kavra.teste_registro takes what a test writes beside a save.
#include "framework/TF_DetailGrid2.h"
#include "framework/TF_DetailGrid5.h"
#include "framework/TF_EntryGrid2.h"
#include "framework/TF_EntryGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"

#include <QPointer>
#include <QToolButton>

#include <functional>
#include <optional>

class TestDatabase;

namespace demo {

// The test tables with UN, KG, TON, LT and CX.
void createTables(TestDatabase &database);
// The session user's restrictions, as the ERP package sets them.
void setRestrictions(bool noInsert, bool noUpdate, bool noDelete);

// A grid over a query, with the given columns, in the area's layout.
ui::DataGrid *addGrid(QWidget *area, db::Query *query, const QList<ui::GridColumn> &columns, const QString &name);
QList<ui::GridColumn> unitColumns();

// The record's controls both record forms lay out: DBEdit1 (sigla), DBEdit2
// (descricao, whose exit handler is counted), the search button b_busca and
// the sub-grid DBGrid2 over the rows that use a unit (editable in place).
struct UnitFields {
    ui::DBEdit *DBEdit1 = nullptr;
    ui::DBEdit *DBEdit2 = nullptr;
    QToolButton *b_busca = nullptr;
    ui::DataGrid *DBGrid2 = nullptr;
    db::Query *Q_Uso = nullptr;
    int descricaoExits = 0;

    void build(QWidget *form, QWidget *area, db::DataSource *source);
};

class UnidadeDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    UnidadeDetalhe(QWidget *owner, db::DataSource *source);
    UnitFields fields;

protected:
    void FormShow() override;
};

class UnidadeDetalhe5 : public TF_DetailGrid5 {
    Q_OBJECT
public:
    UnidadeDetalhe5(QWidget *owner, db::DataSource *source);
    UnitFields fields;
    int adds = 0;
    int changes = 0;
    int removals = 0;
};

// The first generation's list: one record form kept for every opening.
class Unidades : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit Unidades(QWidget *owner = nullptr);

    db::Query *Q_Unidade = nullptr;
    db::UpdateSql *UpdateSQL1 = nullptr;
    db::DataSource *DS_Unidade = nullptr;
    ui::DataGrid *DBGrid1 = nullptr;
    UnidadeDetalhe *F_Detalhe = nullptr;

    // Which grid member the print handler sets.
    enum class PrintTarget { None, Grid, TableView, BandedView } printTarget = PrintTarget::Grid;
    // The filter dialog as the test plays it, and what the list asked of it.
    std::function<FilterOutcome(const FilterRequest &, db::Query &, bool hidden)> filterDialog;
    QList<FilterRequest> filterRequests;
    QList<bool> filterHidden;

protected:
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    FilterOutcome runFilterDialog(const FilterRequest &request, db::Query &query, bool hidden) override;
};

// The later generation's list: a record form made for each opening.
class Unidades5 : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit Unidades5(QWidget *owner = nullptr);

    ui::DataGrid *DBGrid1 = nullptr;
    // The record form while one is open.
    QPointer<UnidadeDetalhe5> detail;
    // Set before "&Exclui": delete without asking, with this answer.
    std::optional<int> deleteAnswer;

    std::function<bool(QList<CriterioFiltro> &, db::Query &)> filterDialog;
    QList<QList<CriterioFiltro>> criteriaOffered;

protected:
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    bool runFilterDialog(QList<CriterioFiltro> &criteria, db::Query &query) override;
};

} // namespace demo
