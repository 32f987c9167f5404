#pragma once

#include <QSqlError>
#include <QString>

namespace db {

// The constraint named in a PostgreSQL error text, or empty.
QString constraintNameOf(const QString &text);
// Throws db::Error carrying the driver's text, the SQLSTATE and the constraint.
[[noreturn]] void throwSqlError(const QSqlError &error, const QString &statement);

} // namespace db
