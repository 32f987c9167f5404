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

private:
    QString m_sqlState;
    QString m_constraint;
};

} // namespace db
