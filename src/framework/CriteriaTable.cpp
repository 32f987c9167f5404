/*
 * Holds filter conditions in memory as table rows and supplies the editors that change them. The
 * model stores fixed operator and connector words and translates them only for display; the
 * delegate reads and writes the stored words through the edit role, so comparisons do not depend
 * on the active language. An edit goes from the drop-down or line editor to setData(), which asks
 * flags() whether the cell may change and clears values that a new operator does not use.
 */
#include "framework/CriteriaTable.h"

#include <QComboBox>
#include <QLineEdit>

namespace framework {

namespace {

const QString nulo = QStringLiteral("NULO");
const QString entre = QStringLiteral("ENTRE");
// The widths of the remembered columns.
constexpr int valueLength = 40;

} // namespace

CriteriaModel::CriteriaModel(QObject *parent) : QAbstractTableModel(parent) {}

// The rows are taken as given: the length limit and the clearing of unused values belong to
// setData() and are not applied here.
void CriteriaModel::setRows(const QList<CriterioFiltro> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int CriteriaModel::appendRow(const QString &campo)
{
    // The old size is the new row's index: with three rows the new one is row 3. The insert range
    // includes both ends, so a single row has the same first and last number.
    const int row = int(m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(CriterioFiltro{QStringLiteral("E"), campo, QStringLiteral("IGUAL"), QString(), QString()});
    endInsertRows();
    return row;
}

void CriteriaModel::removeRowAt(int row)
{
    // Callers may pass -1, as for a view without a current row; an index outside the list changes
    // nothing.
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

QString CriteriaModel::operatorText(const QString &word)
{
    // The words are only marked here, so that the translation tools collect them; tr() looks each
    // one up at the time of the call. A word not in the list is shown unchanged.
    static const char *const words[] = {
        QT_TR_NOOP("CONTENDO"), QT_TR_NOOP("DENTRO"),      QT_TR_NOOP("DIFERENTE"),
        QT_TR_NOOP("ENTRE"),    QT_TR_NOOP("FINALIZADO"),  QT_TR_NOOP("IGUAL"),
        QT_TR_NOOP("INICIADO"), QT_TR_NOOP("MAIOR"),       QT_TR_NOOP("MAIOR IGUAL"),
        QT_TR_NOOP("MENOR"),    QT_TR_NOOP("MENOR IGUAL"), QT_TR_NOOP("NULO"),
    };
    for (const char *w : words)
        if (word == QLatin1String(w))
            return tr(w);
    return word;
}

QString CriteriaModel::connectorText(const QString &word)
{
    if (word == QLatin1String("E"))
        return tr("E");
    if (word == QLatin1String("OU"))
        return tr("OU");
    return word;
}

int CriteriaModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CriteriaModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CriteriaModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const CriterioFiltro &r = m_rows.at(index.row());
    // The edit role returns the stored word, which the delegate looks up among the item data of
    // its drop-down list.
    const bool shown = role == Qt::DisplayRole;
    switch (index.column()) {
    case Campo: return r.campo;
    case Operador: return shown ? operatorText(r.operador) : r.operador;
    case Valor1: return r.valor1;
    case Valor2: return r.valor2;
    case Conector: return shown ? connectorText(r.conector) : r.conector;
    default: return QVariant();
    }
}

QVariant CriteriaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Campo: return tr("Campo");
    case Operador: return tr("Operador");
    case Valor1: return tr("Valor");
    default: return QString();
    }
}

Qt::ItemFlags CriteriaModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const QString &op = m_rows.at(index.row()).operador;
    // With "IGUAL" the first value can be edited and the second cannot; with "ENTRE" both can;
    // with "NULO" neither can. The field, operator and connector can be edited whatever the
    // operator is.
    const bool editable = (index.column() == Valor1 && op != nulo) || (index.column() == Valor2 && op == entre)
        || (index.column() != Valor1 && index.column() != Valor2);
    return editable ? base | Qt::ItemIsEditable : base;
}

bool CriteriaModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The rule of flags() also holds for writes that do not come from an editor: setting Valor2 on
    // an "IGUAL" row returns false and changes nothing.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    CriterioFiltro &r = m_rows[index.row()];
    const QString text = value.toString();
    switch (index.column()) {
    case Campo: r.campo = text; break;
    case Operador:
        r.operador = text;
        // Changing "ENTRE" with 10 and 20 to "MAIOR" keeps 10 and drops 20. Changing it to "NULO"
        // drops both, because "NULO" also differs from "ENTRE".
        if (text == nulo)
            r.valor1.clear();
        if (text != entre)
            r.valor2.clear();
        break;
    // Repeats the line editor's limit of 40 characters for text that reaches the model another
    // way.
    case Valor1: r.valor1 = text.left(valueLength); break;
    case Valor2: r.valor2 = text.left(valueLength); break;
    case Conector: r.conector = text; break;
    default: return false;
    }
    // The whole row is announced, since a new operator can empty both value cells and change
    // whether they can be edited.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}

QWidget *CriteriaDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    if (index.column() == CriteriaModel::Valor1 || index.column() == CriteriaModel::Valor2) {
        auto *edit = new QLineEdit(parent);
        edit->setMaxLength(valueLength);
        return edit;
    }
    // Without this test a column beyond the table's own would reach the default branch below and
    // get the connector list.
    if (index.column() >= CriteriaModel::ColumnCount)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *combo = new QComboBox(parent);
    switch (index.column()) {
    case CriteriaModel::Campo:
        // The caption serves as both text and data, so the two methods below can treat the three
        // kinds of list alike.
        for (const QString &f : m_fields)
            combo->addItem(f, f);
        break;
    case CriteriaModel::Operador:
        for (const QString &word : criterionOperators())
            combo->addItem(CriteriaModel::operatorText(word), word);
        break;
    default:
        for (const QString &word : {QStringLiteral("E"), QStringLiteral("OU")})
            combo->addItem(CriteriaModel::connectorText(word), word);
        break;
    }
    return combo;
}

void CriteriaDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A stored word that is not in the list gives index -1: the box shows no choice, and
        // setModelData() then leaves the stored word alone unless the user picks an item.
        combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole)));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CriteriaDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentData(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace framework
