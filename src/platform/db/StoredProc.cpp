#include "platform/db/StoredProc.h"

#include "platform/db/Database.h"
#include "platform/core/Error.h"
#include "platform/db/PgStatement.h"

#include <QCoreApplication>

#include <QRegularExpression>

namespace db {

namespace {
// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(db::StoredProc)
};
} // namespace

void StoredProc::setStoredProcName(const QString &name)
{
    // The name becomes part of the statement: only a plain qualified name.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*){0,2}$"));
    if (!plain.match(name.trimmed()).hasMatch())
        throw core::Error(Texts::tr("'%1' não é um nome de rotina.").arg(name));
    m_name = name.trimmed();
}

Param &StoredProc::paramByName(const QString &name)
{
    return m_params.byName(name, m_name);
}

void StoredProc::execProc()
{
    if (m_name.isEmpty())
        throw core::Error(Texts::tr("Nenhuma rotina informada."));
    Database *database = Database::find(m_databaseName);
    if (!database)
        throw core::Error(Texts::tr("%1: o banco de dados %2 não existe.").arg(m_name, m_databaseName));
    QStringList placeholders;
    for (int i = 0; i < m_params.count(); ++i)
        placeholders << QLatin1Char('$') + QString::number(i + 1);
    const QString sql = QStringLiteral("select %1(%2)").arg(m_name, placeholders.join(QStringLiteral(", ")));
    std::unique_ptr<PgResult> r = executeStatement(*database, sql, QList<Param>(m_params.begin(), m_params.end()));
    m_result = r->hasRows() && r->rowCount() > 0 ? r->value(0, 0) : QVariant();
}

} // namespace db
