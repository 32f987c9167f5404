// Must not build: the common routines see no client of a service.
#include "lookups/freightcard/WSTransacional.h"
