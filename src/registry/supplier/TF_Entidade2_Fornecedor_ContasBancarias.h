#pragma once

#include "framework/TF_DetailGrid5.h"

class QLabel;
class QToolButton;

namespace db {
class Query;
}
namespace ui {
class DBCheckBox;
class DBEdit;
class DBRadioGroup;
class DBText;
} // namespace ui

// "Contas Bancárias": one bank account of the supplier's entity, on the
// supplier screen's DsContaCorrenteEntidade. Ticking "Terceiro(Favorecido)"
// pays the account to another active supplier, whose holder, document and
// bank data are then taken from that supplier's record; the document box
// follows the person type's mask.
class TF_Entidade2_Fornecedor_ContasBancarias : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_ContasBancarias(QWidget *owner = nullptr);

    ui::DBCheckBox *chkTerceiro = nullptr;    // BENEFICIARIO_TERCEIRO
    ui::DBEdit *edtFavorecido = nullptr;      // CODIGO_FORNECEDOR
    QToolButton *btnFavorecido = nullptr;
    ui::DBText *dbtFavorecido = nullptr;      // RAZAO_FAVORECIDO
    ui::DBEdit *DBEdit6 = nullptr;            // NOME
    ui::DBRadioGroup *rdgTipo = nullptr;      // TIPO_PESSOA_FAVORECIDO
    QLabel *Label9 = nullptr;
    ui::DBEdit *edtCnpjCpf = nullptr;         // CNPJ_CPF_FAVORECIDO
    ui::DBEdit *DBEdit1 = nullptr;            // CODIGO_BANCO
    QToolButton *b_pesquisaBanco = nullptr;
    ui::DBText *dbtNomeBanco = nullptr;       // NOME_BANCO
    ui::DBEdit *dbeAgencia = nullptr;         // AGENCIA
    ui::DBEdit *dbeDigitoAgencia = nullptr;   // DIGITO_AGENCIA
    ui::DBEdit *dbeConta = nullptr;           // CONTA
    ui::DBEdit *dbeDigitoConta = nullptr;     // DIGITO_CONTA
    ui::DBRadioGroup *rdgTipoFavorecido = nullptr; // TIPO_CONTA
    ui::DBRadioGroup *rdgAtiva = nullptr;     // ATIVA
    // The installation's masks for CNPJ and CPF.
    db::Query *Q_Aux = nullptr;

    // The document box's caption and mask by the person type shown.
    void setarMascara();
    void FavorecidoExit();
    void BancoExit();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    // What "Terceiro(Favorecido)" ticked or not allows.
    void regraFavorecido();
    void btnFavorecidoClick();
    void b_pesquisaBancoClick();
    db::Query &conta() const;
    bool editando() const;
    void define(const char *field, const QVariant &value);

    QLabel *lblFavorecido = nullptr;
    QLabel *lblRazao = nullptr;
    QLabel *lblBanco = nullptr;
    QLabel *lblAgencia = nullptr;
    QLabel *lblDigitoAgencia = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblDigitoConta = nullptr;
};
