#pragma once

#include <QString>

namespace db {

class Database;

// Whether the server accepts this user name and password: a second connection
// to the same server and database, with the database's other connection
// settings, is opened with them and closed again at once. Any failure (wrong
// password, unknown user, server unreachable within its timeout) is a refusal
// and nothing of it is logged. An empty password is refused without asking,
// since the client library would take one from the environment instead.
bool loginAccepted(const Database &database, const QString &user, const QString &password);

} // namespace db
