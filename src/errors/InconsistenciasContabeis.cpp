#include "errors/InconsistenciasContabeis.h"

#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Database.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"

#include <exception>

namespace {

void execute(const QString &sql)
{
    db::TempQuery q(sql);
    q.execSql();
}

bool recordAndList(QWidget *owner)
{
    // Inside a caller's transaction the recording runs under a savepoint, so
    // that its failure leaves the transaction usable for the clearing.
    db::RecoverableWork work(db::Data_Base());
    execute(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
    F_ProcessarContabilizacaoInconsistencia = new TF_ProcessarContabilizacaoInconsistencia(owner);
    struct Release {
        ~Release()
        {
            delete F_ProcessarContabilizacaoInconsistencia;
            F_ProcessarContabilizacaoInconsistencia = nullptr;
        }
    } release;
    db::Query &list = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
    list.close();
    list.open();
    const bool any = !list.isEmpty();
    if (any)
        F_ProcessarContabilizacaoInconsistencia->exec();
    work.done();
    return any;
}

void clear()
{
    db::AtomicWork work(db::Data_Base());
    execute(QStringLiteral("select pkg_inconsistencia_contabil.zera_inconsistencia()"));
    execute(QStringLiteral("delete from kavra_fis.inconsistencia_contabilizacao"));
    work.commit();
}

} // namespace

bool ProcessaInconsistenciasContabeis(QWidget *owner)
{
    db::Database &database = db::Data_Base();
    // The refused operation's transaction is lost already; the inconsistencies
    // can be recorded only in a usable session.
    if (database.transactionAborted())
        database.rollback();
    bool listed = false;
    std::exception_ptr failure;
    try {
        listed = recordAndList(owner);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        clear();
    } catch (...) {
        if (!failure)
            throw;
        // The first failure is the one to tell.
    }
    if (failure)
        std::rethrow_exception(failure);
    return listed;
}
