// The three exported entry points. Nothing may escape into the host: an error
// goes to the module's error handler.
#include "module/Exports.h"

#include "module/Module.h"
#include "platform/db/DatabaseError.h"

#include <cstdio>
#include <exception>

#define KAVRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

template <typename F>
void guarded(F &&f)
{
    try {
        f();
    } catch (const db::Abort &) {
    } catch (const db::Error &e) {
        std::fprintf(stderr, "kavra_aprovacao: %s\n", e.what());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "kavra_aprovacao: %s\n", e.what());
    }
}

} // namespace

KAVRA_EXPORT void DBSync(void *, const char *connectionName, void *)
{
    guarded([&] { module::dbSync(QString::fromUtf8(connectionName)); });
}

KAVRA_EXPORT void executa_aprovacao(void *, bool modal)
{
    guarded([&] { module::executaAprovacao(modal); });
}

KAVRA_EXPORT void LibExit(void)
{
    guarded([] { module::libExit(); });
}
