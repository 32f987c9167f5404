// The state-registration check, by an outside checker library loaded at run time.
#include "common/Comum.h"

#include "platform/core/Error.h"
#include "platform/core/ModuleSettings.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

// The checker's name or path: a setting; by default the project's own
// checker beside the module library.
QString checkerLibrary()
{
    const core::ModuleSettings settings(QStringLiteral("inscricao_estadual"), QStringLiteral("KAVRA_INSCRICAO_ESTADUAL"));
    Dl_info info{};
    QString folder;
    if (dladdr(reinterpret_cast<void *>(&ValidaInscricaoEstadual), &info) && info.dli_fname)
        folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    const QString fallback = QDir(folder).filePath(QStringLiteral("libkavra_inscricao_estadual.so"));
    return settings.value(QStringLiteral("library"), fallback);
}

} // namespace

int ValidaInscricaoEstadual(const QString &numero, const QString &uf)
{
    if (numero == QLatin1String("ISENTO"))
        return 0;
    QString limpo = numero;
    limpo.remove(QLatin1Char('.'));

    void *library = dlopen(checkerLibrary().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw core::Error(QStringLiteral("DllInscE32.Dll Checagem Inscrição Estadual não carregada"));
    struct Unload {
        void *h;
        ~Unload() { dlclose(h); }
    } unload{library};
    using Checker = int (*)(const char *, const char *);
    auto check = reinterpret_cast<Checker>(dlsym(library, "ConsisteInscricaoEstadual"));
    if (!check)
        throw core::Error(QStringLiteral("Entrypoint Download não encontrado em DllInscE32.Dll Checagem Inscrição Estadual"));
    // The checker takes single-byte texts.
    const QByteArray n = limpo.toLatin1();
    const QByteArray s = uf.toLatin1();
    return check(n.constData(), s.constData());
}
