/*
 * Edits one material that a supplier delivers, reading it through a view and writing it to the
 * underlying table by hand-written statements. PreparaDetalhe must run before the form is of use:
 * it stores the supplier, family and group, binds the keys and opens the row, and a later
 * novaLinha goes on with that same supplier. Typing a code and picking one from the search end in
 * the same place, MaterialExit, which refreshes the name label and may fill in the supplier's own
 * code. After a save, aposGravar passes the keys back to the supplier screen so that its grid can
 * follow.
 */
#include "registry/supplier/TF_Entidade2_Fornecedor_Material.h"

#include "registry/BotaoLista.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "platform/core/Error.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

TF_Entidade2_Fornecedor_Material::TF_Entidade2_Fornecedor_Material(QWidget *owner) : FornecedorSubForm(owner)
{
    setObjectName(QStringLiteral("F_Entidade2_Fornecedor_Material"));
    qryFornecimento = new db::Query(this);
    qryFornecimento->setObjectName(QStringLiteral("qryFornecimento"));
    // The rows come from a view, so changes can't simply be written back to the source of the
    // SELECT. Every column the UpdateSql statements bind has to be supplied by
    // V_MATERIAL_FORNECEDOR under the same name.
    qryFornecimento->setSql(QStringLiteral(
        "SELECT V.*\n"
        "  FROM KAVRA_MAT.V_MATERIAL_FORNECEDOR V\n"
        " WHERE V.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
        "   AND V.CODIGO_MATERIAL = :CODIGO_MATERIAL"));
    qryFornecimento->setCachedUpdates(true);
    usqlFornecimento = new db::UpdateSql(this);
    usqlFornecimento->setObjectName(QStringLiteral("usqlFornecimento"));
    usqlFornecimento->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL,\n"
        "       CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR, DESCRICAO, CATEGORIA, SUBCATEGORIA, GRUPO, SUBGRUPO)\n"
        "VALUES (:SEQUENCIAL_MATERIAL_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA,\n"
        "        :CODIGO_MATERIAL_FORNECEDOR, :DESCRICAO, :CATEGORIA, :SUBCATEGORIA, :GRUPO, :SUBGRUPO)"));
    // The row is found by the old value of its sequence key, so CODIGO_MATERIAL can change without
    // losing the row. CODIGO_FORNECEDOR is left out of the SET list: an update never moves a row
    // to another supplier.
    usqlFornecimento->setModifySql(QStringLiteral(
        "UPDATE KAVRA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL = :CODIGO_MATERIAL,\n"
        "       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR,\n"
        "       DESCRICAO = :DESCRICAO, CATEGORIA = :CATEGORIA, SUBCATEGORIA = :SUBCATEGORIA, GRUPO = :GRUPO,\n"
        "       SUBGRUPO = :SUBGRUPO\n"
        " WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR"));
    usqlFornecimento->setDeleteSql(QStringLiteral(
        "DELETE FROM KAVRA_MAT.MATERIAL_FORNECEDOR\n"
        " WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR"));
    qryFornecimento->setUpdateObject(usqlFornecimento);
    // A new row gets its key from the sequence and its supplier from m_fornecedor. PreparaDetalhe
    // must therefore have stored the supplier before anything appends.
    qryFornecimento->afterInsert = [this](db::Query &q) {
        q.fieldByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KAVRA_MAT.SQ_MATERIAL_FORNECEDOR")));
        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(m_fornecedor);
    };
    // A failed write is reported here, with one text for a material already registered and another
    // for errors in general, and Abort then ends the update.
    qryFornecimento->onUpdateError = [this](db::Query &, const core::Error &e, db::UpdateKind) {
        avisaErroGravacao(e, QStringLiteral("KAVRA_MAT.MAT0166_0001"), tr("Este material já está cadastrado."),
                          tr("Erro durante a gravação dos dados."));
        return db::UpdateAction::Abort;
    };
    dsFornecimento = new db::DataSource(this, qryFornecimento);
    dsFornecimento->setObjectName(QStringLiteral("dsFornecimento"));
    Q_Unidade_Medida = new db::Query(this);
    Q_Unidade_Medida->setObjectName(QStringLiteral("Q_Unidade_Medida"));
    Q_Unidade_Medida->setSql(QStringLiteral("SELECT * FROM KAVRA_MAT.UNIDADE_MEDIDA ORDER BY DESCRICAO"));

    QWidget *area = clientArea();
    // Builds a box bound to one field of dsFornecimento, which must exist by now. A maxLength of 0
    // means that no limit is set, as for the material code.
    const auto caixa = [&](const char *name, const char *field, int maxLength) {
        auto *e = new ui::DBEdit(area);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(dsFornecimento, QLatin1String(field));
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        return e;
    };
    dbeMaterial = caixa("dbeMaterial", "CODIGO_MATERIAL", 0);
    dbeMaterial->setMaximumWidth(110);
    sbPesquisaMaterial = registry::novoBotaoBusca(area, "sbPesquisaMaterial");
    lbDescricao = rotuloNome(area, "lbDescricao");
    dbeCtrlInterno = caixa("dbeCtrlInterno", "CODIGO_MATERIAL_FORNECEDOR", 40);
    dbeDescricao = caixa("dbeDescricao", "DESCRICAO", 40);
    cbUnidadeMedida = new ui::DBLookupComboBox(area);
    cbUnidadeMedida->setObjectName(QStringLiteral("cbUnidadeMedida"));
    cbUnidadeMedida->setList(Q_Unidade_Medida, QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"));
    cbUnidadeMedida->setDataSource(dsFornecimento, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    dbeCategoria = caixa("dbeCategoria", "CATEGORIA", 60);
    dbeSubcategoria = caixa("dbeSubcategoria", "SUBCATEGORIA", 60);
    dbeGrupo = caixa("dbeGrupo", "GRUPO", 60);
    dbeSubgrupo = caixa("dbeSubgrupo", "SUBGRUPO", 60);

    auto *grid = new QGridLayout(area);
    // Labels join m_rotulos in row order, and retranslateUi finds its texts by that index. A new
    // row needs its text at the same position there.
    const auto rotulo = [&](QWidget *buddy, int row) {
        auto *l = new QLabel(area);
        l->setBuddy(buddy);
        m_rotulos << l;
        grid->addWidget(l, row, 0);
    };
    rotulo(dbeMaterial, 0);
    auto *linhaMaterial = new QHBoxLayout;
    linhaMaterial->addWidget(dbeMaterial);
    linhaMaterial->addWidget(sbPesquisaMaterial);
    linhaMaterial->addWidget(lbDescricao, 1);
    grid->addLayout(linhaMaterial, 0, 1);
    int row = 1;
    for (QWidget *w : std::initializer_list<QWidget *>{dbeCtrlInterno, dbeDescricao, cbUnidadeMedida, dbeCategoria,
                                                       dbeSubcategoria, dbeGrupo, dbeSubgrupo}) {
        rotulo(w, row);
        grid->addWidget(w, row++, 1);
    }
    // After the loop row is 8, one past the last box, so this empty row takes the spare height and
    // the boxes stay together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    onClick(sbPesquisaMaterial, [this] { sbPesquisaMaterialClick(); });
    // F3 in each of these boxes presses the material search, and leaving one runs MaterialExit.
    // The description box and the unit list are not wired this way.
    for (ui::DBEdit *e : {dbeMaterial, dbeCtrlInterno, dbeCategoria, dbeSubcategoria, dbeGrupo, dbeSubgrupo}) {
        framework::pressWithF3(e, sbPesquisaMaterial);
        e->setOnExit([this] { MaterialExit(); });
    }
    ligaRegistro(qryFornecimento);
    // The qualified name makes plain that this class's version runs, as a virtual call in a
    // constructor would not reach a derived one. It comes last because the labels must exist.
    TF_Entidade2_Fornecedor_Material::retranslateUi();
    resize(620, 320);
}

void TF_Entidade2_Fornecedor_Material::PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, double CMaterial,
                                                      bool Insere)
{
    // Stored before append() below, because the afterInsert handler reads m_fornecedor. Family and
    // group are used later, as the limits of the material search.
    m_fornecedor = CFornec;
    m_familia = CFamilia;
    m_grupo = CGrupo;
    // Closed first so that open() runs the statement again with the new keys instead of keeping
    // the previous material's row.
    qryFornecimento->close();
    qryFornecimento->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(CFornec);
    qryFornecimento->paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(CMaterial);
    qryFornecimento->open();
    if (Insere)
        qryFornecimento->append();
    mostraNome();
}

