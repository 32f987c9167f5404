/*
 * Builds the small form that changes an order item's quantity, bound to the approval screen's own
 * item data source, so it shows whatever item is current there. Saving works out the item's total,
 * lets the base form store the record, and then reads the order's totals back into the order
 * list's current row. The order list must therefore stay on the item's order while the form is
 * open.
 */
#include "approval/TF_Aprovar_Compra_Detalhe_Novo_Item.h"

#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBText.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

// Set by the approval screen when it creates its form, and cleared in that screen's destructor.
TF_Aprovar_Compra_Detalhe_Novo_Item *F_Aprovar_Compra_Detalhe_Novo_Item = nullptr;

TF_Aprovar_Compra_Detalhe_Novo_Item::TF_Aprovar_Compra_Detalhe_Novo_Item(TF_Aprovar_Compra_Detalhes_Novo *aprovacao)
    : TF_DetailGrid2(aprovacao), m_aprovacao(aprovacao)
{
    setObjectName(QStringLiteral("F_Aprovar_Compra_Detalhe_Novo_Item"));
    B_Novo->setVisible(false);

    db::DataSource *item = aprovacao->DS_Item_Compra;
    auto *grid = new QGridLayout(clientArea());
    grid->setContentsMargins(8, 8, 8, 8);
    const auto caption = [&](const char *name, int row) {
        auto *label = new QLabel(clientArea());
        label->setObjectName(QLatin1String(name));
        grid->addWidget(label, row, 0);
        return label;
    };
    // Makes a display field that follows the current item; numbers are aligned to the right. The
    // caller places it in the grid.
    const auto text = [&](const char *name, const char *field, bool number) {
        auto *t = new ui::DBText(clientArea());
        t->setObjectName(QLatin1String(name));
        t->setDataSource(item, QLatin1String(field));
        t->setFrameShape(QFrame::StyledPanel);
        if (number)
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return t;
    };
    m_material = caption("Label1", 0);
    DBText_Codigo_Material = text("DBText_Codigo_Material", "CODIGO_MATERIAL", true);
    DBText_Nome_Material = text("DBText_Nome_Material", "NOME_MATERIAL", false);
    DBText_Nome_Material->setMinimumWidth(280);
    grid->addWidget(DBText_Codigo_Material, 0, 1);
    grid->addWidget(DBText_Nome_Material, 0, 2, 1, 2);

    m_unitario = caption("Label2", 1);
    DBText_Unitario = text("DBText_Unitario", "VALOR_UNITARIO", true);
    grid->addWidget(DBText_Unitario, 1, 1);

    m_quantidade = caption("Label3", 2);
    DBEdit4 = new ui::DBEdit(clientArea());
    DBEdit4->setObjectName(QStringLiteral("DBEdit4"));
    DBEdit4->setDataSource(item, QStringLiteral("QUANTIDADE"));
    DBEdit4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_quantidade->setBuddy(DBEdit4);
    DBText_Unidade = text("DBText_Unidade", "UNIDADE_MEDIDA", false);
    grid->addWidget(DBEdit4, 2, 1);
    grid->addWidget(DBText_Unidade, 2, 2);

    m_total = caption("Label4", 3);
    DBText_Total = text("DBText_Total", "VALOR_TOTAL", true);
    grid->addWidget(DBText_Total, 3, 1);
    // Spare room goes to column 3 and to the empty row 4, which keeps the fields together at the
    // top left.
    grid->setColumnMinimumWidth(1, 120);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
    resize(520, 200);
    // Comes last because it writes the captions into labels that were created without text.
    retranslateUi();
}

void TF_Aprovar_Compra_Detalhe_Novo_Item::FormShow()
{
    // Set before the base FormShow() runs, so that the quantity is already the first field by
    // then.
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow();
}

// Items are only changed here, never added.
void TF_Aprovar_Compra_Detalhe_Novo_Item::B_NovoClick()
{
}

void TF_Aprovar_Compra_Detalhe_Novo_Item::B_GravaClick()
{
    db::Query &item = *MainTable;
    // The total is made ready before the base form saves: a quantity of 4 at a unit price of 2.50
    // puts 10.00 into VALOR_TOTAL. A discount is not taken into account.
    item.fieldByName(QStringLiteral("VALOR_TOTAL"))
        .setAsDecimal(item.fieldByName(QStringLiteral("QUANTIDADE")).asDecimal()
                      * item.fieldByName(QStringLiteral("VALOR_UNITARIO")).asDecimal());
    // A failed save stays open, and the order's row stays as it was.
    TF_DetailGrid2::B_GravaClick();
    leTotaisDaOrdem();
}

void TF_Aprovar_Compra_Detalhe_Novo_Item::leTotaisDaOrdem()
{
    db::Query *ordem = m_aprovacao->Q_Ordem_Compra;
    // The subtotal is worked back from the stored total: a total of 110 with freight 5, IPI 10, no
    // surcharge and a discount of 5 gives 110 - 5 - 10 - 0 + 5 = 100. Null surcharges and
    // discounts count as 0. The column names match those of the order list, whose row takes them
    // over.
    db::TempQuery totais(QStringLiteral(
        "select /*PRG #6728*/ o.valor_total - o.frete - o.ipi - coalesce(o.valor_acrescimos, 0)"
        " + coalesce(o.valor_descontos, 0) as subtotal, o.frete, o.ipi,"
        " coalesce(o.valor_acrescimos, 0) as valor_acrescimos, coalesce(o.valor_descontos, 0) as valor_descontos,"
        " o.valor_total from kavra_mat.ordem_compra o"
        " where o.ano_ordem_compra = :ano_ordem_compra and o.numero_ordem_compra = :numero_ordem_compra"));
    // The key comes from the list's current row, the same row that is refreshed below.
    totais.paramByName(QStringLiteral("ano_ordem_compra")).setValue(ordem->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value());
    totais.paramByName(QStringLiteral("numero_ordem_compra"))
        .setValue(ordem->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
    totais.open();
    // Only the screen's copy of the order changes, as a row read again: the
    // database keeps its totals itself, and nothing becomes a cached change.
    ordem->refreshCurrentRow(totais);
}

void TF_Aprovar_Compra_Detalhe_Novo_Item::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes do Item"));
    // The caption is the system's own, spelling included.
    m_material->setText(tr("Mateiral"));
    m_unitario->setText(tr("Unitário"));
    m_quantidade->setText(tr("Quantidade"));
    m_total->setText(tr("Total"));
}
