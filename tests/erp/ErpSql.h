#pragma once

// Plain Qt Sql helpers for the stand-in's tests: prepared statements with
// bound values, and results written as text so that tables of cases compare
// them at a glance.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace erpsql {

// A prepared statement with positional values, already executed. Numbers
// come back exact, as the server writes them.
inline QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (q.prepare(sql)) {
        for (const QVariant &v : values)
            q.addBindValue(v);
        q.exec();
    }
    return q;
}

// The same with named values (":name" in the statement).
inline QSqlQuery runNamed(const QSqlDatabase &db, const QString &sql, const QVariantMap &values)
{
    QSqlQuery q(db);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (q.prepare(sql)) {
        for (auto it = values.begin(); it != values.end(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        q.exec();
    }
    return q;
}

inline QString failure(const QSqlQuery &q)
{
    return q.lastError().text();
}

// One row of a result as "A|B|C", nulls written as "null".
inline QString rowText(const QSqlQuery &q)
{
    QStringList parts;
    for (int i = 0; i < q.record().count(); ++i)
        parts << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
    return parts.join(QLatin1Char('|'));
}

inline QStringList rows(QSqlQuery &q)
{
    QStringList out;
    while (q.next())
        out << rowText(q);
    return out;
}

inline QStringList rows(QSqlQuery &&q)
{
    return rows(q);
}

// The named columns of each row, written the same way.
inline QStringList rows(QSqlQuery &q, const QStringList &columns)
{
    QStringList out;
    while (q.next()) {
        QStringList parts;
        for (const QString &c : columns)
            parts << (q.value(c).isNull() ? QStringLiteral("null") : q.value(c).toString());
        out << parts.join(QLatin1Char('|'));
    }
    return out;
}

inline int count(const QSqlDatabase &db, const QString &object)
{
    QSqlQuery q = run(db, QStringLiteral("select count(*) from ") + object);
    return q.next() ? q.value(0).toInt() : -1;
}

// The user's text of a raw error, as the error form asks the database for it.
inline QString userMessage(const QSqlDatabase &db, const QString &raw)
{
    QSqlQuery q = run(db, QStringLiteral("select pkg_erro.mensagem_erro(?) from dual"), {raw});
    return q.next() ? q.value(0).toString() : QStringLiteral("ORA-no answer");
}

} // namespace erpsql

// Evaluates the statement expression once.
#define EXEC_OK(expr)                                                                   \
    do {                                                                                \
        const QSqlQuery &executed_ = (expr);                                            \
        QVERIFY2(!executed_.lastError().isValid(), qPrintable(erpsql::failure(executed_))); \
    } while (false)
