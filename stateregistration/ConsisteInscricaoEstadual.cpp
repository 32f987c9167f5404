// The shared library's single export, with C linkage, as the module loads it.
#include "ConsisteInscricaoEstadual.h"

#include "StateRegistration.h"

extern "C" __attribute__((visibility("default"))) int ConsisteInscricaoEstadual(const char *numero, const char *uf)
{
    if (!numero || !uf)
        return 1;
    return stateregistration::isValid(numero, uf) ? 0 : 1;
}
