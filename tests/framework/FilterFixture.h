#pragma once

#include "TestDatabase.h"
#include "framework/FilterCriterion.h"
#include "framework/FilterStatement.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"

#include <QDate>
#include <QStringList>

// The list the filter tests narrow: five rows with an apostrophe, a text
// that looks like SQL, a date whose day and month a wrong date style swaps
// (05/03 and 03/05), a time of day, and a row of nulls.
namespace filterfixture {

inline const QString table = QStringLiteral("kavra.teste_filtro");
inline const QString listSql = QStringLiteral("select * from kavra.teste_filtro");

inline void create(TestDatabase &database)
{
    database.execAdmin(QStringLiteral(
        "create table kavra.teste_filtro (codigo numeric(6) primary key, nome varchar(40), valor numeric(12,2),"
        " data date, momento timestamp);"
        "insert into kavra.teste_filtro values"
        " (1, 'D''AVILA', 1234.56, date '2024-03-05', timestamp '2024-03-05 10:30:00'),"
        " (2, 'SILVA', 10.00, date '2024-05-03', timestamp '2024-05-03 08:00:00'),"
        " (3, 'SILVEIRA', 250.50, date '2024-12-31', null),"
        " (4, 'x'' or ''1''=''1', 0, date '2023-01-15', timestamp '2023-01-15 00:00:00'),"
        " (5, null, null, null, null);"
        "grant select on kavra.teste_filtro to kavra_user"));
}

// The codes of the rows a query holds, in its order.
inline QStringList codes(db::Query &query)
{
    QStringList out;
    for (int row = 0; row < query.recordCount(); ++row)
        out << query.valueAt(row, query.fieldIndex(QStringLiteral("codigo"))).value<core::Decimal>().toString();
    return out;
}

// The codes of the rows a statement gives with the values bound by name.
inline QStringList codes(const QString &sql, const QList<db::Param> &params)
{
    db::TempQuery query(sql);
    framework::bindByName(query, params);
    query.open();
    return codes(query);
}

// A parameter as name=kind:value, kind S (text), N (number) or D (date).
inline QString describe(const db::Param &p)
{
    const QVariant v = p.value();
    QString kind = QStringLiteral("?");
    switch (p.dataType()) {
    case db::DataType::String: kind = QStringLiteral("S"); break;
    case db::DataType::Float: kind = QStringLiteral("N"); break;
    case db::DataType::Date: kind = QStringLiteral("D"); break;
    default: break;
    }
    QString text = QStringLiteral("null");
    if (!v.isNull())
        text = v.metaType() == QMetaType::fromType<core::Decimal>() ? v.value<core::Decimal>().toString()
            : v.typeId() == QMetaType::QDate                       ? v.toDate().toString(Qt::ISODate)
                                                                   : v.toString();
    return p.name() + QLatin1Char('=') + kind + QLatin1Char(':') + text;
}

inline QStringList describe(const QList<db::Param> &params)
{
    QStringList out;
    for (const db::Param &p : params)
        out << describe(p);
    return out;
}

// Criterion rows written "conector|campo|operador|valor1|valor2".
inline QList<framework::CriterioFiltro> rowsOf(const QStringList &written)
{
    QList<framework::CriterioFiltro> rows;
    for (const QString &w : written) {
        const QStringList p = w.split(QLatin1Char('|'));
        rows.append(framework::CriterioFiltro{p.value(0), p.value(1), p.value(2), p.value(3), p.value(4)});
    }
    return rows;
}

} // namespace filterfixture
