#include "platform/db/UpdateSql.h"

#include "platform/core/Error.h"
#include "platform/db/PgStatement.h"
#include "platform/db/SqlText.h"

#include <QCoreApplication>

namespace db {

void UpdateSql::apply(UpdateKind kind, Query &query)
{
    const QStringList &lines = kind == UpdateKind::Insert ? m_insert : kind == UpdateKind::Modify ? m_modify : m_delete;
    const QString text = lines.join(QLatin1Char('\n'));
    if (isOnlyComment(text))
        return;
    const PositionalSql sql = toPositional(text);
    QList<Param> params;
    params.reserve(sql.names.size());
    for (const QString &name : sql.names) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString fieldName = old ? name.mid(4) : name;
        Field *f = query.findField(fieldName);
        if (!f)
            throw core::Error(QCoreApplication::translate("db::UpdateSql", "%1: o parâmetro '%2' não tem o campo '%3' em %4.")
                            .arg(objectName().isEmpty() ? QStringLiteral("UpdateSql") : objectName(), name, fieldName,
                                 query.name()));
        const DataType type = f->dataType() == DataType::Memo ? DataType::String : f->dataType();
        Param p(name, type);
        const QVariant v = old ? f->oldValue() : f->value();
        if (!v.isNull()) {
            p.setValue(v);
            p.setDataType(type);
        }
        params.append(p);
    }
    const std::unique_ptr<PgResult> r = executeStatement(query.database(), sql.text, params);
    // A change or removal that finds no row lost a race with another user.
    if (kind != UpdateKind::Insert && r->rowsAffected() == 0)
        throw core::Error(QCoreApplication::translate("db::UpdateSql",
                                                "Falha na atualização: o registro foi alterado ou excluído por outro usuário."));
}

} // namespace db
