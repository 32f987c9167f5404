#pragma once

#include "platform/db/Query.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>

#include <functional>

namespace ui {

// A grid column as a screen defines it.
struct GridColumn {
    QString field;
    QString title;
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString displayFormat; // empty: the field's own
    bool visible = true;
};

// A read-only item model over a query for the grids. Rows are the query's
// rows; values are read straight from its row buffer, so scrolling runs no
// statement. The grid's current row and the query's current record follow
// each other.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(db::Query *query, QObject *parent = nullptr);

    db::Query *query() const { return m_query; }
    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    GridColumn &column(int i) { return m_columns[i]; }
    // Titles change with the language: refresh them.
    void setColumnTitle(int column, const QString &title);

    // Colours of one row (invalid colour: the grid's style decides).
    std::function<QColor(int row)> rowBackground;
    std::function<QColor(int row)> rowForeground;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The grid moved: the query follows (its scroll events run).
    void setCurrentRow(int row);
    // The field index of a grid column in the query, or -1.
    int fieldIndexOf(int column) const;
    // True while the query inserts or removes a row: a view's current row
    // moved by Qt then is not the user's choice.
    bool rowsChanging() const { return m_rowsChanging; }

signals:
    // The query moved: the grid follows.
    void currentRowChanged(int row);

private:
    void resolveFields();
    int queryRowCount() const;

    QPointer<db::Query> m_query;
    QList<GridColumn> m_columns;
    QList<int> m_fieldIndexes;
    bool m_following = false;
    bool m_rowsChanging = false;
    int m_rowCount = 0; // as the views last heard it
};

} // namespace ui
