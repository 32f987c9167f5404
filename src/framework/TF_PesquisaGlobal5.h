#pragma once

#include "framework/WrappedSearch.h"

// The wrapped pick list of the later generation: as TF_PesquisaGlobal2 with
// "Iniciado" first among the operators, a first sort by a named field, a
// field named ROWID kept out of sight (a caller may select a key for its own
// use), and a search that finds exactly one row returns it at once.
class TF_PesquisaGlobal5 : public framework::WrappedSearch {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *owner = nullptr);

    QToolButton *B_Localiza = nullptr;

    // As TF_PesquisaGlobal2::Open; OrderField (may be empty) names the field
    // the list is first sorted by.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField);

protected:
    QList<ui::GridColumn> gridColumns() override;
    void search() override;
    void retranslateUi() override;
};

extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
