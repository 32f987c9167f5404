#include "platform/db/Database.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/PgStatement.h"

#include <QCoreApplication>

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <libpq-fe.h>

namespace db {

namespace {
// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(db::Database)
};
} // namespace

namespace {
QHash<QString, Database *> &registry()
{
    static QHash<QString, Database *> r;
    return r;
}
} // namespace

Database::Database(const QString &databaseName) : m_databaseName(databaseName)
{
    registry().insert(databaseName.toUpper(), this);
}

Database::~Database()
{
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
    if (PQtransactionStatus(pgConnection()) == PQTRANS_INERROR) {
        executeStatement(*this, QStringLiteral("rollback"), {});
        throw DatabaseError(Texts::tr("A transação do banco de dados %1 falhou e foi desfeita: nada foi gravado.").arg(m_databaseName),
                    QStringLiteral("25P02"), QString());
    }
    executeStatement(*this, QStringLiteral("commit"), {});
}

void Database::rollback()
{
    executeStatement(*this, QStringLiteral("rollback"), {});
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
    const PGTransactionStatusType status = PQtransactionStatus(pgConnection());
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

Database &Data_Base()
{
    Database *d = Database::find(dataBaseAlias());
    if (!d)
        throw core::Error(Texts::tr("O banco de dados %1 não existe.").arg(dataBaseAlias()));
    return *d;
}

} // namespace db
