#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace ui {

// What Enter does on a form, by the kind of control that has the focus.
enum class EnterRule {
    // Focus moves on from any control, a memo too.
    MoveOn,
    // Focus moves on from any control, a memo and a data-aware grid too.
    MoveOnFromGrids,
    // A memo takes Enter as a new line; focus moves on from anything else.
    MemoTakesEnter,
    // As MoveOn, but nothing happens when no control has the focus, and a
    // failure while the focus moves is ignored.
    MoveOnQuietly,
};

// The form sees a key before the focused control does ("key preview"): an
// event filter on the application that acts only for widgets of this form's
// window. It turns Enter into Tab by the rule; a data-aware grid still gets
// Enter itself (it moves its selected column) unless the rule says otherwise,
// and the form never takes Enter as a click on a default button.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    KeyPreview(QWidget *form, EnterRule rule);
    ~KeyPreview() override;

    EnterRule rule() const { return m_rule; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the key was dealt with and the control must not see it.
    bool enter(QWidget *receiver);
    void moveFocusOn();

    QPointer<QWidget> m_form;
    EnterRule m_rule;
};

// Moves the focus of a window to its next control in tab order, as Tab does.
void focusNextControl(QWidget *window);

} // namespace ui
