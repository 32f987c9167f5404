#include "platform/ui/DatasetModel.h"

#include "platform/core/DisplayFormat.h"

namespace ui {

using db::Field;
using db::Query;

DatasetModel::DatasetModel(Query *query, QObject *parent) : QAbstractTableModel(parent), m_query(query)
{
    // The row count views see changes only with these signals: while the
    // query holds its controls still, rows may come and go unseen, and the
    // reset that enabling sends shows them all at once.
    connect(query, &Query::dataReset, this, [this] {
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
    connect(query, &Query::rowChanged, this, [this](int row) {
        if (row >= 0 && row < m_rowCount && !m_columns.isEmpty())
            emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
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
    beginResetModel();
    m_columns = columns;
    resolveFields();
    m_rowCount = queryRowCount();
    endResetModel();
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
        return core::formatDisplay(m_query->valueAt(index.row(), fieldIndex),
                             c.displayFormat.isEmpty() ? f.displayFormat() : c.displayFormat);
    }
    case Qt::EditRole:
        return fieldIndex < 0 ? QVariant() : m_query->valueAt(index.row(), fieldIndex);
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
        if (rowForeground) {
            const QColor c = rowForeground(index.row());
            if (c.isValid())
                return c;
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
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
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
