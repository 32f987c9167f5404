/*
 * Gives a code editor an F3 action that clicks its search button.
 */
#include "framework/LookupField.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

namespace framework {

void pressWithF3(QWidget *codeEditor, QToolButton *searchButton)
{
    auto *action = new QAction(codeEditor);
    action->setObjectName(QStringLiteral("F3_") + searchButton->objectName());
    action->setShortcut(Qt::Key_F3);
    // F3 acts only while this editor has the focus, so several look-up fields can share the key on
    // one form.
    action->setShortcutContext(Qt::WidgetShortcut);
    codeEditor->addAction(action);
    // The button's own click handler is guarded.
    QObject::connect(action, &QAction::triggered, searchButton, [searchButton] { searchButton->click(); });
}

} // namespace framework
