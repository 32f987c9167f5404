#pragma once

#include "framework/TF_DetailGrid2.h"

class QLabel;
class TF_Aprovar_Compra_Detalhes_Novo;

namespace ui {
class DBEdit;
class DBText;
} // namespace ui

// "Detalhes do Item": the quantity of the approval screen's current item,
// edited on the approval screen's own item dataset through the record-form
// contract (opened by AlteraRegistro). A save writes the item, then shows on
// the order's row the totals the database now holds for the order.
class TF_Aprovar_Compra_Detalhe_Novo_Item : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // The approval screen owns it and gives it its item data source.
    explicit TF_Aprovar_Compra_Detalhe_Novo_Item(TF_Aprovar_Compra_Detalhes_Novo *aprovacao);

    ui::DBText *DBText_Codigo_Material = nullptr;
    ui::DBText *DBText_Nome_Material = nullptr;
    ui::DBText *DBText_Unitario = nullptr;
    ui::DBEdit *DBEdit4 = nullptr;
    ui::DBText *DBText_Unidade = nullptr;
    ui::DBText *DBText_Total = nullptr;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    void retranslateUi() override;

private:
    // The order's totals as the database holds them, into the order's row.
    void leTotaisDaOrdem();

    TF_Aprovar_Compra_Detalhes_Novo *m_aprovacao;
    QLabel *m_material = nullptr;
    QLabel *m_unitario = nullptr;
    QLabel *m_quantidade = nullptr;
    QLabel *m_total = nullptr;
};

extern TF_Aprovar_Compra_Detalhe_Novo_Item *F_Aprovar_Compra_Detalhe_Novo_Item;
