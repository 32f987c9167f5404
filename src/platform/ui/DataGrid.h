#pragma once

#include "platform/ui/DatasetModel.h"
#include "platform/ui/GridStyles.h"

#include <QPointer>
#include <QTableView>

class QLabel;

namespace ui {

// A sum or count shown under a grid column.
struct FooterItem {
    enum class Kind { Count, Sum };
    QString field;
    Kind kind = Kind::Count;
    QString displayFormat; // "Total:,0", ",0.00"
};

// The grid over a query: whole-row selection that follows the query's current
// record (and moves it), one row or several (multiSelect), titles that report
// clicks, the shared style sheet's colours, an optional footer, and the grid
// rule for Enter (the selected column moves one to the right, wrapping to the
// first). Read-only unless made editable (cells edited in place, pick-list and
// look-up columns by choosing a caption). A query read in batches gets more
// rows as the grid scrolls towards its end.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    void setDatasetModel(DatasetModel *model);
    DatasetModel *datasetModel() const { return m_model; }

    // Rows chosen with Ctrl and Shift as well; a move of the query by code
    // selects its row alone.
    void setMultiSelect(bool on);
    bool multiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }
    // The selected rows, in order.
    QList<int> selectedRows() const;
    void setEditable(bool on);
    bool editable() const { return m_editable; }

    // Bold, centred titles.
    void setBoldTitles(bool on);
    void setStyleSheetColors(const GridStyleSheet &sheet);
    void setFooter(const QList<FooterItem> &items);
    // The text shown in the footer under a column (empty when none).
    QString footerText(int column) const;
    // The column whose cell is selected in the current row.
    int selectedColumn() const;
    // The text an empty grid shows: the grid translations file's, when one
    // was loaded, else the built-in one in the active language.
    static QString noDataText();

signals:
    void titleClicked(int column, const QString &field);
    void rowDoubleClicked(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void applyColumns();
    void followQuery(int row);
    // Sums are worked out once per turn of the event loop, however many rows changed.
    void scheduleFooter();
    void updateFooter();
    void layoutFooter();
    int footerHeight() const;

    QPointer<DatasetModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    QList<FooterItem> m_footer;
    QWidget *m_footerBar = nullptr;
    QList<QLabel *> m_footerLabels;
    QStringList m_footerTexts;
    bool m_following = false;
    bool m_footerPending = false;
    bool m_editable = false;
    GridStyleSheet m_sheet;
};

} // namespace ui
