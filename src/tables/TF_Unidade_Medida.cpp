/*
 * Lists the units of measure and keeps each CT-e unit tied to at most one of them. The record form
 * is made once with the list and edits the rows of Query1 through the shared data source. Before a
 * row is posted, its code is put in capitals and the tie is looked up in the database. If the
 * unique constraint still refuses the save, the update error handler repeats the lookup, and both
 * paths end in refuseTie, which shows the message and aborts.
 */
#include "tables/TF_Unidade_Medida.h"

#include "tables/TF_Unidade_Medida_Detalhe.h"
#include "platform/core/Error.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"

#include <QToolButton>

namespace {

// The two names serve as field names, and cteField also as the parameter name in both tie lookups,
// so those statements must change with it.
const QString codeField = QStringLiteral("CODIGO_UNIDADE_MEDIDA");
const QString cteField = QStringLiteral("UNIDADE_MEDIDA_CTE");

} // namespace

TF_Unidade_Medida::TF_Unidade_Medida(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName(QStringLiteral("F_Unidade_Medida"));
    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    // The left join keeps units that have no CT-e unit. Its description is for reading and is not
    // in the statements below.
    Query1->setSql(QStringLiteral("SELECT U.*, CT.DESCRICAO DESCRICAO_UNIDADE_CTE\n"
                                  "  FROM KAVRA_MAT.UNIDADE_MEDIDA U\n"
                                  "  LEFT JOIN KAVRA_FIS.V_CTE_UNIDADE_MEDIDA CT\n"
                                  "    ON CT.CODIGO_UNIDADE_MEDIDA = U.UNIDADE_MEDIDA_CTE"));
    Query1->setCachedUpdates(true);
    Query1->afterInsert = [this](db::Query &q) { Query1AfterInsert(q); };
    Query1->beforePost = [this](db::Query &q) { Query1BeforePost(q); };
    // Another session tied the same CT-e unit between the check and the save.
    Query1->onUpdateError = [this](db::Query &q, const core::Error &error, db::UpdateKind) {
        // The cast gives null for an error that is not from the database. That case, and a breach
        // of any other constraint, is left to the normal failure. The constraint's name must match
        // the one in the database.
        const auto *refusal = dynamic_cast<const db::DatabaseError *>(&error);
        if (!refusal || !refusal->violates(QStringLiteral("unidade_medida_cte_uk")))
            return db::UpdateAction::Fail;
        db::TempQuery other(QStringLiteral("SELECT T.CODIGO_UNIDADE_MEDIDA, T.DESCRICAO FROM KAVRA_MAT.UNIDADE_MEDIDA T\n"
                                           " WHERE T.UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE"));
        other.paramByName(cteField).setAsString(q.fieldByName(cteField).asString());
        other.open();
        // The other unit may have dropped its tie since the save failed; with nobody to name, the
        // original error stands.
        if (other.isEmpty())
            return db::UpdateAction::Fail;
        // refuseTie throws, so the handler needs no return value on this path.
        refuseTie(other.fieldByName(codeField).asString(), other.fieldByName(QStringLiteral("DESCRICAO")).asString());
    };

    UpdateSQL1 = new db::UpdateSql(this);
    UpdateSQL1->setObjectName(QStringLiteral("UpdateSQL1"));
    UpdateSQL1->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO, FATOR, UNIDADE_MEDIDA_CTE)\n"
        "VALUES (:CODIGO_UNIDADE_MEDIDA, :DESCRICAO, :FATOR, :UNIDADE_MEDIDA_CTE)"));
    // The code is both key and editable, so the row is found by its old value: renaming "PC" to
    // "PCT" sets 'PCT' where the code is still 'PC'.
    UpdateSQL1->setModifySql(QStringLiteral(
        "UPDATE KAVRA_MAT.UNIDADE_MEDIDA SET CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, DESCRICAO = :DESCRICAO,\n"
        "       FATOR = :FATOR, UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE\n"
        " WHERE CODIGO_UNIDADE_MEDIDA = :OLD_CODIGO_UNIDADE_MEDIDA"));
    UpdateSQL1->setDeleteSql(
        QStringLiteral("DELETE FROM KAVRA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :OLD_CODIGO_UNIDADE_MEDIDA"));
    Query1->setUpdateObject(UpdateSQL1);
    DataSource1 = new db::DataSource(this, Query1);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    MainTable = Query1;

    DBGrid1 = addListGrid(Query1);
    B_Print->setEnabled(true);

    // Made after DataSource1, which its controls are bound to, and reused by the three record
    // buttons.
    F_Unidade_Medida_Detalhe = new TF_Unidade_Medida_Detalhe(this, DataSource1);
    resize(460, 400);
    TF_Unidade_Medida::retranslateUi();
}

