#pragma once

class QToolButton;
class QWidget;

namespace framework {

// The look-up field convention: F3 in a code editor presses the search button
// beside it, as a click would (a disabled button stays unpressed).
void pressWithF3(QWidget *codeEditor, QToolButton *searchButton);

} // namespace framework
