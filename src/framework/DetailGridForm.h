#pragma once

#include "framework/BaseForm.h"
#include "framework/FormLock.h"
#include "framework/Permissions.h"
#include "platform/ui/MessageService.h"

#include <QPointer>

#include <functional>

class QMenu;
class QToolButton;

namespace db {
class Query;
}
namespace ui {
class DataGrid;
}

namespace framework {

// What both generations of record forms share. The form edits one row of its
// caller's dataset (MainTable, with cached updates): it opens on a new row
// (NovoRegistro), on the current one (AlteraRegistro: view-only, every button
// and menu item but "&Sair" disabled and grids read-only, when the user may
// not update), for viewing without the save buttons (ConsultaRegistro), or
// deletes the current row after a question without showing (ExcluiRegistro).
// A save or a delete runs in a transaction of its own when none is open, else
// under a savepoint of its own in the caller's: a failure undoes only the
// form's work, the row returns to edit (or the cache is discarded), and the
// error goes on to the error form; after success the open transaction is
// committed. Closing with unsaved changes asks whether to save them.
//
// A derived form builds its controls in clientArea(), sets FirstTabField and
// may replace OnCommit to write dependent data in the same transaction.
class DetailGridForm : public BaseForm, public SessionRestrictions {
    Q_OBJECT
public:
    enum class Generation { Two, Five };

    // The caller's dataset; never owned by the form.
    QPointer<db::Query> MainTable;
    // The control that gets the focus when the form shows. The session
    // user's restrictions are read by every opening for a new or changed row.
    QPointer<QWidget> FirstTabField;
    // Called inside the transaction after the cached changes were applied and
    // before the commit: true when deleting, false when saving.
    std::function<void(bool deleting)> OnCommit;
    // Lock at the next showing (a view-only opening).
    bool SaveObjectsNow = false;
    // The view-only lock and the states it recorded.
    FormLock SavedObjects;

    QToolButton *B_Novo = nullptr;
    QToolButton *B_Grava = nullptr;

    void NovoRegistro(db::Query *MTable);
    void AlteraRegistro(db::Query *MTable);
    void ConsultaRegistro(db::Query *MTable);

    // A new row in MainTable.
    virtual void Novo();
    // MainTable into edit state.
    void Altera();
    // Saves: post, apply, OnCommit(false), commit.
    virtual void Grava();
    // Discards every cached change of MainTable.
    void Cancela();
    // Makes the control being typed in write its value and run its exit
    // handler once, the focus staying where it was.
    void ExecutaOnExit();

protected:
    DetailGridForm(QWidget *owner, Generation generation);

    // Deletes the current row of MTable when the answer (asked, or the one
    // given) is Yes; nothing on an empty dataset.
    void deleteRecord(db::Query *MTable, bool ask, ui::Answer answer);
    // Puts the focus on FirstTabField; derived forms run their show logic,
    // then the base's.
    virtual void FormShow();
    // "&Novo": save, then a new row with the focus on the first field.
    virtual void B_NovoClick();
    // "&Grava": save and close.
    virtual void B_GravaClick();
    // Binds the sub-grid menu PopupMenu2 to a grid of the derived form: its
    // pop-up, and the keys of "&Adiciona", "&Modifica" and "&Exclui" while the
    // grid has the focus (before the form's own shortcuts).
    void bindSubGridMenu(ui::DataGrid *grid);

    bool canClose() override;
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;

    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Grava1 = nullptr;
    QAction *Sair1 = nullptr;
    // For the sub-grids of derived forms; the base binds no action to them.
    QMenu *PopupMenu2 = nullptr;
    QAction *Adiciona1 = nullptr;
    QAction *Modifica1 = nullptr;
    QAction *Exclui1 = nullptr;

private:
    // What every opening does first: the restrictions read, an active lock
    // undone, the dataset taken, "&Novo" following the insert restriction.
    void prepareOpening(db::Query *MTable, bool restrictions);
    void showModal();
    // MainTable; an error when the form was given none.
    db::Query &table() const;
    // Post, apply and OnCommit inside the form's own work, then the commit.
    void runSave(const std::function<void()> &change, bool deleting);

    Generation m_generation;
    bool m_shownOnce = false;
};

} // namespace framework
