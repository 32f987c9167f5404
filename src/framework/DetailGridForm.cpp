/*
 * Runs the life of a record form: it opens a record for insert, edit or viewing, saves or cancels
 * it, and asks about unsaved changes on closing. The opening methods hand over the query through
 * prepareOpening(), start the insert or edit and then block in exec(). Saving and deleting both go
 * through runSave(), which applies the cached changes in one unit of database work and rethrows a
 * failure. m_generation selects between variants of the shortcuts, of when a control's exit code
 * runs and of how buttons are restored. MainTable must be set before a save, which table() checks.
 */
#include "framework/DetailGridForm.h"

#include "common/Comum.h"
#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataGrid.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>

namespace framework {

namespace {

bool editing(const db::Query *q)
{
    return q && (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert);
}

// The sub-grid menu's keys while its grid has the focus: they come before
// the form's own shortcuts (Insert is "&Novo" elsewhere) and before the
// grid's handling of the key; a disabled item leaves the key alone.
class SubGridKeys : public QObject {
public:
    // The grid is the parent, so the filter lives as long as the grid it watches.
    SubGridKeys(QWidget *grid, const QList<QAction *> &items) : QObject(grid)
    {
        for (QAction *item : items)
            m_items.append(item);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        QAction *item = itemFor(static_cast<QKeyEvent *>(event));
        if (!item)
            return false;
        // Qt sends this event before it tries shortcuts. Accepting it makes the same key arrive
        // again as a KeyPress, and only that second pass triggers the item, so one press runs it
        // once.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the key comes to the grid, not to a shortcut
            return true;
        }
        item->trigger();
        return true;
    }

private:
    QAction *itemFor(const QKeyEvent *key) const
    {
        int code = key->key();
        // Enter on the numeric keypad has its own key code and carries the keypad modifier. Both
        // are normalised, so that it matches an item whose shortcut is Return.
        if (code == Qt::Key_Enter)
            code = Qt::Key_Return;
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(code)));
        for (QAction *item : m_items)
            if (item && item->isEnabled() && !item->shortcut().isEmpty() && item->shortcut() == pressed)
                return item;
        return nullptr;
    }

    // The items belong to a menu, not to the grid, and may be destroyed first; the guarded pointer
    // then becomes null and itemFor() skips it.
    QList<QPointer<QAction>> m_items;
};

// The first control in tab order that can take the focus.
QWidget *firstControl(QWidget *form)
{
    // The focus chain is a ring, so the search ends when it comes back to the form. The window
    // test passes over controls that sit in a separate window, such as a pop-up menu.
    for (QWidget *w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form) && w->window() == form)
            return w;
    return nullptr;
}

} // namespace

