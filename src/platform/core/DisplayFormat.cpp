#include "platform/core/DisplayFormat.h"

#include "platform/core/Decimal.h"
#include "platform/core/Formats.h"

#include <QDateTime>

namespace core {

QString formatDisplay(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return QString();
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return formatFloat(format, value.value<Decimal>());
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return formatFloat(format, value.toDouble());
    case QMetaType::QDate:
        return formatDate(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!format.isEmpty()) {
            // "dd/mm/yyyy hh:nn": the platform writes months "mm" and minutes "nn".
            QString qtFormat = format;
            qtFormat.replace(QLatin1String("mm"), QLatin1String("MM")).replace(QLatin1String("nn"), QLatin1String("mm"));
            return dt.toString(qtFormat);
        }
        return dt.time() == QTime(0, 0) ? formatDate(dt.date()) : formatDateTime(dt);
    }
    case QMetaType::QByteArray:
        return QStringLiteral("(BLOB)");
    default:
        return value.toString();
    }
}

} // namespace core
