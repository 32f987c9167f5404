#include "platform/ui/DatasetModel.h"

#include "platform/core/DisplayFormat.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/LookupKey.h"

#include <QFont>
#include <QScopedValueRollback>

namespace ui {

using db::Field;
using db::Query;

DatasetModel::DatasetModel(Query *query, QObject *parent) : QAbstractTableModel(parent), m_query(query)
{
    // The row count views see changes only with these signals: while the
    // query holds its controls still, rows may come and go unseen, and the
    // reset that enabling sends shows them all at once.
    connect(query, &Query::dataReset, this, [this] {
        const QScopedValueRollback resetting(m_resetting, true);
        beginResetModel();
        resolveFields();
        m_rowCount = queryRowCount();
        endResetModel();
    });
    connect(query, &Query::rowAboutToBeInserted, this, [this](int row) {
        m_rowsChanging = true;
        beginInsertRows({}, row, row);
    });
    connect(query, &Query::rowInserted, this, [this] {
        ++m_rowCount;
        endInsertRows();
        m_rowsChanging = false;
    });
    connect(query, &Query::rowAboutToBeRemoved, this, [this](int row) {
        m_rowsChanging = true;
        beginRemoveRows({}, row, row);
    });
    connect(query, &Query::rowRemoved, this, [this] {
        --m_rowCount;
        endRemoveRows();
        m_rowsChanging = false;
    });
    // A batch read: the rows come at the end, and the current row and the
    // selection of the views stay where they are.
    connect(query, &Query::rowsAboutToBeFetched, this, [this](int first, int last) {
        m_rowsChanging = true;
        beginInsertRows({}, first, last);
    });
    connect(query, &Query::rowsFetched, this, [this](int first, int last) {
        m_rowCount += last - first + 1;
        endInsertRows();
        m_rowsChanging = false;
    });
    connect(query, &Query::rowChanged, this, [this](int row) {
        if (row >= 0 && row < m_rowCount && !m_columns.isEmpty())
            emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
    });
    connect(query, &Query::displayFormatChanged, this, [this](int field) {
        for (int c = 0; c < m_columns.size(); ++c)
            if (m_rowCount > 0 && fieldIndexOf(c) == field)
                emit dataChanged(index(0, c), index(m_rowCount - 1, c));
    });
    connect(query, &Query::currentChanged, this, [this](int row) {
        if (!m_following)
            emit currentRowChanged(row);
    });
    m_rowCount = queryRowCount();
}

int DatasetModel::queryRowCount() const
{
    return m_query && m_query->active() ? m_query->recordCount() : 0;
}

void DatasetModel::setColumns(const QList<GridColumn> &columns)
{
    const QScopedValueRollback resetting(m_resetting, true);
    beginResetModel();
    m_columns = columns;
    resolveFields();
    m_rowCount = queryRowCount();
    endResetModel();
    watchLookups();
}

// A look-up list read again changes the captions of its column.
void DatasetModel::watchLookups()
{
    for (const QMetaObject::Connection &c : std::as_const(m_lookupConnections))
        disconnect(c);
    m_lookupConnections.clear();
    for (int c = 0; c < m_columns.size(); ++c) {
        if (!m_columns[c].lookup.list)
            continue;
        m_lookupConnections << connect(m_columns[c].lookup.list, &Query::dataReset, this, [this, c] {
            if (m_rowCount > 0)
                emit dataChanged(index(0, c), index(m_rowCount - 1, c));
        });
    }
}

QList<PickItem> DatasetModel::choices(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return {};
    const GridColumn &c = m_columns[column];
    if (!c.pickList.isEmpty())
        return c.pickList;
    QList<PickItem> items;
    Query *list = c.lookup.list;
    if (!list || !list->active())
        return items;
    const int key = list->fieldIndex(c.lookup.keyField);
    const int shown = list->fieldIndex(c.lookup.listField);
    if (key < 0 || shown < 0)
        return items;
    for (int r = 0; r < list->recordCount(); ++r)
        items.append({list->valueAt(r, key), list->valueAt(r, shown).toString()});
    return items;
}

QString DatasetModel::captionOf(const GridColumn &column, const QVariant &key) const
{
    if (key.isNull())
        return QString();
    for (const PickItem &item : column.pickList)
        if (sameLookupKey(item.key, key))
            return item.caption;
    Query *list = column.lookup.list;
    if (!list || !list->active())
        return QString();
    const int keyField = list->fieldIndex(column.lookup.keyField);
    const int shown = list->fieldIndex(column.lookup.listField);
    for (int r = 0; keyField >= 0 && shown >= 0 && r < list->recordCount(); ++r)
        if (sameLookupKey(list->valueAt(r, keyField), key))
            return list->valueAt(r, shown).toString();
    return QString();
}

void DatasetModel::setColumnTitle(int column, const QString &title)
{
    m_columns[column].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void DatasetModel::resolveFields()
{
    m_fieldIndexes.clear();
    for (const GridColumn &c : m_columns)
        m_fieldIndexes << (m_query && m_query->active() ? m_query->fieldIndex(c.field) : -1);
}

int DatasetModel::fieldIndexOf(int column) const
{
    return column >= 0 && column < m_fieldIndexes.size() ? m_fieldIndexes[column] : -1;
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_query)
        return QVariant();
    int fieldIndex = fieldIndexOf(index.column());
    if (fieldIndex >= m_query->fieldCount() || index.row() >= queryRowCount())
        fieldIndex = -1; // rows or fields changed while the views were held still
    switch (role) {
    case Qt::DisplayRole: {
        if (fieldIndex < 0)
            return QVariant();
        const Field &f = m_query->field(fieldIndex);
        const GridColumn &c = m_columns[index.column()];
        const QVariant value = m_query->valueAt(index.row(), fieldIndex);
        if (c.checkedValue.isValid())
            return QVariant();
        if (c.hasChoices())
            return captionOf(c, value);
        return core::formatDisplay(value, c.displayFormat.isEmpty() ? f.displayFormat() : c.displayFormat);
    }
    case Qt::EditRole:
        return fieldIndex < 0 ? QVariant() : m_query->valueAt(index.row(), fieldIndex);
    case Qt::CheckStateRole: {
        const GridColumn &c = m_columns[index.column()];
        if (!c.checkedValue.isValid())
            return QVariant();
        const bool ticked = fieldIndex >= 0 && sameLookupKey(m_query->valueAt(index.row(), fieldIndex), c.checkedValue);
        return ticked ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[index.column()].alignment);
    case Qt::BackgroundRole:
        if (rowBackground) {
            const QColor c = rowBackground(index.row());
            if (c.isValid())
                return c;
        }
        return QVariant();
    case Qt::ForegroundRole:
        if (cellForeground) {
            const QColor c = cellForeground(index.row(), index.column());
            if (c.isValid())
                return c;
        }
        if (rowForeground) {
            const QColor c = rowForeground(index.row());
            if (c.isValid())
                return c;
        }
        return QVariant();
    case Qt::FontRole:
        if (rowItalic && rowItalic(index.row())) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_columns[section].title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return QVariant();
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int field = fieldIndexOf(index.column());
    if (m_editable && !m_columns[index.column()].readOnly && m_query && field >= 0 && field < m_query->fieldCount()
        && !m_query->field(field).calculated())
        f |= Qt::ItemIsEditable;
    return f;
}

QString DatasetModel::editText(const QModelIndex &index) const
{
    const int field = index.isValid() ? fieldIndexOf(index.column()) : -1;
    if (!m_query || field < 0 || field >= m_query->fieldCount() || index.row() >= queryRowCount())
        return QString();
    return db::valueText(m_query->valueAt(index.row(), field), m_query->field(field).dataType());
}

// The record of the cell's row takes the value (after the column's check);
// a refusal is shown and the value dropped.
bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const GridColumn &column = m_columns[index.column()];
    const int field = fieldIndexOf(index.column());
    return guard([&] {
        if (column.validate)
            column.validate(value);
        setCurrentRow(index.row());
        if (m_query->currentRow() != index.row())
            throw core::Abort(); // the row could not be reached (its scroll events refused)
        if (m_query->state() == db::DataSetState::Browse)
            m_query->edit();
        m_query->field(field).setValue(value);
    });
}

bool DatasetModel::canFetchMore(const QModelIndex &parent) const
{
    // While the query holds its controls still, the views learn of no rows;
    // while a change is being announced, no other may begin (a view asks
    // again later).
    return !parent.isValid() && m_query && m_query->active() && !m_query->allFetched()
           && !m_query->controlsDisabled() && !m_rowsChanging && !m_resetting;
}

void DatasetModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    guard([this] { m_query->fetchMore(); });
}

void DatasetModel::setCurrentRow(int row)
{
    if (!m_query || !m_query->active() || row == m_query->currentRow())
        return;
    // Leaving the record may post it or drop a new row, which shifts the rows:
    // the target is followed through that.
    const QPersistentModelIndex target(index(row, 0));
    m_query->checkBrowseMode();
    if (!target.isValid())
        return;
    m_following = true;
    struct Reset {
        bool &b;
        ~Reset() { b = false; }
    } reset{m_following};
    m_query->setCurrentRow(target.row());
}

} // namespace ui
