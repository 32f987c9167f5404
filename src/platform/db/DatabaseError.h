#pragma once

#include "platform/core/Error.h"

namespace db {

// An error the server reported: its text, its SQLSTATE and, for a refused
// constraint, the constraint's name. A lost connection has SQLSTATE 08006.
class DatabaseError : public core::Error {
public:
    DatabaseError(const QString &message, const QString &sqlState, const QString &constraint)
        : core::Error(message), m_sqlState(sqlState), m_constraint(constraint) {}

    QString sqlState() const { return m_sqlState; }
    QString constraintName() const { return m_constraint; }

private:
    QString m_sqlState;
    QString m_constraint;
};

} // namespace db
