#pragma once

#include "framework/SearchDialog.h"
#include "framework/SearchPredicate.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace framework {

// The search dialogs that wrap the caller's SELECT as a subquery and write
// their own WHERE and ORDER BY lines after it, each after its marker comment
// ("/* Clausula WHERE */", "/* Clausula ORDER BY */"), so that a new search
// keeps the sort and a new sort keeps the search. The search bar: the column
// (ComboBox1), the operator (ComboBox2), the value (Word_Search), whose text
// is bound, never written into the statement, and the case handling.
class WrappedSearch : public SearchDialog {
    Q_OBJECT
public:
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *Word_Search = nullptr;
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;

    static QString whereMarker() { return QStringLiteral("/* Clausula WHERE */"); }
    static QString orderByMarker() { return QStringLiteral("/* Clausula ORDER BY */"); }

protected:
    // The operators in the order of the dialog's list.
    WrappedSearch(QWidget *owner, const QList<SearchOperator> &operators);

    // The statement's lines: the opening line, the caller's statement, the
    // closing line (with the subquery's alias) and the two markers.
    void setStatement(const QString &sql, const QString &opening, const QString &closing);
    // The line after the WHERE marker (replacing the one there); the search
    // value is bound to the condition's parameter.
    void setWhereLine(const QString &line);
    void setOrderByLine(const QString &line);
    // The condition the search bar describes, or none without a column.
    std::optional<SearchCondition> condition();
    // Fills the column list with the fields and preselects a column and an
    // operator (1-based; out of range selects none).
    void fillColumnList(int defaultField, int defaultOperator);
    void preselect(int defaultField, int defaultOperator);
    void removeColumnItem(const QString &fieldName);

    // Writes the WHERE line from the search bar and opens the list again.
    void search() override;
    // The same with a further condition (the dialog's own, no typed text).
    void applySearch(const QString &andCondition);
    // Sorts ascending by the clicked column; the search stays.
    void sortByTitle(int column) override;
    // True when the list holds exactly one row; otherwise the first row
    // becomes current again.
    bool singleMatch();
    // The value of the field at that position (0-based) in the current row;
    // null without one.
    QVariant valueAt(int fieldPosition) const;

    // The search bar's state for the dialog's opening: with the bar the
    // search box takes the focus and its text is selected, else the grid.
    void setSearchBarShown(bool shown);
    bool searchBarShown() const { return m_searchBarShown; }
    // Enter in the search box: the search, then the focus to the grid when set.
    bool m_gridAfterEnter = true;

    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;

private:
    int lastLineWith(const QString &marker) const;

    QList<SearchOperator> m_operators;
    bool m_searchBarShown = false;
};

} // namespace framework
