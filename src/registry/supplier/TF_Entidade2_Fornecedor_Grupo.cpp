/*
 * Edits one record linking a supplier to a material family and group, with data-aware editors,
 * search buttons and labels showing the name behind each code. PreparaDetalhe must run first: it
 * stores the supplier, loads the row and, for a new link, appends one. The editors and the
 * searches both write to the current row of the same dataset, and the exit handlers read that row
 * back to refresh the names. After a save, aposGravar passes the stored key to the supplier form's
 * grid.
 */
#include "registry/supplier/TF_Entidade2_Fornecedor_Grupo.h"

#include "registry/BotaoLista.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "platform/core/Error.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageService.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

TF_Entidade2_Fornecedor_Grupo::TF_Entidade2_Fornecedor_Grupo(QWidget *owner) : FornecedorSubForm(owner)
{
    setObjectName(QStringLiteral("F_Entidade2_Fornecedor_Grupo"));
    qryGrupoFornecedor = new db::Query(this);
    qryGrupoFornecedor->setObjectName(QStringLiteral("qryGrupoFornecedor"));
    qryGrupoFornecedor->setSql(QStringLiteral(
        "SELECT GF.*\n"
        "  FROM KAVRA_MAT.GRUPO_FORNECEDOR GF\n"
        " WHERE GF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
        "   AND GF.CODIGO_FAMILIA = :CODIGO_FAMILIA\n"
        "   AND GF.CODIGO_GRUPO = :CODIGO_GRUPO"));
    // Changes stay in the dataset's cache until they are applied, and are then written through the
    // statements of usqlGrupoFornecedor.
    qryGrupoFornecedor->setCachedUpdates(true);
    usqlGrupoFornecedor = new db::UpdateSql(this);
    usqlGrupoFornecedor->setObjectName(QStringLiteral("usqlGrupoFornecedor"));
    usqlGrupoFornecedor->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_MAT.GRUPO_FORNECEDOR (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_FORNECEDOR)\n"
        "VALUES (:CODIGO_FAMILIA, :CODIGO_GRUPO, :CODIGO_FORNECEDOR)"));
    // Family and group are part of the key and can be edited, so the WHERE clause uses the OLD_
    // values. Changing group 12 to 15 sets CODIGO_GRUPO = 15 on the row still stored with 12; with
    // the new value in the WHERE clause that row would not be found. The supplier is never
    // reassigned here.
    usqlGrupoFornecedor->setModifySql(QStringLiteral(
        "UPDATE KAVRA_MAT.GRUPO_FORNECEDOR SET CODIGO_FAMILIA = :CODIGO_FAMILIA, CODIGO_GRUPO = :CODIGO_GRUPO\n"
        " WHERE CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA\n"
        "   AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO"));
    usqlGrupoFornecedor->setDeleteSql(QStringLiteral(
        "DELETE FROM KAVRA_MAT.GRUPO_FORNECEDOR\n"
        " WHERE CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA\n"
        "   AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO"));
    qryGrupoFornecedor->setUpdateObject(usqlGrupoFornecedor);
    // The supplier has no editor on this form, so each new row gets its code here. m_fornecedor
    // must therefore be set before append() is called.
    qryGrupoFornecedor->afterInsert = [this](db::Query &q) {
        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(m_fornecedor);
    };
    // A failed write is reported with the text for an already registered family and group tied to
    // the named constraint, and Abort then stops the update.
    qryGrupoFornecedor->onUpdateError = [this](db::Query &, const core::Error &e, db::UpdateKind) {
        avisaErroGravacao(e, QStringLiteral("KAVRA_MAT.MAT0148_0005"),
                          tr("Esta família e este grupo de materiais já estão cadastrados."));
        return db::UpdateAction::Abort;
    };
    dsGrupoFornecedor = new db::DataSource(this, qryGrupoFornecedor);
    dsGrupoFornecedor->setObjectName(QStringLiteral("dsGrupoFornecedor"));

    QWidget *area = clientArea();
    dbeFamilia = new ui::DBEdit(area);
    dbeFamilia->setObjectName(QStringLiteral("dbeFamilia"));
    dbeFamilia->setDataSource(dsGrupoFornecedor, QStringLiteral("CODIGO_FAMILIA"));
    sbPesquisaFamilia = registry::novoBotaoBusca(area, "sbPesquisaFamilia");
    lbFamilia = rotuloNome(area, "lbFamilia");
    dbeGrupo = new ui::DBEdit(area);
    dbeGrupo->setObjectName(QStringLiteral("dbeGrupo"));
    dbeGrupo->setDataSource(dsGrupoFornecedor, QStringLiteral("CODIGO_GRUPO"));
    sbPesquisaGrupo = registry::novoBotaoBusca(area, "sbPesquisaGrupo");
    lbGrupo = rotuloNome(area, "lbGrupo");
    for (ui::DBEdit *e : {dbeFamilia, dbeGrupo})
        e->setMaximumWidth(90);
    m_lblFamilia = new QLabel(area);
    m_lblFamilia->setObjectName(QStringLiteral("lblFamilia"));
    m_lblFamilia->setBuddy(dbeFamilia);
    m_lblGrupo = new QLabel(area);
    m_lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
    m_lblGrupo->setBuddy(dbeGrupo);
    auto *grid = new QGridLayout(area);
    grid->addWidget(m_lblFamilia, 0, 0);
    grid->addWidget(dbeFamilia, 0, 1);
    grid->addWidget(sbPesquisaFamilia, 0, 2);
    grid->addWidget(lbFamilia, 0, 3);
    grid->addWidget(m_lblGrupo, 1, 0);
    grid->addWidget(dbeGrupo, 1, 1);
    grid->addWidget(sbPesquisaGrupo, 1, 2);
    grid->addWidget(lbGrupo, 1, 3);
    // The name column takes the spare width and the empty third row takes the spare height, which
    // keeps both lines of editors together at the top.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(2, 1);

    onClick(sbPesquisaFamilia, [this] { sbPesquisaFamiliaClick(); });
    onClick(sbPesquisaGrupo, [this] { sbPesquisaGrupoClick(); });
    framework::pressWithF3(dbeFamilia, sbPesquisaFamilia);
    framework::pressWithF3(dbeGrupo, sbPesquisaGrupo);
    // Leaving an editor looks its name up again, so a typed code gets the same label as one picked
    // from the search.
    dbeFamilia->setOnExit([this] { FamiliaExit(); });
    dbeGrupo->setOnExit([this] { GrupoExit(); });
    ligaRegistro(qryGrupoFornecedor);
    FirstTabField = dbeFamilia;
    // The qualified name fixes which version runs, as virtual dispatch inside a constructor would
    // not reach a further derived class anyway. The labels must already exist, or their texts
    // would be skipped.
    TF_Entidade2_Fornecedor_Grupo::retranslateUi();
    resize(520, 150);
}

