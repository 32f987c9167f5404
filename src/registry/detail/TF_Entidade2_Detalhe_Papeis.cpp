// The role panel: which roles the entity has and the user may register,
// opening a role's screen and removing a role.
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "common/Comum.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/MessageService.h"
#include "registry/detail/DetalheStatements.h"
#include "registry/detail/TF_Entidade2_Cliente_EnderecoR.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using registry::Papel;

namespace {

// Clears a radio button that is the checked one of its group.
void desmarca(QRadioButton *radio)
{
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity is
    // lifted for the moment and then restored.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

} // namespace

// Reloads the query of each role for the current entity, or with abre false just closes them all.
// MarcaTiposEntidade reads these queries afterwards, and a closed one counts as a role the entity
// does not have.
void TF_Entidade2_Detalhe::AbreTiposEntidade(bool abre)
{
    for (const registry::PapelInfo &info : registry::papeis()) {
        db::Query *q = papelQuery(info.papel);
        q->close();
        if (!abre)
            continue;
        q->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
        // Not every role query has this parameter, so it is looked up and set only where it is
        // found.
        if (db::Param *tipo = q->params().find(QStringLiteral("ID_TIPO_ENTIDADE")))
            tipo->setValue(idTipoEntidade(info.papel));
        q->open();
    }
}

// Turns a stored type id into the role's index, the reverse of idTipoEntidade. It gives -1 when no
// role uses the id, so callers must test before using it as a bit number.
int TF_Entidade2_Detalhe::papelPorTipo(const QVariant &idTipo) const
{
    for (const registry::PapelInfo &info : registry::papeis()) {
        const QVariant id = idTipoEntidade(info.papel);
        // Null is ruled out on both sides because it would convert to 0, making two missing ids
        // look equal.
        if (!id.isNull() && !idTipo.isNull() && id.toLongLong() == idTipo.toLongLong())
            return registry::indice(info.papel);
    }
    return -1;
}

// Sets one bit for each role registered for the entity. A database error is shown as a warning and
// goes no further, leaving set the bits found up to that point.
void TF_Entidade2_Detalhe::CarregaTiposEntidade()
{
    TiposCadastrados.fill(false);
    try {
        qryTiposEntidade->close();
        qryTiposEntidade->paramByName(QStringLiteral("id")).setValue(qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
        qryTiposEntidade->open();
        for (qryTiposEntidade->first(); !qryTiposEntidade->eof(); qryTiposEntidade->next()) {
            const int i = papelPorTipo(qryTiposEntidade->fieldByName(QStringLiteral("ID_TIPO_ENTIDADE")).value());
            // Types that match no role of this panel are skipped.
            if (i >= 0)
                TiposCadastrados.setBit(i);
        }
    } catch (const core::Error &e) {
        ui::MessageService::messageBox(e.message(), ui::MessageKind::Warning, ui::MessageButtons::Ok,
                                       ui::MessageService::messageCaption(), this);
    }
}

// Sets one bit for each role the user may register. Errors are not caught here, unlike in
// CarregaTiposEntidade, and reach the caller.
void TF_Entidade2_Detalhe::CarregaPermissoesTipos()
{
    TiposPermitidos.fill(false);
    qrySetupEntidade->close();
    qrySetupEntidade->open();
    for (qrySetupEntidade->first(); !qrySetupEntidade->eof(); qrySetupEntidade->next()) {
        // Either permission is enough. A row with PERMISSAO_CADASTRO 0 and PERMISSAO_FULL 1 still
        // sets the bit, and the row is passed over only when neither is 1.
        if (qrySetupEntidade->fieldByName(QStringLiteral("PERMISSAO_CADASTRO")).asInteger() != 1
            && qrySetupEntidade->fieldByName(QStringLiteral("PERMISSAO_FULL")).asInteger() != 1)
            continue;
        const int i = papelPorTipo(qrySetupEntidade->fieldByName(QStringLiteral("ID_TIPO_ENTIDADE")).value());
        if (i >= 0)
            TiposPermitidos.setBit(i);
    }
}

// Ticks the indicator of each role whose query holds a row, so AbreTiposEntidade(true) has to run
// first.
void TF_Entidade2_Detalhe::MarcaTiposEntidade()
{
    for (const registry::PapelInfo &info : registry::papeis()) {
        db::Query *q = papelQuery(info.papel);
        papelIndicador(info.papel)->setChecked(q->active() && !q->isEmpty());
    }
    // Must come after the loop, since the enabling rules read the indicators just set.
    HabilitaTiposEntidade();
}

// Reads the indicator and not the query, so the answer is as recent as the last
// MarcaTiposEntidade.
bool TF_Entidade2_Detalhe::temPapel(Papel papel) const
{
    return papelIndicador(papel)->isChecked();
}

// Gives the role chosen in the panel, which the entity need not have yet, or nothing when no
// button is checked.
std::optional<Papel> TF_Entidade2_Detalhe::papelMarcado() const
{
    for (const registry::PapelInfo &info : registry::papeis())
        if (papelRadio(info.papel)->isChecked())
            return info.papel;
    return std::nullopt;
}

// A closed or empty query counts as inactive, so the field is never read without a record.
static bool entidadeAtiva(db::Query &q)
{
    return q.active() && !q.isEmpty() && q.fieldByName(QStringLiteral("ATIVA")).asInteger() == 1;
}

// Decides which roles can be chosen. An inactive entity keeps access to the roles it has but
// cannot gain others: with only Cliente ticked, Cliente stays available if permitted and the rest
// are disabled.
void TF_Entidade2_Detalhe::HabilitaTiposEntidade()
{
    const bool ativa = entidadeAtiva(*qryEntidade);
    for (const registry::PapelInfo &info : registry::papeis()) {
        const int i = registry::indice(info.papel);
        // A role whose screen is not there yet cannot be chosen.
        const bool habilita = !m_somenteLeitura && TiposPermitidos.testBit(i) && registry::roleForm(info.papel)
                              && (ativa || papelIndicador(info.papel)->isChecked());
        papelRadio(info.papel)->setEnabled(habilita);
    }
    // The detail and delete buttons depend on the same state, so they are refreshed along with the
    // radio buttons.
    SelecionaTipo();
}

// Sets the two buttons for the chosen role. Opening needs only a choice and a writable screen,
// while deleting also needs the role to exist and the entity to be active.
void TF_Entidade2_Detalhe::SelecionaTipo()
{
    const std::optional<Papel> papel = papelMarcado();
    bbEditTipoEntidade->setText(tr("&Detalhe"));
    bbEditTipoEntidade->setEnabled(papel.has_value() && !m_somenteLeitura);
    bool exclui = papel && temPapel(*papel) && !ativandoDaTelaVeiculos && entidadeAtiva(*qryEntidade)
                  && !m_somenteLeitura;
    // A customer record whose ORIGEM is not C cannot be removed from here.
    if (exclui && *papel == Papel::Cliente && qryCliente->active() && !qryCliente->isEmpty()
        && qryCliente->fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("C"))
        exclui = false;
    // An employee with a dismissal date is kept too.
    if (exclui && *papel == Papel::Funcionario && qryFuncionario->active() && !qryFuncionario->isEmpty()
        && !qryFuncionario->fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull())
        exclui = false;
    bbDelTipoEntidade->setEnabled(exclui);
}

// Saves the entity, opens the chosen role's screen and reloads the detail. If the save fails
// nothing is opened, because the role's data refers to the entity.
void TF_Entidade2_Detalhe::AbreTipoEntidade()
{
    const std::optional<Papel> papel = papelMarcado();
    if (!papel)
        return;
    if (!GravaEntidade())
        return;
    // Counts the roles already held as well as the one being opened. Opening Funcionario for an
    // entity that is already a Cliente therefore still asks for the registration.
    const bool exigeIE = temPapel(Papel::Cliente) || temPapel(Papel::Fornecedor) || temPapel(Papel::Transportadora)
                         || *papel == Papel::Cliente || *papel == Papel::Fornecedor
                         || *papel == Papel::Transportadora;
    if (exigeIE && qryEntidade->fieldByName(QStringLiteral("RG_INSCRICAO")).asString().trimmed().isEmpty()
        && Q_ConfigKavra->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asInteger() == 55) {
        // The label's text is reused in the message, without the & that marks its shortcut key.
        ui::MessageService::messageBox(m_rotuloIE->text().remove(QLatin1Char('&')) + tr(" não informado!"),
                                       ui::MessageKind::Warning, ui::MessageButtons::Ok,
                                       ui::MessageService::attentionCaption(), this);
        if (dbeRG_IE->isEnabled() && dbeRG_IE->isVisible())
            dbeRG_IE->setFocus();
    } else if (abrePapel(*papel)) {
        // Read again from the database because the role's screen may have changed the records
        // shown here.
        PreparaDetalhe(qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger(), false);
    }
    // Reached after a refusal too, not only after a screen was opened. One ticked indicator is
    // enough for the transaction to be confirmed.
    bool algum = false;
    for (const QCheckBox *box : m_indicadores)
        algum = algum || box->isChecked();
    if (algum)
        ConfirmaTransacao();
}

// Applies the role's own conditions and then runs its screen. False means it was refused, and the
// caller then skips the reload.
bool TF_Entidade2_Detalhe::abrePapel(Papel papel)
{
    const auto jaCadastrada = [this](const QString &como) {
        ui::MessageService::messageDlg(tr("A Entidade %1 já está cadastrada como \"%2\"!")
                                           .arg(qryEntidade->fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString(), como),
                                       ui::MessageKind::Information, ui::MessageButtons::Ok, this);
    };
    switch (papel) {
    case Papel::Cliente:
        return abreCliente();
    case Papel::Funcionario:
        // Funcionario and Terceiro exclude each other unless the existing one has SITUACAO D. The
        // same test is made in the other direction below.
        if (temPapel(Papel::Terceiro) && qryTerceiro->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("D")) {
            jaCadastrada(tr("Terceiro"));
            return false;
        }
        break;
    case Papel::Terceiro:
        if (temPapel(Papel::Funcionario)
            && qryFuncionario->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("D")) {
            jaCadastrada(tr("Funcionário"));
            return false;
        }
        break;
    default:
        break;
    }
    executaFormulario(papel);
    return true;
}

bool TF_Entidade2_Detalhe::abreCliente()
{
    // Reset on each call, so a refusal from an earlier attempt does not carry over. The value is
    // tested again once the address dialog has closed.
    cadastraEnderecoCliente = true;
    // The address search is made only when the setting is 1 and the entity is not yet a customer,
    // so reopening an existing customer does not ask again.
    if (Q_ConfigKavra->fieldByName(QStringLiteral("VALIDAR_ENDERECO_CLIENTE")).asInteger() == 1
        && !temPapel(Papel::Cliente)) {
        db::Query &q = *qryLocalizaEnderecoClientes;
        q.close();
        // The parameters have the same names as the entity's fields, so one list serves both
        // sides.
        for (const char *campo : {"CEP", "ENDERECO", "NUMERO", "ID_ENTIDADE"})
            q.paramByName(QLatin1String(campo)).setValue(qryEntidade->fieldByName(QLatin1String(campo)).value());
        q.open();
        if (!q.isEmpty()) {
            TF_Entidade2_Cliente_EnderecoR dialogo(this);
            dialogo.exec();
        }
    }
    if (!cadastraEnderecoCliente) {
        // The choice is withdrawn and the buttons are refreshed, so the panel does not go on
        // offering Cliente as the chosen role.
        desmarca(rbCliente);
        SelecionaTipo();
        return false;
    }
    executaFormulario(Papel::Cliente);
    return true;
}

// Runs the role's dialog and waits until it closes. A role without a factory, or a factory that
// gives no dialog, ends quietly.
void TF_Entidade2_Detalhe::executaFormulario(Papel papel)
{
    const registry::RoleFormFactory &factory = registry::roleForm(papel);
    if (!factory)
        return;
    // The pointer destroys the dialog on return. Without it the dialog could live on as a child of
    // this window after closing.
    std::unique_ptr<QDialog> formulario(factory(this, m_somenteLeitura));
    if (formulario)
        formulario->exec();
}

// Removes the chosen role after a confirmation: its own row first, then its link to the entity.
// The detail is reloaded whether the user declines, the deletion works or it fails.
void TF_Entidade2_Detalhe::ExcluiTipoEntidade()
{
    const std::optional<Papel> papel = papelMarcado();
    if (!papel)
        return;
    iniciaTransacao();
    // Indexed by registry::indice, so the questions must keep the order of the roles. A swapped
    // pair would ask about one role and delete another.
    static const char *const perguntas[registry::papelCount] = {
        QT_TR_NOOP("Deseja excluir os dados de assessor pecuário?"),
        QT_TR_NOOP("Deseja excluir os dados de cliente?"),
        QT_TR_NOOP("Deseja excluir os dados de fornecedor?"),
        QT_TR_NOOP("Deseja excluir os dados de funcionario?"),
        QT_TR_NOOP("Deseja excluir os dados de pecuarista?"),
        QT_TR_NOOP("Deseja excluir os dados de representante?"),
        QT_TR_NOOP("Deseja excluir os dados de transportadora?"),
        QT_TR_NOOP("Deseja excluir os dados do Cooperado?"),
        QT_TR_NOOP("Deseja excluir os dados de Terceiro?"),
    };
    const qlonglong id = qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
    // The id is captured by value, so the reload does not depend on what qryEntidade holds by
    // then.
    const auto recarrega = [this, id] { PreparaDetalhe(id, false); };
    if (ui::MessageService::messageBox(tr(perguntas[registry::indice(*papel)]), ui::MessageKind::Confirmation,
                                       ui::MessageButtons::YesNo, ui::MessageService::messageCaption(), this)
        != ui::Answer::Yes) {
        recarrega();
        return;
    }
    try {
        // Undone alone when refused, so that the detail's transaction goes on.
        db::RecoverableWork work(qryEntidade->database());
        db::Query &linha = *papelQuery(*papel);
        db::TempQuery exclui(registry::detalhe::papelDelete(*papel));
        // Each parameter takes the value of the field with the same name in the role's loaded row,
        // so the delete statement may only name fields that query returns.
        for (db::Param &p : exclui.params())
            p.setValue(linha.fieldByName(p.name()).value());
        exclui.execSql();
        db::TempQuery relacao(registry::detalhe::delRelacEntidade());
        relacao.paramByName(QStringLiteral("OLD_ID_ENTIDADE")).setAsInteger(id);
        relacao.paramByName(QStringLiteral("ID_TIPO_ENTIDADE")).setValue(idTipoEntidade(*papel));
        relacao.execSql();
        // The special regime belongs to this role, so its flag on the entity is cleared in the
        // same unit of work and its panel hidden.
        if (*papel == Papel::Pecuarista) {
            db::TempQuery regime(QStringLiteral(
                "UPDATE KAVRA_VEN.ENTIDADE SET REGIME_ESPECIAL = 0 WHERE ID_ENTIDADE = :id_entidade"));
            regime.paramByName(QStringLiteral("id_entidade")).setAsInteger(id);
            regime.execSql();
            pnlRegimeEspecial->setVisible(false);
        }
        // Reached only when all the statements have run. Leaving the block by an exception skips
        // it, and the work is undone as a whole.
        work.done();
    } catch (...) {
        // The work has already been undone when this runs, so the reload shows the restored data.
        // The guard keeps an error in the reload from replacing the original one, which is then
        // thrown again.
        ui::guard(recarrega);
        throw;
    }
    recarrega();
}
