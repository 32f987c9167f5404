// Must not build: the web-service channel sees no database.
#include "platform/db/DatabaseError.h"