// Loads the link identified by the three codes, or starts a new one. With (7, 3, 12, false) the
// query opens on supplier 7, family 3, group 12. With Insere true a row is appended as well, and
// afterInsert gives it supplier 7; the family and group arguments only feed the query and are not
// copied into the new row.
void TF_Entidade2_Fornecedor_Grupo::PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, bool Insere)
{
    m_fornecedor = CFornec;
    // Closed first so that the open below runs again with the new parameters instead of keeping
    // the previous record.
    qryGrupoFornecedor->close();
    qryGrupoFornecedor->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(CFornec);
    qryGrupoFornecedor->paramByName(QStringLiteral("CODIGO_FAMILIA")).setAsInteger(CFamilia);
    qryGrupoFornecedor->paramByName(QStringLiteral("CODIGO_GRUPO")).setAsInteger(CGrupo);
    qryGrupoFornecedor->open();
    if (Insere)
        qryGrupoFornecedor->append();
    atualizaRotulos();
}

void TF_Entidade2_Fornecedor_Grupo::FormShow()
{
    FirstTabField = dbeFamilia;
    TF_DetailGrid2::FormShow();
}

// Reads the key from the current row rather than from the arguments of PreparaDetalhe, because the
// user may have changed the family or group before saving. Without a supplier form there is no
// grid to refresh.
void TF_Entidade2_Fornecedor_Grupo::aposGravar()
{
    const auto chave = [this](const char *c) { return int(qryGrupoFornecedor->fieldByName(QLatin1String(c)).asInteger()); };
    if (F_Entidade2_Fornecedor)
        F_Entidade2_Fornecedor->AtualizaGridFamiliaGrupo(chave("CODIGO_FORNECEDOR"), chave("CODIGO_FAMILIA"),
                                                         chave("CODIGO_GRUPO"));
}

void TF_Entidade2_Fornecedor_Grupo::atualizaRotulos()
{
    FamiliaExit();
    GrupoExit();
}

