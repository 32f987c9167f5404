#pragma once

#include "platform/core/Decimal.h"

#include <QLineEdit>

namespace ui {

// The numeric edit: right aligned, an exact Value, Decimals places
// (default 2) and, while not focused, thousands separators (ShowSeparator,
// default on). Typing accepts only digits, one decimal separator ("," or ".",
// shown as ","; none when Decimals is 0, and no more decimal digits than
// Decimals) and a leading minus; anything else is refused as it is typed.
class NumericEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(double Value READ Value WRITE setValue)
public:
    explicit NumericEdit(QWidget *parent = nullptr);

    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);

    // While the user types, the value of what is typed so far ("" and "-" are 0).
    double Value() const { return m_value.toDouble(); }
    // Shows a value; does not emit valueEdited.
    void setValue(double value);
    // The same, exact (money, quantities).
    core::Decimal decimalValue() const { return m_value; }
    void setDecimalValue(const core::Decimal &value);

    // A display format (",0.00") used instead of Decimals and ShowSeparator
    // while not focused; empty for none.
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format);

    // True while focused: the text is plain ("1234,5"), without separators.
    bool isEditing() const { return m_editing; }

signals:
    // The user changed the value.
    void valueEdited();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showValue();
    void takeTypedValue();

    core::Decimal m_value;
    int m_decimals = 2;
    bool m_showSeparator = true;
    bool m_editing = false;
    QString m_displayFormat;
};

} // namespace ui
