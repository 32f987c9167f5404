#pragma once

#include "framework/TF_EntryGrid5.h"

class QComboBox;
class QToolButton;

namespace ui {
class DateEdit;
}

// "Histórico de alterações Efetuadas...": the registry's field changes in a
// date window (both days whole), of one table or of all of them, newest
// first, each under the entity it belongs to. Only "&Sair" on the tool strip;
// the list stays empty until the first search, which leaving "Data Final"
// also runs.
class TF_Historico_Entidade : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Historico_Entidade(QWidget *owner = nullptr);
    ~TF_Historico_Entidade() override;

    QComboBox *cboTabela = nullptr;
    ui::DateEdit *dtAlteracaoInicial = nullptr;
    ui::DateEdit *dtAlteracaoFinal = nullptr;
    QToolButton *b_executa = nullptr;
    ui::DataGrid *cc = nullptr;

    // "Pesquisar".
    void b_executaClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslateUi() override;

private:
    bool m_searching = false;
};
