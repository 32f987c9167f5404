#pragma once

#include "platform/db/Query.h"

namespace db {

// The short-lived query a routine makes on Data_Base, runs once and frees.
class TempQuery : public Query {
public:
    explicit TempQuery(const QString &sql, const QString &databaseName = QStringLiteral("Data_Base"))
        : Query(nullptr, databaseName)
    {
        setSql(sql);
    }
};

} // namespace db
