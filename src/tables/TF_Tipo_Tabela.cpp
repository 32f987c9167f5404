/*
 * Lists the price-table types in a grid and opens a record form to add, change or delete one. The
 * query joins each type with its approval tier and computes a text column for each flag in
 * flagTexts; edits are cached in it and written by the statements of Upd_Tipo_Tabela. The record
 * form works on the same data source, so a new row gets its defaults from the after-insert
 * handler, and the before-post handler refreshes the text columns. The query is closed before each
 * show so that the base reads it afresh.
 */
#include "tables/TF_Tipo_Tabela.h"

#include "tables/TF_Tipo_Tabela_Detalhe.h"
#include "common/Comum.h"
#include "platform/core/Formats.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DataGrid.h"

#include <QToolButton>

#include <memory>
#include <optional>

namespace {

// Each display text and the flag it shows.
struct FlagText {
    const char *text;
    const char *flag;
};
// This table drives both the computed columns of the query and their refresh before a post, so a
// new entry joins both. Its grid column still has to be added in retranslateUi. CAMPANHA_VENDA has
// no entry and so no text column.
constexpr FlagText flagTexts[] = {{"CONFIRMAR", "NECESSITA_APROVACAO"},
                                  {"PERMISSAO", "NECESSITA_PERMISSAO"},
                                  {"ALTERACAO", "PERMITIR_ALTERAR_PRECO"},
                                  {"CUSTO", "TABELA_CUSTO"},
                                  {"VENDA", "TABELA_VENDA"}};

// The stored texts of the display columns; the grid shows them translated.
const QString yes = QStringLiteral("Sim");
// Both texts must stay equal to the literals in the constructor's CASE expression, since
// retranslateUi uses them as the keys of the pick list.
const QString no = QStringLiteral("Não");

} // namespace

TF_Tipo_Tabela::TF_Tipo_Tabela(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName(QStringLiteral("F_Tipo_Tabela"));
    Q_Tipo_Tabela = new db::Query(this);
    Q_Tipo_Tabela->setObjectName(QStringLiteral("Q_Tipo_Tabela"));
    QString flags;
    // For the first entry this adds CAST(CASE WHEN T.NECESSITA_APROVACAO = 0 THEN 'Não' ELSE 'Sim'
    // END AS VARCHAR(3)) CONFIRMAR.
    for (const FlagText &f : flagTexts)
        flags += QStringLiteral(",\n       CAST(CASE WHEN T.%1 = 0 THEN 'Não' ELSE 'Sim' END AS VARCHAR(3)) %2")
                     .arg(QLatin1String(f.flag), QLatin1String(f.text));
    // The left join keeps the types that have no approval tier, as new ones do.
    Q_Tipo_Tabela->setSql(QStringLiteral("SELECT T.*, TA.DESCRICAO DESCRICAO_TIPO_ALCADA") + flags
                          + QStringLiteral("\n  FROM KAVRA_VEN.TIPO_TABELA T\n"
                                           "  LEFT JOIN KAVRA_GER.TIPO_ALCADA TA ON TA.ID_TIPO_ALCADA = T.ID_TIPO_ALCADA\n\n\n"));
    // Edits stay in the query's cache until applied; the result is a join with computed columns,
    // so the update object below supplies the statements for the one real table.
    Q_Tipo_Tabela->setCachedUpdates(true);
    Q_Tipo_Tabela->afterInsert = [this](db::Query &q) { Q_Tipo_TabelaAfterInsert(q); };
    Q_Tipo_Tabela->beforePost = [this](db::Query &q) { Q_Tipo_TabelaBeforePost(q); };

    Upd_Tipo_Tabela = new db::UpdateSql(this);
    Upd_Tipo_Tabela->setObjectName(QStringLiteral("Upd_Tipo_Tabela"));
    // Unlike a change, an insert also writes the permission flag and the tier, with the values set
    // in Q_Tipo_TabelaAfterInsert. The text columns appear in no statement.
    Upd_Tipo_Tabela->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO, NECESSITA_APROVACAO, NECESSITA_PERMISSAO,\n"
        "       ID_TIPO_ALCADA, PERMITIR_ALTERAR_PRECO, TABELA_CUSTO, CAMPANHA_VENDA, TABELA_VENDA)\n"
        "VALUES (:ID_TIPO_TABELA, :DESCRICAO, :NECESSITA_APROVACAO, :NECESSITA_PERMISSAO,\n"
        "       :ID_TIPO_ALCADA, :PERMITIR_ALTERAR_PRECO, :TABELA_CUSTO, :CAMPANHA_VENDA, :TABELA_VENDA)"));
    // The permission flag and the approval tier are kept by others: a change
    // here leaves them as they are in the table, not as the list read them.
    Upd_Tipo_Tabela->setModifySql(QStringLiteral(
        "UPDATE KAVRA_VEN.TIPO_TABELA SET DESCRICAO = :DESCRICAO, NECESSITA_APROVACAO = :NECESSITA_APROVACAO,\n"
        "       PERMITIR_ALTERAR_PRECO = :PERMITIR_ALTERAR_PRECO, TABELA_CUSTO = :TABELA_CUSTO,\n"
        "       TABELA_VENDA = :TABELA_VENDA, CAMPANHA_VENDA = :CAMPANHA_VENDA\n"
        " WHERE ID_TIPO_TABELA = :OLD_ID_TIPO_TABELA"));
    // The OLD_ parameter finds the row by the key it was read with.
    Upd_Tipo_Tabela->setDeleteSql(
        QStringLiteral("DELETE /*PRG #4751*/ FROM KAVRA_VEN.TIPO_TABELA WHERE ID_TIPO_TABELA = :OLD_ID_TIPO_TABELA"));
    Q_Tipo_Tabela->setUpdateObject(Upd_Tipo_Tabela);
    DS_Tipo_Tabela = new db::DataSource(this, Q_Tipo_Tabela);
    DS_Tipo_Tabela->setObjectName(QStringLiteral("DS_Tipo_Tabela"));
    MainTable = Q_Tipo_Tabela;

    // The grid must exist before retranslateUi, which sets its columns.
    DBGrid1 = addListGrid(Q_Tipo_Tabela);
    B_Print->setEnabled(true);
    resize(800, 400);
    // Virtual calls made by the base constructor cannot reach this class, so its texts are set
    // here; the qualified name says which version runs.
    TF_Tipo_Tabela::retranslateUi();
}

