/*
 * Holds the one supplier opener in a function-local static, built on first use, so it can be set
 * at any point of start-up.
 */
#include "approval/SupplierDetails.h"

#include <utility>

namespace approval {

namespace {

SupplierDetailsOpener &opener()
{
    static SupplierDetailsOpener o;
    return o;
}

} // namespace

void setSupplierDetailsOpener(SupplierDetailsOpener o)
{
    opener() = std::move(o);
}

bool openSupplierDetails(QWidget *owner, const QVariant &idEntidade)
{
    if (!opener())
        return false;
    opener()(owner, idEntidade);
    return true;
}

} // namespace approval
