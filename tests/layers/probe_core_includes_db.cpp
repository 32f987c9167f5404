// Must not build: the core sees no database.
#include "platform/db/Query.h"
