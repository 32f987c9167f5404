#pragma once

#include <QVariant>

#include <functional>

class QWidget;

namespace approval {

// Shows the supplier's registry record of an entity, modally and read-only,
// and returns when it closed. The approval layer does not see the registry:
// the module sets the opener when it wires its layers.
using SupplierDetailsOpener = std::function<void(QWidget *owner, const QVariant &idEntidade)>;

void setSupplierDetailsOpener(SupplierDetailsOpener opener);
// Runs the opener; false when none is set.
bool openSupplierDetails(QWidget *owner, const QVariant &idEntidade);

} // namespace approval
