#pragma once

#include "platform/db/Params.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

class Query;

// One column of a query, read and written through the query's current record.
class Field {
public:
    Field(Query *query, int index, const QString &name, DataType type, bool calculated)
        : m_query(query), m_index(index), m_name(name), m_type(type), m_calculated(calculated) {}

    QString fieldName() const { return m_name; }
    int index() const { return m_index; }
    DataType dataType() const { return m_type; }
    bool isBlob() const { return m_type == DataType::Blob || m_type == DataType::Memo; }
    bool calculated() const { return m_calculated; }

    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    void setDisplayLabel(const QString &label) { m_label = label; }
    // A platform display format: ",0.00", "##,###,##0.0000", ",0.00 %", "dd/mm/yyyy";
    // the controls showing the field follow a change.
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);
    // The edit mask of the field, in the platform's syntax ("00000\-000;1;_",
    // ">ll"): the edit boxes bound to the field take it, also when it changes.
    QString editMask() const { return m_editMask; }
    void setEditMask(const QString &mask);

    // The current record's value (in edit and insert state, the record being edited).
    QVariant value() const;
    bool isNull() const { return value().isNull(); }
    QString asString() const;
    double asFloat() const;
    // The exact number; 0 for null.
    core::Decimal asDecimal() const;
    qlonglong asInteger() const;
    QDateTime asDateTime() const;
    QByteArray asBlob() const;
    bool asBoolean() const;
    // The value as the user sees it, with the display format.
    QString displayText() const;

    // Only in edit or insert state (or inside onCalcFields for a calculated
    // field). The empty text stores null.
    void setValue(const QVariant &v);
    void setAsString(const QString &v) { setValue(QVariant(v)); }
    void setAsFloat(double v) { setValue(QVariant(v)); }
    void setAsDecimal(const core::Decimal &v) { setValue(QVariant::fromValue(v)); }
    void setAsInteger(qlonglong v) { setValue(QVariant(v)); }
    void setAsDateTime(const QDateTime &v) { setValue(QVariant(v)); }
    void setAsBlob(const QByteArray &v) { setValue(QVariant(v)); }
    void clear() { setValue(QVariant()); }

    // The value the record had before its cached changes, and the one it has now.
    QVariant oldValue() const;
    QVariant newValue() const { return value(); }
    // Written since the record went into edit or insert state.
    bool modified() const;

private:
    Query *m_query;
    int m_index;
    QString m_name;
    DataType m_type;
    bool m_calculated;
    QString m_label;
    QString m_format;
    QString m_editMask;
};

// A value as a field of that type gives it as text (asString): numbers plain
// with the decimal comma, dates as dd/mm/yyyy.
QString valueText(const QVariant &v, DataType type);

// Converts a value to the field type's natural representation; the empty
// text becomes null. A text that is no value of the type is refused with an
// error naming the field.
QVariant coerceToType(const QVariant &v, DataType type, const QString &fieldName);

} // namespace db
