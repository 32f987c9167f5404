#pragma once

#include <QString>

// One private temporary folder per test process. TMPDIR points into it, and so
// do the runtime and configuration folders (XDG_RUNTIME_DIR, XDG_CONFIG_HOME),
// so what the program and the processes it starts write there (preference
// files, settings, QTemporaryDir) is this run's alone: nothing from a
// developer's home is read, and everything goes when the process ends.
//
// A program that uses it has it set up before main(), ahead of anything that
// reads QDir::tempPath().
namespace PrivateTempFolder {

// The folder that holds the three; empty when it could not be made.
QString path();

} // namespace PrivateTempFolder
