#pragma once

namespace framework {

// The session user's restrictions, as the ERP's package decides them for the
// connected user: true forbids.
struct Restrictions {
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};

// Reads them with one statement on Data_Base.
Restrictions readRestrictions();

} // namespace framework
