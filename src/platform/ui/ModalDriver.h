#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;
class QWidget;

namespace ui {

class ModalWatcher;

// Lets a test drive a modal screen: the action runs on the next modal widget
// that opens after the driver is armed (one that was open already does not
// count until it closes and opens again). The action clicks and types inside
// it and closes it, so the code that opened it goes on.
//
//     ui::ModalDriver driver([](QWidget *modal) { ... modal->close(); });
//     QTest::mouseClick(openButton, Qt::LeftButton);  // returns once closed
//     QVERIFY(driver.ran());
//
// Drivers armed one after the other take the modals in opening order, so a
// test can arm a second driver for a modal that the first one's action opens.
//
// Nothing polls: the driver notices the modal being shown and runs the action
// on the first turn of the modal's own event loop. When no modal opens in
// time, the driver gives up and reports it through the message service's
// unanswered handler, which fails the running test.
class ModalDriver : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget *modal)>;

    explicit ModalDriver(Action action, int timeoutMs = 10000, QObject *parent = nullptr);
    ~ModalDriver() override;

    bool ran() const { return m_ran; }
    // The modal widget the action ran on, while it exists.
    QWidget *modal() const { return m_modal; }

    // Arms a driver that deletes itself once it ran or timed out.
    static void onNextModal(Action action, int timeoutMs = 10000);

signals:
    void finished(bool ran);

private:
    friend class ModalWatcher;

    bool counts(QWidget *modal) const;
    void forget(QWidget *closed);
    void take(QWidget *modal);
    void giveUp();
    void finish(bool ran);

    Action m_action;
    QTimer *m_timeout;
    int m_timeoutMs;
    QList<QPointer<QWidget>> m_openAtArming;
    QPointer<QWidget> m_modal;
    bool m_ran = false;
    bool m_armed = true;
};

} // namespace ui