DetailGridForm::DetailGridForm(QWidget *owner, Generation generation) : BaseForm(owner, 70), m_generation(generation)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setKeyPreview(ui::EnterRule::MemoTakesEnter);
    B_Novo = addToolButton(QStringLiteral("B_Novo"), style()->standardIcon(QStyle::SP_FileIcon));
    B_Grava = addToolButton(QStringLiteral("B_Grava"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    addExitButton();
    onClick(B_Novo, [this] { B_NovoClick(); });
    onClick(B_Grava, [this] { B_GravaClick(); });

    PopupMenu1 = addPopupMenu(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Novo1"), Qt::Key_Insert, B_Novo);
    Grava1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Sair1"), Qt::Key_Escape, B_Sair);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    const auto subGridItem = [this](const QString &name, const QKeySequence &key) {
        QAction *item = PopupMenu2->addAction(QString());
        item->setObjectName(name);
        item->setShortcut(key);
        item->setShortcutContext(Qt::WidgetShortcut); // only through bindSubGridMenu's grid
        return item;
    };
    Adiciona1 = subGridItem(QStringLiteral("Adiciona1"), Qt::Key_Insert);
    Modifica1 = subGridItem(QStringLiteral("Modifica1"), generation == Generation::Two
                                                             ? QKeySequence(Qt::ALT | Qt::Key_Return)
                                                             : QKeySequence(Qt::Key_Return));
    Exclui1 = subGridItem(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    // An empty default lets runSave() call the hook without testing whether one was set.
    OnCommit = [](bool) {};
    // Buttons and items were created without captions and get them here. The call names its class
    // because a derived override cannot be reached from this constructor.
    DetailGridForm::retranslateUi();
}

void DetailGridForm::prepareOpening(db::Query *MTable, bool restrictions)
{
    if (restrictions)
        readPermissions();
    // A form reused for another opening gets back what a view-only one locked.
    SavedObjects.unlock();
    MainTable = MTable;
    SaveObjectsNow = false;
    // Follows unlock(), so that the states it gives back cannot overwrite the permission set here.
    if (restrictions) {
        B_Novo->setEnabled(!NO_Insert);
        Novo1->setEnabled(!NO_Insert);
    }
}

void DetailGridForm::showModal()
{
    exec();
    // Drops an insert or edit that is still open once the dialog has ended, so the caller does not
    // get the query back in the middle of an edit.
    if (editing(MainTable))
        MainTable->cancel();
}

void DetailGridForm::NovoRegistro(db::Query *MTable)
{
    prepareOpening(MTable, true);
    Novo();
    showModal();
}

void DetailGridForm::AlteraRegistro(db::Query *MTable)
{
    // An edit of an empty dataset would insert.
    if (!MTable || MTable->isEmpty())
        return;
    prepareOpening(MTable, true);
    // Must follow prepareOpening(), which resets the flag. The lock itself waits for showEvent().
    SaveObjectsNow = NO_Update;
    Altera();
    showModal();
}

// Shows the record without starting an edit and without reading permissions. Buttons and menu
// items are disabled in pairs, and the state of each menu item is remembered for its button as
// well.
void DetailGridForm::ConsultaRegistro(db::Query *MTable)
{
    prepareOpening(MTable, false);
    const bool grava = Grava1->isEnabled();
    const bool novo = Novo1->isEnabled();
    for (QToolButton *b : {B_Grava, B_Novo})
        b->setEnabled(false);
    for (QAction *a : {Grava1, Novo1})
        a->setEnabled(false);
    exec();
    const bool two = m_generation == Generation::Two;
    // Generation two enables all four again; otherwise the earlier state returns. If Novo1 was
    // already disabled before the call, it comes back enabled in generation two and stays disabled
    // in the others.
    B_Grava->setEnabled(two || grava);
    Grava1->setEnabled(two || grava);
    B_Novo->setEnabled(two || novo);
    Novo1->setEnabled(two || novo);
}

// With ask set, the user's reply replaces the answer passed in; without it, the passed answer
// decides and no question appears. The form need not be shown, but MainTable is set because
// runSave() works on it.
void DetailGridForm::deleteRecord(db::Query *MTable, bool ask, ui::Answer answer)
{
    if (!MTable || MTable->isEmpty())
        return;
    if (ask)
        answer = ui::MessageService::messageDlg(tr("Deseja excluir registro?"), ui::MessageKind::Confirmation,
                                                ui::MessageButtons::YesNo, this);
    if (answer != ui::Answer::Yes)
        return;
    MainTable = MTable;
    runSave([this] { MainTable->deleteRecord(); }, true);
}

db::Query &DetailGridForm::table() const
{
    if (!MainTable)
        throw core::Error(tr("%1: o formulário não recebeu a tabela do registro.").arg(objectName()));
    return *MainTable;
}

void DetailGridForm::Novo()
{
    table().insert();
}

void DetailGridForm::Altera()
{
    table().edit();
}

void DetailGridForm::Grava()
{
    // Generation two runs the focused control's exit code here; in generation five the buttons and
    // canClose() run it before they call this method, so it is not repeated.
    if (m_generation == Generation::Two)
        ExecutaOnExit();
    runSave([this] { MainTable->post(); }, false);
}

void DetailGridForm::Cancela()
{
    table().cancelUpdates();
}

// The change goes into the query, applyUpdates() sends it, and OnCommit() runs inside the same
// unit of work, so an exception in the hook also keeps work.commit() from being reached. The inner
// block ends that unit before the outer commit or the catch branch runs.
void DetailGridForm::runSave(const std::function<void()> &change, bool deleting)
{
    db::Database &database = table().database();
    try {
        {
            // A transaction of its own, or a savepoint of its own in the
            // caller's, whose earlier work a failure here must not undo.
            db::AtomicWork work(database);
            change();
            MainTable->applyUpdates();
            OnCommit(deleting);
            work.commit();
        }
        // A transaction still open at this point is committed with the save, so earlier work a
        // caller did in it becomes permanent too.
        if (database.inTransaction())
            database.commit();
    } catch (...) {
        // A failed delete discards its cached change, while a failed save goes back to edit mode
        // with the user's input. Both rethrow, so callers do not carry on as if the save had
        // worked.
        if (deleting)
            Cancela();
        else
            Altera(); // the user corrects the record and saves again
        throw;
    }
    // Comes last, because the cached changes are still needed for another try until the database
    // has accepted them.
    MainTable->commitUpdates();
}

// Toolbar buttons do not take the focus and shortcuts do not move it, so the control being typed
// in has not run its exit code when a save begins. A DBEdit is asked to run it directly; in
// generation five other controls lose the focus and get it back.
void DetailGridForm::ExecutaOnExit()
{
    QWidget *focused = focusWidget();
    if (!focused)
        return;
    if (auto *edit = qobject_cast<ui::DBEdit *>(focused)) {
        edit->runExit();
        return;
    }
    if (m_generation == Generation::Five) {
        // Any other control runs its own exit through the focus change.
        focused->clearFocus();
        // The exit code may have disabled or hidden the control, in which case the focus is not
        // returned to it.
        if (focused->isEnabled() && focused->isVisibleTo(this))
            focused->setFocus();
    }
}

void DetailGridForm::FormShow()
{
    QWidget *first = FirstTabField;
    if (first && first->isEnabled() && first->focusPolicy() != Qt::NoFocus && first->isVisibleTo(this))
        first->setFocus();
}

void DetailGridForm::B_NovoClick()
{
    if (m_generation == Generation::Five)
        ExecutaOnExit();
    // A failed save throws, so Novo() is not reached and the form stays on the record being
    // corrected. B_GravaClick() relies on the same effect to skip its close().
    Grava();
    Novo();
    FormShow();
}

void DetailGridForm::B_GravaClick()
{
    if (m_generation == Generation::Five)
        ExecutaOnExit();
    Grava();
    close();
}

bool DetailGridForm::canClose()
{
    if (!MainTable || NO_Update)
        return true;
    // Runs before the check for pending changes, so that text still held by the focused control
    // counts as a change.
    if (m_generation == Generation::Five && editing(MainTable))
        ExecutaOnExit();
    // Asks only when the query caches its updates and something has changed, either already
    // pending or still in the record being edited.
    if (!MainTable->cachedUpdates() || !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return true;
    switch (ui::MessageService::messageDlg(tr("Dados alterados. Deseja gravar o registro?"), ui::MessageKind::Confirmation,
                                           ui::MessageButtons::YesNoCancel, this)) {
    case ui::Answer::Yes:
        Grava(); // a failure keeps the form open
        return true;
    case ui::Answer::No:
        Cancela();
        return true;
    default:
        return false;
    }
}

void DetailGridForm::showEvent(QShowEvent *event)
{
    BaseForm::showEvent(event);
    // A show that comes from the window system, such as restoring a minimised window, must not
    // move the focus back to the first field.
    if (event->spontaneous())
        return;
    if (!m_shownOnce && m_generation == Generation::Five) {
        // The layout's active control, and the fixed border.
        if (!FirstTabField)
            FirstTabField = firstControl(this);
        setFixedSize(size());
    }
    m_shownOnce = true;
    ui::guard([this] { FormShow(); });
    // A view-only opening is locked once the form is on screen and the first field has been
    // handled. B_Sair and Sair1 are exempt, so the form can still be closed, and the flag is
    // cleared so that a later show does not lock again.
    if (SaveObjectsNow) {
        raise();
        SavedObjects.lock(this, {B_Sair, Sair1});
        SaveObjectsNow = false;
    }
}

void DetailGridForm::bindSubGridMenu(ui::DataGrid *grid)
{
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is relative to the grid's viewport, so it is mapped from there; mapping from
    // the grid would shift the menu by the header and frame.
    connect(grid, &QWidget::customContextMenuRequested, PopupMenu2,
            [grid, menu = PopupMenu2](const QPoint &at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    grid->installEventFilter(new SubGridKeys(grid, {Adiciona1, Modifica1, Exclui1}));
}

void DetailGridForm::retranslateUi()
{
    // Only the tool tips differ between the generations; the captions are shared.
    const bool two = m_generation == Generation::Two;
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(two ? tr("Grava e insere um novo registro") : tr("Gravar e inserir um registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(two ? tr("Grava e fecha a tela") : tr("Gravar e fechar a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(two ? tr("Fechar a tela") : tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

} // namespace framework
