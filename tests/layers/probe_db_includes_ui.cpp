// Must not build: the database layer sees no screens.
#include "platform/ui/DataGrid.h"
