#include "platform/ui/DataGrid.h"

#include "platform/ui/ErrorGuard.h"
#include "platform/ui/GridCellDelegate.h"
#include "platform/ui/GridLocalizer.h"
#include "platform/core/Formats.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace ui {

DataGrid::DataGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        const QString field = m_model && column < m_model->columns().size() ? m_model->columns()[column].field : QString();
        emit titleClicked(column, field);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { emit rowDoubleClicked(index.row()); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { layoutFooter(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { layoutFooter(); });
    setItemDelegate(new GridCellDelegate(this));
    setStyleSheetColors(defaultStyleSheet());
}

void DataGrid::setMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QList<int> DataGrid::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void DataGrid::setEditable(bool on)
{
    m_editable = on;
    if (m_model)
        m_model->setEditable(on);
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

void DataGrid::setStyleSheetColors(const GridStyleSheet &sheet)
{
    m_sheet = sheet;
    QPalette p = palette();
    // Row 0 is the first even row.
    p.setColor(QPalette::Base, sheet.contentEven.color);
    p.setColor(QPalette::AlternateBase, sheet.contentOdd.color);
    p.setColor(QPalette::Text, sheet.content.textColor.isValid() ? sheet.content.textColor : color::black());
    p.setColor(QPalette::Active, QPalette::Highlight, sheet.selection.color);
    p.setColor(QPalette::Active, QPalette::HighlightedText, sheet.selection.textColor);
    p.setColor(QPalette::Inactive, QPalette::Highlight, sheet.inactive.color);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, sheet.inactive.textColor);
    setPalette(p);
    horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; padding: 2px; border: 1px solid %2; }")
                                          .arg(sheet.header.color.name(), sheet.footer.color.name()));
    if (m_footerBar)
        m_footerBar->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                       .arg(sheet.footer.color.name(), sheet.footer.textColor.isValid()
                                                                            ? sheet.footer.textColor.name()
                                                                            : color::black().name()));
}

void DataGrid::setBoldTitles(bool on)
{
    QFont f = horizontalHeader()->font();
    f.setBold(on);
    horizontalHeader()->setFont(f);
    horizontalHeader()->setDefaultAlignment(on ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void DataGrid::setDatasetModel(DatasetModel *model)
{
    // A grid follows one model: the old one's connections go.
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    m_model = model;
    setModel(model);
    if (!model)
        return;
    model->setEditable(m_editable);
    applyColumns();
    m_modelConnections << connect(model, &DatasetModel::currentRowChanged, this, &DataGrid::followQuery)
                       << connect(model, &QAbstractItemModel::modelReset, this, [this] {
                              applyColumns();
                              followQuery(m_model->query()->currentRow());
                              updateFooter();
                          })
                       << connect(model, &QAbstractItemModel::rowsInserted, this, [this] { scheduleFooter(); })
                       << connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { scheduleFooter(); })
                       << connect(model, &QAbstractItemModel::dataChanged, this, [this] { scheduleFooter(); });
    followQuery(model->query() ? model->query()->currentRow() : -1);
    updateFooter();
}

void DataGrid::applyColumns()
{
    if (!m_model)
        return;
    for (int c = 0; c < m_model->columns().size(); ++c) {
        const GridColumn &col = m_model->columns()[c];
        setColumnWidth(c, col.width);
        setColumnHidden(c, !col.visible);
    }
}

void DataGrid::followQuery(int row)
{
    if (m_following || !m_model)
        return;
    m_following = true;
    const int column = qMax(0, selectedColumn());
    if (row < 0)
        selectionModel()->clearSelection();
    else // the row alone, whatever keys are held
        selectionModel()->setCurrentIndex(m_model->index(row, column),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_following = false;
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // While rows come and go Qt moves the current row, not the user.
    if (m_following || !m_model || m_model->rowsChanging() || !current.isValid() || current.row() == previous.row())
        return;
    m_following = true;
    // Moving the query runs its scroll events, which may fail: then the grid
    // goes back to the query's record.
    const bool moved = guard([&] { m_model->setCurrentRow(current.row()); });
    m_following = false;
    if (!moved || m_model->query()->currentRow() != current.row())
        followQuery(m_model->query()->currentRow());
}

int DataGrid::selectedColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_model && m_model->columnCount() > 0) {
        // The grid rule: the next column, or the first after the last.
        const int columns = m_model->columnCount();
        int next = selectedColumn() + 1;
        while (next < columns && isColumnHidden(next))
            ++next;
        if (next >= columns)
            next = 0;
        const int row = qMax(0, currentIndex().row());
        if (m_model->rowCount() > 0)
            setCurrentIndex(m_model->index(row, next));
        event->ignore(); // the key is not swallowed: the screen also receives it
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::setFooter(const QList<FooterItem> &items)
{
    m_footer = items;
    if (!m_footerBar) {
        m_footerBar = new QWidget(this);
        m_footerBar->setObjectName(QStringLiteral("footer"));
        m_footerBar->setAutoFillBackground(true);
        setStyleSheetColors(m_sheet);
    }
    m_footerBar->setVisible(!items.isEmpty());
    updateGeometries();
    updateFooter();
}

void DataGrid::scheduleFooter()
{
    if (m_footer.isEmpty() || m_footerPending)
        return;
    m_footerPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_footerPending)
            updateFooter();
    });
}

