#pragma once

#include "framework/EntryGridForm.h"
#include "framework/TitleSort.h" // OrdenarPorColuna, shared with other grids
#include "platform/db/Params.h"

#include <QList>
#include <QString>

// The list screen of a table (first generation): the record buttons follow the
// session user's restrictions ("&Altera" reads "&Visualiza" without update
// rights), "&Filtro" narrows and orders the list through the filter dialog,
// which remembers the last criterion and order while the form lives,
// "&Imprime" prints the grid, and a title click sorts by its column,
// ascending then descending.
//
// A derived screen assigns MainTable (and SetMaintableFiltro when the filter
// acts on another dataset) before the form shows, and binds its grid's title
// clicks to OnCliqueTitulo (addListGrid does both bindings for a plain list).
class TF_EntryGrid2 : public framework::EntryGridForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget *owner = nullptr);

    // The dataset the filter works on; MainTable when unset at show time.
    QPointer<db::Query> MainTableFiltro;
    // Its statement as it was when the form showed.
    QString SQL_INICIAL_Filtro;
    // The filter dialog's last criterion text.
    QString ULTIMO_CRITERIO_Filtro;
    // The filter dialog's last order list as comma text (a title sort sets it too).
    QString ULTIMO_ORDER_BY_Filtro;
    // The last extra condition applied through AplicaFiltro.
    QString ULTIMA_CONDICAO_EXTRA;

    void SetMaintableFiltro(db::Query *Query);
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // The filter without showing its dialog, with the condition joined to the
    // remembered criterion. The condition is program text: never user input.
    void AplicaFiltro(const QString &Condicao);
    // Reads the current row of MainTable again from the database by the
    // unique key column, writing nothing.
    void AtualizaValueFields(const QString &pChaveUnica);
    // A click on a column title: sorts the grid's query by the column,
    // ascending, or descending when it was ascending by it.
    void OnCliqueTitulo(ui::DataGrid *grid, int column);
    // A grid over the query filling the client area, as a plain list uses
    // it: a title click sorts, a double click presses "&Altera".
    ui::DataGrid *addListGrid(db::Query *query, const QString &name = QStringLiteral("DBGrid1"));

    // What the list hands the filter dialog, and what the dialog hands back.
    struct FilterRequest {
        QString startStatement;     // SQL_INICIAL_Filtro
        QString criterion;          // the criterion text offered
        QString extraCondition;     // joined to the criterion
        QString orderList;          // the chosen order list as comma text
    };
    struct FilterOutcome {
        // The new statement; the query's current one when the user cancelled.
        QString statement;
        // Every parameter of the new statement (the list's own and the
        // filter's), bound by name.
        QList<db::Param> parameters;
        QString criterion;
        QString orderList;
        QString extraCondition;
    };

protected:
    void FormShow() override;
    void B_FiltroClick() override;
    void B_PrintClick() override;

    // Runs the filter dialog on the query, shown or hidden, and reads what it
    // ends with; the form itself replaces the statement and opens the query.
    virtual FilterOutcome runFilterDialog(const FilterRequest &request, db::Query &query, bool hidden);

private:
    void filter(const QString &extraCondition, bool hidden);
};
