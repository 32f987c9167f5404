#pragma once

#include "framework/FilterCriterion.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

// The criterion table of the variant-5 filter: rows of field, operator, two
// values and connector, kept in memory and never written anywhere.
namespace framework {

class CriteriaModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Campo, Operador, Valor1, Valor2, Conector, ColumnCount };

    explicit CriteriaModel(QObject *parent = nullptr);

    QList<CriterioFiltro> rows() const { return m_rows; }
    void setRows(const QList<CriterioFiltro> &rows);
    // A new row at the end: "E", "IGUAL" and the given field.
    int appendRow(const QString &campo);
    void removeRowAt(int row);

    // Shown: the operator and connector words in the active language.
    static QString operatorText(const QString &word);
    static QString connectorText(const QString &word);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A value box takes text only where its operator uses it: the first one
    // unless "NULO", the second one with "ENTRE" only.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A new operator empties the values it does not use.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    QList<CriterioFiltro> m_rows;
};

// Editors of the table: drop-down lists for the field, operator and
// connector, a line for each value.
class CriteriaDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CriteriaDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}

    // The fields offered, as the dialog names them.
    void setFields(const QStringList &captions) { m_fields = captions; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QStringList m_fields;
};

} // namespace framework
