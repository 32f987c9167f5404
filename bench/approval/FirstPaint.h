#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

inline double elapsedMs(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// Tells when a widget, or any widget of a window of a given object name, is
// first painted.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    explicit FirstPaint(const QString &windowName) : m_windowName(windowName) { qApp->installEventFilter(this); }

    // Runs the event loop until the paint came; false after the timeout.
    bool wait(int timeoutMs = 10000)
    {
        QElapsedTimer limit;
        limit.start();
        while (!m_painted && limit.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (m_widget ? w == m_widget : w->window()->objectName() == m_windowName)
            m_painted = true;
        return false;
    }

private:
    QWidget *m_widget = nullptr;
    QString m_windowName;
    bool m_painted = false;
};
