// The three exported entry points. Nothing may escape into the host: an error
// goes to the module's installed error handler, as from any screen.
#include "module/Exports.h"

#include "module/Module.h"
#include "platform/ui/ErrorGuard.h"

#define KAVRA_EXPORT extern "C" __attribute__((visibility("default")))

KAVRA_EXPORT void DBSync(void *, const char *connectionName, void *)
{
    ui::guard([&] { module::dbSync(QString::fromUtf8(connectionName)); });
}

KAVRA_EXPORT void executa_aprovacao(void *, bool modal)
{
    ui::guard([&] { module::executaAprovacao(modal); });
}

KAVRA_EXPORT void LibExit(void)
{
    ui::guard([] { module::libExit(); });
}
