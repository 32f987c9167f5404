#pragma once

// Helpers for the stand-in's tests that go through the module's dataset
// layer (the module's own session): a statement's refusal and a result
// written as text, so that tables of cases compare them at a glance.
#include "platform/db/DatabaseError.h"
#include "platform/db/TempQuery.h"

#include <QStringList>

namespace datasetsql {

// The statement's refusal as "SQLSTATE constraint", or the "ORA-20nnn" code
// of a routine's own refusal; "" when it ran.
inline QString refusal(const QString &sql)
{
    try {
        db::TempQuery(sql).execSql();
    } catch (const db::DatabaseError &e) {
        const int ora = e.message().indexOf(QLatin1String("ORA-20"));
        if (ora >= 0)
            return e.message().mid(ora, 9);
        return e.sqlState() + QLatin1Char(' ') + e.constraintName();
    }
    return QString();
}

// The rows of a statement as "a|b" lines joined by ",", nulls as "null".
inline QString rowsOf(const QString &sql)
{
    db::TempQuery q(sql);
    q.open();
    QStringList rows;
    for (; !q.eof(); q.next()) {
        QStringList values;
        for (int c = 0; c < q.fieldCount(); ++c)
            values << (q.field(c).isNull() ? QStringLiteral("null") : q.field(c).asString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(','));
}

} // namespace datasetsql
