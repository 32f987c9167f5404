#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>

// Shows the wait cursor while it lives and restores the previous cursor when it
// goes, also when the work in between throws. Does nothing without a GUI
// application or off the GUI thread, so non-screen code may use it freely.
namespace ui {

class WaitCursor {
public:
    WaitCursor()
        : m_active(isGuiThread())
    {
        if (m_active)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    static bool isGuiThread()
    {
        const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        return app && QThread::currentThread() == app->thread();
    }

    bool m_active;
};

} // namespace ui
