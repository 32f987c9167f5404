#pragma once

#include "framework/EntryGridForm.h"
#include "framework/FilterCriterion.h"

#include <QList>
#include <QString>

namespace db {
class DataSource;
class UpdateSql;
}

// The list screen of a table (later generation): its own list query MainTable
// with cached updates, DS_MainTable and UPD_MainTable, whose statements the
// derived screen fills in; the record and print buttons follow the session
// user's restrictions and whether the list has rows, after every open, post
// and delete; "&Filtro" offers the criteria typed last again; a title click
// sorts ascending by its column.
//
// Enter moves on only where a derived layout turns key preview on
// (setKeyPreview(ui::EnterRule::MoveOn)).
class TF_EntryGrid5 : public framework::EntryGridForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *owner = nullptr);

    db::DataSource *DS_MainTable = nullptr;
    db::UpdateSql *UPD_MainTable = nullptr;

    // One remembered criterion of the filter dialog.
    using CriterioFiltro = framework::CriterioFiltro;
    // The criteria typed last, offered again by the next filter.
    QList<CriterioFiltro> Q_Criterio_Filtro2;

    // Enables the record and print buttons by the restrictions and the rows.
    void Ativa_Desativa_Botoes();
    // A click on a column title: sorts the grid's query ascending by the column.
    void CliqueTitulo(ui::DataGrid *grid, int column);

protected:
    void FormShow() override;
    void B_FiltroClick() override;
    void B_PrintClick() override;

    // Runs the filter dialog on the query with the criteria offered; true
    // when it applied a new statement (the dialog opens the query itself),
    // and then the criteria hold the rows the user left.
    virtual bool runFilterDialog(QList<CriterioFiltro> &criteria, db::Query &query);
};
