#include "framework/Permissions.h"

#include "platform/core/Decimal.h"
#include "platform/db/TempQuery.h"

namespace framework {

Restrictions readRestrictions()
{
    db::TempQuery q(QStringLiteral(
        "SELECT NVL(pkg_kavra.get_no_insert(),0) NO_INSERT, NVL(pkg_kavra.get_no_update(),0) NO_UPDATE,"
        " NVL(pkg_kavra.get_no_delete(),0) NO_DELETE FROM DUAL"));
    q.open();
    const auto forbids = [&q](const char *column) {
        return q.fieldByName(QLatin1String(column)).asDecimal() == core::Decimal(1);
    };
    return Restrictions{forbids("NO_INSERT"), forbids("NO_UPDATE"), forbids("NO_DELETE")};
}

} // namespace framework
