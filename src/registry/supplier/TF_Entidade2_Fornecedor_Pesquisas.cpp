// The look-ups of the supplier's codes: each search button (F3 in its box)
// picks a value through the parameterised pick list, and each box's exit
// fills the code's description while the record is being edited.
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "framework/TF_PesquisaGlobal.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageService.h"
#include "registry/supplier/FornecedorStatements.h"

#include <QToolButton>

#include <memory>

namespace st = registry::fornecedor;

// Wires seven look-ups from one table. Each row ties a box, its button, the click method and the
// exit method, so a new look-up needs one more row here plus its two methods.
void TF_Entidade2_Fornecedor::ligaPesquisas()
{
    const std::tuple<ui::DBEdit *, QToolButton *, void (TF_Entidade2_Fornecedor::*)(),
                     void (TF_Entidade2_Fornecedor::*)()>
        pesquisas[] = {
            {dbeCodigoBanco, sbPesquisaBanco, &TF_Entidade2_Fornecedor::sbPesquisaBancoClick,
             &TF_Entidade2_Fornecedor::CodigoBancoExit},
            {dbeHistorico, PesquisaHistorico, &TF_Entidade2_Fornecedor::PesquisaHistoricoClick,
             &TF_Entidade2_Fornecedor::HistoricoExit},
            {dbeLayout, b_layout, &TF_Entidade2_Fornecedor::b_layoutClick, &TF_Entidade2_Fornecedor::LayoutExit},
            {dbeTipo, b_Tipo, &TF_Entidade2_Fornecedor::b_TipoClick, &TF_Entidade2_Fornecedor::TipoExit},
            {dbeContaContabil, sbPesquisaContaContabil, &TF_Entidade2_Fornecedor::sbPesquisaContaContabilClick,
             &TF_Entidade2_Fornecedor::ContaExit},
            {DBE_RecModeloArquivoFornecedor, Btn_RecModeloArquivo, &TF_Entidade2_Fornecedor::Btn_RecModeloArquivoClick,
             &TF_Entidade2_Fornecedor::ModeloArquivoExit},
            {DBE_RecModeloEtiquetaFornecedor, Btn_RecModeloEtiqueta,
             &TF_Entidade2_Fornecedor::Btn_RecModeloEtiquetaClick, &TF_Entidade2_Fornecedor::ModeloEtiquetaExit},
        };
    for (const auto &[caixa, botao, clique, saida] : pesquisas) {
        // The method pointer is copied into the lambda by an init-capture. The handler outlives
        // this loop, and before C++20 a structured binding can't be captured directly.
        onClick(botao, [this, clique = clique] { (this->*clique)(); });
        framework::pressWithF3(caixa, botao);
        caixa->setOnExit([this, saida = saida] {
            // The exit methods write descriptions into the record, so merely tabbing through the
            // boxes of a record that isn't being edited must not run them.
            if (editando())
                (this->*saida)();
        });
    }
}

// The pick list with the statement: the value of its column resultado, null when cancelled.
QVariant TF_Entidade2_Fornecedor::pesquisa(const QString &sql, int resultado, const QString &titulo)
{
    return PesquisaGlobal(this, sql, resultado, true, {}, titulo);
}

namespace {

// Runs a search button: the box focused, the value picked put into the
// record and the box's exit run.
template <typename Exit>
void escolhe(TF_Entidade2_Fornecedor *form, ui::DBEdit *caixa, const QVariant &valor, const char *campo, Exit exit)
{
    // The pick list has already closed by now, since its result is an argument of this call. Null
    // ends here, before the record is put into edit mode.
    if (valor.isNull())
        return;
    db::Query &q = *form->qryFornecedor;
    // Only a record in neither state is switched to edit, so a supplier being inserted remains an
    // insert.
    if (q.state() != db::DataSetState::Edit && q.state() != db::DataSetState::Insert)
        q.edit();
    // The value must be in the record before exit() runs, because the exit methods read the code
    // from the field and not from the box.
    q.fieldByName(QLatin1String(campo)).setValue(valor);
    caixa->setFocus();
    // Run directly, so the description appears at once instead of waiting for the user to leave
    // the box.
    exit();
}

} // namespace

