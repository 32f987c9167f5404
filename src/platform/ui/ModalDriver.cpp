#include "platform/ui/ModalDriver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

// Modals already taken by a driver, while they stay open.
QList<QPointer<QWidget>> &claimed()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

bool isOpen(const QPointer<QWidget> &w)
{
    return w && w->isVisible();
}

void dropClosed(QList<QPointer<QWidget>> &list)
{
    list.removeIf([](const QPointer<QWidget> &w) { return !isOpen(w); });
}

qint64 now()
{
    return QDeadlineTimer::current().deadline();
}

} // namespace

ModalDriver::ModalDriver(Action action, int timeoutMs, QObject *parent)
    : QObject(parent), m_action(std::move(action)), m_timer(new QTimer(this)),
      m_deadline(now() + timeoutMs)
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
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer->start();
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::onNextModal(Action action, int timeoutMs)
{
    auto *driver = new ModalDriver(std::move(action), timeoutMs);
    connect(driver, &ModalDriver::finished, driver, &QObject::deleteLater);
}

void ModalDriver::poll()
{
    if (!m_armed)
        return;
    dropClosed(m_openAtArming);
    dropClosed(claimed());
    QWidget *top = QApplication::activeModalWidget();
    if (top && !m_openAtArming.contains(top) && !claimed().contains(top)) {
        claimed().append(top);
        m_modal = top;
        finish(true);
        // The action may open another modal and wait in its loop; this
        // driver's timer is stopped by then, others keep polling.
        const Action action = std::move(m_action);
        action(top);
        return;
    }
    if (now() >= m_deadline) {
        qWarning("ModalDriver: no modal widget opened in time");
        finish(false);
    }
}

void ModalDriver::finish(bool ran)
{
    m_armed = false;
    m_ran = ran;
    m_timer->stop();
    emit finished(ran);
}

} // namespace ui
