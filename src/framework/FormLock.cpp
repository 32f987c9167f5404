/*
 * Disables a form's buttons and menu items and makes its grids read-only, recording each earlier
 * state first. Unlocking walks that record and picks the setter by the object's actual type.
 */
#include "framework/FormLock.h"

#include "platform/ui/DataGrid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace framework {

void FormLock::lock(QWidget *form, const QList<QObject *> &spared)
{
    if (m_active)
        return;
    m_active = true;
    // Controls of windows the form owns (a dialog it keeps) are not its own.
    const auto own = [form](QWidget *w) { return w->window() == form; };
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (spared.contains(button) || !own(button) || !(qobject_cast<QToolButton *>(button) || qobject_cast<QPushButton *>(button)))
            continue;
        // The state is read before the control is disabled: a button that was already off is
        // recorded as false and stays off after unlock().
        m_saved.append({button, button->isEnabled()});
        button->setEnabled(false);
    }
    for (QMenu *menu : form->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
        for (QAction *item : menu->actions()) {
            if (spared.contains(item) || item->isSeparator())
                continue;
            m_saved.append({item, item->isEnabled()});
            item->setEnabled(false);
        }
    }
    for (ui::DataGrid *grid : form->findChildren<ui::DataGrid *>()) {
        if (!own(grid))
            continue;
        m_saved.append({grid, grid->editable()});
        grid->setEditable(false);
    }
}

void FormLock::unlock()
{
    // A control destroyed during the lock leaves a null QPointer; the casts then all give null and
    // the entry is skipped.
    for (const Saved &s : m_saved) {
        if (auto *grid = qobject_cast<ui::DataGrid *>(s.object))
            grid->setEditable(s.state);
        else if (auto *button = qobject_cast<QAbstractButton *>(s.object))
            button->setEnabled(s.state);
        else if (auto *item = qobject_cast<QAction *>(s.object))
            item->setEnabled(s.state);
    }
    // The record is emptied so that the next lock starts fresh.
    m_saved.clear();
    m_active = false;
}

} // namespace framework
