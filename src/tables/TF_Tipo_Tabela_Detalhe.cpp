/*
 * Builds the form for one price-table type, with its number, its description and five check boxes.
 * The controls are bound to the data source handed in by the list, so they edit the list's current
 * row directly and keep no copy of it. Loading and saving are left to the base form and the list's
 * query.
 */
#include "tables/TF_Tipo_Tabela_Detalhe.h"

#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBText.h"

#include <QGridLayout>
#include <QLabel>

TF_Tipo_Tabela_Detalhe::TF_Tipo_Tabela_Detalhe(QWidget *owner, db::DataSource *source) : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_Tipo_Tabela_Detalhe"));
    DBText1 = new ui::DBText(clientArea());
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setDataSource(source, QStringLiteral("ID_TIPO_TABELA"));
    DBEdit1 = new ui::DBEdit(clientArea());
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setDataSource(source, QStringLiteral("DESCRICAO"));
    DBEdit1->setMaxLength(60);
    // Creates one check box that stores 1 or 0 in its field. The captions are missing here because
    // retranslateUi sets them.
    const auto box = [&](const char *name, const char *field) {
        auto *b = new ui::DBCheckBox(clientArea());
        b->setObjectName(QLatin1String(name));
        b->setValues(1, 0);
        b->setDataSource(source, QLatin1String(field));
        return b;
    };
    DBCheckBox1 = box("DBCheckBox1", "NECESSITA_APROVACAO");
    DBCheckBox2 = box("DBCheckBox2", "PERMITIR_ALTERAR_PRECO");
    chk_tabelaCusto = box("chk_tabelaCusto", "TABELA_CUSTO");
    ckbCampanhaVenda = box("ckbCampanhaVenda", "CAMPANHA_VENDA");
    ckbTabelaVenda = box("ckbTabelaVenda", "TABELA_VENDA");

    Label1 = new QLabel(clientArea());
    Label2 = new QLabel(clientArea());
    Label2->setBuddy(DBEdit1);
    auto *grid = new QGridLayout(clientArea());
    grid->setContentsMargins(12, 12, 12, 12);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(DBText1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(DBEdit1, 1, 1, 1, 2);
    grid->addWidget(DBCheckBox1, 2, 1);
    grid->addWidget(chk_tabelaCusto, 2, 2);
    grid->addWidget(ckbCampanhaVenda, 3, 1);
    grid->addWidget(ckbTabelaVenda, 3, 2);
    grid->addWidget(DBCheckBox2, 4, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    // Row 5 holds nothing and takes up the spare height, which keeps the controls together at the
    // top.
    grid->setRowStretch(5, 1);
    // The toolbar, between the approval box and the campaign box, takes no
    // focus.
    setTabOrder(DBEdit1, chk_tabelaCusto);
    // Each call places its second widget right after its first, so the calls must follow the chain
    // from start to end. The resulting order differs from the layout: DBCheckBox2, in the last
    // row, comes before DBCheckBox1.
    setTabOrder(chk_tabelaCusto, DBCheckBox2);
    setTabOrder(DBCheckBox2, DBCheckBox1);
    setTabOrder(DBCheckBox1, ckbCampanhaVenda);
    setTabOrder(ckbCampanhaVenda, ckbTabelaVenda);
    resize(520, 230);
    TF_Tipo_Tabela_Detalhe::retranslateUi();
}

// Needs both labels and all the check boxes, so the constructor calls it last.
void TF_Tipo_Tabela_Detalhe::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Tipo Tabela"));
    Label1->setText(tr("Código"));
    Label2->setText(tr("Descrição"));
    DBCheckBox1->setText(tr("Necessita Aprovação"));
    DBCheckBox2->setText(tr("Desabilitar Visualização do Preço de Tabela na Digitação do Pedido"));
    chk_tabelaCusto->setText(tr("Tabela de Custo"));
    ckbCampanhaVenda->setText(tr("Campanha Venda"));
    ckbTabelaVenda->setText(tr("Tabela de Venda"));
}

// FirstTabField is set before the base's show so that it is known by then. The number above the
// description is display only, which makes DBEdit1 the first field to type in.
void TF_Tipo_Tabela_Detalhe::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
}
