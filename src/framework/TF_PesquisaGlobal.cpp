/*
 * Runs a caller's statement as a modal pick list and returns one value of the chosen row.
 * PesquisaGlobal sets the statement, its bound values, ResultField and WordSearch, then calls
 * Open, which fills the list, waits for the user and copies the chosen row into Results before
 * closing Query. With WordSearch on, search binds the LIKE pattern and reopens the list; otherwise
 * the statement is opened as it stands. The dialog may be shared, so each call must set these
 * fields anew.
 */
#include "framework/TF_PesquisaGlobal.h"

#include "framework/OrdenarPorTitulo.h"
#include "platform/core/WaitCursor.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ErrorGuard.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *owner) : SearchDialog(owner)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    addSearchButton(QStringLiteral("B_Pesquisa"), QStringLiteral("Pesquisar1"));
    B_Pesquisa = searchButton;
    Word_Search = new QLineEdit(Panel_Pesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Label1 = new QLabel(Panel_Pesquisa);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1 = new QRadioButton(Panel_Pesquisa);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // One mode has to be checked from the start, because search takes its last branch, "ends
    // with", when neither of the first two is.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel_Pesquisa);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(Panel_Pesquisa);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    searchLayout()->addWidget(Word_Search, 1);
    searchLayout()->addWidget(Label1);
    searchLayout()->addWidget(RadioButton1);
    searchLayout()->addWidget(RadioButton2);
    searchLayout()->addWidget(RadioButton3);
    ui::connectGuarded(Word_Search, &QLineEdit::returnPressed, this, [this] { search(); });
    TF_PesquisaGlobal::retranslateUi();
}

QVariant TF_PesquisaGlobal::Open()
{
    searchItem->setEnabled(WordSearch);
    Word_Search->clear();
    Panel_Pesquisa->setVisible(WordSearch);
    B_Pesquisa->setVisible(WordSearch);
    Query->close();
    if (WordSearch)
        search(); // the empty box lists every row whose column is not null
    else
        reopen();
    QVariant result;
    // The row is read only after acceptance and while Query is still open. A cancelled run leaves
    // Results with the row picked before it.
    if (runModal() && Query->active() && !Query->isEmpty()) {
        Results.clear();
        for (int i = 0; i < Query->fieldCount(); ++i)
            Results << Query->field(i).value();
        // ResultField 2 reads index 1. A position outside the row yields an invalid QVariant
        // rather than an error.
        result = Results.value(ResultField - 1);
    }
    Query->close();
    return result;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return Results.value(index - 1);
}

void TF_PesquisaGlobal::search()
{
    core::WaitCursor wait;
    // For " abc " the word becomes ABC, and the pattern %ABC%, ABC% or %ABC by mode. An empty box
    // gives %% or %, which matches any text that is not null.
    QString word = Word_Search->text().trimmed().toUpper();
    if (RadioButton1->isChecked())
        word = QLatin1Char('%') + word + QLatin1Char('%');
    else if (RadioButton2->isChecked())
        word += QLatin1Char('%');
    else
        word.prepend(QLatin1Char('%'));
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(word);
    reopen();
}

void TF_PesquisaGlobal::sortByTitle(int column)
{
    OrdenarPorTitulo(DBGrid1, column);
}

void TF_PesquisaGlobal::showEvent(QShowEvent *event)
{
    SearchDialog::showEvent(event);
    if (WordSearch)
        Word_Search->setFocus();
    else
        DBGrid1->setFocus();
}

void TF_PesquisaGlobal::retranslateUi()
{
    SearchDialog::retranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
    searchItem->setText(tr("&Pesquisar"));
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
}

QVariant PesquisaGlobal(QWidget *owner, const QString &sql, int resultField, bool wordSearch,
                        const QList<QPair<QString, QVariant>> &values, const QString &title)
{
    std::unique_ptr<TF_PesquisaGlobal> own;
    TF_PesquisaGlobal *dialog = F_PesquisaGlobal;
    if (!dialog) {
        // A dialog made here lives only for this call; the module's own one is left alive for the
        // next caller.
        own = std::make_unique<TF_PesquisaGlobal>(owner);
        dialog = own.get();
    }
    const QString previousTitle = dialog->windowTitle();
    if (!title.isEmpty())
        dialog->setWindowTitle(title);
    // Restores the title on every way out, exceptions included. It is declared after own, so it is
    // destroyed first, while the dialog still exists.
    struct RestoreTitle {
        TF_PesquisaGlobal *dialog;
        QString title;
        ~RestoreTitle() { dialog->setWindowTitle(title); }
    } restore{dialog, previousTitle};
    dialog->Query->close();
    dialog->Query->setSql(sql);
    // The values are bound after setSql because the parameters belong to the new statement.
    // WordSearch need not be among them when wordSearch is true: search binds it.
    for (const auto &[name, value] : values)
        dialog->Query->paramByName(name).setValue(value);
    dialog->ResultField = resultField;
    dialog->WordSearch = wordSearch;
    return dialog->Open();
}