void TF_Entidade2_Fornecedor::sbPesquisaBancoClick()
{
    // The box is focused before the list opens, so the exit of the box left behind runs first. The
    // 2 picks the second column, the code, where the headings are name and then code.
    dbeCodigoBanco->setFocus();
    escolhe(this, dbeCodigoBanco, pesquisa(st::pesquisaBanco(tr("Nome"), tr("Código")), 2), "CODIGO_BANCO",
            [this] { CodigoBancoExit(); });
}

void TF_Entidade2_Fornecedor::PesquisaHistoricoClick()
{
    dbeHistorico->setFocus();
    escolhe(this, dbeHistorico, pesquisa(st::pesquisaHistorico(tr("Descrição"), tr("Código")), 2), "CODIGO_HISTORICO",
            [this] { HistoricoExit(); });
}

void TF_Entidade2_Fornecedor::b_layoutClick()
{
    dbeLayout->setFocus();
    escolhe(this, dbeLayout, pesquisa(st::pesquisaLayoutOrdemCompra(tr("Descrição"), tr("Código")), 2),
            "ID_LAYOUT_ORDEM_COMPRA", [this] { LayoutExit(); });
}

void TF_Entidade2_Fornecedor::b_TipoClick()
{
    dbeTipo->setFocus();
    escolhe(this, dbeTipo, pesquisa(st::pesquisaTipoFornecedor(tr("Descrição"), tr("Código")), 2),
            "CODIGO_TIPO_FORNECEDOR", [this] { TipoExit(); });
}

void TF_Entidade2_Fornecedor::sbPesquisaContaContabilClick()
{
    dbeContaContabil->setFocus();
    // This check only informs: after its message the pick list still opens. The result is column 1
    // here, as the account comes first in the headings.
    VerificaContasDisponiveis(0);
    escolhe(this, dbeContaContabil,
            pesquisa(st::pesquisaConta(tr("Conta"), tr("Descrição"), tr("Classificação")), 1), "CONTA",
            [this] { ContaExit(); });
}

void TF_Entidade2_Fornecedor::Btn_RecModeloArquivoClick()
{
    DBE_RecModeloArquivoFornecedor->setFocus();
    // Takes column 1, the code, and gives the list its own title. A model that is picked still has
    // to pass the checks in ModeloArquivoExit.
    escolhe(this, DBE_RecModeloArquivoFornecedor,
            pesquisa(st::pesquisaModeloArquivo(tr("Código"), tr("Descrição")), 1, tr("Pesquisa Modelo Arquivo")),
            "ID_LAYOUT_ARQUIVO_EXP_REC", [this] { ModeloArquivoExit(); });
}

void TF_Entidade2_Fornecedor::Btn_RecModeloEtiquetaClick()
{
    DBE_RecModeloEtiquetaFornecedor->setFocus();
    escolhe(this, DBE_RecModeloEtiquetaFornecedor,
            pesquisa(st::pesquisaModeloEtiqueta(tr("Código"), tr("Descrição"), tr("Leituras")), 1,
                     tr("Pesquisa Modelo Etiqueta")),
            "ID_LAYOUT_ETIQUETA_TERCEIROS", [this] { ModeloEtiquetaExit(); });
}

void TF_Entidade2_Fornecedor::VerificaContasDisponiveis(int empresa)
{
    db::TempQuery q(st::contasDisponiveis());
    q.paramByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
    q.open();
    // A count of 0 brings up the message and nothing more; no exception is thrown, so the caller
    // carries on.
    if (q.fieldByName(QStringLiteral("N")).asInteger() == 0)
        ui::MessageService::messageDlg(
            tr("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba \"Contas de Entidades\"."),
            ui::MessageKind::Information, ui::MessageButtons::Ok, this);
}

