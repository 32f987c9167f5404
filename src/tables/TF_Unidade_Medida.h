#pragma once

#include "framework/TF_EntryGrid2.h"

namespace db {
class DataSource;
class Query;
class UpdateSql;
} // namespace db

class TF_Unidade_Medida_Detalhe;

// "Unidade de Medida": the units materials are counted in (KAVRA_MAT.
// UNIDADE_MEDIDA), each with the CT-e unit it is tied to. "&Novo", "&Altera"
// (or a double click) and "&Exclui" work on the current row through one
// record form, made with the list and freed with it; "&Imprime" previews the
// grid's listing.
//
// Before a row is posted the abbreviation goes into capitals and a CT-e unit
// another unit already uses is refused; the table's key on the CT-e unit
// refuses the same when two sessions save at once, with the same message.
class TF_Unidade_Medida : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Unidade_Medida(QWidget *owner = nullptr);
    ~TF_Unidade_Medida() override;

    db::Query *Query1 = nullptr;
    db::UpdateSql *UpdateSQL1 = nullptr;
    db::DataSource *DataSource1 = nullptr;
    ui::DataGrid *DBGrid1 = nullptr;
    TF_Unidade_Medida_Detalhe *F_Unidade_Medida_Detalhe = nullptr;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void retranslateUi() override;

private:
    void Query1AfterInsert(db::Query &q);
    void Query1BeforePost(db::Query &q);
    // The tie refused, naming the unit that holds it; then a quiet stop.
    [[noreturn]] void refuseTie(const QString &otherCode, const QString &otherDescription);
};
