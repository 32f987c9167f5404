#pragma once

#include <QDate>
#include <QLineEdit>

namespace ui {

// The date edit: "dd/mm/yyyy" typed into a mask, or empty (it then shows
// "  /  /    "; ask isEmpty() rather than comparing texts).
// A text that is not a whole real date (31/02/2025, 15/1_/____) never becomes
// the value: the value stays what it was and leaving the edit shows it again.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);

    // Null when empty.
    QDate date() const { return m_date; }
    // A null date empties the edit; does not emit valueEdited.
    void setDate(const QDate &date);
    bool isEmpty() const { return m_date.isNull(); }

signals:
    // The user typed a new date or emptied the edit.
    void valueEdited();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void takeTypedDate();
    void showDate();

    QDate m_date;
};

} // namespace ui
