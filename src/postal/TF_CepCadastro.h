#pragma once

#include "framework/TF_EntryGrid2.h"

namespace db {
class DataSource;
class Query;
class UpdateSql;
} // namespace db

class TF_CepCadastroDetalhe;

// "Cep": the register of the ERP's postal codes (KAVRA_FIN.CEP) with each
// one's city. "&Novo", "&Altera" (or a double click) and "&Exclui" work on the
// current row through the record form TF_CepCadastroDetalhe, made and freed
// with the list; "&Imprime" previews the grid's listing, then the postal-code
// report. The list holds every row (the table grows with the look-ups' use).
class TF_CepCadastro : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_CepCadastro(QWidget *owner = nullptr);
    ~TF_CepCadastro() override;

    db::Query *Q_Cep = nullptr;
    db::UpdateSql *Upd_Cep = nullptr;
    db::DataSource *DS_Cep = nullptr;
    ui::DataGrid *DBGrid1 = nullptr;
    TF_CepCadastroDetalhe *F_CepCadastroDetalhe = nullptr;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void retranslateUi() override;
};
