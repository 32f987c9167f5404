#pragma once

#include "framework/TF_DetailGrid2.h"

#include <QHash>

class QLabel;
class QToolButton;

namespace ui {
class DBEdit;
class DBMemo;
class DBNumericEdit;
class DBText;
} // namespace ui

// "Armazém Detalhe": one warehouse of the supplier, on the supplier screen's
// dsArmazem. The postal code fills city, address and state; the unit of
// measure must be a registered one. F3 in the postal-code or unit box opens
// its search; "Cadastrar Cep" shows the postal-code search window and the
// unit button the units' registry, only for looking things up.
class TF_Entidade2_FornecedorArmazemDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_FornecedorArmazemDetalhe(QWidget *owner = nullptr);

    ui::DBEdit *dbeCodigoFornecedor = nullptr; // CODIGO_FORNECEDOR
    QToolButton *bFornecedor = nullptr;
    ui::DBText *dbtRazaoSocial = nullptr;      // RAZAO_SOCIAL
    ui::DBEdit *dbeNome = nullptr;             // NOME
    ui::DBEdit *dbdtCEP = nullptr;             // CEP
    QToolButton *bCEP = nullptr;
    QToolButton *bCadRegiao = nullptr;
    ui::DBEdit *dbeEndereco = nullptr;         // ENDERECO
    ui::DBEdit *dbeBairro = nullptr;           // BAIRRO
    ui::DBEdit *dbeCidade = nullptr;           // CIDADE
    ui::DBEdit *dbeEstado = nullptr;           // ESTADO
    ui::DBEdit *dbeFone = nullptr;             // FONE
    ui::DBEdit *dbdtUnidade = nullptr;         // UNIDADE_MEDIDA
    QToolButton *bUnidade = nullptr;
    QToolButton *bCadUnidade = nullptr;
    ui::DBNumericEdit *dbeCapacidade = nullptr; // CAPACIDADE_ARMAZENAMENTO
    ui::DBMemo *dbmObservacao = nullptr;       // OBSERVACAO

    void CodigoFornecedorExit();
    void CEPExit();
    void UnidadeExit();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void bCEPClick();
    void bCadRegiaoClick();
    void bUnidadeClick();
    void bCadUnidadeClick();
    // Writes a value only when it differs, so that passing through a box
    // leaves the row as it was.
    void define(const char *field, const QVariant &value);

    QHash<QString, QLabel *> m_rotulos;
};
