#pragma once

// Errors raised the ways a screen's handler meets them: by the database on
// the host's session, or thrown, and reported through the error guard.
#include "TestDatabase.h"
#include "platform/core/Error.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/ErrorGuard.h"

#include <QString>

namespace fixtures {

// A routine of the ERP that raises "ORA-20999: <text>", and a table with a
// primary key the users may write.
inline void makeErpObjects(TestDatabase &database)
{
    database.execAdmin(QStringLiteral(
        "create function kavra.teste_erro(p_texto text) returns void language plpgsql as"
        " $$ begin raise exception 'ORA-20999: %', p_texto; end $$;"
        "create table kavra.teste_unico (codigo numeric(6) constraint teste_unico_pk primary key);"
        "grant insert, select on kavra.teste_unico to kavra_user"));
}

// Pending problems of a document: the on-line accounting refuses it while
// they exist. Rows are (date, species, description).
struct Pending {
    QString date;
    QString especie;
    QString descricao;
};
inline void addPending(TestDatabase &database, double chave, const QList<Pending> &rows)
{
    for (const Pending &p : rows)
        database.valueAdmin(QStringLiteral(
                                "insert into kavra_fis.ctb_online_pendencia (codigo_empresa, especie, chave, data, documento, descricao_erro)"
                                " values (1, ?, ?, ?::date, 'NF ' || ?::text, ?) returning id_pendencia"),
                            {p.especie, chave, p.date, chave, p.descricao});
}

// Runs the statement on Data_Base inside a handler; the raw text of its error
// is kept. False when it did not fail.
inline bool failInHandler(const QString &sql, QString *raw = nullptr)
{
    bool failed = false;
    ui::guard([&] {
        try {
            db::TempQuery q(sql);
            q.execSql();
        } catch (const core::Error &e) {
            failed = true;
            if (raw)
                *raw = e.message();
            throw;
        }
    });
    return failed;
}

// A handler that throws a database error with that text.
inline void throwInHandler(const QString &text)
{
    ui::guard([&] { throw db::DatabaseError(text, QStringLiteral("P0001"), QString()); });
}

// The inconsistencies this session holds recorded.
inline int recordedInconsistencies()
{
    db::TempQuery q(QStringLiteral("select count(*) n from kavra_fis.inconsistencia_contabilizacao"));
    q.open();
    return q.fieldByName(QStringLiteral("n")).asInteger();
}

// Whether the session still remembers a refused document.
inline bool refusalRemembered()
{
    db::TempQuery q(QStringLiteral("select kavra_fis.ctb_online_recusa() r from dual"));
    q.open();
    return !q.fieldByName(QStringLiteral("r")).isNull();
}

} // namespace fixtures