void TF_Entidade2_Fornecedor_Grupo::FamiliaExit()
{
    // The field is only fetched when the dataset is open and has a row; otherwise the null pointer
    // leads to an empty label.
    const db::Field *familia = qryGrupoFornecedor->active() && !qryGrupoFornecedor->isEmpty()
                                   ? &qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FAMILIA"))
                                   : nullptr;
    if (!familia || familia->isNull()) {
        lbFamilia->clear();
        return;
    }
    lbFamilia->setText(BuscaValor(QStringLiteral("KAVRA_MAT.FAMILIA"), QStringLiteral("NOME"),
                                  QStringLiteral("CODIGO_FAMILIA"), QString(), familia->value())
                           .toString());
}

// A group is looked up by its own code together with the family. Group 12 of family 3 is searched
// with both values, so a group 12 in another family cannot supply the name. If either code is
// null, the label is cleared.
void TF_Entidade2_Fornecedor_Grupo::GrupoExit()
{
    if (!qryGrupoFornecedor->active() || qryGrupoFornecedor->isEmpty()) {
        lbGrupo->clear();
        return;
    }
    const db::Field &grupo = qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_GRUPO"));
    const db::Field &familia = qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FAMILIA"));
    if (grupo.isNull() || familia.isNull()) {
        lbGrupo->clear();
        return;
    }
    // The family is bound, not written into the condition.
    lbGrupo->setText(BuscaValor(QStringLiteral("KAVRA_MAT.GRUPO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_GRUPO"),
                                QStringLiteral("CODIGO_FAMILIA = :CODIGO_FAMILIA"), grupo.value(),
                                {{QStringLiteral("CODIGO_FAMILIA"), familia.value()}})
                         .toString());
}

void TF_Entidade2_Fornecedor_Grupo::sbPesquisaFamiliaClick()
{
    dbeFamilia->setFocus();
    const QVariant valor = pesquisa(QStringLiteral("SELECT NOME \"Familia\", CODIGO_FAMILIA \"Código\"\n"
                                                   "  FROM KAVRA_MAT.FAMILIA"),
                                    2, false);
    // A null result leaves the record as it was, without even entering edit mode.
    if (valor.isNull())
        return;
    // A row already being inserted or edited keeps its state; edit() is called only for one that
    // is merely being viewed.
    if (!editando())
        qryGrupoFornecedor->edit();
    qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FAMILIA")).setAsInteger(valor.toLongLong());
    // Assigning the field in code does not leave the editor, so the name has to be refreshed
    // explicitly.
    FamiliaExit();
}

void TF_Entidade2_Fornecedor_Grupo::sbPesquisaGrupoClick()
{
    // Passes on a family code just typed in the editor before the field is read, so that the check
    // and the search below work with it and not with the earlier value.
    dbeFamilia->flush();
    const db::Field &familia = qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_FAMILIA"));
    if (familia.isNull()) {
        ui::MessageService::messageBox(tr("O código da família não é válido."), ui::MessageKind::Information,
                                       ui::MessageButtons::Ok, ui::MessageService::messageCaption(), this);
        dbeFamilia->setFocus();
        return;
    }
    dbeGrupo->setFocus();
    // Only groups of the current family are offered, which keeps the chosen group consistent with
    // the family on the row.
    const QVariant valor = pesquisa(QStringLiteral("SELECT NOME \"Grupo\", CODIGO_GRUPO \"Código\"\n"
                                                   "  FROM KAVRA_MAT.GRUPO\n"
                                                   " WHERE GRUPO.CODIGO_FAMILIA = :CODIGO_FAMILIA"),
                                    2, false, {{QStringLiteral("CODIGO_FAMILIA"), familia.value()}});
    if (valor.isNull())
        return;
    if (!editando())
        qryGrupoFornecedor->edit();
    qryGrupoFornecedor->fieldByName(QStringLiteral("CODIGO_GRUPO")).setAsInteger(valor.toLongLong());
    GrupoExit();
}

void TF_Entidade2_Fornecedor_Grupo::retranslateUi()
{
    FornecedorSubForm::retranslateUi();
    setWindowTitle(tr("Família/Grupo"));
    // Allows a call made before the constructor has created the labels. Testing one is enough,
    // since both are created before this class calls the method.
    if (!m_lblFamilia)
        return;
    m_lblFamilia->setText(tr("Família"));
    m_lblGrupo->setText(tr("Grupo"));
}
