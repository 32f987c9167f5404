#pragma once

#include "framework/BaseForm.h"
#include "platform/ui/DatasetModel.h"

#include <QVariant>

class QAction;
class QHBoxLayout;
class QMenu;
class QToolButton;

namespace db {
class DataSource;
class Field;
class Query;
} // namespace db

namespace ui {
class DataGrid;
}

// How a search dialog opens: the list alone, or with its search bar.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

namespace framework {

// What the module-wide pick lists share: "&OK" and "&Cancela" on the tool
// strip, a read-only grid over the query Query (through DataSource1) showing
// every field of the list by its name, a search bar above the grid that each
// dialog fills, and the keys: a double-click or Enter in the grid accepts, Esc
// cancels, F3 searches. The list is read in batches as the grid scrolls, so a
// long list opens without reading it whole.
class SearchDialog : public BaseForm {
    Q_OBJECT
public:
    explicit SearchDialog(QWidget *owner);
    ~SearchDialog() override;

    db::Query *Query = nullptr;
    db::DataSource *DataSource1 = nullptr;
    ui::DataGrid *DBGrid1 = nullptr;
    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;
    // The search button: B_Pesquisa or B_Localiza.
    QToolButton *searchButton = nullptr;
    QWidget *Panel_Pesquisa = nullptr;
    // The grid's pop-up menu: "OK" (Enter), "Cancela" (Esc) and the search (F3).
    QMenu *PopupMenu1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QAction *searchItem = nullptr;

    // Rows read at a time.
    static constexpr int fetchBatch = 100;

protected:
    // The search button and its menu item, named for the dialog.
    void addSearchButton(const QString &buttonName, const QString &itemName);
    QHBoxLayout *searchLayout() const { return m_searchLayout; }

    // Shows the dialog modally; true when it was accepted.
    bool runModal();
    // Opens the query again and shows its fields. In a caller's transaction
    // a failure undoes only itself, so that the caller's work goes on.
    void reopen();
    // The grid columns of the fields; a dialog hides or adds some.
    virtual QList<ui::GridColumn> gridColumns();
    // Widths that fit the titles and the rows read.
    void fitWidths(QList<ui::GridColumn> &columns) const;
    // The field by its name as the list reports it.
    db::Field *fieldNamed(const QString &name) const;

    virtual void search() = 0;
    virtual void sortByTitle(int column) = 0;
    virtual void gridDoubleClicked();

    // Makes the grid's columns again when the fields changed (always when
    // rebuild is set), fitting their widths to the rows read.
    void showFields(bool rebuild = false);

    void retranslateUi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ui::DatasetModel *m_model = nullptr;
    QHBoxLayout *m_searchLayout = nullptr;
    QStringList m_shownFields;
    QString m_caption; // the design caption, as last translated
};

} // namespace framework
