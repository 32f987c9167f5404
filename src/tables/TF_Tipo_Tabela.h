#pragma once

#include "framework/TF_EntryGrid2.h"

namespace db {
class DataSource;
class Query;
class UpdateSql;
} // namespace db

// "Tipos Tabela": the types of the sales module's price tables (KAVRA_VEN.
// TIPO_TABELA) with their flags shown as "Sim"/"Não". "&Novo", "&Altera" (or
// a double click) and "&Exclui" open a record form made for the one opening
// and freed after it; "&Imprime" previews the grid's listing. A saved row
// shows its new flags in the list at once, without reading the list again.
//
// The permission flag and the approval tier are not edited here: a change
// writes only what the record form edits.
class TF_Tipo_Tabela : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Tipo_Tabela(QWidget *owner = nullptr);

    db::Query *Q_Tipo_Tabela = nullptr;
    db::UpdateSql *Upd_Tipo_Tabela = nullptr;
    db::DataSource *DS_Tipo_Tabela = nullptr;
    ui::DataGrid *DBGrid1 = nullptr;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void retranslateUi() override;

private:
    enum class Opening { New, Change, Delete };
    // What "&Novo", "&Altera" and "&Exclui" share.
    void openRecord(Opening opening);
    void Q_Tipo_TabelaAfterInsert(db::Query &q);
    void Q_Tipo_TabelaBeforePost(db::Query &q);
};
