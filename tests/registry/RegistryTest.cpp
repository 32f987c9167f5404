/*
 * Gives the registry's tests a browser to drive and ways to read ids from either side. After init,
 * a request to open the entity detail lands in m_opened instead of showing a window; cleanup frees
 * the browser and then removes that opener. Ids come from a screen's query through ids, or from
 * the administrator's session through idsAdmin.
 */
#include "RegistryTest.h"

#include "TestDatabase.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"


QList<qlonglong> RegistryTest::ids(db::Query &query, const QString &column)
{
    QList<qlonglong> out;
    // A query that is not open gives an empty list, not an error.
    if (!query.active())
        return out;
    query.fetchAll();
    for (int row = 0; row < query.recordCount(); ++row)
        out << query.valueAt(row, query.fieldIndex(column)).toLongLong();
    return out;
}

QList<qlonglong> RegistryTest::idsAdmin(const QString &sql, const QVariantList &values)
{
    // The statement must give one column, named v here. No rows make string_agg null, which
    // becomes '' and then an empty list.
    const QString joined =
        database()
            .valueAdmin(QStringLiteral("select coalesce(string_agg(t.v::text, ','), '') from (%1) t(v)").arg(sql), values)
            .toString();
    QList<qlonglong> out;
    for (const QString &id : joined.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << id.toLongLong();
    return out;
}

void RegistryTest::restrict(int noInsert, int noUpdate, int noDelete)
{
    db::TempQuery q(QStringLiteral(
        "select pkg_kavra.set_no_insert(:i), pkg_kavra.set_no_update(:u), pkg_kavra.set_no_delete(:d)"));
    q.paramByName(QStringLiteral("i")).setAsInteger(noInsert);
    q.paramByName(QStringLiteral("u")).setAsInteger(noUpdate);
    q.paramByName(QStringLiteral("d")).setAsInteger(noDelete);
    q.open();
}

void RegistryTest::init()
{
    ScreenTest::init();
    m_opened.clear();
    registry::setEntityDetailOpener([this](QWidget *, const registry::DetailRequest &r) {
        // A request for a new entity is recorded with id 0.
        m_opened << Opened{r.idEntidade.toLongLong(), r.mode, r.situacao};
    });
}

TF_Entidade2 &RegistryTest::openBrowser()
{
    // The new browser is built before the old one is freed.
    m_browser = std::make_unique<TF_Entidade2>();
    if (!showActive(m_browser.get()))
        qWarning("the browser did not become active");
    return *m_browser;
}

void RegistryTest::cleanup()
{
    m_browser.reset();
    registry::setEntityDetailOpener({});
    ScreenTest::cleanup();
}
