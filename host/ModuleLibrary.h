#pragma once

#include "module/Exports.h"

#include <QString>

// The module library, loaded with dlopen and unloaded with dlclose.
class ModuleLibrary {
public:
    ~ModuleLibrary() { unload(); }
    // Loads the library and finds its three exports; on failure a one-line reason.
    bool load(const QString &path, QString *error);
    void unload();

    DBSyncFunction dbSync = nullptr;
    ExecutaAprovacaoFunction executaAprovacao = nullptr;
    LibExitFunction libExit = nullptr;

private:
    void *m_handle = nullptr;
};