void TF_Entidade2_Fornecedor_Material::novaLinha()
{
    qryFornecimento->append();
    mostraNome();
}

void TF_Entidade2_Fornecedor_Material::FormShow()
{
    // Reopened at each show, so units added since the last time appear in the list.
    Q_Unidade_Medida->close();
    Q_Unidade_Medida->open();
    // A material being changed keeps its code: only the supplier's data changes.
    const bool modifica = F_Entidade2_Fornecedor && F_Entidade2_Fornecedor->modifica;
    dbeMaterial->setReadOnly(modifica);
    dbeMaterial->setEnabled(!modifica);
    sbPesquisaMaterial->setEnabled(!modifica);
    // The first focus goes to a box that can take it: the material code is disabled during a
    // change, so the supplier's own code is used instead.
    FirstTabField = modifica ? static_cast<QWidget *>(dbeCtrlInterno) : static_cast<QWidget *>(dbeMaterial);
    TF_DetailGrid2::FormShow();
}

bool TF_Entidade2_Fornecedor_Material::canClose()
{
    // The base class decides first. If it refuses, the form stays open and still needs the unit
    // list, so that query is closed only once closing is agreed.
    if (!FornecedorSubForm::canClose())
        return false;
    Q_Unidade_Medida->close();
    return true;
}

