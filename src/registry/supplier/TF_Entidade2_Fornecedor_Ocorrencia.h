#pragma once

#include "framework/TF_DetailGrid2.h"

class QLabel;

namespace ui {
class DBEdit;
class DBMemo;
} // namespace ui

// "Fornecedor Ocorrência": one occurrence of the supplier, on the supplier
// screen's dsOcorrencia. Only the text can be written, and only while nobody
// has marked the occurrence as read; number, author and dates are shown.
class TF_Entidade2_Fornecedor_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Ocorrencia(QWidget *owner = nullptr);

    ui::DBEdit *dbeNumero = nullptr;         // ID_OCORRENCIA_FORNECEDOR
    ui::DBEdit *dbeUsuario = nullptr;        // USUARIO
    ui::DBEdit *dbeDataCriacao = nullptr;    // DATA_CRIACAO
    ui::DBMemo *DBMemo1 = nullptr;           // HISTORICO
    ui::DBEdit *dbeUsuarioLeitura = nullptr; // USUARIO_LEITURA
    ui::DBEdit *dbeDataLeitura = nullptr;    // DATA_LEITURA

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    QLabel *lblNumero = nullptr;
    QLabel *lblUsuario = nullptr;
    QLabel *lblDataCriacao = nullptr;
    QLabel *lblUsuarioLeitura = nullptr;
    QLabel *lblDataLeitura = nullptr;
};
