#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {

// Data types of parameters and fields. Float fields hold exact decimals
// (core::Decimal) from the server's numbers.
enum class DataType { Unknown, String, Integer, Float, DateTime, Date, Boolean, Blob, Memo };

// A named, typed statement parameter.
class Param {
public:
    Param() = default;
    Param(const QString &name, DataType type = DataType::Unknown) : m_name(name), m_type(type) {}

    QString name() const { return m_name; }
    DataType dataType() const { return m_type; }
    void setDataType(DataType type) { m_type = type; }

    QVariant value() const { return m_value; }
    bool isNull() const { return m_value.isNull(); }
    void clear() { m_value = QVariant(); }

    // Each setter also gives the parameter its type.
    void setValue(const QVariant &v);
    void setAsString(const QString &v) { set(DataType::String, v); }
    void setAsFloat(double v) { set(DataType::Float, v); }
    // Money, quantities, prices, limits: bound exactly.
    void setAsDecimal(const core::Decimal &v) { set(DataType::Float, QVariant::fromValue(v)); }
    void setAsInteger(qlonglong v) { set(DataType::Integer, v); }
    void setAsDateTime(const QDateTime &v) { set(DataType::DateTime, v); }
    void setAsBlob(const QByteArray &v) { set(DataType::Blob, v); }
    void setAsBoolean(bool v) { set(DataType::Boolean, v); }
    void setNull(DataType type = DataType::Unknown);

    QString asString() const { return m_value.toString(); }

private:
    void set(DataType type, const QVariant &v)
    {
        m_type = type;
        m_value = v;
    }
    QString m_name;
    DataType m_type = DataType::Unknown;
    QVariant m_value;
};

// The parameters of one statement, found by name without regard to case.
class Params {
public:
    qsizetype count() const { return m_items.size(); }
    Param &operator[](qsizetype i) { return m_items[i]; }
    const Param &operator[](qsizetype i) const { return m_items[i]; }

    Param *find(const QString &name);
    const Param *find(const QString &name) const;
    // Throws when the statement has no such parameter; owner names the query.
    Param &byName(const QString &name, const QString &owner);
    Param &add(const QString &name, DataType type = DataType::Unknown);
    void clear() { m_items.clear(); }
    // Keeps the values of names that stay, drops the rest, adds the new ones.
    void rebuild(const QStringList &names);

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    QList<Param> m_items;
};

// The type a value of QVariant naturally has.
DataType dataTypeOf(const QVariant &v);

} // namespace db
