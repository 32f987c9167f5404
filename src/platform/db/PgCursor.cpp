#include "platform/db/PgCursor.h"

#include "platform/core/Error.h"
#include "platform/db/Database.h"

#include <QCoreApplication>

namespace db {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(db::PgCursor)
};

void run(const Database &database, const QString &sql)
{
    executeStatement(database, sql, {}, SessionUse::Reader);
}

// A cursor is read for its first rows: compiling its plan to machine code
// (JIT, chosen by the cost of the whole result) would hold them back by far
// longer than they take. The plan is made when the cursor is declared; the
// setting goes back right after.
void declare(const Database &database, const QString &declaration, const QList<Param> &params)
{
    const QString previous = executeStatement(database, QStringLiteral("select current_setting('jit'), set_config('jit', 'off', true)"),
                                              {}, SessionUse::Reader)
                                 ->value(0, 0)
                                 .toString();
    executeStatement(database, declaration, params, SessionUse::Reader);
    Param setting(QStringLiteral("jit"), DataType::String);
    setting.setAsString(previous);
    executeStatement(database, QStringLiteral("select set_config('jit', $1, true)"), {setting}, SessionUse::Reader);
}

} // namespace

PgCursor::PgCursor(const Database &database, const QString &positionalSql, const QList<Param> &params)
    : m_database(&database)
{
    m_serial = database.nextReaderSerial();
    m_name = "kavra_cursor_" + QByteArray::number(m_serial);
    const QString declaration = QStringLiteral("declare %1 no scroll cursor with hold for ").arg(QString::fromLatin1(m_name));
    if (database.inTransaction()) {
        // A failure here is the caller's statement failing in its transaction.
        declare(database, declaration + positionalSql, params);
    } else if (!database.readTransactionOpen()) {
        database.beginReadTransaction();
        try {
            declare(database, declaration + positionalSql, params);
        } catch (...) {
            database.releaseSession(); // ends the failed read transaction
            throw;
        }
    } else {
        // Other readers' cursors share the read transaction: a failure must not take them along.
        run(database, QStringLiteral("savepoint kavra_cursor_declare"));
        try {
            declare(database, declaration + positionalSql, params);
        } catch (...) {
            try {
                run(database, QStringLiteral("rollback to savepoint kavra_cursor_declare"));
            } catch (const std::exception &e) {
                qWarning("rollback to savepoint failed: %s", e.what());
            }
            throw;
        }
        run(database, QStringLiteral("release savepoint kavra_cursor_declare"));
    }
    m_open = true;
    database.registerReader(this);
}

PgCursor::~PgCursor()
{
    close();
}

std::unique_ptr<PgRowStream> PgCursor::fetch(int rows)
{
    if (m_lost || !m_database)
        throw core::Error(Texts::tr("A leitura dos registros foi interrompida: a transação em que começou foi desfeita. "
                                    "Abra a consulta novamente."));
    const QString sql = QStringLiteral("fetch forward %1 from %2").arg(rows).arg(QString::fromLatin1(m_name));
    try {
        return std::make_unique<PgRowStream>(*m_database, sql, QList<Param>(), SessionUse::Reader);
    } catch (...) {
        // The failed statement ends the read transaction, if it ran in one.
        m_lost = true;
        m_database->releaseSession();
        throw;
    }
}

void PgCursor::close() noexcept
{
    if (!m_open || !m_database)
        return;
    m_open = false;
    const Database &database = *m_database;
    // A dead session took its cursors along.
    if (!m_lost && !database.connectionLost()) {
        try {
            if (database.transactionAborted())
                database.closeAfterRollback(m_name); // no statement runs until then
            else
                run(database, QStringLiteral("close ") + QString::fromLatin1(m_name));
        } catch (const std::exception &e) {
            qWarning("closing a cursor failed: %s", e.what());
        }
    }
    database.unregisterReader(this);
}

} // namespace db
