#pragma once

#include <QList>
#include <QPointer>

class QObject;
class QWidget;

namespace framework {

// The view-only lock of a record form: every button of the form (tool and
// push buttons) and every item of its pop-up menus is disabled, every grid is
// made read-only, except what is spared (the exit button and its menu item).
// Each control's earlier state is recorded and given back by unlock(), so a
// form reused for several openings finds its controls as they were.
class FormLock {
public:
    // Locks the form's controls; does nothing while a lock is active, so a
    // second lock never records the states the first one set.
    void lock(QWidget *form, const QList<QObject *> &spared);
    // Gives each locked control its recorded state back.
    void unlock();
    bool active() const { return m_active; }
    // The controls locked.
    int count() const { return int(m_saved.size()); }

private:
    struct Saved {
        QPointer<QObject> object;
        bool state = false; // enabled, or a grid's editable state
    };
    QList<Saved> m_saved;
    bool m_active = false;
};

} // namespace framework
