#pragma once

#include "framework/TF_Single_Form5.h"

class QPlainTextEdit;
class QToolButton;

// "Motivo Cancelamento Pré Cadastro de Cliente": the reason a pending
// pre-registration is cancelled, at least ten characters, typed in capitals.
// Ends accepted on "&Confirmar" once the user confirms.
class TF_PreCadastroEntidadeMotivoCancelamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PreCadastroEntidadeMotivoCancelamento(QWidget *owner = nullptr);

    QPlainTextEdit *mmMotivoCancelamento = nullptr;
    QToolButton *B_Confirmar = nullptr;
    QAction *Confirmar1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslateUi() override;

private:
    void B_ConfirmarClick();
};
