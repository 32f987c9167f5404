#pragma once

#include "framework/TF_DetailGrid2.h"

class QLabel;

namespace db {
class DataSource;
}
namespace ui {
class DBCheckBox;
class DBEdit;
class DBText;
} // namespace ui

// "Detalhes Tipo Tabela": one price-table type: its number (shown only), its
// description and its flags, each stored as 1 when ticked and 0 when not.
class TF_Tipo_Tabela_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Tipo_Tabela_Detalhe(QWidget *owner, db::DataSource *source);

    ui::DBText *DBText1 = nullptr;              // ID_TIPO_TABELA
    ui::DBEdit *DBEdit1 = nullptr;              // DESCRICAO
    ui::DBCheckBox *DBCheckBox1 = nullptr;      // NECESSITA_APROVACAO
    ui::DBCheckBox *DBCheckBox2 = nullptr;      // PERMITIR_ALTERAR_PRECO
    ui::DBCheckBox *chk_tabelaCusto = nullptr;  // TABELA_CUSTO
    ui::DBCheckBox *ckbCampanhaVenda = nullptr; // CAMPANHA_VENDA
    ui::DBCheckBox *ckbTabelaVenda = nullptr;   // TABELA_VENDA

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
};
