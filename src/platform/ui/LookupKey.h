#pragma once

#include <QVariant>

namespace ui {

// Keys of a look-up (a list's key field against a record's value) compare as
// numbers when both are numbers (1 and 1.0 are one key), else as texts.
bool sameLookupKey(const QVariant &a, const QVariant &b);

} // namespace ui
