#pragma once

class QWidget;

// Locking and unlocking a screen's data-entry controls in one uniform way.
namespace ui {

// How setControlsEnabled treats a widget.
enum class ControlKind {
    Automatic, // by its class (below)
    ReadOnly,  // an edit box: read-only when disabling, editable when enabling
    Enable,    // setEnabled
    Container, // walked into, itself untouched
    Ignored,   // left alone, and so is everything inside it
};

// Marks a widget whose class alone does not say how to treat it (a composite
// editor, a radio group built of several widgets).
void setControlKind(QWidget *widget, ControlKind kind);
ControlKind controlKind(const QWidget *widget);

// Walks the container's child widgets depth first, in creation order:
// plain line edits (ui::TextEdit and its data-aware kin) become read-only when
// enabled is false and editable when true, staying enabled; buttons, check
// boxes, radio buttons, tool buttons, combo boxes, date, numeric and currency
// edits, spin boxes, memos and grids get setEnabled(enabled); a widget of any
// other class is walked into when it has children (panels, group boxes, tab
// pages) and otherwise left alone. A control is a unit: its inner widgets are
// never touched. The container itself is not changed.
void setControlsEnabled(QWidget *container, bool enabled);

} // namespace ui
