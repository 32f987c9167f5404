/*
 * Runs a caller's SELECT, wrapped as an inline view, as a pick list searchable by column and
 * operator. Open sets and opens the statement, fills the search bar if the style asks for it, and
 * returns one value of the accepted row.
 */
#include "framework/TF_PesquisaGlobal2.h"

#include "platform/db/Query.h"

#include <QAction>
#include <QToolButton>

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

using framework::SearchOperator;

// This order is what DefaultOperator counts in: 1 is Contendo, 4 is Igual.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *owner)
    : WrappedSearch(owner, {SearchOperator::Contendo, SearchOperator::Iniciado, SearchOperator::Finalizado,
                            SearchOperator::Igual, SearchOperator::Menor, SearchOperator::MenorIgual,
                            SearchOperator::Maior, SearchOperator::MaiorIgual, SearchOperator::Diferente})
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    addSearchButton(QStringLiteral("B_Pesquisa"), QStringLiteral("Pesquisar1"));
    B_Pesquisa = searchButton;
    TF_PesquisaGlobal2::retranslateUi();
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    setStatement(SQL, QStringLiteral("SELECT * FROM ("), QStringLiteral(") X"));
    reopen();
    setSearchBarShown(Style == pgWordSearch);
    if (Style == pgWordSearch)
        fillColumnList(DefaultField, DefaultOperator);
    QVariant result;
    if (runModal())
        result = valueAt(ResultField - 1);
    // Query is closed only after valueAt has read the row; ResultField 2 reads index 1.
    Query->close();
    return result;
}

void TF_PesquisaGlobal2::retranslateUi()
{
    WrappedSearch::retranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
    searchItem->setText(tr("&Pesquisar"));
}
