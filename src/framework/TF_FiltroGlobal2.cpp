/*
 * Shows a table of filter criteria over an open list and, when the dialog is accepted, swaps the
 * filter part of the list's statement for the compiled rows. Control runs from Filtro, which loads
 * the query's fields into the editors and waits for the user, to apply, which cuts the statement
 * at its marker lines, compiles the rows, tries the result and only then touches the list. The
 * model holds the rows throughout, so the caller fills it before Filtro and reads it back
 * afterwards when OK is true.
 */
#include "framework/TF_FiltroGlobal2.h"

#include "framework/CriteriaTable.h"
#include "framework/FilterStatement.h"
#include "platform/core/WaitCursor.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// apply writes this marker back in front of the rows, which is how the next call finds where the
// old filter starts and drops it.
const QString whereMarker = QStringLiteral("/* Clausula WHERE */");
const QString orderMarker = QStringLiteral("/* Clausula ORDER BY */");
constexpr int visibleRows = 8;

// The last line holding the marker; a marker on the first line does not count.
qsizetype lastMarker(const QStringList &lines, const QString &marker)
{
    // The search runs from the end, so with repeated markers the last one wins. An empty list
    // skips the loop and gives -1.
    for (qsizetype i = lines.size() - 1; i > 0; --i)
        if (lines[i].contains(marker))
            return i;
    return -1;
}

QToolButton *navigatorButton(QWidget *parent, const QString &name, const QString &glyph)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(glyph);
    button->setFixedWidth(28);
    return button;
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *owner) : TFilter5(owner)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    auto *layout = new QVBoxLayout(clientArea());

    auto *header = new QHBoxLayout;
    Label1 = new QLabel(clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    header->addWidget(Label1);
    header->addStretch();
    auto *navigator = new QWidget(clientArea());
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    auto *buttons = new QHBoxLayout(navigator);
    buttons->setContentsMargins(0, 0, 0, 0);
    nbInsert = navigatorButton(navigator, QStringLiteral("nbInsert"), QStringLiteral("+"));
    nbDelete = navigatorButton(navigator, QStringLiteral("nbDelete"), QStringLiteral("-"));
    buttons->addWidget(nbInsert);
    buttons->addWidget(nbDelete);
    header->addWidget(navigator);
    layout->addLayout(header);

    // The view does not take ownership of its model or delegate, so both get the dialog as parent.
    m_model = new framework::CriteriaModel(this);
    m_delegate = new framework::CriteriaDelegate(this);
    DBCtrlGrid1 = new QTableView(clientArea());
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    // The model must be set before the column calls below: the header has no sections to size
    // until then.
    DBCtrlGrid1->setModel(m_model);
    DBCtrlGrid1->setItemDelegate(m_delegate);
    DBCtrlGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBCtrlGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    DBCtrlGrid1->verticalHeader()->hide();
    QHeaderView *columns = DBCtrlGrid1->horizontalHeader();
    DBCtrlGrid1->setColumnWidth(framework::CriteriaModel::Campo, 170);
    DBCtrlGrid1->setColumnWidth(framework::CriteriaModel::Operador, 130);
    DBCtrlGrid1->setColumnWidth(framework::CriteriaModel::Conector, 60);
    // The two value columns share what the fixed ones leave: in a 600 pixel viewport, 170 + 130 +
    // 60 = 360 are taken and each gets 120.
    columns->setSectionResizeMode(framework::CriteriaModel::Valor1, QHeaderView::Stretch);
    columns->setSectionResizeMode(framework::CriteriaModel::Valor2, QHeaderView::Stretch);
    DBCtrlGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowHeight = DBCtrlGrid1->verticalHeader()->defaultSectionSize();
    DBCtrlGrid1->setMinimumHeight(DBCtrlGrid1->horizontalHeader()->sizeHint().height() + visibleRows * rowHeight + 4);
    // A value box that takes nothing shows the "no" cursor.
    DBCtrlGrid1->setMouseTracking(true);
    // The view emits entered only while mouse tracking is on.
    connect(DBCtrlGrid1, &QAbstractItemView::entered, this, [this](const QModelIndex &index) {
        const bool value = index.column() == framework::CriteriaModel::Valor1
            || index.column() == framework::CriteriaModel::Valor2;
        const bool takes = index.flags() & Qt::ItemIsEditable;
        DBCtrlGrid1->viewport()->setCursor(!value ? Qt::ArrowCursor : takes ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    });
    layout->addWidget(DBCtrlGrid1);

    onClick(nbInsert, [this] { insertRow(); });
    onClick(nbDelete, [this] { deleteRow(); });
    resize(700, 380);
    // Comes last because it sets texts on the label and buttons created above.
    retranslateUi();
}

void TF_FiltroGlobal2::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Filtro"));
    Label1->setText(tr("Critério de Seleção"));
    nbInsert->setToolTip(tr("Inserir registro"));
    nbDelete->setToolTip(tr("Excluir registro"));
}

