#pragma once

#include "framework/TF_Single_Form5.h"

class QComboBox;
class QToolButton;

namespace db {
class DataSource;
class Query;
} // namespace db

namespace ui {
class DataGrid;
class TextEdit;
}

// "Consulta Pré Cadastro de Clientes": the pending pre-registrations the user
// may see, searched by a grid column, an operator and a value (bound, in
// capitals). "&Efetivar" turns the current one into an entity and opens its
// detail; "&Cancelar" cancels it with a reason. The list stays empty until
// the first search.
class TF_ConsultaPreCadastroEntidade : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaPreCadastroEntidade(QWidget *owner = nullptr);
    ~TF_ConsultaPreCadastroEntidade() override;

    db::Query *MainTable = nullptr;
    db::DataSource *DS_MainTable = nullptr;
    ui::DataGrid *cxGridPrincipal = nullptr;
    QComboBox *cmbCampo = nullptr;
    QComboBox *cmbOperador = nullptr;
    ui::TextEdit *edtConteudo = nullptr;
    QToolButton *B_Localiza = nullptr;
    QToolButton *B_Efetivar = nullptr;
    QToolButton *B_Cancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;

private:
    void FormShow();
    void B_LocalizaClick();
    void B_EfetivarClick();
    void B_CancelarClick();
    // The grid's column whose caption is chosen in "&Campo", or -1.
    int chosenColumn() const;

    QString m_statement;
};
