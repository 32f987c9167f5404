#include "platform/ui/ControlsEnabling.h"

#include "platform/ui/DateEdit.h"
#include "platform/ui/NumericEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>

namespace ui {

namespace {

const char *const kindProperty = "kavraControlKind";

ControlKind kindByClass(const QWidget *w)
{
    // Editors built on a line edit that are not plain edit boxes come first.
    if (qobject_cast<const NumericEdit *>(w) || qobject_cast<const DateEdit *>(w))
        return ControlKind::Enable;
    if (qobject_cast<const QLineEdit *>(w))
        return ControlKind::ReadOnly;
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return ControlKind::Enable;
    // Parts of the frame, not data entry.
    if (qobject_cast<const QTabBar *>(w) || qobject_cast<const QScrollBar *>(w)
        || qobject_cast<const QMenu *>(w) || qobject_cast<const QMenuBar *>(w)
        || qobject_cast<const QToolBar *>(w))
        return ControlKind::Ignored;
    return ControlKind::Container;
}

void walk(QWidget *container, bool enabled)
{
    const QObjectList children = container->children();
    for (QObject *child : children) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        ControlKind kind = controlKind(w);
        if (kind == ControlKind::Automatic)
            kind = kindByClass(w);
        switch (kind) {
        case ControlKind::ReadOnly:
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->setReadOnly(!enabled);
            else if (auto *memo = qobject_cast<QTextEdit *>(w))
                memo->setReadOnly(!enabled);
            else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
                plain->setReadOnly(!enabled);
            else
                w->setEnabled(enabled);
            break;
        case ControlKind::Enable:
            w->setEnabled(enabled);
            break;
        case ControlKind::Container:
            walk(w, enabled);
            break;
        case ControlKind::Ignored:
        case ControlKind::Automatic:
            break;
        }
    }
}

} // namespace

void setControlKind(QWidget *widget, ControlKind kind)
{
    if (widget)
        widget->setProperty(kindProperty, int(kind));
}

ControlKind controlKind(const QWidget *widget)
{
    const QVariant v = widget ? widget->property(kindProperty) : QVariant();
    return v.isValid() ? ControlKind(v.toInt()) : ControlKind::Automatic;
}

void setControlsEnabled(QWidget *container, bool enabled)
{
    if (container)
        walk(container, enabled);
}

} // namespace ui
