#pragma once

#include "framework/FilterCriterion.h"

#include <QList>
#include <QString>

namespace db {
class Query;
}

// What both filter dialogs do with a list's query around the compiled
// criterion: read its fields and parameters, try a statement, bind values.
namespace framework {

// The fields of the list's query a criterion may name (its calculated fields
// are no columns of the statement).
QList<FilterField> filterFields(db::Query &query);

// The parameters a statement names, in order, each with the data type and
// value the query's parameter of that name has (unset when it has none).
QList<db::Param> statementParams(db::Query &query, const QString &sql);
QStringList paramNames(const QList<db::Param> &params);

// Gives the query's parameters of these names their data type and value;
// names the statement does not hold are left out.
void bindByName(db::Query &query, const QList<db::Param> &params);

// Opens and closes the statement on the query's database with the values
// bound by name, so that a bad criterion fails before the list is touched.
// Inside an open transaction it runs under a savepoint, which its failure
// leaves usable. Throws the database's error.
void tryStatement(db::Query &query, const QString &sql, const QList<db::Param> &params);

} // namespace framework