void TF_Entidade2_Fornecedor::habilitaAgencia()
{
    // A bank counts as known when its description is filled, not merely its code. The tests before
    // it make sure there is a record to read: an open query that is either being edited or not
    // empty.
    const bool conhecido = qryFornecedor->active() && (editando() || !qryFornecedor->isEmpty())
                           && !campo("DESCRICAO_BANCO").asString().isEmpty();
    // A locked screen keeps the box disabled even when the bank is known.
    dbeAgencia->setEnabled(!bloqueada() && conhecido);
}

void TF_Entidade2_Fornecedor::CodigoBancoExit()
{
    const QVariant codigo = campo("CODIGO_BANCO").value();
    if (codigo.isNull())
        return;
    campo("DESCRICAO_BANCO").setValue(BuscaValor(QStringLiteral("KAVRA_FIN.BANCO"), QStringLiteral("NOME"),
                                                 QStringLiteral("CODIGO_BANCO"), QString(), codigo));
    // Comes after the description is set, because habilitaAgencia judges the bank by that field.
    // In the other order it would still see the previous bank.
    habilitaAgencia();
}

void TF_Entidade2_Fornecedor::HistoricoExit()
{
    // Cleared before the code is tested, so emptying the code also removes the old description.
    campo("DESCRICAO_HISTORICO").clear();
    if (campo("CODIGO_HISTORICO").asString().isEmpty())
        return;
    campo("DESCRICAO_HISTORICO")
        .setValue(BuscaValor(QStringLiteral("KAVRA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_HISTORICO"), QString(), campo("CODIGO_HISTORICO").value()));
}

void TF_Entidade2_Fornecedor::LayoutExit()
{
    const QVariant id = campo("ID_LAYOUT_ORDEM_COMPRA").value();
    if (id.isNull())
        return;
    campo("LAYOUT_ORDEM_COMPRA").setValue(BuscaValor(QStringLiteral("KAVRA_MAT.LAYOUT_ORDEM_COMPRA"),
                                                     QStringLiteral("DESCRICAO"),
                                                     QStringLiteral("ID_LAYOUT_ORDEM_COMPRA"), QString(), id));
}

