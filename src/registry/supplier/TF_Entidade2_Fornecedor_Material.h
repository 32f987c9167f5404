#pragma once

#include "registry/supplier/FornecedorSubForm.h"

namespace ui {
class DBEdit;
class DBLookupComboBox;
} // namespace ui

// "Material": one material the supplier delivers, with the supplier's own
// code, description and classification for it.
class TF_Entidade2_Fornecedor_Material : public FornecedorSubForm {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Material(QWidget *owner = nullptr);

    // Keeps supplier, family and group; opens the material's row and inserts one when Insere.
    void PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, double CMaterial, bool Insere);

    db::Query *qryFornecimento = nullptr;
    db::UpdateSql *usqlFornecimento = nullptr;
    db::DataSource *dsFornecimento = nullptr;
    db::Query *Q_Unidade_Medida = nullptr;
    ui::DBEdit *dbeMaterial = nullptr;
    QToolButton *sbPesquisaMaterial = nullptr;
    QLabel *lbDescricao = nullptr;
    ui::DBEdit *dbeCtrlInterno = nullptr;
    ui::DBEdit *dbeDescricao = nullptr;
    ui::DBLookupComboBox *cbUnidadeMedida = nullptr;
    ui::DBEdit *dbeCategoria = nullptr;
    ui::DBEdit *dbeSubcategoria = nullptr;
    ui::DBEdit *dbeGrupo = nullptr;
    ui::DBEdit *dbeSubgrupo = nullptr;

protected:
    void FormShow() override;
    void aposGravar() override;
    void atualizaRotulos() override;
    void novaLinha() override;
    bool canClose() override;
    void retranslateUi() override;

private:
    void sbPesquisaMaterialClick();
    // The exit of the six boxes: the material's name, and its code as the
    // supplier's own when that is empty.
    void MaterialExit();
    void mostraNome();

    int m_fornecedor = 0;
    int m_familia = 0;
    int m_grupo = 0;
    QList<QLabel *> m_rotulos;
};
