/*
 * Keeps gateway answers in a table, found again by document and state. respostaGuardada reads the
 * newest recent row, guardavel decides from length and status whether an answer may be stored, and
 * guaramResposta stores it without making that check itself.
 */
#include "lookups/sefaz/RegistryCache.h"

#include "lookups/sefaz/RegistryText.h"
#include "platform/db/Database.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"

namespace registry {

QString respostaGuardada(const QString &documento, const QString &uf)
{
    db::TempQuery q(QStringLiteral("select xml from kavra.cache_cadastro"
                                   " where cnpj = :pCNPJ and uf = :pUF and data >= (sysdate() - 1)"
                                   " order by data desc"));
    q.paramByName(QStringLiteral("pCNPJ")).setAsString(documento);
    q.paramByName(QStringLiteral("pUF")).setAsString(uf);
    q.open();
    if (q.isEmpty())
        return QString();
    const QString answer = q.fieldByName(QStringLiteral("xml")).asString();
    // A stored text without a status counts as no entry, so the caller sees the same empty text as
    // for no row.
    return GetValueTag(QStringLiteral("cStat"), answer).isEmpty() ? QString() : answer;
}

bool guardavel(const QString &answer)
{
    if (answer.size() > maxCachedLength || respostaDeErro(answer))
        return false;
    const QString status = GetValueTag(QStringLiteral("cStat"), answer);
    return status == QLatin1String("111") || status == QLatin1String("112");
}

bool guardaResposta(const QString &documento, const QString &uf, const QString &answer) noexcept
{
    try {
        db::AtomicWork work(db::Data_Base());
        // On the 10th at 10:00 the limit is midnight at the start of the 8th, well outside the one
        // day respostaGuardada accepts, so no usable row is lost.
        db::TempQuery purge(QStringLiteral("delete from kavra.cache_cadastro where data <= trunc(sysdate() - 2)"));
        purge.execSql();
        db::TempQuery older(QStringLiteral("delete from kavra.cache_cadastro where cnpj = :pCNPJ and uf = :pUF"));
        older.paramByName(QStringLiteral("pCNPJ")).setAsString(documento);
        older.paramByName(QStringLiteral("pUF")).setAsString(uf);
        older.execSql();
        // The column data is left to the table, though respostaGuardada filters and sorts on it.
        db::TempQuery insert(
            QStringLiteral("insert into kavra.cache_cadastro (cnpj, uf, xml) values (:pCNPJ, :pUF, :pXML)"));
        insert.paramByName(QStringLiteral("pCNPJ")).setAsString(documento);
        insert.paramByName(QStringLiteral("pUF")).setAsString(uf);
        insert.paramByName(QStringLiteral("pXML")).setAsString(answer);
        insert.execSql();
        work.commit();
        return true;
    } catch (...) {
        // The answer stands without its entry.
        return false;
    }
}

} // namespace registry
