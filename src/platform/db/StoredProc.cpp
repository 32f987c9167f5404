#include "platform/db/StoredProc.h"

#include "platform/db/Database.h"
#include "platform/core/Error.h"
#include "platform/db/PgStatement.h"

#include <QRegularExpression>

namespace db {

void StoredProc::setStoredProcName(const QString &name)
{
    // The name becomes part of the statement: only a plain qualified name.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*){0,2}$"));
    if (!plain.match(name.trimmed()).hasMatch())
        throw core::Error(QStringLiteral("StoredProc: '%1' is not a routine name").arg(name));
    m_name = name.trimmed();
}

Param &StoredProc::paramByName(const QString &name)
{
    return m_params.byName(name, m_name);
}

void StoredProc::execProc()
{
    if (m_name.isEmpty())
        throw core::Error(QStringLiteral("StoredProc: no routine name"));
    Database *database = Database::find(m_databaseName);
    if (!database)
        throw core::Error(QStringLiteral("%1: the database alias %2 does not exist").arg(m_name, m_databaseName));
    QStringList placeholders;
    for (int i = 0; i < m_params.count(); ++i)
        placeholders << QLatin1Char('$') + QString::number(i + 1);
    const QString sql = QStringLiteral("select %1(%2)").arg(m_name, placeholders.join(QStringLiteral(", ")));
    std::unique_ptr<PgResult> r = executeStatement(*database, sql, QList<Param>(m_params.begin(), m_params.end()));
    m_result = r->hasRows() && r->rowCount() > 0 ? r->value(0, 0) : QVariant();
}

} // namespace db
