#pragma once

#include "platform/core/Error.h"

namespace db {

// An error the server reported: its text, its SQLSTATE and, for a refused
// constraint, the constraint's name. A lost connection has SQLSTATE 08006
// when the server said nothing, and connectionLost() tells it apart from a
// refused statement: the session is gone, with whatever it had not committed.
class DatabaseError : public core::Error {
public:
    enum class Session { Alive, Lost };
    DatabaseError(const QString &message, const QString &sqlState, const QString &constraint,
                  Session session = Session::Alive)
        : core::Error(message), m_sqlState(sqlState), m_constraint(constraint), m_lost(session == Session::Lost) {}

    QString sqlState() const { return m_sqlState; }
    QString constraintName() const { return m_constraint; }
    // The refused constraint is that one: names compare without regard to case
    // and to an owner in front ("KAVRA_VEN.VEN0580_0009" is "ven0580_0009").
    bool violates(const QString &constraint) const
    {
        const auto bare = [](const QString &name) { return name.section(QLatin1Char('.'), -1).remove(QLatin1Char('"')); };
        return !m_constraint.isEmpty() && bare(m_constraint).compare(bare(constraint), Qt::CaseInsensitive) == 0;
    }
    // A foreign key refused the change (SQLSTATE 23503): other rows refer to
    // the row, or it refers to one that does not exist.
    bool foreignKeyRefusal() const { return m_sqlState == QLatin1String("23503"); }
    // The connection under the module's session is dead (libpq's status).
    bool connectionLost() const { return m_lost; }

private:
    QString m_sqlState;
    QString m_constraint;
    bool m_lost = false;
};

} // namespace db