void TF_Entidade2_Fornecedor_Material::aposGravar()
{
    if (F_Entidade2_Fornecedor)
        F_Entidade2_Fornecedor->AtualizaGridMaterial(
            int(qryFornecimento->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger()),
            qryFornecimento->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat());
}

void TF_Entidade2_Fornecedor_Material::atualizaRotulos()
{
    mostraNome();
}

void TF_Entidade2_Fornecedor_Material::mostraNome()
{
    // Cleared before the checks, so each early return leaves a blank label and not the name of the
    // material shown before.
    lbDescricao->clear();
    if (!qryFornecimento->active() || qryFornecimento->isEmpty())
        return;
    const db::Field &material = qryFornecimento->fieldByName(QStringLiteral("CODIGO_MATERIAL"));
    if (!material.isNull())
        lbDescricao->setText(BuscaValor(QStringLiteral("KAVRA_MAT.MATERIAL"), QStringLiteral("NOME"),
                                        QStringLiteral("CODIGO_MATERIAL"), QString(), material.value())
                                 .toString());
}

void TF_Entidade2_Fornecedor_Material::MaterialExit()
{
    mostraNome();
    // The name may be refreshed at any time, but the field below may be written only while the
    // record is being edited.
    if (!editando())
        return;
    const db::Field &material = qryFornecimento->fieldByName(QStringLiteral("CODIGO_MATERIAL"));
    db::Field &proprio = qryFornecimento->fieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"));
    // With material 1200 and no supplier code, the supplier code becomes 1200. A code already
    // there, such as AB-7, is kept even if the material changes.
    if (!material.isNull() && proprio.asString().isEmpty())
        proprio.setAsString(material.asString());
}

void TF_Entidade2_Fornecedor_Material::sbPesquisaMaterialClick()
{
    // The kept family and group are bound, not written into the statement.
    const QVariant valor =
        pesquisa(QStringLiteral("SELECT NOME \"Nome\", CODIGO_MATERIAL \"Código\"\n"
                                "  FROM KAVRA_MAT.MATERIAL\n"
                                " WHERE NOME LIKE :wordsearch AND CODIGO_FAMILIA = :CODIGO_FAMILIA\n"
                                "   AND CODIGO_GRUPO = :CODIGO_GRUPO"),
                 2, true, {{QStringLiteral("CODIGO_FAMILIA"), m_familia}, {QStringLiteral("CODIGO_GRUPO"), m_grupo}});
    // Null means nothing was picked, and the record is left untouched, without even entering edit
    // mode.
    if (valor.isNull())
        return;
    // The field can be set only in an editing state. A row already being edited or inserted stays
    // in the state it has.
    if (!editando())
        qryFornecimento->edit();
    qryFornecimento->fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(valor);
    // Setting the field from code isn't the same as leaving the box, so the exit step is run by
    // hand to show the name and fill the supplier code.
    MaterialExit();
}

void TF_Entidade2_Fornecedor_Material::retranslateUi()
{
    FornecedorSubForm::retranslateUi();
    setWindowTitle(tr("Material"));
    if (m_rotulos.isEmpty())
        return;
    // The order must match the order in which the constructor made the labels: index 3, the unit
    // of measure, belongs to the box in grid row 3.
    const QStringList textos = {tr("Material"),  tr("Código Material no Fornecedor"), tr("Descrição"),
                                tr("Unidade Medida"), tr("Categoria"), tr("Subcategoria"), tr("Grupo"),
                                tr("Subgrupo")};
    for (int i = 0; i < textos.size(); ++i)
        m_rotulos[i]->setText(textos[i]);
}
