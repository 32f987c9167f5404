#pragma once

#include "registry/EntityDetailOpener.h"
#include "registry/detail/Papeis.h"

#include <QVariant>

class QWidget;

namespace registry {

// Shows the entity detail modally, as the registry's lists ask for it.
void showEntityDetail(QWidget *owner, const DetailRequest &request);

// Opens only one role's screen of an entity: the detail is prepared for the
// entity without being shown, the role's screen is shown modally, and the
// transaction the detail began is then ended (committed; on failure rolled
// back with its message), so nothing is left open for later work of the
// session. False when the role has no screen or the commit failed.
bool abrePapelSemDetalhe(QWidget *owner, const QVariant &idEntidade, Papel papel, bool somenteLeitura);

} // namespace registry
