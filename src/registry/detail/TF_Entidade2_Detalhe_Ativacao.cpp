// Activating and inactivating the entity, confirmed by a user's password.
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "common/Comum.h"
#include "framework/TF_Login_Confirmacao.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextEdit.h"
#include "registry/detail/DetalheStatements.h"

#include <QFrame>
#include <QToolButton>

#include <memory>

// Switches the entity between active and inactive once a user has confirmed with a password. The
// click runs a login, a permission lookup, an update of the table inside the detail's transaction
// and then a change of the open record, so a refused login or a missing right ends it before any
// data is touched. The record's ATIVA value is the state both steps share: aplicaEstadoAtivacao
// reads it back through entidadeInativa and turns it into the button's text, the banner and the
// locks.
void TF_Entidade2_Detalhe::B_BloquearClick()
{
    auto login = std::make_unique<TF_Login_Confirmacao>(this);
    login->Senha->clear();
    login->exec();
    if (login->conectou != 1)
        return;
    // The new state is the opposite of the record's: ATIVA 1 means inactivating, checked against
    // BLOQUEAR, and ATIVA 0 means activating, checked against DESBLOQUEAR.
    const bool ativar = qryEntidade->fieldByName(QStringLiteral("ATIVA")).asInteger() != 1;
    // A user may hold several employee records; the ones still employed count.
    db::TempQuery permissao(QStringLiteral(
        "SELECT MAX(PERMITE_BLOQUEAR_ENTIDADE) AS BLOQUEAR, MAX(PERMITE_DESBLOQUEAR_ENTIDADE) AS DESBLOQUEAR\n"
        "  FROM KAVRA_RH.FUNCIONARIO WHERE USERNAME = :USERNAME AND DATA_DEMISSAO IS NULL"));
    // The right belongs to the user typed into the confirmation, so a colleague who holds it can
    // authorise the change.
    permissao.paramByName(QStringLiteral("USERNAME")).setAsString(login->Usuario->text());
    permissao.open();
    const char *coluna = ativar ? "DESBLOQUEAR" : "BLOQUEAR";
    if (permissao.fieldByName(QLatin1String(coluna)).asInteger() != 1) {
        ui::MessageService::messageDlg(ativar ? tr("Atenção! Usuário sem permissão para Ativar Entidade! Verifique! ")
                                              : tr("Atenção! Usuário sem permissão para Inativar Entidade! Verifique! "),
                                       ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        return;
    }
    iniciaTransacao();
    {
        // Undone alone when refused, so that the detail's transaction goes on.
        db::RecoverableWork work(qryEntidade->database());
        db::TempQuery bloqueio(registry::detalhe::bloqueioDesbloqueio());
        bloqueio.paramByName(QStringLiteral("ATIVA")).setAsInteger(ativar ? 1 : 0);
        bloqueio.paramByName(QStringLiteral("ID_ENTIDADE"))
            .setValue(qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
        bloqueio.execSql();
        // An exception from execSql skips this call and the rest of the method, so the record on
        // screen keeps its old state.
        work.done();
    }
    // The update went straight to the table, so the open record still holds the old ATIVA and gets
    // the same value here. aplicaEstadoAtivacao reads it from there.
    if (!editando())
        qryEntidade->edit();
    qryEntidade->fieldByName(QStringLiteral("ATIVA")).setAsInteger(ativar ? 1 : 0);
    aplicaEstadoAtivacao();
    ui::MessageService::messageDlg(ativar ? tr("Entidade Ativada com Sucesso!") : tr("Entidade Inativada com Sucesso!"),
                                   ui::MessageKind::Information, ui::MessageButtons::Ok, this);
}

bool TF_Entidade2_Detalhe::entidadeInativa() const
{
    return qryEntidade->active() && !qryEntidade->isEmpty()
           && qryEntidade->fieldByName(QStringLiteral("ATIVA")).asInteger() != 1;
}

// An inactive entity locks every control but "&Sair", "&Histórico" and "&Ativar".
void TF_Entidade2_Detalhe::aplicaEstadoAtivacao()
{
    const bool ativa = !entidadeInativa();
    B_Bloquear->setText(ativa ? tr("&Inativar") : tr("&Ativar"));
    PnlEntidadeBloqueada->setVisible(!ativa);
    // This covers the whole form, the way out included, which is why three buttons are enabled
    // again below.
    HabilitaControles(this, ativa);
    GridEmail->setEnabled(ativa);
    cc->setEnabled(ativa);
    if (!ativa) {
        B_Sair->setEnabled(true);
        B_Historico->setEnabled(true);
        B_Bloquear->setEnabled(true);
    }
    // These two come last because the blanket enabling above also reaches boxes and role buttons
    // that the record's state may keep locked.
    aplicaRegrasDeEdicao();
    HabilitaTiposEntidade();
}
