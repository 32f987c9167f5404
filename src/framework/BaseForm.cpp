/*
 * Builds the window skeleton that derived forms fill: a white tool strip of fixed height above a
 * client area that takes the rest. Toolbar helpers insert buttons and dividers before a trailing
 * stretch, so that stretch must stay the last item of the bar. A shortcut triggers a menu action,
 * the action clicks its button, and the click runs a guarded handler, so a button's enabled state
 * governs both ways in. Closing runs through close() to closeEvent(), where canClose() decides
 * before QDialog::reject() ends the dialog.
 */
#include "framework/BaseForm.h"

#include "platform/ui/ErrorGuard.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

const QColor navy(0x00, 0x00, 0x80);

// The panel fills its own background, because a plain child widget would otherwise let its
// parent's colour show through and the white set in the palette would not appear.
QWidget *whitePanel(QWidget *parent, const QString &name, int height)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFixedHeight(height);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    return panel;
}

} // namespace

// The caption under a 16-pixel picture needs more than the 26 pixels a
// button had with the old 8-point font.
constexpr int toolButtonHeight = 36;

BaseForm::BaseForm(QWidget *owner, int toolButtonWidth) : Retranslatable(owner), m_buttonWidth(toolButtonWidth)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    // The height is the sum of the three stacked parts: 5 for the top panel, 36 + 4 = 40 for the
    // bar and 2 for the bevel, 47 in all. A change to one part has to be made here too, since the
    // strip cannot grow.
    QWidget *strip = whitePanel(this, QStringLiteral("Panel_ToolBar"), 5 + (toolButtonHeight + 4) + 2);
    auto *stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(0);
    stripLayout->addWidget(whitePanel(strip, QStringLiteral("Panel_TopToolBar"), 5));
    ToolBar1 = whitePanel(strip, QStringLiteral("ToolBar1"), toolButtonHeight + 4);
    auto *bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(2, 0, 2, 0);
    bar->setSpacing(0);
    // Pushes the buttons to the left. The insertions further down count back from this item.
    bar->addStretch();
    stripLayout->addWidget(ToolBar1);
    auto *bevel = new QFrame(strip);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setFixedHeight(2);
    stripLayout->addWidget(bevel);
    m_layout->addWidget(strip);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    // Only the client area has a stretch factor, so extra window height goes to it and not to the
    // strip.
    m_layout->addWidget(m_client, 1);
}

QToolButton *BaseForm::addToolButton(const QString &objectName, const QIcon &icon)
{
    auto *button = new QToolButton(ToolBar1);
    button->setObjectName(objectName);
    // Flat speed buttons: they never take the focus from the control being typed in.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(m_buttonWidth, toolButtonHeight);
    QFont font = button->font();
    font.setPointSize(8);
    font.setBold(true);
    button->setFont(font);
    // Navy while usable; a disabled button keeps the style's grey, so that it looks disabled.
    QPalette p = button->palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, navy);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, navy);
    button->setPalette(p);
    auto *bar = static_cast<QHBoxLayout *>(ToolBar1->layout());
    bar->insertWidget(bar->count() - 1, button); // before the stretch
    return button;
}

QFrame *BaseForm::addToolDivider()
{
    auto *divider = new QFrame(ToolBar1);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedSize(8, toolButtonHeight);
    auto *bar = static_cast<QHBoxLayout *>(ToolBar1->layout());
    // With two buttons and the stretch in the bar, count() is 3, so the divider goes in at index 2
    // and the stretch moves on to 3.
    bar->insertWidget(bar->count() - 1, divider);
    return divider;
}

// The listed widgets all leave the layout before the first goes back in, so index i counts only
// those already placed. Removing them one at a time while inserting would shift the positions.
// Widgets not listed keep their relative order behind these, and the stretch stays last.
void BaseForm::arrangeToolBar(const QList<QWidget *> &order)
{
    auto *bar = static_cast<QHBoxLayout *>(ToolBar1->layout());
    for (QWidget *w : order)
        bar->removeWidget(w);
    for (int i = 0; i < order.size(); ++i)
        bar->insertWidget(i, order[i]);
}

void BaseForm::setKeyPreview(ui::EnterRule rule)
{
    new ui::KeyPreview(this, rule);
}

QToolButton *BaseForm::addExitButton()
{
    B_Sair = addToolButton(QStringLiteral("B_Sair"), style()->standardIcon(QStyle::SP_DialogCloseButton));
    onClick(B_Sair, [this] { B_SairClick(); });
    return B_Sair;
}

void BaseForm::makeScreenFrame(ui::EnterRule rule, QMenu *&popupMenu3, QAction *&sair1)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setKeyPreview(rule);
    // Has to come before the Sair1 action is made: that action captures the value of B_Sair, which
    // is null until the button exists.
    addExitButton();
    popupMenu3 = addPopupMenu(QStringLiteral("PopupMenu3"));
    sair1 = addMenuButtonAction(popupMenu3, QStringLiteral("Sair1"), Qt::Key_Escape, B_Sair);
}

void BaseForm::B_SairClick()
{
    close();
}

void BaseForm::addSeparatorPanel(const QString &objectName)
{
    // Index 0 is the tool strip, so the panel lands directly below it. A second call would put its
    // panel above the earlier one.
    m_layout->insertWidget(1, whitePanel(this, objectName, 4));
}

void BaseForm::onClick(QToolButton *button, std::function<void()> handler)
{
    ui::connectGuarded(button, &QToolButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

QAction *BaseForm::addMenuButtonAction(QMenu *menu, const QString &objectName, const QKeySequence &shortcut,
                                       QToolButton *button)
{
    QAction *action = addMenuAction(menu, objectName, shortcut);
    // A disabled button stays disabled for its shortcut too.
    ui::connectGuarded(action, &QAction::triggered, this, [button] { button->click(); });
    return action;
}

// The menu answers the form's own context menu request. A second call on the same form would make
// both menus answer the same right-click.
QMenu *BaseForm::addPopupMenu(const QString &objectName)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(objectName);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu, [this, menu](const QPoint &at) { menu->popup(mapToGlobal(at)); });
    return menu;
}

QAction *BaseForm::addMenuAction(QMenu *menu, const QString &objectName, const QKeySequence &shortcut)
{
    auto *action = new QAction(menu);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(action);
    addAction(action); // the shortcut works while the menu is closed
    return action;
}

void BaseForm::clearActiveControl()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

// QDialog::reject() would hide the dialog without a close event, so the request is turned into a
// close. closeEvent() then calls the base version by its qualified name, which does not come back
// here.
void BaseForm::reject()
{
    close();
}

void BaseForm::closeEvent(QCloseEvent *event)
{
    // Stays false until canClose() returns, so an exception thrown there leaves the form open.
    bool may = false;
    ui::guard([&] { may = canClose(); });
    if (!may) {
        event->ignore();
        return;
    }
    QDialog::reject(); // the cancel result; hides and ends exec()
    event->accept();
}

void BaseForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // no default button is clicked by Enter
        return;
    }
    // An Esc that no shortcut has taken goes on to QDialog, which turns it into the reject()
    // above.
    QDialog::keyPressEvent(event);
}

} // namespace framework
