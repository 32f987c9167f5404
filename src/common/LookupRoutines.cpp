// Single values and records by key, configuration and sequence numbers.
#include "common/Comum.h"

#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>

namespace {

// The key look-up statement; the key is always bound, never written into it.
// The names written into it are checked first, so nothing is sent when one
// is refused. The condition is the caller's own code and goes in as it is.
void prepareLookup(db::Query &q, const QString &tabela, const QString &colunas, const QString &colunaChave,
                   const QString &condicao, ValoresExtras extras)
{
    db::checkTableReference(tabela);
    db::checkSelectList(colunas);
    db::checkColumnName(colunaChave);
    QStringList lines{QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                      + colunaChave + QStringLiteral(" = :1")};
    if (!condicao.isEmpty())
        lines << QStringLiteral("AND (") + condicao + QLatin1Char(')');
    q.setSql(lines);
    for (const auto &[name, value] : extras)
        q.paramByName(name).setValue(value);
}

} // namespace

QVariant BuscaValor(const QString &tabela, const QString &colunas, const QString &colunaChave, const QString &condicao,
                    const QVariant &chave, ValoresExtras extras)
{
    db::Query q;
    prepareLookup(q, tabela, colunas, colunaChave, condicao, extras);
    q.paramByName(QStringLiteral("1")).setAsString(chave.isNull() ? QString() : chave.toString());
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

std::unique_ptr<db::Params> BuscaRegistro(const QString &tabela, const QString &colunas, const QString &colunaChave,
                                          const QString &condicao, const QVariant &chave, ValoresExtras extras)
{
    db::Query q;
    prepareLookup(q, tabela, colunas, colunaChave, condicao, extras);
    q.paramByName(QStringLiteral("1")).setValue(chave);
    q.open();
    if (q.isEmpty())
        return nullptr;
    auto out = std::make_unique<db::Params>();
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field &f = q.field(i);
        db::Param &p = out->add(f.fieldName());
        p.setValue(f.isNull() ? QString() : f.asString());
        p.setDataType(f.dataType());
    }
    return out;
}

QVariant LeConfiguracao(const QString &coluna)
{
    db::checkColumnName(coluna);
    db::TempQuery q(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KAVRA.CONFIG_KAVRA"));
    q.open();
    // The only column selected: a quoted or qualified name is not its field's name.
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

double ProximoSequencial(const QString &sequencia)
{
    const QString name = sequencia.trimmed();
    try {
        // A malformed name would fail on the server and spoil the caller's
        // transaction; it is a missing sequence like any other.
        if (!db::isQualifiedName(name))
            throw core::Error(QString());
        // Looked up first, so that a missing sequence sends no failing
        // statement; anything else that fails is undone to here.
        db::RecoverableWork work(db::Data_Base());
        db::TempQuery q(QStringLiteral(
            "SELECT CASE WHEN c.relkind <> 'S' THEN NULL WHEN has_sequence_privilege(c.oid, 'USAGE') THEN nextval(c.oid) END "
            "SEQUENCIAL FROM pg_class c WHERE c.oid = to_regclass(:seq)"));
        q.paramByName(QStringLiteral("seq")).setAsString(name);
        q.open();
        if (q.isEmpty() || q.fieldByName(QStringLiteral("SEQUENCIAL")).isNull())
            throw core::Error(QString());
        const double next = q.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
        work.done();
        return next;
    } catch (const core::Error &) {
        throw core::Error(QCoreApplication::translate("Comum", "Sequence %1 não existe!").arg(name));
    }
}
