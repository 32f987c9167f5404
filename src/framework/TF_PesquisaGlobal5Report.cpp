/*
 * Runs a pick list that returns a list of text values, with an optional active/inactive filter and
 * optional marking of several rows. The caller fills parametrosPesquisa and calls Open, which runs
 * the dialog through run and then resets the parameters, so they must be filled again before each
 * call. run opens the statement, finds the flag field, sets up the search bar and searches once
 * before showing anything. m_activeField and m_multi steer the grid columns, the search filter and
 * the reading of the answer. chosenValues collects that answer while Query is still open.
 */
#include "framework/TF_PesquisaGlobal5Report.h"

#include "platform/core/WaitCursor.h"
#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/LookupKey.h"
#include "platform/ui/MessageService.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {

// The panel must already have a layout, since the button is added to it. NoFocus leaves the
// keyboard where it was when a button is clicked.
QToolButton *panelButton(QWidget *panel, const QString &name, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(panel->style()->standardIcon(icon));
    panel->layout()->addWidget(button);
    return button;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *owner) : TF_PesquisaGlobal5(owner)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    m_gridAfterEnter = false;
    // The marks live in the query's cache and are never written.
    Query->setCachedUpdates(true);

    pnlAtivo = new QWidget(Panel_Pesquisa);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto *active = new QHBoxLayout(pnlAtivo);
    active->setContentsMargins(8, 0, 0, 0);
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    active->addWidget(chkAtivos);
    active->addWidget(chkInativos);
    searchLayout()->addWidget(pnlAtivo);
    // clicked is emitted for the user's action but not for setChecked, so run can preset both
    // boxes without starting a search each time.
    ui::connectGuarded(chkAtivos, &QCheckBox::clicked, this, [this] { search(); });
    ui::connectGuarded(chkInativos, &QCheckBox::clicked, this, [this] { search(); });

    pnlMultiplasSelecao = new QWidget(Panel_Pesquisa);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    new QHBoxLayout(pnlMultiplasSelecao);
    pnlMultiplasSelecao->layout()->setContentsMargins(8, 0, 0, 0);
    b_SelecionarTodos = panelButton(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"), QStyle::SP_DialogApplyButton);
    b_DesmarcarTodos = panelButton(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"), QStyle::SP_DialogResetButton);
    b_InverterSelecao = panelButton(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"), QStyle::SP_BrowserReload);
    searchLayout()->addWidget(pnlMultiplasSelecao);
    onClick(b_SelecionarTodos, [this] { mark(Mark::All); });
    onClick(b_DesmarcarTodos, [this] { mark(Mark::None); });
    onClick(b_InverterSelecao, [this] { mark(Mark::Invert); });

    // Rows whose flag is not 1 in red while the filter is shown.
    DBGrid1->datasetModel()->rowForeground = [this](int row) {
        // The index is -1 when there is no filter or the field is not in the result; the row then
        // gets an invalid QColor instead of red.
        const int flag = activeFilterShown() ? Query->fieldIndex(m_activeField) : -1;
        if (flag < 0 || ui::sameLookupKey(Query->valueAt(row, flag), 1))
            return QColor();
        return QColor(Qt::red);
    };
    TF_PesquisaGlobal5Report::retranslateUi();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report()
{
    // Another instance may be destroyed while the variable points elsewhere, so it is cleared only
    // for its own object.
    if (F_PesquisaGlobal5Report == this)
        F_PesquisaGlobal5Report = nullptr;
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // Runs on acceptance, cancel and failure alike. By then the values have been copied as text
    // into result, so closing Query does not touch them.
    struct Reset {
        TF_PesquisaGlobal5Report *form;
        ~Reset()
        {
            form->Query->close();
            form->resetParameters();
        }
    } reset{this};
    std::optional<QStringList> result;
    // A failure is reported, and the caller gets no list.
    ui::guard([&] { result = run(); });
    return result;
}

std::optional<QStringList> TF_PesquisaGlobal5Report::run()
{
    const TParametrosPesquisa &p = parametrosPesquisa;
    // Set before reopen because gridColumns reads it to dress the mark column.
    m_multi = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(m_multi);
    setStatement(p.Sql, QStringLiteral("SELECT T.*  FROM ("), QStringLiteral(") T "));
    // A flag field left from the previous call must not apply to the new statement. The new one
    // can be looked up only after reopen, when the fields are known, and the fields are then shown
    // again so that gridColumns can hide it.
    m_activeField.clear();
    reopen();
    m_activeField = activeFieldOf(p.nomeCampoAtivo);
    pnlAtivo->setVisible(activeFilterShown());
    showFields(true);

    setSearchBarShown(true);
    // The flag and the mark are no columns to search; the defaults count without them.
    fillColumnList(0, 0);
    if (activeFilterShown())
        removeColumnItem(m_activeField);
    if (m_multi && Query->fieldCount() > 0)
        removeColumnItem(Query->field(0).fieldName());
    // Preselection waits until the flag and the mark are gone. With fields SEL, CODIGO, NOME and
    // ATIVO the list holds CODIGO and NOME, so DefaultField 2 means NOME. DefaultOperator 3 is
    // Contendo in the order set by TF_PesquisaGlobal5.
    preselect(p.DefaultField.toInt(), p.DefaultOperator.toInt());
    // Up to three searchable columns share the grid's width; from four on the user can size them.
    DBGrid1->horizontalHeader()->setSectionResizeMode(ComboBox1->count() > 3 ? QHeaderView::Interactive
                                                                             : QHeaderView::Stretch);
    // This follows the call above, which sets the mode of all sections and would undo it.
    if (m_multi && Query->fieldCount() > 0)
        DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    // The filter starts on the active rows, and the list opens searched.
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    // Cleared before search, which sets it when the first search finds a single row. In that case
    // the dialog is not shown at all. A cancelled dialog gives nullopt, which differs from an
    // accepted but empty list.
    m_acceptedAtOnce = false;
    search();
    if (!m_acceptedAtOnce && !runModal())
        return std::nullopt;
    return chosenValues();
}

// The caller's field, or else a field named ATIVO (a name holding the word,
// such as INATIVO, is none).
QString TF_PesquisaGlobal5Report::activeFieldOf(const QString &named) const
{
    const QString wanted = named.trimmed().isEmpty() ? QStringLiteral("ATIVO") : named.trimmed();
    // Returns the name as the result spells it, because gridColumns compares it exactly. With a
    // blank name and no ATIVO field the outcome is empty, which turns the filter off.
    if (const db::Field *f = fieldNamed(wanted))
        return f->fieldName();
    return named.trimmed();
}

QList<ui::GridColumn> TF_PesquisaGlobal5Report::gridColumns()
{
    QList<ui::GridColumn> columns = TF_PesquisaGlobal5::gridColumns();
    for (int i = 0; i < columns.size(); ++i) {
        ui::GridColumn &c = columns[i];
        // The mark is the first field in multiple selection: no title, and shown as checked when
        // its value is 1.
        if (i == 0 && m_multi) {
            c.title.clear();
            c.checkedValue = 1;
            c.alignment = Qt::AlignCenter;
        }
        if (activeFilterShown() && c.field == m_activeField)
            c.visible = false;
    }
    return columns;
}

void TF_PesquisaGlobal5Report::search()
{
    // With neither box ticked no row could qualify, so the user is told and the present list stays
    // untouched.
    if (activeFilterShown() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::MessageService::messageDlg(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                                       ui::MessageKind::Information, ui::MessageButtons::Ok);
        return;
    }
    core::WaitCursor wait;
    QString filter;
    // A condition is needed only when exactly one box is ticked: the flag = 1 for chkAtivos, = 0
    // for chkInativos. With both ticked the filter stays empty and rows of either kind are listed.
    if (activeFilterShown() && chkAtivos->isChecked() != chkInativos->isChecked())
        filter = db::quoteName(m_activeField) + (chkAtivos->isChecked() ? QStringLiteral(" = 1") : QStringLiteral(" = 0"));
    applySearch(filter);
    if (!singleMatch())
        return;
    // During run's first search the dialog is not yet shown and there is no modal loop for OK to
    // end, so the flag tells run to skip it.
    if (isVisible())
        B_OK->click();
    else
        m_acceptedAtOnce = true;
}

void TF_PesquisaGlobal5Report::gridDoubleClicked()
{
    if (!Query->active() || Query->isEmpty())
        return;
    // In multiple selection the row is marked before accepting, or chosenValues could miss it.
    // Rows marked earlier are returned along with it.
    if (m_multi)
        setMark(Query->currentRow(), true);
    B_OK->click();
}

// Moves the current row to the one it writes, so a caller that needs the old position must restore
// it, as mark does.
void TF_PesquisaGlobal5Report::setMark(int row, bool on)
{
    Query->setCurrentRow(row);
    Query->edit();
    Query->field(0).setValue(on ? 1 : 0);
    Query->post();
}

void TF_PesquisaGlobal5Report::mark(Mark how)
{
    if (!Query->active() || Query->isEmpty() || Query->fieldCount() == 0)
        return;
    core::WaitCursor wait;
    // Rows not yet fetched must be loaded first, or they would escape the marking.
    Query->fetchAll();
    const int current = Query->currentRow();
    Query->disableControls();
    // Turns the controls on again even when a row fails to post. On the normal path the current
    // row is restored before that happens.
    struct Enable {
        db::Query *query;
        ~Enable() { query->enableControls(); }
    } enable{Query};
    for (int r = 0; r < Query->recordCount(); ++r) {
        const bool on = ui::sameLookupKey(Query->valueAt(r, 0), 1);
        // All writes 1 and None writes 0 whatever was there; Invert turns 1 into 0 and anything
        // else into 1.
        setMark(r, how == Mark::All || (how == Mark::Invert && !on));
    }
    Query->setCurrentRow(current);
}

QStringList TF_PesquisaGlobal5Report::chosenValues()
{
    QStringList values;
    if (!Query->active() || Query->isEmpty())
        return values;
    const int resultField = parametrosPesquisa.ResultField.toInt();
    if (!m_multi) {
        // ResultField 1 is index 0 here, but index 1 in multiple selection, where the mark comes
        // first. An index outside the fields gives an empty list.
        const int field = resultField - 1;
        if (field >= 0 && field < Query->fieldCount())
            values << Query->field(field).asString();
        return values;
    }
    // The first field is the mark, so the result column is one further on.
    const int field = resultField;
    if (field < 0 || field >= Query->fieldCount())
        return values;
    Query->fetchAll();
    const db::DataType type = Query->field(field).dataType();
    for (int r = 0; r < Query->recordCount(); ++r)
        if (Query->recordCount() == 1 || ui::sameLookupKey(Query->valueAt(r, 0), 1))
            values << db::valueText(Query->valueAt(r, field), type);
    return values;
}

void TF_PesquisaGlobal5Report::resetParameters()
{
    parametrosPesquisa = TParametrosPesquisa();
}

void TF_PesquisaGlobal5Report::retranslateUi()
{
    TF_PesquisaGlobal5::retranslateUi();
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
}
