#pragma once

#include "platform/ui/KeyPreview.h"
#include "platform/ui/Retranslatable.h"

#include <QDialog>
#include <QIcon>
#include <QStyle>

#include <functional>

class QFrame;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace framework {

// What every base form shares: the white tool strip across the top
// (Panel_ToolBar with Panel_TopToolBar, ToolBar1 and Bevel_Panel), flat
// toolbar buttons, the area for the screen's own controls, optional key
// preview with an Enter rule, and one close decision.
//
// Closing always asks canClose(): the close button, "&Sair", Esc and reject()
// alike (a QDialog's Esc and reject() do not pass through closeEvent by
// themselves). accept() ends a dialog with its OK result without asking.
// Enter never clicks a default button.
class BaseForm : public ui::Retranslatable<QDialog> {
    Q_OBJECT
public:
    explicit BaseForm(QWidget *owner, int toolButtonWidth);

    QWidget *ToolBar1 = nullptr;
    // The exit button, where the form has one.
    QToolButton *B_Sair = nullptr;
    // The screen's own controls go here, under the tool strip.
    QWidget *clientArea() const { return m_client; }

    // A flat toolbar button with its caption under its picture.
    QToolButton *addToolButton(const QString &objectName, const QIcon &icon = QIcon());
    QFrame *addToolDivider();
    // Puts these tool strip widgets first, in this order.
    void arrangeToolBar(const QList<QWidget *> &order);

public slots:
    void reject() override;

protected:
    // Whether the form may close now; derived forms ask their questions here.
    virtual bool canClose() { return true; }
    // "&Sair" (or "&Cancela"): closes the form.
    virtual void B_SairClick();
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void retranslateUi() override {}

    void setKeyPreview(ui::EnterRule rule);
    // Adds B_Sair, which runs B_SairClick.
    QToolButton *addExitButton();
    // A screen's frame: sizeable with a minimise box, the Enter rule, B_Sair,
    // and the pop-up menu PopupMenu3 whose Sair1 (Esc) presses B_Sair.
    void makeScreenFrame(ui::EnterRule rule, QMenu *&popupMenu3, QAction *&sair1);
    // A white strip under the tool strip.
    void addSeparatorPanel(const QString &objectName);
    // A button's click, guarded (an error reaches the error handler).
    void onClick(QToolButton *button, std::function<void()> handler);
    // Adds a pop-up menu item with a shortcut that works anywhere in the form.
    QAction *addMenuAction(QMenu *menu, const QString &objectName, const QKeySequence &shortcut);
    QMenu *addPopupMenu(const QString &objectName);
    // A pop-up menu item whose shortcut clicks the button.
    QAction *addMenuButtonAction(QMenu *menu, const QString &objectName, const QKeySequence &shortcut,
                                 QToolButton *button);
    // Clears the focused control, so that what it holds is written first.
    void clearActiveControl();
    QVBoxLayout *formLayout() const { return m_layout; }

private:
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_client = nullptr;
    int m_buttonWidth;
};

} // namespace framework
