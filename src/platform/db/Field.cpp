#include "platform/db/Field.h"

#include "platform/core/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/core/Formats.h"
#include "platform/core/Error.h"

#include <QCoreApplication>

namespace db {

QVariant coerceToType(const QVariant &v, DataType type, const QString &fieldName)
{
    if (v.isNull())
        return QVariant();
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        return QVariant(); // the empty text is stored as null
    switch (type) {
    case DataType::String:
    case DataType::Memo:
        return v.typeId() == QMetaType::QString ? v : QVariant(v.toString());
    case DataType::Integer:
        return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int ? v : QVariant(v.toLongLong());
    case DataType::Float: {
        // Exact: "1.234,56" as typed here, "1234.56" as code writes it, a
        // double by its shortest text.
        const std::optional<core::Decimal> number = core::toDecimal(v);
        if (!number)
            throw core::Error(QCoreApplication::translate("db::Field", "'%1' não é um número válido para o campo '%2'.")
                                  .arg(v.toString(), fieldName));
        return QVariant::fromValue(*number);
    }
    case DataType::Date:
        return v.typeId() == QMetaType::QDate ? v : QVariant(v.toDate());
    case DataType::DateTime:
        if (v.typeId() == QMetaType::QDate)
            return QVariant(v.toDate().startOfDay());
        return v.typeId() == QMetaType::QDateTime ? v : QVariant(v.toDateTime());
    case DataType::Boolean:
        return QVariant(v.toBool());
    case DataType::Blob:
        return v.typeId() == QMetaType::QByteArray ? v : QVariant(v.toByteArray());
    case DataType::Unknown:
        break;
    }
    return v;
}

QVariant Field::value() const
{
    return m_query->currentValue(m_index);
}

QString valueText(const QVariant &v, DataType type)
{
    if (v.isNull())
        return QString();
    switch (type) {
    case DataType::Float:
        // Plain, with the decimal comma, as typed and read back here.
        if (const std::optional<core::Decimal> d = core::toDecimal(v))
            return core::formatFloat(QString(), *d);
        return QString::number(v.toDouble(), 'g', 15);
    case DataType::Date:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case DataType::DateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case DataType::Blob:
        return QString::fromLatin1(v.toByteArray());
    default:
        return v.toString();
    }
}

QString Field::asString() const
{
    return valueText(value(), m_type);
}

double Field::asFloat() const
{
    return value().toDouble();
}

core::Decimal Field::asDecimal() const
{
    return core::toDecimal(value()).value_or(core::Decimal());
}

qlonglong Field::asInteger() const
{
    const QVariant v = value();
    if (v.metaType() == QMetaType::fromType<core::Decimal>())
        return v.value<core::Decimal>().toLongLong();
    return v.typeId() == QMetaType::Double ? qRound64(v.toDouble()) : v.toLongLong();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

QByteArray Field::asBlob() const
{
    return value().toByteArray();
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString)
        return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v.toString() == QLatin1String("1")
               || v.toString().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
    return v.toBool();
}

QString Field::displayText() const
{
    return core::formatDisplay(value(), m_format);
}

void Field::setDisplayFormat(const QString &format)
{
    if (format == m_format)
        return;
    m_format = format;
    emit m_query->displayFormatChanged(m_index);
}

void Field::setEditMask(const QString &mask)
{
    if (mask == m_editMask)
        return;
    m_editMask = mask;
    emit m_query->editMaskChanged(m_index);
}

void Field::setValue(const QVariant &v)
{
    m_query->setCurrentValue(m_index, v);
}

QVariant Field::oldValue() const
{
    return m_query->currentOldValue(m_index);
}

bool Field::modified() const
{
    return m_query->fieldModified(m_index);
}

} // namespace db
