/*
 * Moves fields and parameter values between a list's query and a statement built for it. Fields
 * and current parameters are read from the query, and values are later bound by name. The trial
 * runs in a temporary query, so the list's own query is not reopened.
 */
#include "framework/FilterStatement.h"

#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"

namespace framework {

QList<FilterField> filterFields(db::Query &query)
{
    QList<FilterField> fields;
    for (int i = 0; i < query.fieldCount(); ++i) {
        const db::Field &f = query.field(i);
        if (!f.calculated())
            fields.append(FilterField{f.fieldName(), f.dataType()});
    }
    return fields;
}

QList<db::Param> statementParams(db::Query &query, const QString &sql)
{
    const db::Params &own = query.params();
    QList<db::Param> params;
    for (const QString &name : db::toPositional(sql).names) {
        const db::Param *p = own.find(name);
        // A name the query lacks still gets an entry, which keeps the result in the order
        // toPositional() reports.
        params.append(p ? *p : db::Param(name));
    }
    return params;
}

QStringList paramNames(const QList<db::Param> &params)
{
    QStringList names;
    for (const db::Param &p : params)
        names << p.name();
    return names;
}

void bindByName(db::Query &query, const QList<db::Param> &params)
{
    db::Params &target = query.params();
    for (const db::Param &p : params) {
        if (db::Param *bound = target.find(p.name())) {
            bound->setDataType(p.dataType());
            bound->setValue(p.value());
        }
    }
}

void tryStatement(db::Query &query, const QString &sql, const QList<db::Param> &params)
{
    db::TempQuery test(sql, query.databaseName());
    bindByName(test, params);
    // done() is reached only when open() and close() have not thrown, so a failed trial leaves the
    // work unfinished.
    db::RecoverableWork work(test.database());
    test.open();
    test.close();
    work.done();
}

} // namespace framework