QString DataGrid::footerText(int column) const
{
    if (m_footerPending)
        const_cast<DataGrid *>(this)->updateFooter();
    return column >= 0 && column < m_footerTexts.size() ? m_footerTexts[column] : QString();
}

void DataGrid::updateFooter()
{
    m_footerPending = false;
    if (!m_model || m_footer.isEmpty())
        return;
    const int columns = m_model->columnCount();
    m_footerTexts = QStringList(columns, QString());
    db::Query *q = m_model->query();
    for (const FooterItem &item : m_footer) {
        int column = -1;
        for (int c = 0; c < columns; ++c)
            if (m_model->columns()[c].field.compare(item.field, Qt::CaseInsensitive) == 0)
                column = c;
        if (column < 0)
            continue;
        // Exact sums of money and quantities, whatever the row count.
        core::Decimal total;
        const int rows = q && q->active() ? q->recordCount() : 0;
        if (item.kind == FooterItem::Kind::Count) {
            total = core::Decimal(rows);
        } else {
            const int field = m_model->fieldIndexOf(column);
            try {
                for (int r = 0; r < rows && field >= 0; ++r)
                    if (const std::optional<core::Decimal> v = core::toDecimal(q->valueAt(r, field)))
                        total += *v;
            } catch (const core::Error &) {
                m_footerTexts[column] = QStringLiteral("***"); // beyond the NUMBER range
                continue;
            }
        }
        m_footerTexts[column] = core::formatFloat(item.displayFormat, total);
    }
    while (m_footerLabels.size() < columns) {
        auto *label = new QLabel(m_footerBar);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_footerLabels << label;
    }
    for (int c = 0; c < m_footerLabels.size(); ++c)
        m_footerLabels[c]->setText(c < columns ? m_footerTexts[c] : QString());
    layoutFooter();
}

void DataGrid::layoutFooter()
{
    if (!m_footerBar || m_footer.isEmpty())
        return;
    const QRect vp = viewport()->geometry();
    const int height = footerHeight();
    m_footerBar->setGeometry(vp.left(), vp.bottom() + 1, vp.width(), height);
    for (int c = 0; c < m_footerLabels.size(); ++c) {
        const bool shown = m_model && c < m_model->columnCount() && !isColumnHidden(c);
        m_footerLabels[c]->setVisible(shown);
        if (shown)
            m_footerLabels[c]->setGeometry(columnViewportPosition(c) + 2, 0, columnWidth(c) - 4, height);
    }
}

QString DataGrid::noDataText()
{
    return GridLocalizer::instance().caption(QStringLiteral("GridNoDataInfoText"), tr("<Sem dados para exibir>"));
}

void DataGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (m_model && m_model->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, noDataText());
}

int DataGrid::footerHeight() const
{
    return m_footer.isEmpty() ? 0 : fontMetrics().height() + 8;
}

void DataGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // The table view sets its margins for the headers alone: keep room for
    // the footer under the rows. Setting the same margins again changes
    // nothing, so the calls this makes on resizing come to rest.
    const QMargins margins = viewportMargins();
    if (margins.bottom() != footerHeight())
        setViewportMargins(margins.left(), margins.top(), margins.right(), footerHeight());
    layoutFooter();
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    layoutFooter();
}

} // namespace ui
