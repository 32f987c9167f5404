#pragma once

// The module's three entry points, with C linkage. The host hands DBSync the
// name of its open QSqlDatabase connection (Qt's registry of connections is
// process-wide, so the module works in the host's own session).
extern "C" {
typedef void (*DBSyncFunction)(void *unused1, const char *connectionName, void *unused2);
typedef void (*ExecutaAprovacaoFunction)(void *unused, bool modal);
typedef void (*LibExitFunction)(void);
}
