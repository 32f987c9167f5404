/*
 * Runs a wrapped SELECT as a pick list that can start sorted and keeps a ROWID field from the
 * user. Open builds and opens the statement, prepares the search bar and returns one value of the
 * accepted row. gridColumns hides ROWID in the grid while Open takes it out of the searchable
 * columns, and search accepts a lone match by itself.
 */
#include "framework/TF_PesquisaGlobal5.h"

#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

using framework::SearchOperator;

namespace {

// Compares the whole name without regard to case: rowid matches, ROWID_PAI does not.
bool isRowId(const QString &fieldName)
{
    return fieldName.toUpper() == QLatin1String("ROWID");
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *owner)
    : WrappedSearch(owner, {SearchOperator::Iniciado, SearchOperator::Finalizado, SearchOperator::Contendo,
                            SearchOperator::Igual, SearchOperator::Menor, SearchOperator::MenorIgual,
                            SearchOperator::Maior, SearchOperator::MaiorIgual, SearchOperator::Diferente})
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    addSearchButton(QStringLiteral("B_Localiza"), QStringLiteral("Localizar1"));
    B_Localiza = searchButton;
    // textChanged fires only on a change, so the button needs its disabled state set here for the
    // box that starts empty.
    B_Localiza->setEnabled(false);
    connect(Word_Search, &QLineEdit::textChanged, B_Localiza, [this](const QString &text) { B_Localiza->setEnabled(!text.isEmpty()); });
    TF_PesquisaGlobal5::retranslateUi();
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    setStatement(SQL, QStringLiteral("SELECT * FROM ("), QStringLiteral(") X"));
    // The clause goes after the closing ") X", so it sorts the wrapped result, and it must be
    // added before reopen. A blank OrderField adds nothing.
    if (!OrderField.trimmed().isEmpty())
        Query->sql() << QStringLiteral("ORDER BY ") + db::quoteName(OrderField.trimmed());
    reopen();
    setSearchBarShown(Style == pgWordSearch);
    if (Style == pgWordSearch) {
        fillColumnList(DefaultField, DefaultOperator);
        for (int i = 0; i < Query->fieldCount(); ++i)
            if (isRowId(Query->field(i).fieldName()))
                removeColumnItem(Query->field(i).fieldName());
    }
    QVariant result;
    if (runModal())
        result = valueAt(ResultField - 1);
    Query->close();
    return result;
}

QList<ui::GridColumn> TF_PesquisaGlobal5::gridColumns()
{
    QList<ui::GridColumn> columns = WrappedSearch::gridColumns();
    // The column is hidden, not dropped, so the field stays in the result and Open can still
    // return its value.
    for (ui::GridColumn &c : columns)
        if (isRowId(c.field))
            c.visible = false;
    return columns;
}

void TF_PesquisaGlobal5::search()
{
    WrappedSearch::search();
    // Clicking OK takes the same path as the user's own acceptance, so Open goes on to read the
    // row.
    if (singleMatch())
        B_OK->click();
}

void TF_PesquisaGlobal5::retranslateUi()
{
    WrappedSearch::retranslateUi();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    searchItem->setText(tr("&Localizar"));
}
