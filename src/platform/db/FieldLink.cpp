#include "platform/db/FieldLink.h"

#include "platform/ui/ErrorGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace db {

FieldLink::FieldLink(QWidget *editor, DataSource *source, const QString &fieldName)
    : QObject(editor), m_editor(editor), m_source(source), m_fieldName(fieldName)
{
    editor->installEventFilter(this);
    connect(source, &DataSource::dataSetChanged, this, [this] {
        watch(m_source->dataSet());
        refresh();
    });
    watch(source->dataSet());
}

void FieldLink::watch(Query *q)
{
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_watched = q;
    if (!q)
        return;
    // Another record (or none): what was typed for the old one is dropped.
    const auto recordChanged = [this] {
        m_dirty = false;
        refresh();
    };
    m_connections << connect(q, &Query::dataReset, this, recordChanged)
                  << connect(q, &Query::currentChanged, this, recordChanged)
                  << connect(q, &Query::stateChanged, this, [this] { refresh(); })
                  << connect(q, &Query::fieldChanged, this, [this](int index) {
                         Field *f = field();
                         if (f && f->index() == index)
                             refresh();
                     });
}

Field *FieldLink::field() const
{
    if (!m_source || !m_source->dataSet() || !m_source->dataSet()->active())
        return nullptr;
    return m_source->dataSet()->findField(m_fieldName);
}

void FieldLink::refresh()
{
    if (!showValue || m_dirty)
        return;
    m_refreshing = true;
    Field *f = field();
    showValue(f ? f->value() : QVariant());
    m_refreshing = false;
}

void FieldLink::userChanged()
{
    if (m_refreshing)
        return;
    // Dirty first, so that entering edit state does not show the old value again.
    m_dirty = true;
    const bool editing = ui::guard([this] {
        if (!m_source || !m_source->edit())
            throw Abort();
    });
    if (!editing) {
        // The record cannot take the value: show it again.
        m_dirty = false;
        refresh();
    }
}

void FieldLink::updateRecord()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    Field *f = field();
    if (!f || !readEditor)
        return;
    const QVariant v = readEditor();
    if (coerceToType(v, f->dataType()) != f->value() || v.isNull() != f->isNull())
        f->setValue(v);
}

void FieldLink::exitEditor()
{
    ui::guard([this] {
        updateRecord();
        if (onExit)
            onExit();
    });
}

bool FieldLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::FocusOut)
        exitEditor();
    return QObject::eventFilter(watched, event);
}

FieldLink *bindLineEdit(QLineEdit *edit, DataSource *source, const QString &field)
{
    auto *link = new FieldLink(edit, source, field);
    link->readEditor = [edit] { return QVariant(edit->text()); };
    // Formatted while the user is elsewhere, plain while typing.
    link->showValue = [edit, link](const QVariant &) {
        const Field *f = link->field();
        edit->setText(!f ? QString() : edit->hasFocus() ? f->asString() : f->displayText());
    };
    QObject::connect(edit, &QLineEdit::textEdited, link, [link] { link->userChanged(); });
    link->refresh();
    return link;
}

FieldLink *bindMemo(QPlainTextEdit *memo, DataSource *source, const QString &field)
{
    auto *link = new FieldLink(memo, source, field);
    link->readEditor = [memo] { return QVariant(memo->toPlainText()); };
    link->showValue = [memo](const QVariant &v) {
        const QString text = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    };
    QObject::connect(memo->document(), &QTextDocument::contentsChanged, link, [link] { link->userChanged(); });
    link->refresh();
    return link;
}

FieldLink *bindCheckBox(QCheckBox *box, DataSource *source, const QString &field, const QVariant &checkedValue,
                        const QVariant &uncheckedValue)
{
    auto *link = new FieldLink(box, source, field);
    link->readEditor = [box, checkedValue, uncheckedValue] { return box->isChecked() ? checkedValue : uncheckedValue; };
    link->showValue = [box, checkedValue](const QVariant &v) {
        box->setChecked(!v.isNull() && v.toString() == checkedValue.toString());
    };
    // A click is a complete change: write it at once.
    QObject::connect(box, &QCheckBox::clicked, link, [link] {
        link->userChanged();
        ui::guard([link] { link->updateRecord(); });
    });
    link->refresh();
    return link;
}

FieldLink *bindLookupCombo(QComboBox *combo, DataSource *source, const QString &field, Query *list,
                           const QString &keyField, const QString &listField)
{
    auto *link = new FieldLink(combo, source, field);
    const auto fill = [combo, list, keyField, listField] {
        const QSignalBlocker block(combo);
        combo->clear();
        if (!list->active())
            return;
        const int key = list->fieldIndex(keyField);
        const int shown = list->fieldIndex(listField);
        for (int r = 0; r < list->recordCount(); ++r)
            combo->addItem(list->valueAt(r, shown).toString(), list->valueAt(r, key));
    };
    fill();
    QObject::connect(list, &Query::dataReset, link, [fill, link] {
        fill();
        link->refresh();
    });
    link->readEditor = [combo] { return combo->currentIndex() < 0 ? QVariant() : combo->currentData(); };
    link->showValue = [combo](const QVariant &v) {
        int found = -1;
        for (int i = 0; i < combo->count() && !v.isNull(); ++i)
            if (combo->itemData(i).toString() == v.toString()
                || (combo->itemData(i).typeId() == QMetaType::Double && combo->itemData(i).toDouble() == v.toDouble())) {
                found = i;
                break;
            }
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(found);
    };
    QObject::connect(combo, &QComboBox::activated, link, [link] {
        link->userChanged();
        ui::guard([link] { link->updateRecord(); });
    });
    link->refresh();
    return link;
}

} // namespace db
