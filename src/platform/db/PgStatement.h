#pragma once

#include "platform/db/Params.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

struct pg_conn;
struct pg_result;

namespace db {

class Database;

// The result of one statement; owns libpq's result.
class PgResult {
public:
    explicit PgResult(pg_result *r) : m_result(r) {}
    ~PgResult();
    PgResult(const PgResult &) = delete;
    PgResult &operator=(const PgResult &) = delete;

    int rowCount() const;
    int columnCount() const;
    QString columnName(int column) const;
    DataType columnType(int column) const;
    bool isNull(int row, int column) const;
    // The value converted to the column's type.
    QVariant value(int row, int column) const;
    // Rows changed by an INSERT, UPDATE or DELETE.
    int rowsAffected() const;
    bool hasRows() const;

private:
    pg_result *m_result;
};

// Who sends a statement: any code, for which the batched readers first hand
// the session back (Database::releaseSession), or a batched reader itself.
enum class SessionUse { Statement, Reader };

// Runs one statement on the database's session with its parameters bound by
// the server: the text is sent once, as a single statement, and values never
// become part of it. Throws core::Error (driver text, SQLSTATE, constraint).
std::unique_ptr<PgResult> executeStatement(const Database &database, const QString &positionalSql,
                                           const QList<Param> &params, SessionUse use = SessionUse::Statement);

// Runs one statement for its rows and hands them over one by one as they
// arrive (libpq's single-row mode), so that reading them overlaps the
// transfer. Each result holds one row; the last one holds none but describes
// the columns as well. Until the stream ends or goes, the session runs
// nothing else.
class PgRowStream {
public:
    PgRowStream(const Database &database, const QString &positionalSql, const QList<Param> &params,
                SessionUse use = SessionUse::Statement);
    ~PgRowStream();
    PgRowStream(const PgRowStream &) = delete;
    PgRowStream &operator=(const PgRowStream &) = delete;

    // The next result, or null at the end; throws the statement's error.
    std::unique_ptr<PgResult> next();

private:
    void drain() noexcept;
    pg_conn *m_conn;
    bool m_open = false;
};

// How many statements this process has sent (benchmarks and tests read it).
quint64 statementsExecuted();

} // namespace db
