#pragma once

#include "platform/ui/FieldLink.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/NumericEdit.h"
#include "platform/ui/TextEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include <functional>

// The data-aware controls: the plain editors bound to a field of a data
// source. Typing puts the record into edit state (when the source allows);
// leaving the control writes the value and runs its exit handler once.
namespace ui {

// What every data-aware control has: its source, its field and its exit handler.
class DataBinding {
public:
    db::DataSource *dataSource() const { return m_source; }
    QString dataField() const { return m_field; }
    FieldLink *link() const { return m_link; }
    // The exit handler (OnExit), run after the value reached the field.
    void setOnExit(std::function<void()> handler);
    // Writes the typed value into the field without running the exit handler.
    void flush();

protected:
    void bind(QWidget *self, db::DataSource *source, const QString &field);
    virtual void setUpLink(FieldLink *link) = 0;
    virtual ~DataBinding() = default;

private:
    db::DataSource *m_source = nullptr;
    QString m_field;
    FieldLink *m_link = nullptr;
    std::function<void()> m_onExit;
};

class DBEdit : public TextEdit, public DataBinding {
    Q_OBJECT
public:
    using TextEdit::TextEdit;
    void setDataSource(db::DataSource *source, const QString &field) { bind(this, source, field); }

protected:
    void setUpLink(FieldLink *link) override;
};

class DBNumericEdit : public NumericEdit, public DataBinding {
    Q_OBJECT
public:
    using NumericEdit::NumericEdit;
    void setDataSource(db::DataSource *source, const QString &field) { bind(this, source, field); }

protected:
    void setUpLink(FieldLink *link) override;
};

class DBDateEdit : public DateEdit, public DataBinding {
    Q_OBJECT
public:
    using DateEdit::DateEdit;
    void setDataSource(db::DataSource *source, const QString &field) { bind(this, source, field); }

protected:
    void setUpLink(FieldLink *link) override;
};

class DBMemo : public QPlainTextEdit, public DataBinding {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    void setDataSource(db::DataSource *source, const QString &field) { bind(this, source, field); }

protected:
    void setUpLink(FieldLink *link) override;
};

// Read-only rich text of a field.
class DBRichView : public QTextBrowser, public DataBinding {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    void setDataSource(db::DataSource *source, const QString &field) { bind(this, source, field); }

protected:
    void setUpLink(FieldLink *link) override;
};

// A check box storing its checked and unchecked values ("S"/"N", 1/0).
class DBCheckBox : public QCheckBox, public DataBinding {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    void setValues(const QVariant &checked, const QVariant &unchecked)
    {
        m_checked = checked;
        m_unchecked = unchecked;
    }
    void setDataSource(db::DataSource *source, const QString &field) { bind(this, source, field); }

protected:
    void setUpLink(FieldLink *link) override;

private:
    QVariant m_checked = QStringLiteral("S");
    QVariant m_unchecked = QStringLiteral("N");
};

// The field holds the list query's key field; the box shows its list field.
class DBLookupComboBox : public QComboBox, public DataBinding {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void setList(db::Query *list, const QString &keyField, const QString &listField)
    {
        m_list = list;
        m_keyField = keyField;
        m_listField = listField;
    }
    void setDataSource(db::DataSource *source, const QString &field) { bind(this, source, field); }

protected:
    void setUpLink(FieldLink *link) override;

private:
    db::Query *m_list = nullptr;
    QString m_keyField, m_listField;
};

} // namespace ui