void TF_FiltroGlobal2::setCriterios(const QList<framework::CriterioFiltro> &rows)
{
    m_model->setRows(rows);
}

QList<framework::CriterioFiltro> TF_FiltroGlobal2::criterios() const
{
    return m_model->rows();
}

void TF_FiltroGlobal2::insertRow()
{
    const int row = m_model->appendRow(CampoDefault);
    DBCtrlGrid1->setCurrentIndex(m_model->index(row, framework::CriteriaModel::Campo));
}

void TF_FiltroGlobal2::deleteRow()
{
    // The index is invalid when no cell is current, as in an empty table, and then nothing is
    // removed.
    const QModelIndex current = DBCtrlGrid1->currentIndex();
    if (current.isValid())
        m_model->removeRowAt(current.row());
}

void TF_FiltroGlobal2::Filtro(db::Query &MTable)
{
    // Cleared first, so a cancelled dialog, a refused criterion or a failed try leaves it false.
    OK = false;
    const QList<framework::FilterField> fields = framework::filterFields(MTable);
    const QStringList captions = framework::fieldCaptions(fields);
    m_delegate->setFields(captions);
    // With no fields, value(0) gives an empty string instead of failing.
    CampoDefault = captions.value(0);
    if (m_model->rowCount() > 0)
        DBCtrlGrid1->setCurrentIndex(m_model->index(0, framework::CriteriaModel::Campo));
    if (exec() != QDialog::Accepted)
        return;
    apply(MTable, fields);
}

void TF_FiltroGlobal2::apply(db::Query &MTable, const QList<framework::FilterField> &fields)
{
    QStringList statement = MTable.sql();
    QStringList tail;
    if (const qsizetype order = lastMarker(statement, orderMarker); order > 0) {
        tail = statement.mid(order);
        statement = statement.first(order);
    }
    if (const qsizetype where = lastMarker(statement, whereMarker); where > 0)
        statement = statement.first(where);

    // The list's own parameters: those its statement keeps.
    const QList<db::Param> listParams
        = framework::statementParams(MTable, (statement + tail).join(QLatin1Char('\n')));
    // The old filter's parameters went with its lines, so numbering skips just the names the kept
    // lines use.
    framework::FilterCompiler compiler(fields, framework::paramNames(listParams));
    QStringList rows;
    try {
        rows = compiler.rows(m_model->rows());
    } catch (const framework::FilterError &e) {
        ui::MessageService::error(e.kind() == framework::FilterError::Kind::Date
                                      ? tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA")
                                      : tr("Erro no Critério de Seleção!"));
        return;
    }

    // Looks at the kept lines only, after the previous filter is gone; otherwise that filter's own
    // WHERE would count as the list's.
    const bool ownWhere = db::findClauses(statement.join(QLatin1Char('\n'))).where >= 0;
    QStringList where;
    // The try's rows stand in parentheses, so that an "OR" row cannot escape its "1 = 0".
    QStringList never;
    // Without rows no marker is written and the list reopens unfiltered, but the bare statement is
    // still tried.
    if (rows.isEmpty()) {
        never << (ownWhere ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0"));
    } else {
        where << whereMarker;
        // The parentheses keep the fixed condition in force: in "WHERE x = 1 AND a = 2 OR b = 3"
        // the last part would let through rows where x is not 1.
        if (ownWhere)
            where << QStringLiteral("AND (") << rows << QStringLiteral(")");
        else
            where << QStringLiteral("WHERE ") << rows;
        never << whereMarker << (ownWhere ? QStringLiteral("AND (") : QStringLiteral("WHERE (")) << rows
              << QStringLiteral(")") << QStringLiteral("AND 1 = 0");
    }

    QList<db::Param> params = listParams;
    params += compiler.params();
    try {
        // Scoped to the try block, so it is destroyed before the handler shows its message.
        core::WaitCursor wait;
        framework::tryStatement(MTable, (statement + never).join(QLatin1Char('\n')), params);
    } catch (const core::Error &) {
        ui::MessageService::error(tr("Erro no Critério de Seleção!"));
        return;
    }

    core::WaitCursor wait;
    // Everything that can refuse the criterion has run by now, so the earlier returns leave the
    // list open with its old statement.
    MTable.close();
    MTable.setSql(statement + where + tail);
    framework::bindByName(MTable, compiler.params());
    MTable.open();
    // Set last, so an exception while reopening does not report the filter as applied.
    OK = true;
}
