// Saving the entity, "&Novo", "&Grava", "&Sair" and closing.
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/MessageService.h"
#include "registry/detail/DetalheStatements.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>

using registry::Papel;

namespace {

// Binds what the statement names: the entity's data under the role's column
// names, and the keys of the role's current row as OLD_ values.
void bindCopia(db::Query &copia, const TEntidade &e, db::Query &papel)
{
    const QVariant nascimento = TEntidade::dataParaGravar(e.DataNascimento);
    // One list serves all the role statements: it offers more names than a given statement may
    // use, and the loop below binds only those the statement has. Some values go out under two
    // names, such as Nome for RAZAO_SOCIAL and NOME, and CEP for CEP and CEP_CIDADE.
    const QList<std::pair<const char *, QVariant>> valores = {
        {"TIPO_PESSOA", e.TipoPessoa}, {"CGC", e.CGC},           {"INSCRICAO_ESTADUAL", e.IE},
        {"RAZAO_SOCIAL", e.Nome},      {"NOME", e.Nome},         {"NOME_FANTASIA", e.Fantasia},
        {"CEP", e.CEP}, {"CEP_CIDADE", e.CEP}, {"ENDERECO", e.Endereco}, {"NUMERO", e.Numero},
        {"BAIRRO", e.Bairro},          {"CIDADE", e.Cidade},     {"UF", e.UF},
        {"CAIXA_POSTAL", e.CaixaPostal}, {"E_MAIL", e.EMail},    {"FONE", e.Fone},
        {"FAX", e.FAX},                {"CELULAR", e.Celular},   {"DATA_NASCIMENTO", nascimento},
        {"OLD_ID_ENTIDADE", e.ID},
    };
    for (const auto &[name, value] : valores) {
        if (db::Param *p = copia.params().find(QLatin1String(name))) {
            // The empty text is no value, as the entity stores it.
            if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
                p->setNull(db::DataType::String);
            else
                p->setValue(value);
        }
    }
    // The role's own query is read only when the statement names this key, so the queries of the
    // other roles need no such field.
    if (db::Param *p = copia.params().find(QStringLiteral("OLD_SEQUENCIAL_TRANSPORTADORA")))
        p->setValue(papel.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
}

} // namespace

// Each copy under a savepoint of its own: a refused copy is undone alone and
// fails the entity's save, which then reports it.
void TF_Entidade2_Detalhe::copiaParaPapeis(const TEntidade &e)
{
    // Pecuarista is left out of this list on purpose of the code's structure: its only copied
    // value is the document, which the separate update below writes.
    for (Papel papel : {Papel::Cliente, Papel::Fornecedor, Papel::Funcionario, Papel::Representante,
                        Papel::Transportadora}) {
        if (!temPapel(papel))
            continue;
        db::TempQuery copia(registry::detalhe::papelCopia(papel));
        bindCopia(copia, e, *papelQuery(papel));
        db::Savepoint savepoint(qryEntidade->database());
        copia.execSql();
        savepoint.release();
    }
    // The rancher's record keeps the entity's document.
    const db::Field &documento = qryEntidade->fieldByName(QStringLiteral("CPF_CNPJ"));
    // Nothing is sent unless the document changed in this edit. The old value is also part of the
    // WHERE clause, so a row that already holds another document is left as it is.
    if (temPapel(Papel::Pecuarista) && documento.oldValue() != documento.value()) {
        db::TempQuery pecuarista(QStringLiteral(
            "UPDATE KAVRA_PEC.PECUARISTA SET CPF_CNPJ = :novo WHERE ID_ENTIDADE = :id AND CPF_CNPJ = :antigo"));
        pecuarista.paramByName(QStringLiteral("novo")).setValue(documento.value());
        pecuarista.paramByName(QStringLiteral("antigo")).setValue(documento.oldValue());
        pecuarista.paramByName(QStringLiteral("id")).setAsInteger(e.ID);
        db::Savepoint savepoint(qryEntidade->database());
        pecuarista.execSql();
        savepoint.release();
    }
}

bool TF_Entidade2_Detalhe::GravaEntidade()
{
    // The record is brought up to date first, because the postal code check and applyUpdates below
    // work after it.
    if (editando())
        qryEntidade->updateRecord();
    // A refused postal code ends the save before anything is written. Callers thus see two kinds
    // of failure: false from here, and an exception from the database steps.
    if (!cepEncontrado())
        return false;
    try {
        qryEntidade->applyUpdates();
        // Written into the detail's transaction; a failed commit reads the entity again.
        qryEntidade->commitUpdates();
    } catch (...) {
        // After a failed save the dataset may have fallen back to Browse. It is put back into edit
        // when it still has a row, and the exception then goes on to the caller.
        if (qryEntidade->active() && qryEntidade->state() == db::DataSetState::Browse && !qryEntidade->isEmpty())
            qryEntidade->edit();
        throw;
    }
    return true;
}

bool TF_Entidade2_Detalhe::RegraEmailFaturamento()
{
    // A pending e-mail row is posted before the count below, so that an address just entered can
    // satisfy the rule.
    postaEmailPendente();
    // The rule applies only from a configured start date; a null date switches it off.
    const QVariant inicio = Q_ConfigKavra->fieldByName(QStringLiteral("ENTIDADE_INICIO_VALIDA_EMAIL")).value();
    if (inicio.isNull() || !qryEntidade->active() || qryEntidade->isEmpty())
        return true;
    const db::Field &cadastro = qryEntidade->fieldByName(QStringLiteral("DATA_CADASTRO"));
    // Only the date part counts. With a start of 1 March, an entity registered on 28 February
    // passes unchecked, while one registered on 1 March at any hour goes on to the count.
    if (cadastro.isNull() || cadastro.asDateTime().date() < inicio.toDate())
        return true;
    // Entities without a client row are exempt from the billing e-mail.
    if (!qryCliente->active() || qryCliente->isEmpty())
        return true;
    db::TempQuery q(QStringLiteral(
        "SELECT COUNT(*) AS N FROM KAVRA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID AND TIPO_MAIL = 'FA'"));
    q.paramByName(QStringLiteral("ID")).setValue(qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    q.open();
    if (q.fieldByName(QStringLiteral("N")).asInteger() > 0)
        return true;
    ui::MessageService::messageDlg(
        tr("É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!"),
        ui::MessageKind::Error, ui::MessageButtons::Ok, this);
    return false;
}

void TF_Entidade2_Detalhe::B_GravaClick()
{
    if (m_somenteLeitura)
        return;
    // The duplicate check comes before the save, so a refused document never reaches
    // GravaEntidade. The dialog is accepted only after canClose has agreed and ended the
    // transaction.
    if (!VerificaDocumentoDuplicado())
        return;
    if (!GravaEntidade())
        return;
    postaEmailPendente();
    if (canClose())
        QDialog::accept();
}

void TF_Entidade2_Detalhe::B_SairClick()
{
    if (!RegraEmailFaturamento())
        return;
    close();
}

void TF_Entidade2_Detalhe::B_NovoClick()
{
    if (m_somenteLeitura)
        return;
    if (!RegraEmailFaturamento())
        return;
    bool algum = false;
    for (const QCheckBox *box : m_indicadores)
        algum = algum || box->isChecked();
    if (!algum) {
        ui::MessageService::messageDlg(tr("É necessario relacionar o novo registro a um Tipo de Entidade!"),
                                       ui::MessageKind::Information, ui::MessageButtons::Ok, this);
        return;
    }
    // Starts as true so that having nothing to save counts as saved.
    bool gravou = true;
    if (editando())
        gravou = GravaEntidade();
    if (!ConfirmaTransacao())
        return;
    if (gravou)
        PreparaDetalhe(0, true);
    // canClose tests this mark and then insists on at least one role for the new record.
    situacao = QStringLiteral("N");
    dbrgFormaJuridica->setEnabled(true);
    FormaJuridicaClick();
    dbeEntidade->setEnabled(true);
    dbeEntidade->setReadOnly(false);
    abreListas();
    PageControl1->setCurrentWidget(tsDados);
    dbeCPF_CNPJ->setEnabled(true);
    dbeCPF_CNPJ->setReadOnly(false);
    // Focus comes last: Qt gives none to a disabled widget, and the tab must be showing for the
    // cursor to appear in it.
    dbeCPF_CNPJ->setFocus();
}

// The close question, then what closing does; false keeps the form open.
bool TF_Entidade2_Detalhe::canClose()
{
    // Set once closing has been agreed, so a second call does not repeat the questions.
    if (m_fechando)
        return true;
    if (m_somenteLeitura) {
        if (editando())
            qryEntidade->cancel();
        return ConfirmaTransacao();
    }
    if (!RegraEmailFaturamento())
        return false;
    // The answer No is only remembered here. The edits are dropped after the remaining checks
    // pass, so a refused close leaves them in the form.
    bool descartar = false;
    if (editando()) {
        switch (ui::MessageService::messageBox(tr("Deseja gravar os dados?"), ui::MessageKind::Confirmation,
                                               ui::MessageButtons::YesNoCancel,
                                               ui::MessageService::messageCaption(), this)) {
        case ui::Answer::Yes:
            if (!GravaEntidade())
                return false;
            break;
        case ui::Answer::No:
            descartar = true;
            break;
        default:
            return false;
        }
    }
    if (Q_ConfigKavra->fieldByName(QStringLiteral("OBRIGATORIEDADE_TELEFONE")).asInteger() == 1
        && Q_ConfigKavra->fieldByName(QStringLiteral("UTILIZA_TELEMARKETING")).asInteger() == 1
        && Q_Telefones->active() && Q_Telefones->isEmpty()) {
        ui::MessageService::messageDlg(
            tr("É necessário inserir ao menos um telefone na aba \"Telefones\", por favor verifique! "),
            ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        return false;
    }
    // After the answer No the record is still in edit at this point, so a new record being
    // discarded is not asked for a role.
    if (situacao == QLatin1String("N") && !editando()) {
        bool algum = false;
        for (const QCheckBox *box : m_indicadores)
            algum = algum || box->isChecked();
        if (!algum) {
            ui::MessageService::messageDlg(tr("É necessario relacionar o novo registro a um Tipo de Entidade!"),
                                           ui::MessageKind::Information, ui::MessageButtons::Ok, this);
            return false;
        }
        codigoFuncionarioVeiculo = qryEntidade->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat();
    }
    postaEmailPendente();
    if (descartar) {
        // The open edit is cancelled first, then the updates still held by the query.
        qryEntidade->cancel();
        qryEntidade->cancelUpdates();
    }
    if (!ConfirmaTransacao())
        return false;
    m_fechando = true;
    return true;
}
