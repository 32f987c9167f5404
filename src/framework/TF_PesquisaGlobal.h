#pragma once

#include "framework/SearchDialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// The parameterised pick list: the caller writes the statement into Query,
// comparing a text column with the parameter :WordSearch by LIKE, sets
// ResultField and WordSearch, and calls Open. The search word is bound: its
// text upper-cased and wrapped in "%" by the mode ("Conteúdo", "Iniciado
// por", "Finalizado por"). A title click sorts by OrdenarPorTitulo.
class TF_PesquisaGlobal : public framework::SearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *owner = nullptr);

    QToolButton *B_Pesquisa = nullptr;
    QLineEdit *Word_Search = nullptr;
    QLabel *Label1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;

    // 1-based column whose value Open returns; kept for the next caller.
    int ResultField = 1;
    // Whether the search bar is shown and :WordSearch filled.
    bool WordSearch = false;
    // Every column of the row picked last.
    QVariantList Results;

    // The value of column ResultField of the row picked, or null when the
    // user cancelled.
    QVariant Open();
    // Column index (1-based) of the row picked last.
    QVariant GetResults(int index) const;

protected:
    void search() override;
    void sortByTitle(int column) override;
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;

// Runs the pick list on a statement: the module's dialog, or one of owner's
// own for this search when the module has none. Values are bound by name; a
// title, when given, stands for this search only. Null when cancelled.
QVariant PesquisaGlobal(QWidget *owner, const QString &sql, int resultField, bool wordSearch,
                        const QList<QPair<QString, QVariant>> &values = {}, const QString &title = QString());
