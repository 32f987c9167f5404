#pragma once

#include "framework/FilterCriterion.h"
#include "framework/TFilter.h"

#include <QList>
#include <QString>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace db {
class Query;
}

// The criterion editor of the variant-2 lists ("Filtro"): the user writes a
// criterion with the field list and the operator buttons (or types it), and
// picks sort fields; "&OK" compiles it (FilterCriterion), tries the new
// statement with an always-false condition and ends the dialog.
//
// How a list uses it, for one call:
//
//     TF_FiltroGlobal dialog;
//     dialog.SQL_MAINTABLE = initialSql;        // the list's starting statement
//     dialog.CONDICAO_EXTRA = extraCondition;   // program text only, may be empty
//     dialog.setCriterio(lastCriterion);        // the criterion text
//     dialog.setOrdem(lastOrder);               // the sort list as comma text
//     const QString sql = dialog.Filtro(query); // shown; Filtro(query, true) runs hidden
//     lastCriterion = dialog.criterio();
//     lastOrder = dialog.ordem();
//     // unchanged when sql equals the query's text and ParametersValues hold
//     // the same values; otherwise:
//     query.close();
//     query.setSql(sql);
//     framework::bindByName(query, dialog.ParametersValues);
//     query.open();
//
// The new statement is, one part per line:
//
//     SELECT * FROM (
//     <SQL_MAINTABLE>
//     ) X
//      where (<criterion>) AND (<CONDICAO_EXTRA>)     -- either alone, or no line
//     /* Clausula ORDER BY */                          -- with a sort list only
//      order by "nome" desc, "codigo"
//
// The criterion's values are placeholders :FILTRO_1, :FILTRO_2, ... (numbers
// the list's own parameters use are skipped). ParametersValues holds every
// parameter of the new statement, name, data type and value: those of
// SQL_MAINTABLE and CONDICAO_EXTRA, with the query's values, then the
// criterion's; the caller binds them by name. Unchanged means the same text
// and the same values: a value whose case alone changed is a new filter.
// CONDICAO_EXTRA is joined as written, so it carries no user input.
//
// Cancelled, Filtro returns the query's current statement text and
// ParametersValues holds the list's own parameters. A criterion that cannot
// be read, or a statement that fails its try, shows "Erro no filtro!" with
// the reason and keeps the dialog open; run hidden, it stops the caller's
// action (core::Abort) after the message.
class TF_FiltroGlobal : public TFilter {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget *owner = nullptr);

    QString Filtro(db::Query &MainTable, bool Oculto = false);

    // Set by the caller.
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    void setCriterio(const QString &text);
    void setOrdem(const QString &commaText);

    // Read by the caller.
    QString criterio() const;
    QString ordem() const;
    QString ResultCommand;
    int ParametersCount = 0;
    QList<db::Param> ParametersValues;
    // The criterion text when Filtro began ("&Restaurar" goes back to it).
    QString StrWhere;

    QTabWidget *PageControl1 = nullptr;
    QListWidget *ListFieldWhere = nullptr;
    QPlainTextEdit *MemoWhere = nullptr;
    QToolButton *SpeedButton1 = nullptr; // "&Limpar"
    QToolButton *SpeedButton2 = nullptr; // "&Restaurar"
    QListWidget *ListFieldOrder = nullptr;
    QListWidget *ListFieldOrderSelect = nullptr;
    QToolButton *B_adiciona = nullptr;
    QToolButton *B_Remove = nullptr;
    QCheckBox *ckDesc = nullptr;

protected:
    void B_OKClick() override;
    void retranslateUi() override;

private:
    enum class Operator { Comparison, Pattern, Period, Text };
    struct OperatorButton {
        QToolButton *button;
        Operator kind;
        QString sql; // the comparison's operator, the pattern's form, or the text appended
        const char *caption;
        const char *hint;
        const char *prompt;
    };

    QWidget *buildCriterionTab();
    QWidget *buildOrderTab();
    void addOperator(QHBoxLayout *row, const QString &name, Operator kind, const QString &sql, const char *caption,
                     const char *hint, const char *prompt);
    void operatorClick(const OperatorButton &op);
    void append(const QString &text);
    const framework::FilterField *selectedField() const;
    QString selectedCaption() const;
    void fillLists();
    void adiciona();
    void remove();
    QStringList orderEntries() const;
    [[noreturn]] void refuse(const QString &reason);

    db::Query *MTable = nullptr;
    QList<framework::FilterField> m_fields;
    QList<OperatorButton> m_operators;
    QLabel *m_fieldsLabel = nullptr;
    QLabel *m_criterionLabel = nullptr;
    QGroupBox *m_operatorsBox = nullptr;
    QLabel *m_orderFieldsLabel = nullptr;
    QLabel *m_orderLabel = nullptr;
};
