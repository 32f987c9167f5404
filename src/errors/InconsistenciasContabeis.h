#pragma once

class QWidget;

// The road of an error the on-line accounting raised: the session records the
// inconsistencies of the refused operation, the list of them is shown
// (modally, owned by owner) when there are any, and they are cleared again
// whatever happens. True when the list was shown; a failure comes out after
// the clearing.
bool ProcessaInconsistenciasContabeis(QWidget *owner);
