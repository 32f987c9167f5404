#pragma once

#include "platform/db/Query.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>

#include <functional>

namespace ui {

// One choice of a pick-list column: the value stored and the caption shown.
struct PickItem {
    QVariant key;
    QString caption;
};

// A look-up column's list: the rows of a query, by key field and shown field.
struct GridLookup {
    QPointer<db::Query> list;
    QString keyField;
    QString listField;
};

// A grid column as a screen defines it. A pick-list or look-up column shows
// the caption of the value its field holds (nothing for a value that is no
// choice) and, in an editable grid, is edited by choosing a caption.
struct GridColumn {
    QString field;
    QString title;
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString displayFormat{}; // empty: the field's own
    bool visible = true;
    QList<PickItem> pickList{};
    GridLookup lookup{};
    bool readOnly = false;
    // Checks a value typed into the cell; throwing refuses it.
    std::function<void(const QVariant &)> validate{};
    // A check-box column when valid: ticked while the field holds this value
    // (a number and its text alike), shown without text.
    QVariant checkedValue{};

    bool hasChoices() const { return !pickList.isEmpty() || lookup.list; }
};

// An item model over a query for the grids. Rows are the query's rows read
// so far; values are read straight from its row buffer, so scrolling runs no
// statement, and a query read in batches gives views more rows as they ask
// (canFetchMore/fetchMore). The grid's current row and the query's current
// record follow each other. Read-only unless made editable: then a cell's
// value goes into the query's record (edit state), posted when the row is left.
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
    // The text colour of one cell, before the row's (invalid: the row's decides).
    std::function<QColor(int row, int column)> cellForeground;
    // Rows whose text is drawn in italics.
    std::function<bool(int row)> rowItalic;

    bool editable() const { return m_editable; }
    void setEditable(bool on) { m_editable = on; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // The choices of a pick-list or look-up column, in order.
    QList<PickItem> choices(int column) const;
    // The text a cell is edited as (the field's plain text).
    QString editText(const QModelIndex &index) const;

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
    void watchLookups();
    int queryRowCount() const;
    QString captionOf(const GridColumn &column, const QVariant &key) const;

    QPointer<db::Query> m_query;
    QList<GridColumn> m_columns;
    QList<int> m_fieldIndexes;
    bool m_following = false;
    bool m_rowsChanging = false;
    bool m_resetting = false;
    bool m_editable = false;
    int m_rowCount = 0; // as the views last heard it
    QList<QMetaObject::Connection> m_lookupConnections;
};

} // namespace ui
