#pragma once

#include "framework/BaseForm.h"
#include "framework/Permissions.h"
#include "platform/ui/DataGrid.h"

#include <QPointer>

class QMenu;
class QToolButton;

namespace db {
class Query;
}

namespace framework {

// What both generations of list screens share: the toolbar B_Novo, B_Altera,
// B_Exclui, B_Filtro, B_Print and B_Sair (the later generation adds
// B_Localiza and a hidden B_Pesquisa_Principal), the pop-up menu whose items
// press them by their shortcuts, the session user's restrictions, and the
// grid whose listing "&Imprime" prints.
//
// A derived list screen supplies its grid and list query, the record
// buttons' handlers (opening its detail form on the list query), and binds its
// grid's title clicks to the generation's title sort.
class EntryGridForm : public BaseForm, public SessionRestrictions {
    Q_OBJECT
public:
    enum class Generation { Two, Five };

    // The list's dataset; the session user's restrictions are read when the
    // form shows.
    QPointer<db::Query> MainTable;
    // The grid the listing prints; a derived screen sets one of them, as a
    // rule in its print handler just before it runs the base's.
    QPointer<ui::DataGrid> Grid;
    QPointer<ui::DataGrid> cxGridTV;
    QPointer<ui::DataGrid> cxGridBandTV;

    QToolButton *B_Novo = nullptr;
    QToolButton *B_Altera = nullptr;
    QToolButton *B_Exclui = nullptr;
    QToolButton *B_Localiza = nullptr;           // the later generation only
    QToolButton *B_Pesquisa_Principal = nullptr; // the later generation only, hidden
    QToolButton *B_Filtro = nullptr;
    QToolButton *B_Print = nullptr;

protected:
    EntryGridForm(QWidget *owner, Generation generation);
    ~EntryGridForm() override;

    // The record buttons' handlers; the base's do nothing.
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick() = 0;
    // "&Imprime": the listing of the grid that was set, previewed; nothing
    // without one.
    virtual void B_PrintClick() = 0;
    // What the form does when it shows (derived screens run theirs, then the base's).
    virtual void FormShow() = 0;

    // Gives the record buttons' menu items the enabled state of their buttons.
    void followButtons();
    // The listing of the grid on the first or the second report base, titled
    // "Listagem " and the form's caption, previewed.
    void previewListing(ui::DataGrid *grid, bool secondBase);

    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;

    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Altera1 = nullptr;
    QAction *Exclui1 = nullptr;
    QAction *Filtro1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Sair1 = nullptr;

private:
    Generation m_generation;
};

} // namespace framework
