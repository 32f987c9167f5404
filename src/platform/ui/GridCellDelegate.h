#pragma once

#include <QStyledItemDelegate>

namespace ui {

// The cell editors of an editable grid over a DatasetModel: a drop-down of
// the captions of a pick-list or look-up column (choosing one stores its key
// at once), a text box with the field's plain text for the other columns (read
// back as the field reads a typed value).
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

} // namespace ui
