#pragma once

#include "platform/db/PgStatement.h"

#include <QByteArray>

#include <functional>
#include <memory>

namespace db {

class Database;

// A statement's rows read in batches through a server cursor, so that other
// statements run on the session between two batches. The cursor is declared
// WITH HOLD: a commit keeps it (the server stores the rows not read yet).
// Inside the caller's transaction it is declared there; outside one it is
// declared in a read transaction of its own, which ends (by a commit that
// keeps the cursor) as soon as any other statement needs the session, so that
// the first batch comes without the server producing every row first.
//
// A rollback drops a cursor declared in the transaction it undoes: before one,
// the database has such a cursor's owner read the rest (readToEnd); when that
// is not possible the cursor is lost, and the next batch is refused.
class PgCursor {
public:
    PgCursor(const Database &database, const QString &positionalSql, const QList<Param> &params);
    ~PgCursor();
    PgCursor(const PgCursor &) = delete;
    PgCursor &operator=(const PgCursor &) = delete;

    // The next rows, as they arrive; throws when the cursor was lost.
    std::unique_ptr<PgRowStream> fetch(int rows);
    // Closes the cursor (no more rows wanted).
    void close() noexcept;

    // Set by the owner: reads every remaining row (before a rollback).
    std::function<void()> readToEnd;

    // Used by Database.
    quint64 serial() const { return m_serial; }
    bool kept() const { return m_kept; }
    void setKept() { m_kept = true; }
    void setLost() { m_lost = true; }
    bool lost() const { return m_lost; }
    void forgetDatabase() { m_database = nullptr; }

private:
    const Database *m_database;
    QByteArray m_name;
    quint64 m_serial = 0;
    bool m_kept = false; // survives a rollback: a commit came after the declaration
    bool m_lost = false;
    bool m_open = false;
};

} // namespace db
