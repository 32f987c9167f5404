#pragma once

// Shows the wait cursor while it lives and restores the previous cursor when it
// goes, also when the work in between throws. Does nothing without a GUI
// application or off the GUI thread, so code of any layer may use it.
namespace core {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_active;
};

} // namespace core