// The record form goes first, while the rows it edits are still there.
TF_Unidade_Medida::~TF_Unidade_Medida()
{
    // Left to Qt, the children would be deleted in the order they were made, Query1 before this
    // form. An explicit delete also takes it off the parent's list, so it is not freed twice.
    delete F_Unidade_Medida_Detalhe;
}

void TF_Unidade_Medida::retranslateUi()
{
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Unidade de Medida"));
    DBGrid1->datasetModel()->setColumns({{codeField, tr("Sigla"), 70}, {QStringLiteral("DESCRICAO"), tr("Descrição"), 300}});
}

void TF_Unidade_Medida::FormShow()
{
    // Read again on every show; the base's show opens it, once.
    Query1->close();
    TF_EntryGrid2::FormShow();
}

void TF_Unidade_Medida::B_NovoClick()
{
    F_Unidade_Medida_Detalhe->NovoRegistro(Query1);
}

void TF_Unidade_Medida::B_AlteraClick()
{
    F_Unidade_Medida_Detalhe->AlteraRegistro(Query1);
}

void TF_Unidade_Medida::B_ExcluiClick()
{
    F_Unidade_Medida_Detalhe->ExcluiRegistro(Query1);
}

void TF_Unidade_Medida::B_PrintClick()
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}

// Presets FATOR on a new row, since the insert statement writes that column.
void TF_Unidade_Medida::Query1AfterInsert(db::Query &q)
{
    q.fieldByName(QStringLiteral("FATOR")).setAsString(QStringLiteral("D"));
}

void TF_Unidade_Medida::Query1BeforePost(db::Query &q)
{
    db::Field &code = q.fieldByName(codeField);
    // A missing code stays null and is not turned into an empty text.
    if (!code.isNull())
        code.setAsString(code.asString().toUpper());
    const db::Field &cte = q.fieldByName(cteField);
    // Any number of units may be without a CT-e unit, so there is nothing to compare.
    if (cte.isNull())
        return;
    // The unit's own stored row, under the code it had, is no other unit:
    // renamed, a unit keeps its tie.
    db::TempQuery other(QStringLiteral("SELECT T.* FROM KAVRA_MAT.UNIDADE_MEDIDA T\n"
                                       " WHERE T.UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE\n"
                                       "   AND T.CODIGO_UNIDADE_MEDIDA IS DISTINCT FROM :OLD_CODIGO_UNIDADE_MEDIDA"));
    other.paramByName(cteField).setAsString(cte.asString());
    // A new row has no old code, so a null is passed. IS DISTINCT FROM treats it as different from
    // every stored code, so all rows are compared; with <> the comparison would be unknown and no
    // row would be found. For a unit renamed from "PC" to "PCT" the old value "PC" leaves out its
    // own row.
    const QVariant old = code.oldValue();
    if (old.isNull())
        other.paramByName(QStringLiteral("OLD_CODIGO_UNIDADE_MEDIDA")).setNull(db::DataType::String);
    else
        other.paramByName(QStringLiteral("OLD_CODIGO_UNIDADE_MEDIDA")).setAsString(old.toString());
    other.open();
    // The first row found is the one named in the message.
    if (!other.isEmpty())
        refuseTie(other.fieldByName(codeField).asString(), other.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// Never returns, since it throws core::Abort after the message; thrown from the before-post
// handler, that keeps the row from being posted. Code and description go into one arg call, so a
// percent sign in the first is not taken for a placeholder.
void TF_Unidade_Medida::refuseTie(const QString &otherCode, const QString &otherDescription)
{
    ui::MessageService::messageDlg(tr("Operação Não Permitida! A Unidade de Medida \"%1-%2\" já está vinculada a esta"
                                      " Unidade de Medida CTe.")
                                           .arg(otherCode, otherDescription)
                                       + QStringLiteral("\r\n")
                                       + tr("Somente é permitido vincular a Unidade de Medida de CTe a apenas uma"
                                            " Unidade de Medida!"),
                                   ui::MessageKind::Warning, ui::MessageButtons::Ok, F_Unidade_Medida_Detalhe);
    throw core::Abort();
}
