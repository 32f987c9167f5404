#pragma once

#include <QString>
#include <QVariant>

namespace core {

// A value as the user sees it, in Brazilian style, with a display format:
// numbers by the format (",0.00"), dates as "dd/mm/yyyy" (or the format's
// "dd/mm/yyyy hh:nn"), bytes as "(BLOB)", anything else as its text.
QString formatDisplay(const QVariant &value, const QString &format);

} // namespace core
