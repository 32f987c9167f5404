#include "platform/db/Database.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/PgCursor.h"
#include "platform/db/PgStatement.h"

#include <QCoreApplication>

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <algorithm>
#include <utility>

#include <libpq-fe.h>

namespace db {

namespace {
// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(db::Database)
};
} // namespace

namespace {
// The driver's libpq connection, also when the driver no longer calls it open
// (the driver reports a broken connection as closed); null when there is none.
PGconn *driverHandle(const QString &connectionName)
{
    if (connectionName.isEmpty() || !QSqlDatabase::contains(connectionName))
        return nullptr;
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0)
        return nullptr;
    return *static_cast<PGconn *const *>(h.data());
}

QHash<QString, Database *> &registry()
{
    static QHash<QString, Database *> r;
    return r;
}
} // namespace

Database::Database(const QString &databaseName) : m_databaseName(databaseName), m_readers(std::make_unique<Readers>())
{
    registry().insert(databaseName.toUpper(), this);
}

Database::~Database()
{
    endReaders();
    auto &r = registry();
    auto it = r.find(m_databaseName.toUpper());
    if (it != r.end() && it.value() == this)
        r.erase(it);
}

Database *Database::find(const QString &databaseName)
{
    return registry().value(databaseName.toUpper(), nullptr);
}

void Database::adoptHandle(const QString &connectionName)
{
    endReaders();
    m_connectionName = connectionName;
}

bool Database::connected() const
{
    return !m_connectionName.isEmpty() && QSqlDatabase::contains(m_connectionName)
           && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase Database::connection() const
{
    if (m_connectionName.isEmpty())
        throw core::Error(Texts::tr("O banco de dados %1 não tem conexão.").arg(m_databaseName));
    if (!QSqlDatabase::contains(m_connectionName))
        throw core::Error(Texts::tr("A conexão %2 do banco de dados %1 não existe.").arg(m_databaseName, m_connectionName));
    // Never open here: the host owns the connection.
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen() && connectionLost())
        throwConnectionLost();
    if (!db.isOpen())
        throw core::Error(Texts::tr("A conexão %2 do banco de dados %1 não está aberta.").arg(m_databaseName, m_connectionName));
    return db;
}

void Database::setParams(const QStringList &params)
{
    if (!m_connectionName.isEmpty())
        throw core::Error(Texts::tr("Os parâmetros do banco de dados %1 não podem mudar enquanto ele está conectado.").arg(m_databaseName));
    m_params = params;
}

void Database::setParamsText(const QString &text)
{
    setParams(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).replaceInStrings(QStringLiteral("\r"), QString()));
}

