// Blocking and unblocking purchases from the supplier, and its block history.
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageService.h"
#include "registry/supplier/FornecedorStatements.h"

#include <QToolButton>

// Reopens the block history for the supplier row on screen, then refreshes the button. With no
// supplier row the parameter is set to null, so the code of the supplier shown before is not
// reused.
void TF_Entidade2_Fornecedor::abreBloqueios()
{
    qryBloqueio->close();
    const bool existe = qryFornecedor->active() && !qryFornecedor->isEmpty();
    qryBloqueio->paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
        .setValue(existe ? campo("CODIGO_FORNECEDOR").value() : QVariant());
    qryBloqueio->open();
    if (!qryBloqueio->isEmpty())
        qryBloqueio->last();
    atualizaBotaoBloqueio();
}

// The caption follows the newest history row.
void TF_Entidade2_Fornecedor::atualizaBotaoBloqueio()
{
    // Starts as not blocked, so a missing supplier, a null code or an empty history all leave the
    // blocking caption.
    m_bloqueado = false;
    if (qryFornecedor->active() && !qryFornecedor->isEmpty() && !campo("CODIGO_FORNECEDOR").isNull()) {
        db::TempQuery verifica(registry::fornecedor::verificaBloqueio());
        verifica.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
        verifica.open();
        m_bloqueado = !verifica.isEmpty() && verifica.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("B");
    }
    b_bloquear->setText(m_bloqueado ? tr("Des&bloquear Compra") : tr("&Bloquear Compra"));
}

void TF_Entidade2_Fornecedor::b_bloquearClick()
{
    if (bloqueada())
        return;
    const ui::InputAnswer motivo =
        ui::MessageService::inputQuery(tr("Motivo"), tr("Motivo: "), QString(), this);
    if (!motivo.accepted)
        return;
    // A history row always hangs on a saved supplier.
    if (!FornecedorGravado())
        return;
    // The state is read again here because the new row must be its opposite: a last TIPO of "B"
    // makes m_bloqueado true and writes "D", anything else writes "B".
    atualizaBotaoBloqueio();
    {
        db::RecoverableWork work(qryFornecedor->database());
        db::TempQuery bloqueia(registry::fornecedor::bloquear());
        bloqueia.paramByName(QStringLiteral("MOTIVO")).setAsString(motivo.text);
        bloqueia.paramByName(QStringLiteral("TIPO")).setAsString(m_bloqueado ? QStringLiteral("D") : QStringLiteral("B"));
        bloqueia.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
        bloqueia.execSql();
        // Reached only when execSql did not throw; a failed insert leaves the block without
        // done().
        work.done();
    }
    // Reloads the history with the new row in it, which also turns the caption round.
    abreBloqueios();
}
