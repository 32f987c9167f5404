#include "platform/ui/LookupKey.h"

#include "platform/core/Formats.h"

namespace ui {

bool sameLookupKey(const QVariant &a, const QVariant &b)
{
    const std::optional<core::Decimal> x = a.typeId() == QMetaType::QString ? std::nullopt : core::toDecimal(a);
    const std::optional<core::Decimal> y = b.typeId() == QMetaType::QString ? std::nullopt : core::toDecimal(b);
    if (x && y)
        return *x == *y;
    return a.toString() == b.toString();
}

} // namespace ui