QString Database::paramValue(const QString &name) const
{
    for (const QString &line : m_params) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

void Database::startTransaction()
{
    if (inTransaction())
        throw core::Error(Texts::tr("Já existe uma transação ativa no banco de dados %1.").arg(m_databaseName));
    executeStatement(*this, QStringLiteral("begin"), {});
}

void Database::commit()
{
    // After a failed statement the server answers COMMIT with a rollback and
    // no error: say so instead of reporting a save that did not happen.
    if (transactionAborted()) {
        executeStatement(*this, QStringLiteral("rollback"), {});
        readersRolledBack(0);
        closePending();
        throw DatabaseError(Texts::tr("A transação do banco de dados %1 falhou e foi desfeita: nada foi gravado.").arg(m_databaseName),
                    QStringLiteral("25P02"), QString());
    }
    try {
        executeStatement(*this, QStringLiteral("commit"), {});
    } catch (...) {
        readersRolledBack(0);
        throw;
    }
    for (PgCursor *c : m_readers->cursors)
        c->setKept();
    closePending();
}

void Database::rollback()
{
    // The server undid the transaction when the session ended.
    if (connectionLost()) {
        m_readers->readTransaction = false;
        readersRolledBack(0);
        m_readers->toClose.clear();
        return;
    }
    releaseSession();
    finishReaders(0);
    executeStatement(*this, QStringLiteral("rollback"), {});
    readersRolledBack(0);
    closePending();
}

void Database::releaseSession() const
{
    Readers &r = *m_readers;
    if (!r.readTransaction)
        return;
    r.readTransaction = false;
    // A failed batch leaves the read transaction failed: it can only end by a rollback.
    if (transactionAborted()) {
        executeStatement(*this, QStringLiteral("rollback"), {}, SessionUse::Reader);
        readersRolledBack(0);
        closePending();
        return;
    }
    executeStatement(*this, QStringLiteral("commit"), {}, SessionUse::Reader);
    for (PgCursor *c : r.cursors)
        c->setKept();
}

quint64 Database::readersMark() const
{
    return m_readers->serial;
}

quint64 Database::nextReaderSerial() const
{
    return ++m_readers->serial;
}

void Database::registerReader(PgCursor *cursor) const
{
    m_readers->cursors.push_back(cursor);
}

void Database::unregisterReader(PgCursor *cursor) const
{
    Readers &r = *m_readers;
    std::erase(r.cursors, cursor);
    // The read transaction serves only cursors declared in it.
    if (r.readTransaction && !connectionLost()
        && std::all_of(r.cursors.begin(), r.cursors.end(), [](PgCursor *c) { return c->kept(); })) {
        try {
            releaseSession();
        } catch (const std::exception &e) {
            qWarning("ending the read transaction failed: %s", e.what());
        }
    }
}

bool Database::readTransactionOpen() const
{
    return m_readers->readTransaction;
}

void Database::beginReadTransaction() const
{
    executeStatement(*this, QStringLiteral("begin"), {}, SessionUse::Reader);
    m_readers->readTransaction = true;
}

void Database::finishReaders(quint64 mark) const noexcept
{
    // A copy: reading to the end closes the cursor, which leaves the list.
    const std::vector<PgCursor *> cursors = m_readers->cursors;
    for (PgCursor *c : cursors) {
        if (std::find(m_readers->cursors.begin(), m_readers->cursors.end(), c) == m_readers->cursors.end())
            continue;
        if (c->serial() <= mark || c->kept() || c->lost() || !c->readToEnd)
            continue;
        try {
            if (!transactionAborted())
                c->readToEnd();
        } catch (const std::exception &e) {
            qWarning("reading a list to the end before a rollback failed: %s", e.what());
        }
    }
}

void Database::readersRolledBack(quint64 mark) const noexcept
{
    for (PgCursor *c : m_readers->cursors)
        if (c->serial() > mark && !c->kept())
            c->setLost();
}

void Database::closeAfterRollback(const QByteArray &cursorName) const
{
    m_readers->toClose.append(cursorName);
}

// Cursors closed while the transaction had failed, once it ended: a cursor the
// rollback dropped already is no error.
void Database::closePending() const noexcept
{
    const QList<QByteArray> names = std::exchange(m_readers->toClose, {});
    if (connectionLost())
        return;
    for (const QByteArray &name : names) {
        try {
            executeStatement(*this, QStringLiteral("close ") + QString::fromLatin1(name), {}, SessionUse::Reader);
        } catch (const std::exception &) {
        }
    }
}

// The readers end with the handle: their cursors are closed, and a read
// transaction ends with them.
void Database::endReaders() noexcept
{
    const bool usable = connected() && !connectionLost();
    const std::vector<PgCursor *> cursors = m_readers->cursors;
    for (PgCursor *c : cursors) {
        if (usable)
            c->close();
        c->setLost();
        c->forgetDatabase();
    }
    m_readers->cursors.clear();
    m_readers->toClose.clear();
    if (usable && m_readers->readTransaction) {
        try {
            releaseSession();
        } catch (const std::exception &e) {
            qWarning("ending the read transaction failed: %s", e.what());
        }
    }
    m_readers->readTransaction = false;
}

PGconn *Database::pgConnection() const
{
    QSqlDatabase db = connection();
    const QVariant h = db.driver()->handle();
    if (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0)
        throw core::Error(Texts::tr("A conexão %2 do banco de dados %1 não é uma conexão PostgreSQL.").arg(m_databaseName, m_connectionName));
    return *static_cast<PGconn *const *>(h.data());
}

bool Database::inTransaction() const
{
    if (m_readers->readTransaction)
        return false;
    const PGTransactionStatusType status = PQtransactionStatus(pgConnection());
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

bool Database::transactionAborted() const
{
    return PQtransactionStatus(pgConnection()) == PQTRANS_INERROR;
}

bool Database::connectionLost() const
{
    const PGconn *conn = driverHandle(m_connectionName);
    return conn && PQstatus(conn) == CONNECTION_BAD;
}

QString Database::connectionLostText()
{
    return Texts::tr("A conexão com o banco de dados foi perdida.");
}

void Database::throwConnectionLost() const
{
    const PGconn *conn = driverHandle(m_connectionName);
    const QString detail = conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QString();
    throw DatabaseError(detail.isEmpty() ? connectionLostText() : connectionLostText() + QLatin1Char('\n') + detail,
                        QStringLiteral("08003"), QString(), DatabaseError::Session::Lost);
}

Database &Data_Base()
{
    Database *d = Database::find(dataBaseAlias());
    if (!d)
        throw core::Error(Texts::tr("O banco de dados %1 não existe.").arg(dataBaseAlias()));
    return *d;
}

} // namespace db
