/*
 * Runs a search dialog over a statement kept as separate lines: opening, the caller's SELECT,
 * closing, WHERE marker, ORDER BY marker. setStatement lays these down and must come before a
 * search or sort, since both find their place by marker and throw without it. A search goes from
 * the search bar through condition and setWhereLine to the bound value and the reopening; a title
 * sort rewrites only the end of the statement.
 */
#include "framework/WrappedSearch.h"

#include "platform/core/WaitCursor.h"
#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ErrorGuard.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace framework {

WrappedSearch::WrappedSearch(QWidget *owner, const QList<SearchOperator> &operators)
    : SearchDialog(owner), m_operators(operators)
{
    ComboBox1 = new QComboBox(Panel_Pesquisa);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(130);
    ComboBox2 = new QComboBox(Panel_Pesquisa);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The items start empty and retranslateUi writes their texts by position. Item i must stay
    // operator i of m_operators, because condition uses the selected index there.
    for (int i = 0; i < operators.size(); ++i)
        ComboBox2->addItem(QString());
    Word_Search = new QLineEdit(Panel_Pesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMinimumWidth(120);
    RadioMaiuscula = new QRadioButton(Panel_Pesquisa);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // Radio buttons under one parent exclude each other, so with one checked from the start
    // condition can take "neither of the first two" as RadioIdentico.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel_Pesquisa);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel_Pesquisa);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    searchLayout()->addWidget(ComboBox1);
    searchLayout()->addWidget(ComboBox2);
    searchLayout()->addWidget(Word_Search, 1);
    searchLayout()->addWidget(RadioMaiuscula);
    searchLayout()->addWidget(RadioMinuscula);
    searchLayout()->addWidget(RadioIdentico);
    ui::connectGuarded(Word_Search, &QLineEdit::returnPressed, this, [this] {
        search();
        // search is virtual and may close the dialog, so the focus moves only while it is still
        // visible.
        if (m_gridAfterEnter && isVisible())
            DBGrid1->setFocus();
    });
    WrappedSearch::retranslateUi();
}

// Looks from the end, because the caller's SELECT may contain the same marker text and the
// dialog's own markers stand after it.
int WrappedSearch::lastLineWith(const QString &marker) const
{
    const QStringList &lines = Query->sql();
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (lines[i].contains(marker))
            return i;
    throw core::Error(tr("%1: o marcador %2 não está no comando.").arg(Query->name(), marker));
}

void WrappedSearch::setStatement(const QString &sql, const QString &opening, const QString &closing)
{
    Query->close();
    // The caller's SELECT stays one list element whatever line breaks it holds, so the markers
    // start as elements 3 and 4, with no condition or order line yet.
    Query->setSql(QStringList{opening, sql, closing, whereMarker(), orderByMarker()});
}

void WrappedSearch::setWhereLine(const QString &line)
{
    // This is the query's own list, so the edits below change the statement directly. Both markers
    // are looked up before the first edit: a missing one throws with the statement untouched.
    QStringList &lines = Query->sql();
    const int where = lastLineWith(whereMarker());
    const int orderBy = lastLineWith(orderByMarker());
    // Example: with the WHERE marker at 3, an old condition at 4 and the ORDER BY marker at 5,
    // elements 3 and 4 are erased. The marker and the new line then go in at 3 and 4, and the
    // order lines keep their place after them.
    if (orderBy > where)
        lines.erase(lines.begin() + where, lines.begin() + orderBy);
    else
        lines.removeAt(where);
    lines.insert(where, whereMarker());
    lines.insert(where + 1, line);
}

void WrappedSearch::setOrderByLine(const QString &line)
{
    QStringList &lines = Query->sql();
    // Everything from the marker to the end goes, so the order line must stay the last part of the
    // statement.
    lines.erase(lines.begin() + lastLineWith(orderByMarker()), lines.end());
    lines << orderByMarker() << line;
}

std::optional<SearchCondition> WrappedSearch::condition()
{
    // The field is found by its shown name, not by list position, since removeColumnItem can make
    // the two differ.
    const db::Field *field = fieldNamed(ComboBox1->currentText());
    const int op = ComboBox2->currentIndex();
    if (!field || ComboBox1->currentIndex() < 0 || op < 0)
        return std::nullopt;
    const CaseMode mode = RadioMaiuscula->isChecked()   ? CaseMode::Maiusculas
                          : RadioMinuscula->isChecked() ? CaseMode::Minusculas
                                                        : CaseMode::Identico;
    return Predicado(*field, m_operators[op], mode, Word_Search->text());
}

void WrappedSearch::search()
{
    core::WaitCursor wait;
    applySearch(QString());
}

void WrappedSearch::applySearch(const QString &andCondition)
{
    const std::optional<SearchCondition> c = condition();
    // Without a column the further condition is enough by itself: "A = 1" gives "WHERE 1 = 1 AND A
    // = 1". With neither, the list stays as it is and is not reopened.
    if (!c && andCondition.isEmpty())
        return;
    QString line = QStringLiteral("WHERE ") + (c ? c->sql : QStringLiteral("1 = 1"));
    if (!andCondition.isEmpty())
        line += QStringLiteral(" AND ") + andCondition;
    setWhereLine(line);
    // The value is bound once the condition naming its parameter stands in the statement.
    if (c)
        c->bind(Query->params());
    reopen();
}

void WrappedSearch::sortByTitle(int column)
{
    const ui::GridColumn *c = column >= 0 && column < DBGrid1->datasetModel()->columns().size()
                                  ? &DBGrid1->datasetModel()->columns()[column]
                                  : nullptr;
    // Without the check for an active query, a title click would run the statement before a search
    // had opened it.
    if (!c || !Query->active())
        return;
    core::WaitCursor wait;
    setOrderByLine(QStringLiteral("ORDER BY ") + db::quoteName(c->field));
    reopen();
}

bool WrappedSearch::singleMatch()
{
    if (Query->isEmpty())
        return false;
    // Steps past the first row instead of counting: reaching the end after one step means there
    // was no second row.
    Query->first();
    Query->next();
    if (Query->eof())
        return true;
    Query->first();
    return false;
}

QVariant WrappedSearch::valueAt(int fieldPosition) const
{
    if (!Query->active() || Query->isEmpty() || fieldPosition < 0 || fieldPosition >= Query->fieldCount())
        return QVariant();
    return Query->field(fieldPosition).value();
}

void WrappedSearch::fillColumnList(int defaultField, int defaultOperator)
{
    ComboBox1->clear();
    // Items are added in field order, so a default field of 2 selects the item of Query->field(1).
    for (int i = 0; i < Query->fieldCount(); ++i)
        ComboBox1->addItem(Query->field(i).fieldName());
    preselect(defaultField, defaultOperator);
}

void WrappedSearch::preselect(int defaultField, int defaultOperator)
{
    // With 5 columns, 1 selects the first item and 5 the last, while 0 or 6 gives -1, which
    // condition answers with none.
    ComboBox1->setCurrentIndex(defaultField >= 1 && defaultField <= ComboBox1->count() ? defaultField - 1 : -1);
    ComboBox2->setCurrentIndex(defaultOperator >= 1 && defaultOperator <= ComboBox2->count() ? defaultOperator - 1 : -1);
}

void WrappedSearch::removeColumnItem(const QString &fieldName)
{
    // Runs backwards, so a removal does not shift the items still to be compared.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ComboBox1->itemText(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            ComboBox1->removeItem(i);
}

void WrappedSearch::setSearchBarShown(bool shown)
{
    // Kept as a flag because isVisible on the panel is false until the dialog itself is shown;
    // showEvent decides the focus by it.
    m_searchBarShown = shown;
    Panel_Pesquisa->setVisible(shown);
    searchButton->setVisible(shown);
    searchItem->setEnabled(shown);
}

void WrappedSearch::showEvent(QShowEvent *event)
{
    SearchDialog::showEvent(event);
    if (m_searchBarShown) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void WrappedSearch::retranslateUi()
{
    SearchDialog::retranslateUi();
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    // The texts are replaced in place, so the selected operator survives a change of language. An
    // operator without a case below would show as an empty item.
    for (int i = 0; i < m_operators.size(); ++i) {
        QString text;
        switch (m_operators[i]) {
        case SearchOperator::Contendo: text = tr("Contendo"); break;
        case SearchOperator::Iniciado: text = tr("Iniciado"); break;
        case SearchOperator::Finalizado: text = tr("Finalizado"); break;
        case SearchOperator::Igual: text = QStringLiteral("="); break;
        case SearchOperator::Menor: text = QStringLiteral("<"); break;
        case SearchOperator::MenorIgual: text = QStringLiteral("<="); break;
        case SearchOperator::Maior: text = QStringLiteral(">"); break;
        case SearchOperator::MaiorIgual: text = QStringLiteral(">="); break;
        case SearchOperator::Diferente: text = QStringLiteral("<>"); break;
        }
        ComboBox2->setItemText(i, text);
    }
}

} // namespace framework
