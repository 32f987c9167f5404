#pragma once

#include "framework/WrappedSearch.h"

// The wrapped pick list: the caller's SELECT, a search by column, operator
// ("Contendo" first) and value, and a sort by any column title.
class TF_PesquisaGlobal2 : public framework::WrappedSearch {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *owner = nullptr);

    QToolButton *B_Pesquisa = nullptr;

    // The value of the column ResultField (1-based) of the row picked, or
    // null when the user cancelled. DefaultField and DefaultOperator preselect
    // the search bar's column and operator (1-based).
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

protected:
    void retranslateUi() override;
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
