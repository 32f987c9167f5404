#pragma once

#include "platform/db/Params.h"

#include <QString>
#include <QVariant>

namespace db {

// A value as the user sees it, in Brazilian style, with a display format.
QString formatDisplay(const QVariant &value, DataType type, const QString &format);

} // namespace db
