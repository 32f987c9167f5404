#include "platform/db/DisplayFormat.h"

#include <QDateTime>
#include <QLocale>

namespace db {

namespace {

// ",0.00" / "##,###,##0.0000" / ",0.00 %": grouping when a "," is present,
// decimals from the zeros after ".", and any literal suffix.
QString formatNumber(double v, const QString &format)
{
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    if (format.isEmpty())
        return brazil.toString(v, 'g', 15).remove(brazil.groupSeparator());
    qsizetype end = format.size();
    while (end > 0 && !QStringLiteral("#0,.").contains(format[end - 1]))
        --end;
    const QString pattern = format.left(end);
    const QString suffix = format.mid(end);
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(pattern.size() - dot - 1);
    QString text = brazil.toString(v, 'f', decimals);
    if (!pattern.contains(QLatin1Char(',')))
        text.remove(brazil.groupSeparator());
    return text + suffix;
}

} // namespace

QString formatDisplay(const QVariant &value, DataType type, const QString &format)
{
    if (value.isNull())
        return QString();
    switch (type) {
    case DataType::Float:
    case DataType::Integer:
        return formatNumber(value.toDouble(), format);
    case DataType::Date:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case DataType::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (!format.isEmpty()) {
            QString qtFormat = format;
            qtFormat.replace(QLatin1String("mm/"), QLatin1String("MM/")).replace(QLatin1String("nn"), QLatin1String("mm"));
            return dt.toString(qtFormat);
        }
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case DataType::Blob:
        return QStringLiteral("(BLOB)");
    default:
        return value.toString();
    }
}

} // namespace db
