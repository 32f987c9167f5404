#pragma once

namespace framework {

// The session user's restrictions as a list or record form keeps them: true
// forbids. The ERP's package decides them for the connected user.
struct SessionRestrictions {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Reads all three with one statement on Data_Base.
    void readPermissions();
};

} // namespace framework
