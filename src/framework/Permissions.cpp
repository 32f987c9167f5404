/*
 * Reads the session user's insert, update and delete restrictions in a single statement and stores
 * them as flags.
 */
#include "framework/Permissions.h"

#include "platform/core/Decimal.h"
#include "platform/db/TempQuery.h"

namespace framework {

void SessionRestrictions::readPermissions()
{
    db::TempQuery q(QStringLiteral(
        "SELECT NVL(pkg_kavra.get_no_insert(),0) NO_INSERT, NVL(pkg_kavra.get_no_update(),0) NO_UPDATE,"
        " NVL(pkg_kavra.get_no_delete(),0) NO_DELETE FROM DUAL"));
    q.open();
    const auto forbids = [&q](const char *column) {
        // Only the value 1 forbids; NVL turns a null into 0, which leaves the action allowed.
        return q.fieldByName(QLatin1String(column)).asDecimal() == core::Decimal(1);
    };
    NO_Insert = forbids("NO_INSERT");
    NO_Update = forbids("NO_UPDATE");
    NO_Delete = forbids("NO_DELETE");
}

} // namespace framework
