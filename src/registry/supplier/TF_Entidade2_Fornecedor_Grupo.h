/*
 * Declares the sub form that edits one family and group link of a supplier, with an edit, a search
 * button and a name label for each half of the pair, all working on the row that PreparaDetalhe
 * opens.
 */
#pragma once

#include "registry/supplier/FornecedorSubForm.h"

namespace ui {
class DBEdit;
}

// "Família/Grupo": one family and group the supplier delivers.
class TF_Entidade2_Fornecedor_Grupo : public FornecedorSubForm {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Grupo(QWidget *owner = nullptr);

    // Keeps the supplier code, opens the pair's row and inserts one when Insere.
    void PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, bool Insere);

    // The pointers start as null, so code that can run before the controls are built has to test
    // them.
    db::Query *qryGrupoFornecedor = nullptr;
    db::UpdateSql *usqlGrupoFornecedor = nullptr;
    db::DataSource *dsGrupoFornecedor = nullptr;
    ui::DBEdit *dbeFamilia = nullptr;
    QToolButton *sbPesquisaFamilia = nullptr;
    QLabel *lbFamilia = nullptr;
    ui::DBEdit *dbeGrupo = nullptr;
    QToolButton *sbPesquisaGrupo = nullptr;
    QLabel *lbGrupo = nullptr;

protected:
    void FormShow() override;
    void aposGravar() override;
    void atualizaRotulos() override;
    void retranslateUi() override;

private:
    void sbPesquisaFamiliaClick();
    void sbPesquisaGrupoClick();
    void FamiliaExit();
    void GrupoExit();

    // Stays 0 until PreparaDetalhe has stored a code.
    int m_fornecedor = 0;
    QLabel *m_lblFamilia = nullptr;
    QLabel *m_lblGrupo = nullptr;
};