void TF_Tipo_Tabela::retranslateUi()
{
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Tipos Tabela"));
    // Pairs each stored text with its translation. The data keeps "Sim" and "Não" in every
    // language and just the display changes.
    const QList<ui::PickItem> texts{{yes, tr("Sim")}, {no, tr("Não")}};
    const auto flag = [&](const char *field, const QString &title, int width, bool centred, bool visible = true) {
        ui::GridColumn c{QLatin1String(field), title, width};
        if (centred)
            c.alignment = Qt::AlignCenter;
        c.visible = visible;
        c.pickList = texts;
        return c;
    };
    // Setting the columns again replaces titles and pick lists together, which makes this method
    // fit for a change of language. PERMISSAO is the one column created hidden.
    DBGrid1->datasetModel()->setColumns({{QStringLiteral("ID_TIPO_TABELA"), tr("Código"), 60},
                                         {QStringLiteral("DESCRICAO"), tr("Descrição"), 220},
                                         flag("CONFIRMAR", tr("Necessita Aprovação"), 140, true),
                                         flag("PERMISSAO", tr("Necessita Permissão"), 140, true, false),
                                         flag("ALTERACAO", tr("Permite Alterar Preço"), 150, false),
                                         flag("CUSTO", tr("Tabela Custo"), 90, false),
                                         flag("VENDA", tr("Tabela Venda"), 90, false)});
}

void TF_Tipo_Tabela::FormShow()
{
    // Read again on every show; the base's show opens it, once.
    Q_Tipo_Tabela->close();
    TF_EntryGrid2::FormShow();
}

void TF_Tipo_Tabela::B_NovoClick()
{
    openRecord(Opening::New);
}

void TF_Tipo_Tabela::B_AlteraClick()
{
    openRecord(Opening::Change);
}

void TF_Tipo_Tabela::B_ExcluiClick()
{
    openRecord(Opening::Delete);
}

// The record form is destroyed when this returns, so each of the three calls below has to be
// finished with it by then.
void TF_Tipo_Tabela::openRecord(Opening opening)
{
    // Made for this opening and released after it, also when it fails.
    const std::unique_ptr<TF_Tipo_Tabela_Detalhe> detail = std::make_unique<TF_Tipo_Tabela_Detalhe>(this, DS_Tipo_Tabela);
    switch (opening) {
    case Opening::New:
        detail->NovoRegistro(Q_Tipo_Tabela);
        break;
    case Opening::Change:
        detail->AlteraRegistro(Q_Tipo_Tabela);
        break;
    case Opening::Delete:
        detail->ExcluiRegistro(Q_Tipo_Tabela);
        break;
    }
}

void TF_Tipo_Tabela::B_PrintClick()
{
    // The inherited Grid is set before the base's print runs, so that it finds this list.
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}

// The number is taken at once and not on saving, because the record form displays it while the row
// is still being filled in. Every column of the insert statement gets a value here except
// DESCRICAO, which is left to the user.
void TF_Tipo_Tabela::Q_Tipo_TabelaAfterInsert(db::Query &q)
{
    q.fieldByName(QStringLiteral("ID_TIPO_TABELA"))
        .setAsInteger(qlonglong(ProximoSequencial(QStringLiteral("kavra_ven.sq_tipo_tabela"))));
    q.fieldByName(QStringLiteral("NECESSITA_APROVACAO")).setAsInteger(0);
    q.fieldByName(QStringLiteral("NECESSITA_PERMISSAO")).setAsInteger(0);
    // Null and not 0: the tier is an optional reference, and the left join copes with its absence.
    q.fieldByName(QStringLiteral("ID_TIPO_ALCADA")).clear();
    q.fieldByName(QStringLiteral("PERMITIR_ALTERAR_PRECO")).setAsInteger(1);
    q.fieldByName(QStringLiteral("TABELA_CUSTO")).setAsInteger(0);
    q.fieldByName(QStringLiteral("TABELA_VENDA")).setAsInteger(1);
    q.fieldByName(QStringLiteral("CAMPANHA_VENDA")).setAsInteger(0);
}

// The list shows the saved flags without being read again.
void TF_Tipo_Tabela::Q_Tipo_TabelaBeforePost(db::Query &q)
{
    // Any non-zero number counts as set: a NECESSITA_APROVACAO of 1 puts "Sim" in CONFIRMAR, 0
    // puts "Não". A value toDecimal cannot read as a number counts as not set.
    for (const FlagText &f : flagTexts) {
        const db::Field &flag = q.fieldByName(QLatin1String(f.flag));
        const std::optional<core::Decimal> value = core::toDecimal(flag.value());
        const bool set = value && !value->isZero();
        q.fieldByName(QLatin1String(f.text)).setAsString(set ? yes : no);
    }
}
