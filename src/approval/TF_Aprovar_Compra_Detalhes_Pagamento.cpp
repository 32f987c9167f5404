/*
 * Lists the payment terms of one purchase order, each with its form or date of payment and its
 * percentage. The constructor prepares the query and links it to the grid through a model, but
 * neither fills in the order's year and number nor opens the query. Code that shows the screen has
 * to do both before any row appears.
 */
#include "approval/TF_Aprovar_Compra_Detalhes_Pagamento.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"

#include <QVBoxLayout>

// Starts out null, and the constructor does not set it.
TF_Aprovar_Compra_Detalhes_Pagamento *F_Aprovar_Compra_Detalhes_Pagamento = nullptr;

TF_Aprovar_Compra_Detalhes_Pagamento::TF_Aprovar_Compra_Detalhes_Pagamento(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName(QStringLiteral("F_Aprovar_Compra_Detalhes_Pagamento"));
    // The order is picked by year and number, but its payments are reached through the purchase
    // process and supplier, the keys both tables share.
    Q_Pagamento = new db::Query(this);
    Q_Pagamento->setObjectName(QStringLiteral("Q_Pagamento"));
    // A term with a date shows the date, one without it the form of payment.
    Q_Pagamento->setSql(QStringLiteral(
        "select p.codigo_forma_pagamento,"
        " case when p.data is null then f.descricao else to_char(p.data, 'DD/MM/YYYY') end as descricao,"
        " p.percentual_pagamento"
        " from kavra_mat.forma_pagamento f, kavra_mat.pagamento_compra p, kavra_mat.ordem_compra o"
        " where f.codigo_forma_pagamento = p.codigo_forma_pagamento and p.numero_processo = o.numero_processo"
        " and p.codigo_fornecedor = o.codigo_fornecedor and p.ano_processo = o.ano_processo"
        " and o.ano_ordem_compra = :ano_ordem and o.numero_ordem_compra = :numero_ordem\n"
        "order by p.data, p.codigo_forma_pagamento"));
    // The format is applied on each opening, when the result's fields can be found by name.
    Q_Pagamento->afterOpen = [](db::Query &q) {
        q.fieldByName(QStringLiteral("PERCENTUAL_PAGAMENTO")).setDisplayFormat(QStringLiteral(",0.00 %"));
    };
    DS_Pagamento = new db::DataSource(this, Q_Pagamento);
    DS_Pagamento->setObjectName(QStringLiteral("DS_Pagamento"));

    // The positions of these columns are the indexes used in retranslateUi().
    m_model = new ui::DatasetModel(Q_Pagamento, this);
    m_model->setColumns({
        ui::GridColumn{QStringLiteral("CODIGO_FORMA_PAGAMENTO"), QString(), 100, Qt::AlignRight | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("DESCRICAO"), QString(), 220, Qt::AlignLeft | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("PERCENTUAL_PAGAMENTO"), QString(), 90, Qt::AlignRight | Qt::AlignVCenter},
    });
    auto *layout = new QVBoxLayout(clientArea());
    DBGrid1 = new ui::DataGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDatasetModel(m_model);
    layout->addWidget(DBGrid1);
    resize(460, 260);
    // Must come after the model is built, since the titles are written into it.
    retranslateUi();
}

void TF_Aprovar_Compra_Detalhes_Pagamento::retranslateUi()
{
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Formas Pagamento"));
    m_model->setColumnTitle(0, tr("Forma Pagamento"));
    m_model->setColumnTitle(1, tr("Descrição"));
    m_model->setColumnTitle(2, tr("Percentual"));
}
