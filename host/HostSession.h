#pragma once

#include "HostSettings.h"

#include <QString>

// The host's own database session: the connection it hands to the module and
// the session rows the module reads when it adopts it.
class HostSession {
public:
    static constexpr const char *connectionName = "kavra_host";

    // Opens the connection; on failure returns false with a one-line reason.
    bool open(const HostSettings &s, QString *error);
    // Makes the company current and writes the "*BDE*" parameter rows.
    bool prepare(const HostSettings &s, QString *error);
    void close();
};
