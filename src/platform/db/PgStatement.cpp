#include "platform/db/PgStatement.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <libpq-fe.h>

#include <cstdlib>

namespace db {

namespace {

// Type oids of the PostgreSQL catalogue that the module meets.
enum : Oid {
    BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, TextOid = 25,
    OidOid = 26, Float4Oid = 700, Float8Oid = 701, BpcharOid = 1042, VarcharOid = 1043,
    DateOid = 1082, TimeOid = 1083, TimestampOid = 1114, TimestampTzOid = 1184, NumericOid = 1700,
};

DataType typeOfOid(Oid oid)
{
    switch (oid) {
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid:
        return DataType::Integer;
    case NumericOid:
    case Float4Oid:
    case Float8Oid:
        return DataType::Float;
    case DateOid:
        return DataType::Date;
    case TimestampOid:
    case TimestampTzOid:
        return DataType::DateTime;
    case BoolOid:
        return DataType::Boolean;
    case ByteaOid:
        return DataType::Blob;
    case TextOid:
        return DataType::Memo;
    default:
        return DataType::String;
    }
}

QDateTime parseTimestamp(const char *s, int len, bool withZone)
{
    // "2025-01-31 10:20:30[.123456][+03[:00]]"; "infinity" and BC dates are no date-time here.
    if (len < 19 || s[4] != '-')
        return QDateTime();
    QString text = QString::fromLatin1(s, len);
    text[10] = QLatin1Char('T');
    if (!withZone)
        return QDateTime::fromString(text.left(23), Qt::ISODateWithMs);
    qsizetype zone = text.lastIndexOf(QLatin1Char('+'));
    if (zone < 19)
        zone = text.lastIndexOf(QLatin1Char('-'));
    QString offset = text.mid(zone);
    if (offset.size() == 3)
        offset += QLatin1String(":00");
    QString base = text.left(zone);
    if (base.size() > 23)
        base = base.left(23);
    return QDateTime::fromString(base + offset, Qt::ISODateWithMs).toLocalTime();
}

QByteArray paramText(const Param &p)
{
    const QVariant &v = p.value();
    switch (p.dataType()) {
    case DataType::Float:
        return QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case DataType::Integer:
        return QByteArray::number(v.toLongLong());
    case DataType::Boolean:
        return v.toBool() ? "1" : "0";
    case DataType::DateTime:
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(Qt::ISODate).toLatin1();
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    case DataType::Date:
        return v.toDate().toString(Qt::ISODate).toLatin1();
    case DataType::Blob:
        return v.toByteArray();
    default:
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        if (v.typeId() == QMetaType::Double)
            return QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        return v.toString().toUtf8();
    }
}

// Numbers go as numeric, as the ERP's numbers are; texts go untyped so that the
// server reads them like literals in their context.
Oid paramOid(const Param &p)
{
    switch (p.dataType()) {
    case DataType::Float:
    case DataType::Integer:
        return NumericOid;
    case DataType::DateTime:
        return p.value().typeId() == QMetaType::QDate ? DateOid : TimestampOid;
    case DataType::Date:
        return DateOid;
    case DataType::Blob:
        return ByteaOid;
    default:
        return 0;
    }
}

[[noreturn]] void throwResultError(const PGresult *r, PGconn *conn)
{
    QString text = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(conn)).trimmed();
    if (text.isEmpty())
        text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    const QString state = r ? QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QString();
    const QString constraint = r ? QString::fromUtf8(PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME)) : QString();
    // A lost connection has no SQLSTATE; 08006 says so.
    throw DatabaseError(text, state.isEmpty() ? QStringLiteral("08006") : state, constraint);
}

quint64 g_statements = 0;

} // namespace

quint64 statementsExecuted()
{
    return g_statements;
}

PgResult::~PgResult()
{
    PQclear(m_result);
}

int PgResult::rowCount() const { return PQntuples(m_result); }
int PgResult::columnCount() const { return PQnfields(m_result); }
QString PgResult::columnName(int column) const { return QString::fromUtf8(PQfname(m_result, column)); }
DataType PgResult::columnType(int column) const { return typeOfOid(PQftype(m_result, column)); }
bool PgResult::isNull(int row, int column) const { return PQgetisnull(m_result, row, column); }
bool PgResult::hasRows() const { return PQresultStatus(m_result) == PGRES_TUPLES_OK; }

int PgResult::rowsAffected() const
{
    return std::atoi(PQcmdTuples(m_result));
}

QVariant PgResult::value(int row, int column) const
{
    if (PQgetisnull(m_result, row, column))
        return QVariant();
    const char *s = PQgetvalue(m_result, row, column);
    const int len = PQgetlength(m_result, row, column);
    switch (PQftype(m_result, column)) {
    case Int2Oid:
    case Int4Oid:
        return QVariant(int(std::strtol(s, nullptr, 10)));
    case Int8Oid:
    case OidOid:
        return QVariant(qlonglong(std::strtoll(s, nullptr, 10)));
    case NumericOid:
    case Float4Oid:
    case Float8Oid:
        return QVariant(QByteArray::fromRawData(s, len).toDouble());
    case BoolOid:
        return QVariant(s[0] == 't');
    case DateOid:
        return QVariant(QDate::fromString(QString::fromLatin1(s, len), Qt::ISODate));
    case TimestampOid:
        return QVariant(parseTimestamp(s, len, false));
    case TimestampTzOid:
        return QVariant(parseTimestamp(s, len, true));
    case ByteaOid: {
        // Hex or escape output, whichever the session uses.
        size_t n = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(s), &n);
        QByteArray out(reinterpret_cast<const char *>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return QVariant(out);
    }
    default:
        return QVariant(QString::fromUtf8(s, len));
    }
}

std::unique_ptr<PgResult> executeStatement(const Database &database, const QString &positionalSql,
                                           const QList<Param> &params)
{
    PGconn *conn = database.pgConnection();
    const int n = int(params.size());
    QList<QByteArray> texts;
    texts.reserve(n);
    std::vector<const char *> values(size_t(n), nullptr);
    std::vector<int> lengths(size_t(n), 0);
    std::vector<int> formats(size_t(n), 0);
    std::vector<Oid> types(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const Param &p = params[i];
        types[size_t(i)] = paramOid(p);
        // The empty text is null, as the ERP's database has it.
        const bool emptyText = (p.dataType() == DataType::String || p.dataType() == DataType::Memo
                                || p.dataType() == DataType::Unknown)
                               && p.value().typeId() == QMetaType::QString && p.value().toString().isEmpty();
        if (p.isNull() || emptyText) {
            texts.append(QByteArray());
            continue;
        }
        texts.append(paramText(p));
        values[size_t(i)] = texts.last().constData();
        lengths[size_t(i)] = int(texts.last().size());
        formats[size_t(i)] = p.dataType() == DataType::Blob ? 1 : 0;
    }
    const QByteArray sql = positionalSql.toUtf8();
    ++g_statements;
    PGresult *r = PQexecParams(conn, sql.constData(), n, types.data(), values.data(), lengths.data(),
                               formats.data(), 0);
    const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        struct Clear {
            PGresult *r;
            ~Clear() { PQclear(r); }
        } clear{r};
        throwResultError(r, conn);
    }
    return std::make_unique<PgResult>(r);
}

} // namespace db
