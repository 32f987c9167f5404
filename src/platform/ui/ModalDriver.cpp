#include "platform/ui/ModalDriver.h"

#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui {

// Watches the application's windows while drivers are armed and hands each
// modal that opens to the first armed driver it counts for.
class ModalWatcher : public QObject {
public:
    static ModalWatcher &instance()
    {
        static QPointer<ModalWatcher> watcher;
        if (!watcher)
            watcher = new ModalWatcher(qApp);
        return *watcher;
    }

    void arm(ModalDriver *driver)
    {
        m_armed.append(driver);
        watchWhileNeeded();
    }

    void disarm(ModalDriver *driver)
    {
        m_armed.removeAll(driver);
        watchWhileNeeded();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowActivate && type != QEvent::Hide)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow())
            return false;
        if (type == QEvent::Hide) {
            m_claimed.removeAll(widget);
            for (const QPointer<ModalDriver> &driver : std::as_const(m_armed)) {
                if (driver)
                    driver->forget(widget);
            }
            watchWhileNeeded();
        } else if (!m_lookPending) {
            // The modal's event loop starts only after it is shown: look on
            // its first turn, so that the action runs inside that loop.
            m_lookPending = true;
            QMetaObject::invokeMethod(this, [this] { look(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    explicit ModalWatcher(QObject *parent) : QObject(parent) {}

    // Watching costs a filter on every event of the application: only while a
    // driver is armed or a modal it took is open (to see that modal close, so
    // that it counts again when it opens again).
    void watchWhileNeeded()
    {
        m_armed.removeIf([](const QPointer<ModalDriver> &d) { return !d; });
        m_claimed.removeIf([](const QPointer<QWidget> &w) { return !w; });
        const bool needed = !m_armed.isEmpty() || !m_claimed.isEmpty();
        if (needed && !m_watching)
            qApp->installEventFilter(this);
        else if (!needed && m_watching)
            qApp->removeEventFilter(this);
        m_watching = needed;
    }

    void look()
    {
        m_lookPending = false;
        QWidget *top = QApplication::activeModalWidget();
        if (!top || !top->isVisible() || m_claimed.contains(top))
            return;
        ModalDriver *taker = nullptr;
        for (const QPointer<ModalDriver> &driver : std::as_const(m_armed)) {
            if (driver && driver->counts(top)) {
                taker = driver;
                break;
            }
        }
        if (!taker)
            return;
        m_claimed.append(top);
        // The action may open further modals and wait in their loops.
        taker->take(top);
    }

    QList<QPointer<ModalDriver>> m_armed;
    // Modals already taken by a driver, while they stay open.
    QList<QPointer<QWidget>> m_claimed;
    bool m_watching = false;
    bool m_lookPending = false;
};

ModalDriver::ModalDriver(Action action, int timeoutMs, QObject *parent)
    : QObject(parent), m_action(std::move(action)), m_timeout(new QTimer(this)), m_timeoutMs(timeoutMs)
{
    // Every modal open now is in the stack under the active one; remember the
    // top-level widgets that are modal and visible.
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (w->isVisible() && w->isModal())
            m_openAtArming.append(w);
    }
    if (QWidget *active = QApplication::activeModalWidget(); active && !m_openAtArming.contains(active))
        m_openAtArming.append(active);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, &ModalDriver::giveUp);
    m_timeout->start(timeoutMs);
    ModalWatcher::instance().arm(this);
}

ModalDriver::~ModalDriver()
{
    if (m_armed && qApp)
        ModalWatcher::instance().disarm(this);
}

void ModalDriver::onNextModal(Action action, int timeoutMs)
{
    auto *driver = new ModalDriver(std::move(action), timeoutMs);
    connect(driver, &ModalDriver::finished, driver, &QObject::deleteLater);
}

bool ModalDriver::counts(QWidget *modal) const
{
    return m_armed && !m_openAtArming.contains(modal);
}

void ModalDriver::forget(QWidget *closed)
{
    m_openAtArming.removeAll(closed);
}

void ModalDriver::take(QWidget *modal)
{
    m_modal = modal;
    // Finish first: the action may arm and wait for other drivers, and this
    // one may be deleted once finished is handled.
    const Action action = std::move(m_action);
    finish(true);
    action(modal);
}

void ModalDriver::giveUp()
{
    if (!m_armed)
        return;
    const QString problem = QStringLiteral("ModalDriver: no modal widget opened within %1 ms").arg(m_timeoutMs);
    finish(false);
    MessageService::reportUnanswered(problem);
}

void ModalDriver::finish(bool ran)
{
    m_armed = false;
    m_ran = ran;
    m_timeout->stop();
    ModalWatcher::instance().disarm(this);
    emit finished(ran);
}

} // namespace ui
