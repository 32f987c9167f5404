#include "platform/ui/KeyPreview.h"

#include "platform/ui/DataGrid.h"
#include "platform/ui/ErrorGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isMemo(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

} // namespace

KeyPreview::KeyPreview(QWidget *form, EnterRule rule) : QObject(form), m_form(form), m_rule(rule)
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_form || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    auto *receiver = static_cast<QWidget *>(watched);
    if (!isEnter(key) || receiver->window() != m_form)
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() != m_form)
        focus = nullptr;
    if (receiver == focus || (!focus && receiver == m_form))
        return enter(focus);
    // The focused control left Enter to its parents (the grid does): the form
    // never takes it, so no default button is clicked by it.
    return focus && receiver->isAncestorOf(focus);
}

bool KeyPreview::enter(QWidget *receiver)
{
    if (qobject_cast<DataGrid *>(receiver) && m_rule != EnterRule::MoveOnFromGrids)
        return false; // the grid rule: the grid moves its column itself
    if (isMemo(receiver) && m_rule == EnterRule::MemoTakesEnter)
        return false;
    if (!receiver && m_rule == EnterRule::MoveOnQuietly)
        return true;
    moveFocusOn();
    return true;
}

void KeyPreview::moveFocusOn()
{
    if (m_rule == EnterRule::MoveOnQuietly) {
        try {
            focusNextControl(m_form);
        } catch (...) {
            // this form's rule: a control that fails on leaving keeps nobody from going on
        }
        return;
    }
    guard([this] { focusNextControl(m_form); });
}

void focusNextControl(QWidget *window)
{
    // Tab sent to the window itself moves the focus by Qt's own tab-order
    // rules and reaches no control that would take Tab as text.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &tab);
}

} // namespace ui
