// Must not build: the report engine sees no common routine.
#include "common/Comum.h"
