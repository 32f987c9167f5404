#include "platform/db/PgStatement.h"

#include "platform/db/Database.h"
#include "platform/core/Formats.h"
#include "platform/db/DatabaseError.h"

#include <QCoreApplication>
#include <QDateTime>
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

// The number written by n digits at s[from], or -1 when one is no digit.
int digitsAt(const char *s, int from, int n)
{
    int value = 0;
    for (int i = from; i < from + n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

// "2025-01-31": read by hand, since the dataset reads one per row and column.
QDate parseDate(const char *s, int len)
{
    if (len != 10 || s[4] != '-' || s[7] != '-')
        return QDate::fromString(QString::fromLatin1(s, len), Qt::ISODate); // BC or far years
    return QDate(digitsAt(s, 0, 4), digitsAt(s, 5, 2), digitsAt(s, 8, 2));
}

QDateTime parseTimestamp(const char *s, int len, bool withZone)
{
    // "2025-01-31 10:20:30[.123456][+03[:00[:00]]]"; "infinity" and BC dates are no date-time here.
    if (len < 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return QDateTime();
    const QDate date(digitsAt(s, 0, 4), digitsAt(s, 5, 2), digitsAt(s, 8, 2));
    int pos = 19;
    int ms = 0;
    if (pos < len && s[pos] == '.') {
        int scale = 100;
        for (++pos; pos < len && s[pos] >= '0' && s[pos] <= '9'; ++pos, scale /= 10)
            ms += (s[pos] - '0') * scale;
    }
    const QTime time(digitsAt(s, 11, 2), digitsAt(s, 14, 2), digitsAt(s, 17, 2), ms);
    if (!withZone)
        return QDateTime(date, time);
    if (pos >= len || (s[pos] != '+' && s[pos] != '-') || pos + 3 > len)
        return QDateTime();
    int offset = digitsAt(s, pos + 1, 2) * 3600;
    if (pos + 6 <= len && s[pos + 3] == ':')
        offset += digitsAt(s, pos + 4, 2) * 60;
    if (pos + 9 <= len && s[pos + 6] == ':')
        offset += digitsAt(s, pos + 7, 2);
    return QDateTime(date, time, Qt::OffsetFromUTC, s[pos] == '-' ? -offset : offset).toLocalTime();
}

// A number's exact text; a value that is no number is an error naming the parameter.
QByteArray numberText(const Param &p)
{
    if (const std::optional<core::Decimal> d = core::toDecimal(p.value()))
        return d->toUtf8();
    throw core::Error(QCoreApplication::translate("db::Params", "O valor '%1' do parâmetro '%2' não é um número.")
                          .arg(p.value().toString(), p.name()));
}

QByteArray paramText(const Param &p)
{
    const QVariant &v = p.value();
    if (v.metaType() == QMetaType::fromType<core::Decimal>())
        return v.value<core::Decimal>().toUtf8();
    switch (p.dataType()) {
    case DataType::Float:
        return numberText(p);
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
            return numberText(p);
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
    // A lost connection has no SQLSTATE; 08006 says so. The server's last
    // words (57P01, the session was ended) may carry one: the status tells.
    const bool lost = PQstatus(conn) == CONNECTION_BAD;
    throw DatabaseError(text, state.isEmpty() ? QStringLiteral("08006") : state, constraint,
                        lost ? DatabaseError::Session::Lost : DatabaseError::Session::Alive);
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
bool PgResult::hasRows() const
{
    const ExecStatusType status = PQresultStatus(m_result);
    return status == PGRES_TUPLES_OK || status == PGRES_SINGLE_TUPLE;
}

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
        // Exact as the server wrote it; only NaN and the infinities are no decimal.
        if (const std::optional<core::Decimal> d = core::Decimal::parse(s, len))
            return QVariant::fromValue(*d);
        return QVariant(QByteArray::fromRawData(s, len).toDouble());
    case BoolOid:
        return QVariant(s[0] == 't');
    case DateOid:
        return QVariant(parseDate(s, len));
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

namespace {

// The parameters as libpq takes them; the texts live as long as the object.
struct BoundValues {
    QList<QByteArray> texts;
    std::vector<const char *> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;

    explicit BoundValues(const QList<Param> &params)
    {
        const size_t n = size_t(params.size());
        texts.reserve(qsizetype(n));
        values.assign(n, nullptr);
        lengths.assign(n, 0);
        formats.assign(n, 0);
        types.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const Param &p = params[qsizetype(i)];
            types[i] = paramOid(p);
            // The empty text is null, as the ERP's database has it.
            const bool emptyText = (p.dataType() == DataType::String || p.dataType() == DataType::Memo
                                    || p.dataType() == DataType::Unknown)
                                   && p.value().typeId() == QMetaType::QString && p.value().toString().isEmpty();
            if (p.isNull() || emptyText) {
                texts.append(QByteArray());
                continue;
            }
            texts.append(paramText(p));
            values[i] = texts.last().constData();
            lengths[i] = int(texts.last().size());
            formats[i] = p.dataType() == DataType::Blob ? 1 : 0;
        }
    }
    int count() const { return int(values.size()); }
};

// The connection, once the batched readers let other statements have it.
// Nothing is sent on a connection that died.
PGconn *session(const Database &database, SessionUse use)
{
    if (database.connectionLost())
        database.throwConnectionLost();
    if (use == SessionUse::Statement)
        database.releaseSession();
    return database.pgConnection();
}

bool failed(const PGresult *r)
{
    const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    return status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && status != PGRES_SINGLE_TUPLE;
}

} // namespace

std::unique_ptr<PgResult> executeStatement(const Database &database, const QString &positionalSql,
                                           const QList<Param> &params, SessionUse use)
{
    PGconn *conn = session(database, use);
    const BoundValues bound(params);
    const QByteArray sql = positionalSql.toUtf8();
    ++g_statements;
    PGresult *r = PQexecParams(conn, sql.constData(), bound.count(), bound.types.data(), bound.values.data(),
                               bound.lengths.data(), bound.formats.data(), 0);
    if (failed(r)) {
        struct Clear {
            PGresult *r;
            ~Clear() { PQclear(r); }
        } clear{r};
        throwResultError(r, conn);
    }
    return std::make_unique<PgResult>(r);
}

PgRowStream::PgRowStream(const Database &database, const QString &positionalSql, const QList<Param> &params,
                         SessionUse use)
    : m_conn(session(database, use))
{
    const BoundValues bound(params);
    const QByteArray sql = positionalSql.toUtf8();
    ++g_statements;
    if (!PQsendQueryParams(m_conn, sql.constData(), bound.count(), bound.types.data(), bound.values.data(),
                           bound.lengths.data(), bound.formats.data(), 0))
        throwResultError(nullptr, m_conn);
    m_open = true;
    PQsetSingleRowMode(m_conn);
}

PgRowStream::~PgRowStream()
{
    drain();
}

// Every result of the statement is taken, so that the session is ready for the next one.
void PgRowStream::drain() noexcept
{
    if (!m_open)
        return;
    m_open = false;
    while (PGresult *r = PQgetResult(m_conn))
        PQclear(r);
}

std::unique_ptr<PgResult> PgRowStream::next()
{
    if (!m_open)
        return nullptr;
    PGresult *r = PQgetResult(m_conn);
    if (!r) {
        m_open = false;
        return nullptr;
    }
    if (failed(r)) {
        struct Clear {
            PGresult *r;
            ~Clear() { PQclear(r); }
        } clear{r};
        drain();
        throwResultError(r, m_conn);
    }
    return std::make_unique<PgResult>(r);
}

} // namespace db
