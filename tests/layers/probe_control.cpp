// The screen layer may include itself and every layer beneath it.
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
