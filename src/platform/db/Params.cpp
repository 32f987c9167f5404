#include "platform/db/Params.h"

#include "platform/core/Decimal.h"
#include "platform/core/Error.h"

#include <QCoreApplication>

namespace db {

namespace {
// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(db::Params)
};
} // namespace

DataType dataTypeOf(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<core::Decimal>())
        return DataType::Float;
    switch (v.typeId()) {
    case QMetaType::QString:
    case QMetaType::QChar:
        return DataType::String;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return DataType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return DataType::Float;
    case QMetaType::QDateTime:
        return DataType::DateTime;
    case QMetaType::QDate:
        return DataType::Date;
    case QMetaType::Bool:
        return DataType::Boolean;
    case QMetaType::QByteArray:
        return DataType::Blob;
    default:
        return DataType::Unknown;
    }
}

void Param::setValue(const QVariant &v)
{
    m_value = v;
    const DataType t = dataTypeOf(v);
    if (t != DataType::Unknown)
        m_type = t;
}

void Param::setNull(DataType type)
{
    m_value = QVariant();
    if (type != DataType::Unknown)
        m_type = type;
}

Param *Params::find(const QString &name)
{
    for (Param &p : m_items)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param *Params::find(const QString &name) const
{
    return const_cast<Params *>(this)->find(name);
}

Param &Params::byName(const QString &name, const QString &owner)
{
    if (Param *p = find(name))
        return *p;
    throw core::Error(Texts::tr("%1: parâmetro '%2' não encontrado.").arg(owner, name));
}

Param &Params::add(const QString &name, DataType type)
{
    m_items.append(Param(name, type));
    return m_items.last();
}

void Params::rebuild(const QStringList &names)
{
    QList<Param> next;
    next.reserve(names.size());
    for (const QString &n : names) {
        if (const Param *old = find(n))
            next.append(*old);
        else
            next.append(Param(n));
    }
    m_items = std::move(next);
}

} // namespace db
