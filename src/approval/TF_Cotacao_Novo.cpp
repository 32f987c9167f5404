/*
 * Shows the offers for one material of a purchase process as a scrolling stack of panels, one per
 * query row. Each time the form is shown by the program, FormShow takes the keys from the approval
 * screen, reopens Q_Proposta and rebuilds the panels. The panels hold plain text copied from the
 * rows, not bound controls, so they must be rebuilt after every open. The index in m_panels is the
 * link between the two: panel r stands for row r. A click passes through eventFilter to
 * setCurrentRow, and the query's afterScroll then has markCurrent recolour the panels.
 */
#include "approval/TF_Cotacao_Novo.h"

#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Formats.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBText.h"
#include "platform/ui/ErrorGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

TF_Cotacao_Novo *F_Cotacao_Novo = nullptr;

namespace {

// Both sources give the same columns in the same order; a column one source
// does not have is NULL (never '', which a numeric column of the other
// source would refuse).
const char *const proposalSql =
    "select /*PRG #1478*/ u.* from ("
    " select p.ano_processo, p.numero_processo, p.codigo_material, p.codigo_fornecedor, p.quantidade,"
    " p.quantidade_compra, p.valor_unitario, p.prazo_entrega, p.valor_frete, p.percentual_ipi, p.marca,"
    " p.credito_icms, p.debito_icms, p.vencedor, p.justificativa, p.valor_presente, p.valor_presente_integral,"
    " p.codigo_usuario, p.encargos_financeiro, p.tipo_frete, p.transportadora, p.sequencial_proposta_compra,"
    " substr(kavra_mat.concatena_pagamento_compra(:ano, :numero, p.codigo_fornecedor), 1, 100) as forma_pagamento,"
    " concat(lpad(f.codigo_fornecedor::text, (select max(length(x.codigo_fornecedor::text)) from kavra_mat.fornecedor x), '0'),"
    "  ' - ', f.razao_social) as codigo_nome_fornecedor,"
    " concat(substr(m.codigo_material::text, 1, 100), ' - ', m.nome) as codigo_nome_material,"
    " f.nome_fantasia, f.nome_vendedor, f.cidade, f.uf, f.fone"
    " from kavra_mat.proposta_compra p"
    " join kavra_mat.fornecedor f on f.codigo_fornecedor = p.codigo_fornecedor"
    " join kavra_mat.material m on m.codigo_material = p.codigo_material"
    " where p.ano_processo = :ano and p.numero_processo = :numero and p.codigo_material = :material"
    " and p.valor_unitario <> 0"
    " union"
    " select c.ano_processo, c.numero_processo, cm.codigo_material, cf.codigo_fornecedor, cm.quantidade,"
    " cm.quantidade_compra, cm.valor_unitario, cf.prazo_entrega, cf.valor_frete, 0, null,"
    " 0, 0, cm.vencedor, cm.justificativa, 0, 0,"
    " null, 0, cf.tipo_frete, null, c.id_cotacao_compra,"
    " substr(coalesce(pkg_cotacao_compra_pagamento.concatena_pagamento(cf.id_cotacao_compra_fornecedor),"
    "  pkg_condicao_pagamento_compra.concatena_pagamento(cf.id_condicao_pagamento_compra)), 1, 100),"
    " concat(lpad(f.codigo_fornecedor::text, (select max(length(x.codigo_fornecedor::text)) from kavra_mat.fornecedor x), '0'),"
    "  ' - ', f.razao_social),"
    " concat(substr(m.codigo_material::text, 1, 100), ' - ', m.nome),"
    " f.nome_fantasia, f.nome_vendedor, f.cidade, f.uf, f.fone"
    " from kavra_mat.cotacao_compra c"
    " join kavra_mat.cotacao_compra_fornecedor cf on cf.id_cotacao_compra = c.id_cotacao_compra"
    " join kavra_mat.cotacao_compra_material cm on cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor"
    " join kavra_mat.fornecedor f on f.codigo_fornecedor = cf.codigo_fornecedor"
    " join kavra_mat.material m on m.codigo_material = cm.codigo_material"
    " where c.ano_processo = :ano and c.numero_processo = :numero and cm.codigo_material = :material"
    " and cm.valor_unitario <> 0) u\n"
    "order by u.vencedor desc, u.codigo_fornecedor";

// One captioned value in a panel. The field name serves both as the query column to read and as
// the object name of the value label; row, column and columnSpan are cells of the panel's
// six-column grid.
struct PanelField {
    const char *field;
    const char *caption;
    int row, column, columnSpan;
    Qt::Alignment alignment;
};

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

// Each grid row fills exactly six columns: row 0 is 1 + 5, row 3 is 2 + 1 + 1 + 1 + 1. Row 4 is
// left for the justification. A field named here must be a column of proposalSql, because
// buildPanel uses the index it looks up without checking it.
const PanelField panelFields[] = {
    {"VENCEDOR", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Vencedor"), 0, 0, 1, Qt::AlignCenter},
    {"CODIGO_NOME_FORNECEDOR", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Fornecedor"), 0, 1, 5, left},
    {"MARCA", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Marca"), 1, 0, 1, left},
    {"QUANTIDADE", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Quantidade"), 1, 1, 1, right},
    {"PRAZO_ENTREGA", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Prazo de Entrega"), 1, 2, 1, right},
    {"VALOR_UNITARIO", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Valor Unitário"), 1, 3, 1, right},
    {"VALOR_FRETE", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Valor do Frete"), 1, 4, 1, right},
    {"PERCENTUAL_IPI", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Percentual IPI"), 1, 5, 1, right},
    {"FORMA_PAGAMENTO", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Forma de Pagamento"), 2, 0, 6, left},
    {"NOME_FANTASIA", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Nome Fantasia"), 3, 0, 2, left},
    {"NOME_VENDEDOR", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Nome Vendedor"), 3, 2, 1, left},
    {"CIDADE", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Cidade"), 3, 3, 1, left},
    {"UF", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "UF"), 3, 4, 1, Qt::AlignCenter},
    {"FONE", QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Fone"), 3, 5, 1, left},
};
// Kept out of panelFields because its value needs a scrolling text box instead of a label.
const char *const justificativaCaption = QT_TRANSLATE_NOOP("TF_Cotacao_Novo", "Justificativa");

// Turns a key field into a whole number for a query parameter. When the field holds nothing that
// converts to a decimal the result is 0, so the query can still be bound and opened.
qint64 wholeOrZero(const db::Field &field)
{
    const std::optional<core::Decimal> d = core::toDecimal(field.value());
    return d ? d->toLongLong() : 0;
}

// A caption over its value, as compact as the panel's height asks.
QWidget *captionedFrame(QWidget *parent, const QString &field, QLabel *&caption)
{
    auto *frame = new QWidget(parent);
    frame->setObjectName(QStringLiteral("Frame_") + field);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The caption is handed back without text. The caller adds the value widget below it and
    // records the caption in m_titles, from which retranslateUi sets its wording.
    caption = new QLabel(frame);
    caption->setObjectName(QStringLiteral("Caption_") + field);
    QFont small = caption->font();
    // A 10-point font becomes 8.5 points.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    caption->setFont(small);
    layout->addWidget(caption);
    return frame;
}

} // namespace

TF_Cotacao_Novo::TF_Cotacao_Novo(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName(QStringLiteral("F_Cotacao_Novo"));
    Q_Proposta = new db::Query(this);
    Q_Proposta->setObjectName(QStringLiteral("Q_Proposta"));
    Q_Proposta->setSql(QLatin1String(proposalSql));
    Q_Proposta->setCachedUpdates(true);
    Q_Proposta->afterOpen = [this](db::Query &) { Q_PropostaAfterOpen(); };
    // markCurrent walks m_panels and not the records, so a scroll that happens before any panel
    // exists changes nothing.
    Q_Proposta->afterScroll = [this](db::Query &) { markCurrent(); };
    DSQ_Proposta = new db::DataSource(this, Q_Proposta);
    DSQ_Proposta->setObjectName(QStringLiteral("DSQ_Proposta"));
    DSQ_Proposta->setAutoEdit(false);

    auto *layout = new QVBoxLayout(clientArea());
    auto *header = new QWidget(clientArea());
    header->setObjectName(QStringLiteral("Panel1"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(4, 4, 4, 4);
    m_materialCaption = new QLabel(header);
    m_materialCaption->setObjectName(QStringLiteral("Label_Material"));
    DBText_Material = new ui::DBText(header);
    DBText_Material->setObjectName(QStringLiteral("DBText_Material"));
    DBText_Material->setDataSource(DSQ_Proposta, QStringLiteral("CODIGO_NOME_MATERIAL"));
    DBText_Material->setFrameShape(QFrame::StyledPanel);
    QFont bold = DBText_Material->font();
    bold.setBold(true);
    DBText_Material->setFont(bold);
    headerRow->addWidget(m_materialCaption);
    headerRow->addWidget(DBText_Material, 1);
    layout->addWidget(header);

    DBCtrlGrid1 = new QScrollArea(clientArea());
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setWidgetResizable(true);
    DBCtrlGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget below gives the scroll area ownership of it.
    m_panelHolder = new QWidget;
    m_panelLayout = new QVBoxLayout(m_panelHolder);
    m_panelLayout->setContentsMargins(0, 0, 0, 0);
    m_panelLayout->setSpacing(0);
    // The stretch stays the last item and pushes the panels to the top; buildPanels inserts every
    // panel before it.
    m_panelLayout->addStretch();
    DBCtrlGrid1->setWidget(m_panelHolder);
    // Two panels in sight.
    DBCtrlGrid1->setFixedSize(panelWidth + DBCtrlGrid1->verticalScrollBar()->sizeHint().width() + 4, 2 * panelHeight + 4);
    layout->addWidget(DBCtrlGrid1, 1);
    retranslateUi();
}

void TF_Cotacao_Novo::showEvent(QShowEvent *event)
{
    TF_Single_Form::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the loaded offers and the user's current one.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(); });
}

// The offers of the current item of the approval screen's current order; a
// direct order (no process) has none.
void TF_Cotacao_Novo::FormShow()
{
    Q_Proposta->close();
    TF_Aprovar_Compra_Detalhes_Novo *aprovacao = F_Aprovar_Compra_Detalhes_Novo;
    qint64 ano = 0, numero = 0, material = 0;
    // Without an approval screen the three keys stay 0. The query is opened all the same, so that
    // buildPanels also clears away the panels of an earlier showing.
    if (aprovacao) {
        ano = wholeOrZero(aprovacao->Q_Ordem_Compra->fieldByName(QStringLiteral("ANO_PROCESSO")));
        numero = wholeOrZero(aprovacao->Q_Ordem_Compra->fieldByName(QStringLiteral("NUMERO_PROCESSO")));
        // The item query may be closed, in which case the material stays 0.
        if (aprovacao->Q_Item_Compra->active())
            material = wholeOrZero(aprovacao->Q_Item_Compra->fieldByName(QStringLiteral("CODIGO_MATERIAL")));
    }
    Q_Proposta->paramByName(QStringLiteral("ano")).setAsInteger(ano);
    Q_Proposta->paramByName(QStringLiteral("numero")).setAsInteger(numero);
    Q_Proposta->paramByName(QStringLiteral("material")).setAsInteger(material);
    Q_Proposta->open();
    // Must follow open(), because it creates one panel for each record the query now holds.
    buildPanels();
}

// Runs from within open(), hence before buildPanels. That order matters: buildPanel copies the
// formatted text once, so a format set later would not reach the panels.
void TF_Cotacao_Novo::Q_PropostaAfterOpen()
{
    for (const char *f : {"QUANTIDADE", "QUANTIDADE_COMPRA", "VALOR_UNITARIO", "VALOR_FRETE", "PERCENTUAL_IPI"})
        Q_Proposta->fieldByName(QLatin1String(f)).setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

// Replaces all panels with a fresh set for the rows now in the query.
void TF_Cotacao_Novo::buildPanels()
{
    for (QFrame *panel : std::as_const(m_panels))
        delete panel;
    m_panels.clear();
    // The captions listed here were children of the panels just deleted. Left in place,
    // retranslateUi would write through dangling pointers.
    m_titles.clear();
    for (int r = 0; r < Q_Proposta->recordCount(); ++r) {
        QFrame *panel = buildPanel(r);
        // Position r puts the panel after the r panels already inserted and ahead of the closing
        // stretch.
        m_panelLayout->insertWidget(r, panel);
        panel->show();
        m_panels << panel;
    }
    // The new captions are still empty at this point and get their wording here; markCurrent then
    // colours the row on which the query stands.
    retranslateUi();
    markCurrent();
}

QFrame *TF_Cotacao_Novo::buildPanel(int row)
{
    auto *panel = new QFrame(m_panelHolder);
    panel->setObjectName(QStringLiteral("Panel_Proposta_%1").arg(row));
    panel->setFixedSize(panelWidth, panelHeight);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    // A press on a plain-text label is ignored by the label and travels up to its parent, so a
    // filter on the panel alone also catches clicks on the values.
    panel->installEventFilter(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    // Reads a cell by row and column instead of making the row current, so building the panels
    // does not move the user's position in the query.
    const auto text = [&](const char *field) {
        const int index = Q_Proposta->fieldIndex(QLatin1String(field));
        return core::formatDisplay(Q_Proposta->valueAt(row, index), Q_Proposta->field(index).displayFormat());
    };
    for (const PanelField &f : panelFields) {
        QLabel *caption = nullptr;
        QWidget *frame = captionedFrame(panel, QLatin1String(f.field), caption);
        auto *value = new QLabel(text(f.field), frame);
        // These names repeat in every panel, so a search by object name has to start from one
        // panel and not from the form.
        value->setObjectName(QLatin1String(f.field));
        value->setAlignment(f.alignment);
        value->setFrameShape(QFrame::StyledPanel);
        // An explicit minimum lets the label become narrower than its text; otherwise a long
        // supplier name could force its columns wider.
        value->setMinimumWidth(20);
        frame->layout()->addWidget(value);
        m_titles << qMakePair(static_cast<QWidget *>(caption), f.caption);
        grid->addWidget(frame, f.row, f.column, 1, f.columnSpan);
    }
    QLabel *caption = nullptr;
    QWidget *frame = captionedFrame(panel, QStringLiteral("JUSTIFICATIVA"), caption);
    auto *justificativa = new QPlainTextEdit(text("JUSTIFICATIVA"), frame);
    justificativa->setObjectName(QStringLiteral("JUSTIFICATIVA"));
    justificativa->setReadOnly(true);
    justificativa->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Room for one line of text plus 8 pixels; a longer justification is reached by scrolling.
    justificativa->setFixedHeight(justificativa->fontMetrics().height() + 8);
    frame->layout()->addWidget(justificativa);
    m_titles << qMakePair(static_cast<QWidget *>(caption), justificativaCaption);
    grid->addWidget(frame, 4, 0, 1, 6);
    // Columns of one width, so that every panel lines up alike.
    for (int c = 0; c < 6; ++c) {
        // Six columns of 80, five gaps of 4 and side margins of 8 need 508 pixels, which fits in
        // the panel width of 566. The equal stretch shares out the rest.
        grid->setColumnStretch(c, 1);
        grid->setColumnMinimumWidth(c, 80);
    }
    return panel;
}

bool TF_Cotacao_Novo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The panel's position in the list is the row number to select. The loop variable is
        // captured by value and the query does the rest: moving its row leads to markCurrent
        // through afterScroll.
        for (int r = 0; r < m_panels.size(); ++r) {
            if (watched == m_panels.at(r) || m_panels.at(r)->isAncestorOf(qobject_cast<QWidget *>(watched))) {
                ui::guard([this, r] { Q_Proposta->setCurrentRow(r); });
                break;
            }
        }
    }
    // The press is passed on, not consumed, so the widget still handles it as usual.
    return TF_Single_Form::eventFilter(watched, event);
}

void TF_Cotacao_Novo::markCurrent()
{
    // With the query closed, -1 matches no panel and all of them get the ordinary background.
    const int current = Q_Proposta->active() ? Q_Proposta->currentRow() : -1;
    for (int r = 0; r < m_panels.size(); ++r) {
        QPalette p = m_panels.at(r)->palette();
        // The other panels get the form's own window colour back, so the previously selected one
        // need not be remembered.
        p.setColor(QPalette::Window, r == current ? selectedColour() : palette().color(QPalette::Window));
        m_panels.at(r)->setPalette(p);
    }
}

void TF_Cotacao_Novo::retranslateUi()
{
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Cotação"));
    m_materialCaption->setText(tr("Material"));
    // The cast holds because buildPanel only stores captions made by captionedFrame, which are
    // labels. On the call from the constructor the list is still empty.
    for (const auto &[widget, caption] : std::as_const(m_titles))
        static_cast<QLabel *>(widget)->setText(QCoreApplication::translate("TF_Cotacao_Novo", caption));
}
