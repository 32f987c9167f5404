#include "ModuleLibrary.h"

#include <dlfcn.h>

bool ModuleLibrary::load(const QString &path, QString *error)
{
    m_handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        *error = QStringLiteral("cannot load the module library %1: %2").arg(path, QString::fromLocal8Bit(dlerror()));
        return false;
    }
    const auto find = [&](const char *name) -> void * {
        void *symbol = dlsym(m_handle, name);
        if (!symbol && error->isEmpty())
            *error = QStringLiteral("the module library %1 has no export %2").arg(path, QLatin1String(name));
        return symbol;
    };
    error->clear();
    dbSync = reinterpret_cast<DBSyncFunction>(find("DBSync"));
    executaAprovacao = reinterpret_cast<ExecutaAprovacaoFunction>(find("executa_aprovacao"));
    libExit = reinterpret_cast<LibExitFunction>(find("LibExit"));
    if (!error->isEmpty()) {
        unload();
        return false;
    }
    return true;
}

void ModuleLibrary::unload()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
    dbSync = nullptr;
    executaAprovacao = nullptr;
    libExit = nullptr;
}
