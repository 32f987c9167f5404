#include "platform/db/DisplayFormat.h"

#include "platform/ui/Formats.h"

#include <QDateTime>

namespace db {

QString formatDisplay(const QVariant &value, DataType type, const QString &format)
{
    if (value.isNull())
        return QString();
    switch (type) {
    case DataType::Float:
    case DataType::Integer:
        return ui::formatFloat(format, value.toDouble());
    case DataType::Date:
        return ui::formatDate(value.toDate());
    case DataType::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (!format.isEmpty()) {
            // "dd/mm/yyyy hh:nn": the platform writes months "mm" and minutes "nn".
            QString qtFormat = format;
            qtFormat.replace(QLatin1String("mm"), QLatin1String("MM")).replace(QLatin1String("nn"), QLatin1String("mm"));
            return dt.toString(qtFormat);
        }
        return dt.time() == QTime(0, 0) ? ui::formatDate(dt.date()) : ui::formatDateTime(dt);
    }
    case DataType::Blob:
        return QStringLiteral("(BLOB)");
    default:
        return value.toString();
    }
}

} // namespace db
