/*
 * Shows a warning over a grid of customers and asks whether to go on. The rows come from the
 * detail's own dataset through F_Entidade2_Detalhe, so that window must exist before this one is
 * built and must outlive it. The answer goes back through the detail's cadastraEnderecoCliente,
 * set by the two buttons.
 */
#include "registry/detail/TF_Entidade2_Cliente_EnderecoR.h"

#include "platform/db/DataSource.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/ErrorGuard.h"
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TF_Entidade2_Cliente_EnderecoR::TF_Entidade2_Cliente_EnderecoR(QWidget *owner) : Retranslatable(owner)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_EnderecoR"));
    auto *layout = new QVBoxLayout(this);
    Banner = new QLabel(this);
    Banner->setObjectName(QStringLiteral("Banner"));
    Banner->setAlignment(Qt::AlignCenter);
    Banner->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold; font-size: 12pt;"));
    layout->addWidget(Banner);

    m_model = new ui::DatasetModel(F_Entidade2_Detalhe->dsLocalizaEnderecoClientes->dataSet(), this);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // Titles start empty and are filled by retranslateUi, so that a language change can set them
    // again.
    m_model->setColumns({
        ui::GridColumn{QStringLiteral("CODIGO_CLIENTE"), QString(), 70, right},
        ui::GridColumn{QStringLiteral("RAZAO_SOCIAL"), QString(), 220},
        ui::GridColumn{QStringLiteral("CNPJ"), QString(), 120},
        ui::GridColumn{QStringLiteral("CEP"), QString(), 80},
        ui::GridColumn{QStringLiteral("ENDERECO"), QString(), 200},
        ui::GridColumn{QStringLiteral("NUMERO"), QString(), 60},
        ui::GridColumn{QStringLiteral("BAIRRO"), QString(), 120},
        ui::GridColumn{QStringLiteral("DATA_CADASTRO"), QString(), 90},
    });
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDatasetModel(m_model);
    layout->addWidget(DBGrid1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    B_Confirma = new QPushButton(this);
    B_Confirma->setObjectName(QStringLiteral("B_Confirma"));
    b_cancelar = new QPushButton(this);
    b_cancelar->setObjectName(QStringLiteral("b_cancelar"));
    for (QPushButton *b : {B_Confirma, b_cancelar}) {
        // Qt makes a dialog's push buttons auto-default; turned off so that Enter in the grid does
        // not answer the question.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // The flag is set before the dialog closes, so it is ready when the caller's modal call
    // returns. Closing the window by other means runs neither handler and leaves the flag as the
    // caller had it.
    ui::connectGuarded(B_Confirma, &QPushButton::clicked, this, [this] {
        F_Entidade2_Detalhe->cadastraEnderecoCliente = true;
        accept();
    });
    ui::connectGuarded(b_cancelar, &QPushButton::clicked, this, [this] {
        F_Entidade2_Detalhe->cadastraEnderecoCliente = false;
        reject();
    });
    resize(900, 320);
    retranslateUi();
}

// Column numbers are positions in the constructor's setColumns list; inserting or moving a column
// there means renumbering the titles here.
void TF_Entidade2_Cliente_EnderecoR::retranslateUi()
{
    setWindowTitle(tr("Entidade - Clientes com mesmo endereço"));
    Banner->setText(tr("Atenção, clientes cadastrados com o mesmo endereço!"));
    B_Confirma->setText(tr("&Confirmar"));
    b_cancelar->setText(tr("&Cancelar"));
    m_model->setColumnTitle(0, tr("Código"));
    m_model->setColumnTitle(1, tr("Razão Social"));
    m_model->setColumnTitle(2, tr("CNPJ"));
    m_model->setColumnTitle(3, tr("CEP"));
    m_model->setColumnTitle(4, tr("Endereço"));
    m_model->setColumnTitle(5, tr("Número"));
    m_model->setColumnTitle(6, tr("Bairro"));
    m_model->setColumnTitle(7, tr("Data Cadastro"));
}