void TF_Entidade2_Fornecedor::TipoExit()
{
    const QVariant codigo = campo("CODIGO_TIPO_FORNECEDOR").value();
    if (codigo.isNull())
        return;
    // In the supplier's record the plain field DESCRICAO holds the description of the supplier
    // type, not of the supplier.
    campo("DESCRICAO").setValue(BuscaValor(QStringLiteral("KAVRA_MAT.TIPO_FORNECEDOR"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("CODIGO_TIPO_FORNECEDOR"), QString(), codigo));
}

void TF_Entidade2_Fornecedor::ContaExit()
{
    // An empty account is accepted: its description is cleared and no query is run.
    if (campo("CONTA").isNull()) {
        campo("DESCRICAO_CONTA").clear();
        return;
    }
    db::TempQuery q(st::descricaoContaFornecedor());
    q.paramByName(QStringLiteral("CONTA")).setValue(campo("CONTA").value());
    // The account is looked up for the current company, so the same number can be accepted in one
    // company and refused in another.
    q.paramByName(QStringLiteral("EMPRESA")).setValue(EmpresaAtual());
    q.open();
    if (q.isEmpty()) {
        ui::MessageService::messageDlg(tr("Conta não parametrizada, ou não existe no Brevanto"), ui::MessageKind::Warning,
                                       ui::MessageButtons::Ok, this);
        // Focus is moved only to a box that can take it, so that the user can correct the account,
        // which stays in the record.
        if (dbeContaContabil->isEnabled() && dbeContaContabil->isVisible())
            dbeContaContabil->setFocus();
        // Abort leaves through the caller too, so the description below isn't written and whatever
        // called this exit doesn't continue as if the account were good.
        throw core::Abort();
    }
    campo("DESCRICAO_CONTA").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
}

// Accepts a file model only if it exists, is active and is meant for reception. A refusal shows
// its reason, clears both code and description and throws Abort, so unlike a refused account the
// code does not remain in the record.
void TF_Entidade2_Fornecedor::ModeloArquivoExit()
{
    if (campo("ID_LAYOUT_ARQUIVO_EXP_REC").isNull()) {
        campo("DESCRICAO_MODELO_ARQUIVO").clear();
        return;
    }
    db::TempQuery q(st::modeloArquivo());
    q.paramByName(QStringLiteral("ID")).setValue(campo("ID_LAYOUT_ARQUIVO_EXP_REC").value());
    q.open();
    QString recusa;
    if (q.isEmpty()) {
        ui::MessageService::messageDlg(tr("O Modelo Arquivo escolhido não existe ou ainda não foi cadastrado!"),
                                       ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        campo("ID_LAYOUT_ARQUIVO_EXP_REC").clear();
        campo("DESCRICAO_MODELO_ARQUIVO").clear();
        throw core::Abort();
    }
    // The tests run in order and only the first failure is told: a model with ATIVO 0 and RECEPCAO
    // 0 is reported as inactive, and the reception message appears once ATIVO is 1.
    if (q.fieldByName(QStringLiteral("ATIVO")).asInteger() != 1)
        recusa = tr("O Modelo Arquivo escolhido não está Ativo! Por favor, verifique o Cadastro de Layout Arquivo "
                    "Expedição/Recepção!");
    else if (q.fieldByName(QStringLiteral("RECEPCAO")).asInteger() != 1)
        recusa = tr("O Modelo Arquivo escolhido não é do Tipo \"Recepção\"! Por favor, verifique o Cadastro de Layout "
                    "Arquivo Expedição/Recepção!");
    if (!recusa.isEmpty()) {
        ui::MessageService::messageDlg(recusa, ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        // Both fields are cleared before the throw, since nothing after it would run and the
        // refused model would stay in the record.
        campo("ID_LAYOUT_ARQUIVO_EXP_REC").clear();
        campo("DESCRICAO_MODELO_ARQUIVO").clear();
        throw core::Abort();
    }
    campo("DESCRICAO_MODELO_ARQUIVO").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
}

void TF_Entidade2_Fornecedor::ModeloEtiquetaExit()
{
    if (campo("ID_LAYOUT_ETIQUETA_TERCEIROS").isNull()) {
        campo("DESCRICAO_MODELO_ETIQUETA").clear();
        return;
    }
    db::TempQuery q(st::modeloEtiqueta());
    q.paramByName(QStringLiteral("ID")).setValue(campo("ID_LAYOUT_ETIQUETA_TERCEIROS").value());
    q.open();
    // isEmpty() is tested first so that ATIVO is read only from a row that exists. The same test
    // then picks the message, telling a missing label model from an inactive one.
    if (q.isEmpty() || q.fieldByName(QStringLiteral("ATIVO")).asInteger() != 1) {
        ui::MessageService::messageDlg(
            q.isEmpty() ? tr("Modelo Etiqueta escolhido não existe ou ainda não foi cadastrado no Layout Etiqueta "
                             "Terceiros!")
                        : tr("Modelo Etiqueta escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout "
                             "Etiqueta Terceiros!"),
            ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        campo("ID_LAYOUT_ETIQUETA_TERCEIROS").clear();
        campo("DESCRICAO_MODELO_ETIQUETA").clear();
        throw core::Abort();
    }
    // Reached only by an existing, active model, so the description always belongs to the code
    // kept in the record.
    campo("DESCRICAO_MODELO_ETIQUETA").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
}
