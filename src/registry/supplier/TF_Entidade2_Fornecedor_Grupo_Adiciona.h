#pragma once

#include "framework/TFilter5.h"

class QLabel;
class QToolButton;
namespace ui {
class NumericEdit;
}

// "Família / Grupo": links the supplier with many families and groups at
// once. A family of 0 means every family; a group of 0 every group of the family.
class TF_Entidade2_Fornecedor_Grupo_Adiciona : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Grupo_Adiciona(QWidget *owner = nullptr);

    // Links supplier codigo_fornecedor with the family and group (0: all) through the database.
    void Incluir(double codigo_familia, double codigo_fornecedor, double codigo_grupo);

    ui::NumericEdit *neditFamilia = nullptr;
    QToolButton *sbPesquisaFamilia = nullptr;
    QLabel *lbFamilia = nullptr;
    ui::NumericEdit *neditGrupo = nullptr;
    QToolButton *sbPesquisaGrupo = nullptr;
    QLabel *lbGrupo = nullptr;

protected:
    void SpeedButton2Click() override;
    void retranslateUi() override;
    void showEvent(QShowEvent *event) override;

private:
    void FamiliaChange();
    void FamiliaExit();
    void GrupoExit();
    void sbPesquisaFamiliaClick();
    void sbPesquisaGrupoClick();
    void habilitaGrupo(bool on);
    QVariant fornecedor() const;

    QLabel *m_lblFamilia = nullptr;
    QLabel *m_lblGrupo = nullptr;
};
