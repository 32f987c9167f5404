#pragma once

#include "ScreenTest.h"
#include "registry/EntityDetailOpener.h"
#include "registry/TF_Entidade2.h"

#include <QList>
#include <QVariant>

#include <memory>

namespace db {
class Query;
}

// The base of the registry's tests: the entity detail's opener is replaced by
// one that records what it was asked for, and helpers read the lists.
class RegistryTest : public ScreenTest {
    Q_OBJECT
protected:
    struct Opened {
        qlonglong id;
        registry::DetailMode mode;
        QString situacao;
    };
    QList<Opened> m_opened;
    // The browser under test, freed before each case's clean-up.
    std::unique_ptr<TF_Entidade2> m_browser;

    // A new browser, shown and active as a user opens it.
    TF_Entidade2 &openBrowser();

    // Every ID_ENTIDADE (or the named column) the query lists, read to the end, in order.
    static QList<qlonglong> ids(db::Query &query, const QString &column = QStringLiteral("ID_ENTIDADE"));
    // The ids an administrator's statement gives, in order.
    QList<qlonglong> idsAdmin(const QString &sql, const QVariantList &values = {});
    // The session's insert, update and delete restrictions.
    static void restrict(int noInsert, int noUpdate, int noDelete);

protected slots:
    void init();
    void cleanup();
};
