// The approval screen's controls, top to bottom, and their texts.
#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"

#include "platform/db/Query.h"
#include "platform/ui/DBRichView.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A text marked above, in the active language.
QString translated(const char *text)
{
    // The context string has to match the one in the QT_TRANSLATE_NOOP marks below, and it is the
    // class name that tr() uses as well. With another context the lookup finds nothing and returns
    // the Portuguese source text.
    return QCoreApplication::translate("TF_Aprovar_Compra_Detalhes_Novo", text);
}

// One grid column: the dataset field it shows, its title as untranslated source text, its width
// and its alignment. The title stays in the source language here because a static table is filled
// before any language is chosen; retitle() translates it.
struct ColumnDef {
    const char *field;
    const char *title;
    int width;
    Qt::Alignment alignment;
};

// Qt::AlignCenter covers both axes, while left and right need the vertical flag added to stay
// centred in the row height.
constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment centre = Qt::AlignCenter;

// The position in each of these tables is the column index that retitle() uses, so an entry can be
// moved or added here without touching other code. The widths add up to 92 + 128 + 128 = 348,
// which fits the minimum width of 375 that buildHeader() gives the order grid.
const ColumnDef orderColumns[] = {
    {"DATA_EMISSAO", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Emissão"), 92, centre},
    {"ANO_NUMERO_PROCESSO", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Processo Compra"), 128, centre},
    {"ANO_NUMERO_ORDEM_COMPRA", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Ordem Compra"), 128, centre},
};

// APROVADO is not listed because it is not shown as a column; it only decides the row colour in
// buildItems().
const ColumnDef itemColumns[] = {
    {"CODIGO_MATERIAL", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Código"), 60, right},
    {"NOME_MATERIAL", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Material"), 250, left},
    {"QUANTIDADE", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Qtde"), 90, right},
    {"UNIDADE_MEDIDA", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Und"), 40, centre},
    {"VALOR_UNITARIO", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Unitário"), 95, right},
    {"TOTAL_DESCONTO", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Total Desconto"), 95, right},
    {"VALOR_TOTAL", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Total"), 100, right},
    {"ESTOQUE_ATUAL", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Estoque"), 80, right},
    {"NOME_USUARIO", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Usuário"), 100, left},
};

// Two columns share the title "Código", one for the cost object and one for the CODIGO_EMPENHO
// field, so a column here can be told apart by its field or position but not by its title.
const ColumnDef requestColumns[] = {
    {"NUMERO_SOLICITACAO", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "S.C."), 50, right},
    {"SOLICITANTE", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Solicitante"), 170, left},
    {"AUTORIZANTE", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Autorizante"), 120, left},
    {"CODIGO_OBJETO_CUSTO", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Código"), 50, right},
    {"OBJETO_CUSTO", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Objeto de Custo"), 150, left},
    {"CODIGO_EMPENHO", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Código"), 50, right},
    {"EMPENHO", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Conta Contábil"), 190, left},
    {"QUANTIDADE", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Quantidade"), 80, right},
};

// N is deduced from the array itself, so no separate count has to be kept in step with the tables.
// Titles are left empty because they depend on the language; retitle() fills them in.
template <std::size_t N>
QList<ui::GridColumn> gridColumns(const ColumnDef (&defs)[N])
{
    QList<ui::GridColumn> columns;
    for (const ColumnDef &d : defs)
        columns << ui::GridColumn{QLatin1String(d.field), QString(), d.width, d.alignment};
    return columns;
}

// Entry i names column i, so the model must have been given its columns by gridColumns() from the
// same table. Passing a different table would put titles over the wrong fields.
template <std::size_t N>
void retitle(ui::DatasetModel *model, const ColumnDef (&defs)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        model->setColumnTitle(int(i), translated(defs[i].title));
}

// The parent widget owns the grid, while the model belongs to whoever made it; the builders below
// make the screen itself the owner of each model.
ui::DataGrid *grid(QWidget *parent, const char *name, ui::DatasetModel *model)
{
    auto *g = new ui::DataGrid(parent);
    g->setObjectName(QLatin1String(name));
    g->setDatasetModel(model);
    g->setBoldTitles(true);
    return g;
}

// Works on a copy of the widget's palette and replaces one role, so the other colours stay as they
// were. The role depends on the widget: WindowText for a label-like text, ButtonText for a push
// button.
void setTextColour(QWidget *w, const QColor &colour, QPalette::ColorRole role)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

} // namespace

// The query and data source members must already be set, because the builders called from here
// hand their current pointers to the models and bound texts. No caption is set here: the controls
// stay without text until retranslateUi() runs.
void TF_Aprovar_Compra_Detalhes_Novo::buildLayout()
{
    resize(1024, 720);
    addToolDivider();
    b_fornecedor = addToolButton(QStringLiteral("b_fornecedor"), style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    addToolDivider();
    b_legenda = addToolButton(QStringLiteral("b_legenda"), style()->standardIcon(QStyle::SP_MessageBoxInformation));
    SpeedButton1 = addToolButton(QStringLiteral("SpeedButton1"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    b_forma_pagamento = addToolButton(QStringLiteral("b_forma_pagamento"), style()->standardIcon(QStyle::SP_FileDialogListView));
    // Their captions are longer than the strip's standard width.
    SpeedButton1->setFixedWidth(125);
    b_forma_pagamento->setFixedWidth(135);

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);

    auto *panel3 = new QWidget(clientArea());
    panel3->setObjectName(QStringLiteral("Panel3"));
    auto *companyRow = new QHBoxLayout(panel3);
    companyRow->setContentsMargins(0, 0, 0, 0);
    Label_Empresa = new QLabel(panel3);
    Label_Empresa->setObjectName(QStringLiteral("Label_Empresa"));
    combo_empresas = new QComboBox(panel3);
    combo_empresas->setObjectName(QStringLiteral("combo_empresas"));
    combo_empresas->setMinimumWidth(380);
    // The buddy makes the mnemonic of "&Empresa" work: Alt+E moves the focus to the combo box,
    // which a plain label could not do by itself.
    Label_Empresa->setBuddy(combo_empresas);
    m_captions << qMakePair(Label_Empresa, QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "&Empresa"));
    companyRow->addWidget(Label_Empresa);
    companyRow->addWidget(combo_empresas);
    companyRow->addStretch();
    layout->addWidget(panel3);

    auto *splitter = new QSplitter(Qt::Vertical, clientArea());
    // Without this the user could drag a section down to nothing and lose sight of the orders or
    // items being decided.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(buildHeader(splitter));
    splitter->addWidget(buildItems(splitter));
    splitter->addWidget(buildRequests(splitter));
    // The splitter treats these as proportions when they do not match its real height. They add up
    // to 680, so the header section gets about 38 percent (260 / 680), the items 32 and the
    // requests 29.
    splitter->setSizes({260, 220, 200});
    // The stretch of 1 gives the spare height to the splitter, and the company row keeps its
    // natural height.
    layout->addWidget(splitter, 1);
}

// Places three parts side by side: the order list, the current order's values in a grid, and the
// two decision buttons. The values follow the current record of DS_Ordem_Compra, so they need no
// code here to refresh them.
QWidget *TF_Aprovar_Compra_Detalhes_Novo::buildHeader(QWidget *parent)
{
    auto *panel2 = new QWidget(parent);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto *row = new QHBoxLayout(panel2);
    row->setContentsMargins(0, 0, 0, 0);

    GroupBox_Ordens = new QGroupBox(panel2);
    GroupBox_Ordens->setObjectName(QStringLiteral("GroupBox_Ordens"));
    auto *orders = new QVBoxLayout(GroupBox_Ordens);
    m_ordens = new ui::DatasetModel(Q_Ordem_Compra, this);
    m_ordens->setColumns(gridColumns(orderColumns));
    // The colour is asked for by row through corDaOrdem() and not copied into the model, so the
    // grid and other callers of that method get the same answer.
    m_ordens->rowForeground = [this](int r) { return corDaOrdem(r); };
    DBGrid1 = grid(GroupBox_Ordens, "DBGrid1", m_ordens);
    QFont bold = DBGrid1->font();
    bold.setBold(true);
    DBGrid1->setFont(bold);
    DBGrid1->setMinimumWidth(375);
    orders->addWidget(DBGrid1);
    row->addWidget(GroupBox_Ordens);

    auto *values = new QGridLayout;
    values->setHorizontalSpacing(8);
    int line = 0, column = 0;
    // Adds one caption and bound text at the next free place of a grid four columns wide: caption,
    // text, caption, text. The calls below therefore fix the positions by their order. A wide text
    // spans the last three columns and has to start a row, so an even number of narrow values must
    // stand between two wide ones.
    const auto value = [&](const char *name, const char *caption, const char *field, bool wide) {
        auto *label = new QLabel(panel2);
        label->setObjectName(QStringLiteral("Label_%1").arg(QLatin1String(name)));
        // Only the pointer to the caption is kept, so it has to be a string literal or other text
        // that outlives the screen.
        m_captions << qMakePair(label, caption);
        auto *text = new ui::DBText(panel2);
        text->setObjectName(QStringLiteral("DBText_%1").arg(QLatin1String(name)));
        text->setDataSource(DS_Ordem_Compra, QLatin1String(field));
        text->setFrameShape(QFrame::StyledPanel);
        text->setMinimumWidth(wide ? 300 : 110);
        if (!wide)
            text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values->addWidget(label, line, column);
        values->addWidget(text, line, column + 1, 1, wide ? 3 : 1);
        // Fornecedor is wide and fills row 0. Valor_Total then takes columns 0 and 1 of row 1,
        // Moeda takes columns 2 and 3, and the next value starts row 2.
        if (wide || column == 2) {
            ++line;
            column = 0;
        } else {
            column = 2;
        }
        return text;
    };
    DBText_Fornecedor = value("Fornecedor", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Fornecedor"), "CODIGO_NOME_FORNECEDOR", true);
    DBText_Valor_Total = value("Valor_Total", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Valor Total"), "VALOR_TOTAL", false);
    DBText_Moeda = value("Moeda", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Moeda"), "MOEDA", false);
    DBText_Aprovacoes = value("Aprovacoes", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Aprovações"), "NOMES", true);
    DBText_Justificativa = value("Justificativa", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Justificativa"), "JUSTIFICATIVA_BAIXA", true);
    DBText_SubTotal = value("SubTotal", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "SubTotal"), "SUBTOTAL", false);
    DBText_Frete = value("Frete", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Frete"), "FRETE", false);
    DBText_IPI = value("IPI", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "IPI"), "IPI", false);
    DBText_Descontos = value("Descontos", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Descontos"), "VALOR_DESCONTOS", false);
    DBText_Acrescimos = value("Acrescimos", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Acréscimos"), "VALOR_ACRESCIMOS", false);
    DBText_Ordem = value("Ordem", QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Detalhes_Novo", "Nro. Ordem Compra"), "ANO_NUMERO_ORDEM_COMPRA", false);
    DBText_Ordem->hide();
    // last() is the caption of DBText_Ordem only because value() has just appended it, so this
    // must stay ahead of any further value() call. The pair is the final one, so hiding it leaves
    // no gap between visible values.
    m_captions.last().first->hide();
    DBText_Aprovacoes->setWordWrap(true);
    DBText_Justificativa->setWordWrap(true);
    QFont strong = DBText_Valor_Total->font();
    strong.setBold(true);
    DBText_Valor_Total->setFont(strong);
    setTextColour(DBText_Valor_Total, QColor(185, 0, 0), QPalette::WindowText);
    // After the eleven values line is 7, so the stretch goes to the empty row 8. It takes the
    // spare height and keeps the rows above packed at the top.
    values->setRowStretch(line + 1, 1);

    auto *buttons = new QVBoxLayout;
    // Both decision buttons come from here, so they share size and font, and differ in picture and
    // text colour: green to approve, dark red to refuse.
    const auto bigButton = [&](const char *name, QStyle::StandardPixmap picture, const QColor &colour) {
        auto *b = new QPushButton(panel2);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(picture));
        b->setIconSize(QSize(32, 32));
        b->setMinimumSize(130, 56);
        QFont f = b->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        b->setFont(f);
        setTextColour(b, colour, QPalette::ButtonText);
        buttons->addWidget(b);
        return b;
    };
    B_AP_ORDEM = bigButton("B_AP_ORDEM", QStyle::SP_DialogApplyButton, QColor(0, 128, 0));
    B_NA_ORDEM = bigButton("B_NA_ORDEM", QStyle::SP_DialogCancelButton, QColor(128, 0, 0));
    buttons->addStretch();

    // Extra width goes to the values, while the list and the buttons keep the widths they ask for.
    row->addLayout(values, 1);
    row->addLayout(buttons);
    return panel2;
}

QWidget *TF_Aprovar_Compra_Detalhes_Novo::buildItems(QWidget *parent)
{
    GroupBox_Itens = new QGroupBox(parent);
    GroupBox_Itens->setObjectName(QStringLiteral("GroupBox_Itens"));
    auto *layout = new QVBoxLayout(GroupBox_Itens);
    auto *buttons = new QHBoxLayout;
    // Buttons appear from left to right in the order of the calls below.
    const auto button = [&](const char *name) {
        auto *b = new QPushButton(GroupBox_Itens);
        b->setObjectName(QLatin1String(name));
        b->setMinimumWidth(110);
        buttons->addWidget(b);
        return b;
    };
    b_cotacao = button("b_cotacao");
    b1 = button("b1");
    b_NaoAprovarItens = button("b_NaoAprovarItens");
    b_AlteraQtde = button("b_AlteraQtde");
    buttons->addStretch();
    layout->addLayout(buttons);

    m_itens = new ui::DatasetModel(Q_Item_Compra, this);
    m_itens->setColumns(gridColumns(itemColumns));
    // Reads APROVADO from row r, not from the current record, so each row gets its own colour. The
    // field is looked up by name, which keeps this independent of the order of the query's
    // columns.
    m_itens->rowForeground = [this](int r) {
        return approval::itemColour(Q_Item_Compra->valueAt(r, Q_Item_Compra->fieldIndex(QStringLiteral("APROVADO"))));
    };
    DBGrid2 = grid(GroupBox_Itens, "DBGrid2", m_itens);
    layout->addWidget(DBGrid2);
    return GroupBox_Itens;
}

// Stacks the request grid over the note of the current request. The note reads OBS through
// DSQ_Solicitacao, so it changes with the request selected in the grid.
QWidget *TF_Aprovar_Compra_Detalhes_Novo::buildRequests(QWidget *parent)
{
    GroupBox_Solicitacao = new QGroupBox(parent);
    GroupBox_Solicitacao->setObjectName(QStringLiteral("GroupBox_Solicitacao"));
    auto *layout = new QVBoxLayout(GroupBox_Solicitacao);
    m_solicitacoes = new ui::DatasetModel(Q_Solicitacao, this);
    m_solicitacoes->setColumns(gridColumns(requestColumns));
    DBGrid3 = grid(GroupBox_Solicitacao, "DBGrid3", m_solicitacoes);
    layout->addWidget(DBGrid3, 1);

    GroupBox_Observacao = new QGroupBox(GroupBox_Solicitacao);
    GroupBox_Observacao->setObjectName(QStringLiteral("GroupBox_Observacao"));
    auto *note = new QVBoxLayout(GroupBox_Observacao);
    note->setContentsMargins(4, 2, 4, 2);
    DBRichEdit1 = new ui::DBRichView(GroupBox_Observacao);
    DBRichEdit1->setObjectName(QStringLiteral("DBRichEdit1"));
    DBRichEdit1->setFrameShape(QFrame::NoFrame);
    // Room for two lines of text plus 8 pixels: with a line height of 16 that is 40. The fixed
    // height leaves the rest of the section to the grid, which has the stretch.
    DBRichEdit1->setFixedHeight(DBRichEdit1->fontMetrics().height() * 2 + 8);
    DBRichEdit1->setDataSource(DSQ_Solicitacao, QStringLiteral("OBS"));
    note->addWidget(DBRichEdit1);
    layout->addWidget(GroupBox_Observacao);
    return GroupBox_Solicitacao;
}

// Sets the texts of this screen in the active language and can be run again after a language
// change. It uses the controls and the three models without checking them, so buildLayout() must
// have run before.
void TF_Aprovar_Compra_Detalhes_Novo::retranslateUi()
{
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Aprovação de Compra"));
    // Done after the base call, so no tooltip set there remains on the button.
    B_Sair->setToolTip(QString());
    b_fornecedor->setText(tr("&Detalhes"));
    b_legenda->setText(tr("&Legenda"));
    SpeedButton1->setText(tr("Últimas &Compras"));
    b_forma_pagamento->setText(tr("&Formas Pagamento"));
    // Covers the company label and the captions of the order's values, including the hidden one.
    // as_const keeps the loop from detaching the list, and translated() is needed because the
    // texts are variables, marked where they were added.
    for (const auto &[label, text] : std::as_const(m_captions))
        label->setText(translated(text));
    GroupBox_Ordens->setTitle(tr(" Ordens de Compra "));
    B_AP_ORDEM->setText(tr("&Aprovar"));
    B_AP_ORDEM->setToolTip(tr("Aprova compra"));
    B_NA_ORDEM->setText(tr("&Não Aprovar"));
    B_NA_ORDEM->setToolTip(tr("Não aprova compra"));
    GroupBox_Itens->setTitle(tr("Itens"));
    b_cotacao->setText(tr("Exibir &Cotação"));
    b_cotacao->setToolTip(tr("Exibe cotação"));
    // Go by the captions here, not by the member names: b1 reads "Não Aprovar" and
    // b_NaoAprovarItens reads "Aprovar". The latter uses Alt+P because Alt+A already belongs to
    // the order's approve button.
    b1->setText(tr("Não Aprovar"));
    b_NaoAprovarItens->setText(tr("A&provar"));
    b_AlteraQtde->setText(tr("&Modifica"));
    GroupBox_Solicitacao->setTitle(tr("Solicitação"));
    GroupBox_Observacao->setTitle(tr("Observação"));
    // Each model is paired with the table its builder used for the columns.
    retitle(m_ordens, orderColumns);
    retitle(m_itens, itemColumns);
    retitle(m_solicitacoes, requestColumns);
}
