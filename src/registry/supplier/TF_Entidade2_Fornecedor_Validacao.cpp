// The checks before the supplier's record is posted: each refusal shows its
// message, the tab of the field and the field, and stops the post.
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include "common/Comum.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/MessageService.h"
#include "registry/supplier/FornecedorStatements.h"

#include <QTabWidget>

// Never returns: it ends by throwing core::Abort. The checks below rely on this and go on without
// a return or an else after calling it.
void TF_Entidade2_Fornecedor::recusa(const QString &mensagem, QWidget *aba, QWidget *foco)
{
    ui::MessageService::messageDlg(mensagem, ui::MessageKind::Error, ui::MessageButtons::Ok, this);
    if (aba)
        PageControl1->setCurrentWidget(aba);
    // isVisibleTo is false for a field on a tab that is not current, so the tab has to be switched
    // before this test.
    if (foco && foco->isEnabled() && foco->isVisibleTo(this))
        foco->setFocus();
    throw core::Abort();
}

// Runs the checks in a fixed order and stops at the first refusal. It also writes derived
// identifiers into the record as it goes, so a refusal in a later step leaves the values set by
// the earlier ones.
void TF_Entidade2_Fornecedor::ValidaAntesDeGravar()
{
    // Text of blanks alone counts as missing, which a plain isNull test would let through.
    const auto vazio = [this](const char *name) { return campo(name).asString().trimmed().isEmpty(); };
    const QString forma = campo("FORMA_RECEPCAO_PROD_MAT").asString();

    // 1 and 2. The reception form's model.
    if (forma == QLatin1String("0") && campo("ID_LAYOUT_ARQUIVO_EXP_REC").isNull())
        recusa(tr("Campo Modelo Arquivo é obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção "
                  "Produtos/Materiais \"Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo\"!"),
               tsRecebimento, DBE_RecModeloArquivoFornecedor);
    // Form "4" may also keep a label model, see LimpaModelosRecepcao, but is not refused here
    // without one.
    if (forma == QLatin1String("1") && campo("ID_LAYOUT_ETIQUETA_TERCEIROS").isNull())
        recusa(tr("Campo Modelo Etiqueta obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção "
                  "Produtos/Materiais \"Recepcionar pela Etiqueta do Fornecedor usando dados do codbar\"!"),
               tsRecebimento, DBE_RecModeloEtiquetaFornecedor);

    // 3. The supplier's own account, an account number of the current company first.
    if (campo("CONTA").isNull()) {
        // Without an account number the identifier found for an earlier one must not stay behind.
        campo("CODIGO_CONTA_CONTABIL").clear();
    } else {
        // The statement may give more than one row; the first is the one checked and stored, so
        // its ordering decides which account wins.
        db::TempQuery conta(registry::fornecedor::contaPorNumero());
        conta.paramByName(QStringLiteral("CONTA")).setValue(campo("CONTA").value());
        conta.paramByName(QStringLiteral("EMPRESA")).setValue(EmpresaAtual());
        conta.open();
        // Must come before ATIVA is read, as there is no row to read from an empty result.
        if (conta.isEmpty())
            recusa(tr("Conta Contábil não cadastrada!"), tsContabilidade, dbeContaContabil);
        if (conta.fieldByName(QStringLiteral("ATIVA")).asInteger() == 0)
            recusa(tr("Conta Contábil informada está desativada!"), tsContabilidade, dbeContaContabil);
        // Reached with an existing, active account, whose identifier is then stored beside the
        // number the user typed.
        campo("CODIGO_CONTA_CONTABIL").setValue(conta.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    }

    // 4. The history by its code.
    campo("ID_HISTORICO").setValue(
        campo("CODIGO_HISTORICO").isNull()
            ? QVariant()
            : BuscaValor(QStringLiteral("KAVRA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                         QStringLiteral("CODIGO_HISTORICO"), QString(), campo("CODIGO_HISTORICO").value()));

    // 5. The supplier type by its code.
    if (vazio("CODIGO_TIPO_FORNECEDOR")) {
        // A blank type is allowed; the old identifier is cleared with it.
        campo("ID_TIPO_FORNECEDOR").clear();
    } else {
        const QVariant id = BuscaValor(QStringLiteral("KAVRA_MAT.TIPO_FORNECEDOR"), QStringLiteral("ID_TIPO_FORNECEDOR"),
                                       QStringLiteral("CODIGO_TIPO_FORNECEDOR"), QString(),
                                       campo("CODIGO_TIPO_FORNECEDOR").value());
        // A code that finds nothing is refused here, while the history above simply stores what
        // the search returned.
        if (id.isNull())
            recusa(tr("Tipo Fornecedor Inválido !"), tsInformacoes, dbeTipo);
        campo("ID_TIPO_FORNECEDOR").setValue(id);
    }

    // 6. The sanitary organ of a raw-material supplier with an inspection code.
    if (campo("TIPO_FORNECEDOR").asString() == QLatin1String("P") && !vazio("SIF") && vazio("ORGAO_SANITARIO"))
        recusa(tr("Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!"), tsRecebimento,
               cbOrgaoSanitario);
    // The organ has no meaning without an inspection code, whatever the supplier type. A code with
    // a type other than "P" keeps its organ and is not required to have one.
    if (vazio("SIF"))
        campo("ORGAO_SANITARIO").clear();

    // 7. What the form of payment needs.
    const QString pagamento = campo("FORMA_LANCAMENTO").asString();
    // Form "D" needs bank, agency and account, asked for in that order; form "P" needs a Pix key.
    // Other values ask for nothing.
    if (pagamento == QLatin1String("D")) {
        if (vazio("CODIGO_BANCO"))
            recusa(tr("Atenção! É obrigatório informar o Banco! Por favor, verifique!!"), tsInformacoes, dbeCodigoBanco);
        if (vazio("CODIGO_AGENCIA"))
            recusa(tr("Atenção! É obrigatório informar a Agência! Por favor, verifique!!"), tsInformacoes, dbeAgencia);
        if (vazio("CONTA_CORRENTE_FORNECEDOR"))
            recusa(tr("Atenção! É obrigatório informar a Conta! Por favor, verifique!!"), tsInformacoes,
                   dbeContaCorrente);
    } else if (pagamento == QLatin1String("P")) {
        // The type comes before the key because the format tests below depend on it.
        if (vazio("TIPO_CHAVE"))
            recusa(tr("Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!"), tsInformacoes,
                   rgTipoChave);
        // Once this has passed the key is not blank, so the format tests need no check for
        // emptiness, unlike those in VerificaChavePix.
        if (vazio("CHAVE_PIX"))
            recusa(tr("Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!"), tsInformacoes,
                   memoChavePix);
        const QString tipo = campo("TIPO_CHAVE").asString();
        const QString chave = campo("CHAVE_PIX").asString().trimmed();
        if (tipo == QLatin1String("02") && !chave.contains(QLatin1Char('@')))
            recusa(tr("Padrão tipo chave E-mail está incorreto! Por favor, verifique!"), tsInformacoes, memoChavePix);
        // The two lengths are those of a CPF, 11 digits, and a CNPJ, 14. The digits themselves are
        // not verified.
        if (tipo == QLatin1String("03") && chave.size() != 11 && chave.size() != 14)
            recusa(tr("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"), tsInformacoes, memoChavePix);
        // "+55" takes 3 characters and the number 11, which makes 14; a key of 13 is refused.
        // VerificaChavePix does not test this type, so a short phone key is first stopped here.
        if (tipo == QLatin1String("01") && chave.size() < 14)
            recusa(tr("Padrão tipo chave Telefone está incorreto! Por favor, verifique!"), tsInformacoes, memoChavePix);
    }
}
