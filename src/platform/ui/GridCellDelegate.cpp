#include "platform/ui/GridCellDelegate.h"

#include "platform/ui/DatasetModel.h"
#include "platform/ui/LookupKey.h"
#include "platform/ui/TextEdit.h"

#include <QComboBox>

namespace ui {

namespace {

const DatasetModel *datasetModel(const QModelIndex &index)
{
    return qobject_cast<const DatasetModel *>(index.model());
}

} // namespace

QWidget *GridCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const DatasetModel *model = datasetModel(index);
    const QList<PickItem> choices = model ? model->choices(index.column()) : QList<PickItem>();
    if (model && model->columns()[index.column()].hasChoices()) {
        auto *box = new QComboBox(parent);
        for (const PickItem &item : choices)
            box->addItem(item.caption, item.key);
        // A choice is a whole change: it reaches the record at once.
        connect(box, &QComboBox::activated, this, [this, box] {
            emit const_cast<GridCellDelegate *>(this)->commitData(box);
            emit const_cast<GridCellDelegate *>(this)->closeEditor(box);
        });
        return box;
    }
    auto *edit = new TextEdit(parent);
    edit->setFrame(false);
    return edit;
}

void GridCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        const QVariant key = index.data(Qt::EditRole);
        int found = -1;
        for (int i = 0; i < box->count() && !key.isNull(); ++i)
            if (sameLookupKey(box->itemData(i), key)) {
                found = i;
                break;
            }
        box->setCurrentIndex(found);
        return;
    }
    if (auto *edit = qobject_cast<TextEdit *>(editor))
        if (const DatasetModel *model = datasetModel(index))
            edit->setValue(model->editText(index));
}

void GridCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentData(), Qt::EditRole);
        return;
    }
    if (auto *edit = qobject_cast<TextEdit *>(editor)) {
        // An unchanged text leaves the record alone.
        const DatasetModel *dataset = datasetModel(index);
        if (!dataset || edit->value() != dataset->editText(index))
            model->setData(index, edit->value(), Qt::EditRole);
    }
}

} // namespace ui
