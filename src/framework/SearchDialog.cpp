/*
 * Provides the frame of a modal search dialog: a query shown in a grid, OK and Cancel buttons, and
 * a pop-up menu with the same actions. Enter, double click and the menu's OK item all press the OK
 * button, so accepting has one path. Reopening the query rebuilds the grid's columns only when the
 * field names have changed. Derived dialogs can add a search button, and runModal() reports
 * whether the user accepted.
 */
#include "framework/SearchDialog.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ErrorGuard.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace framework {

SearchDialog::SearchDialog(QWidget *owner) : BaseForm(owner, 67)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(640, 420);
    B_OK = addToolButton(QStringLiteral("B_OK"), style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), style()->standardIcon(QStyle::SP_DialogCancelButton));
    onClick(B_OK, [this] { accept(); });
    onClick(B_Cancela, [this] { close(); });

    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setFetchBatch(fetchBatch);
    DataSource1 = new db::DataSource(this, Query);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    Panel_Pesquisa = new QWidget(clientArea());
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    m_searchLayout = new QHBoxLayout(Panel_Pesquisa);
    m_searchLayout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(Panel_Pesquisa);
    DBGrid1 = new ui::DataGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    m_model = new ui::DatasetModel(Query, this);
    DBGrid1->setDatasetModel(m_model);
    layout->addWidget(DBGrid1, 1);
    ui::connectGuarded(DBGrid1, &ui::DataGrid::titleClicked, this, [this](int column) { sortByTitle(column); });
    ui::connectGuarded(DBGrid1, &ui::DataGrid::rowDoubleClicked, this, [this] { gridDoubleClicked(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The menu request gives its position in viewport coordinates, as Qt's scroll areas do, so it
    // is mapped from the viewport and not from the grid.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint &at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    // Enter accepts in the grid only: in the search box it searches.
    OK1 = new QAction(PopupMenu1);
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    OK1->setShortcutContext(Qt::WidgetShortcut);
    DBGrid1->addAction(OK1);
    PopupMenu1->addAction(OK1);
    ui::connectGuarded(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    // The grid moves its column on Enter and passes the key on: here it accepts.
    DBGrid1->installEventFilter(this);
    Cancela1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Cancela1"), Qt::Key_Escape, B_Cancela);
    // The qualified name calls this class's own version; a derived part of the object does not
    // exist yet during construction.
    SearchDialog::retranslateUi();
}

// The body runs before the base classes delete the child objects, so the grid and the query are
// both still alive here.
SearchDialog::~SearchDialog()
{
    // The grid's model goes before the query it reads.
    DBGrid1->setDatasetModel(nullptr);
}

// The button and the F3 menu item both end in search(). The item goes into PopupMenu1, which the
// constructor has already made.
void SearchDialog::addSearchButton(const QString &buttonName, const QString &itemName)
{
    addToolDivider();
    searchButton = addToolButton(buttonName, style()->standardIcon(QStyle::SP_FileDialogContentsView));
    onClick(searchButton, [this] { search(); });
    searchItem = addMenuAction(PopupMenu1, itemName, Qt::Key_F3);
    ui::connectGuarded(searchItem, &QAction::triggered, this, [this] { search(); });
}

bool SearchDialog::runModal()
{
    return exec() == QDialog::Accepted;
}

void SearchDialog::reopen()
{
    Query->close();
    // done() follows a successful open. If open() throws, showFields() is not reached and the grid
    // keeps its earlier columns.
    db::RecoverableWork work(Query->database());
    Query->open();
    work.done();
    showFields();
}

db::Field *SearchDialog::fieldNamed(const QString &name) const
{
    // An exact match of the name comes first, which tells apart fields that differ only in case;
    // the query's own look-up is the fallback.
    for (int i = 0; i < Query->fieldCount(); ++i)
        if (Query->field(i).fieldName() == name)
            return &Query->field(i);
    return Query->findField(name);
}

QList<ui::GridColumn> SearchDialog::gridColumns()
{
    QList<ui::GridColumn> columns;
    for (int i = 0; i < Query->fieldCount(); ++i) {
        const db::Field &f = Query->field(i);
        ui::GridColumn c{f.fieldName(), f.displayLabel()};
        if (f.dataType() == db::DataType::Integer || f.dataType() == db::DataType::Float)
            c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        columns << c;
    }
    return columns;
}

void SearchDialog::fitWidths(QList<ui::GridColumn> &columns) const
{
    const QFontMetrics text(DBGrid1->font());
    const QFontMetrics title(DBGrid1->horizontalHeader()->font());
    // At most fetchBatch rows are measured, so a large result does not slow the opening.
    const int rows = std::min(Query->recordCount(), fetchBatch);
    for (int c = 0; c < columns.size(); ++c) {
        int width = title.horizontalAdvance(columns[c].title) + 16;
        const int field = Query->fieldIndex(columns[c].field);
        // Columns with a checkedValue, or with no matching field, are sized by their title alone.
        for (int r = 0; r < rows && field >= 0 && !columns[c].checkedValue.isValid(); ++r)
            width = std::max(width, text.horizontalAdvance(m_model->data(m_model->index(r, c), Qt::DisplayRole).toString()) + 12);
        // A title 50 pixels wide asks for 66 and a cell text of 90 asks for 102, so the column
        // gets 102. A text of 500 is cut back to 400.
        columns[c].width = std::clamp(width, 24, 400);
    }
}

// The columns follow the fields; the same fields keep their columns (and the
// widths the user gave them).
void SearchDialog::showFields(bool rebuild)
{
    QStringList names;
    for (int i = 0; i < Query->fieldCount(); ++i)
        names << Query->field(i).fieldName();
    // Names and their order must both match for the columns to stay; rebuild forces new ones even
    // then.
    if (names == m_shownFields && !rebuild)
        return;
    m_shownFields = names;
    // The columns are set twice: fitWidths() reads the cell texts through the model, so the model
    // must know the columns before their widths can be measured.
    m_model->setColumns(gridColumns());
    QList<ui::GridColumn> columns = m_model->columns();
    fitWidths(columns);
    m_model->setColumns(columns);
}

bool SearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            B_OK->click();
            // Returning true stops the key here, so the grid does not also move its column.
            return true;
        }
    }
    return BaseForm::eventFilter(watched, event);
}

void SearchDialog::gridDoubleClicked()
{
    // Going through the button means a double click does nothing while B_OK is disabled.
    B_OK->click();
}

void SearchDialog::retranslateUi()
{
    // A caller's caption stays; the design caption follows the language.
    const QString caption = tr("Pesquisa ");
    if (windowTitle().isEmpty() || windowTitle() == m_caption)
        setWindowTitle(caption);
    // Remembered so that the next language change can tell the dialog's own caption from one a
    // caller set. It must come after the test above, which needs the previous caption.
    m_caption = caption;
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

} // namespace framework
