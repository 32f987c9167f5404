#pragma once

#include "TestDatabase.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

// The dataset tests' small table, kavra.teste_item, with three rows, and a
// cached query over it with its update statements.
inline void createTestItems(TestDatabase &database)
{
    database.execAdmin(QStringLiteral(
        "create table kavra.teste_item (id numeric(6) primary key, nome varchar(40) constraint teste_item_nome_uk unique,"
        " valor numeric(12,2), data timestamp, foto bytea);"
        "insert into kavra.teste_item values (1, 'Adubo', 10.5, '2025-01-31 10:20:30', null),"
        " (2, 'Semente', 2000, null, null), (3, 'Calcário', null, null, null);"
        "grant all on kavra.teste_item to kavra_user"));
}

struct TestItems {
    db::Query query;
    db::UpdateSql update;
    TestItems()
    {
        query.setObjectName(QStringLiteral("Q_Item"));
        query.setSql(QStringLiteral("select id, nome, valor, data, foto from kavra.teste_item order by id"));
        query.setCachedUpdates(true);
        query.setUpdateObject(&update);
        update.setInsertSql(QStringLiteral(
            "insert into kavra.teste_item (id, nome, valor, data, foto) values (:id, :nome, :valor, :data, :foto)"));
        update.setModifySql(QStringLiteral(
            "update kavra.teste_item set id = :id, nome = :nome, valor = :valor, data = :data, foto = :foto where id = :OLD_id"));
        update.setDeleteSql(QStringLiteral("delete from kavra.teste_item where id = :OLD_id"));
    }
};
