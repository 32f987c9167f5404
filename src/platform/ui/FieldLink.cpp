#include "platform/ui/FieldLink.h"

#include "platform/ui/ErrorGuard.h"

#include <QFocusEvent>
#include <QWidget>

namespace ui {

using db::DataSetState;
using db::DataSource;
using db::Field;
using db::Query;

FieldLink::FieldLink(QWidget *editor, DataSource *source, const QString &fieldName)
    : QObject(editor), m_editor(editor), m_source(source), m_fieldName(fieldName)
{
    editor->installEventFilter(this);
    connect(source, &DataSource::dataSetChanged, this, [this] {
        watch(m_source->dataSet());
        applyFieldProperties();
        refresh();
    });
    watch(source->dataSet());
}

FieldLink::~FieldLink()
{
    if (m_watched)
        m_watched->detachEditor(this);
}

void FieldLink::watch(Query *q)
{
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    if (m_watched)
        m_watched->detachEditor(this);
    m_watched = q;
    if (!q)
        return;
    q->attachEditor(this);
    // Another record (or none): what was typed for the old one is dropped,
    // unless the typing itself started the record (an empty list's first key).
    const auto recordChanged = [this] {
        if (m_startingEdit)
            return;
        m_dirty = false;
        refresh();
    };
    m_connections << connect(q, &Query::dataReset, this, [this, recordChanged] {
                         applyFieldProperties(); // the fields may be new ones
                         recordChanged();
                     })
                  << connect(q, &Query::currentChanged, this, recordChanged)
                  << connect(q, &Query::stateChanged, this, [this] {
                         // Back in browse state nothing typed is pending any more.
                         if (m_watched && m_watched->state() != DataSetState::Edit
                             && m_watched->state() != DataSetState::Insert)
                             m_dirty = false;
                         refresh();
                     })
                  << connect(q, &Query::fieldChanged, this, [this](int index) {
                         Field *f = field();
                         if (f && f->index() == index)
                             refresh();
                     })
                  << connect(q, &Query::displayFormatChanged, this, [this](int index) {
                         Field *f = field();
                         if (f && f->index() == index)
                             refresh();
                     })
                  << connect(q, &Query::editMaskChanged, this, [this](int index) {
                         Field *f = field();
                         if (f && f->index() == index)
                             applyFieldProperties();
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

void FieldLink::applyFieldProperties()
{
    if (followField)
        followField(field());
}

void FieldLink::userChanged()
{
    if (m_refreshing)
        return;
    // Dirty first, so that entering edit state does not show the old value again.
    m_dirty = true;
    m_startingEdit = true;
    const bool editing = ui::guard([this] {
        if (!m_source || !m_source->edit())
            throw core::Abort();
    });
    m_startingEdit = false;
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
    Field *f = field();
    if (!f || !readEditor) {
        m_dirty = false;
        return;
    }
    const QVariant v = readEditor();
    // Clean before writing, so that the field's change shows the stored value.
    m_dirty = false;
    try {
        if (db::coerceToType(v, f->dataType(), f->fieldName()) != f->value() || v.isNull() != f->isNull())
            f->setValue(v);
    } catch (...) {
        m_dirty = true; // refused: what the user typed stays to be corrected
        throw;
    }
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
    // A pop-up menu or another window taking the focus does not leave the
    // editor, nor does its window closing or going away: a screen being
    // destroyed runs no exit handler on its half-destroyed controls.
    if (watched == m_editor && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && m_editor->isVisible())
            exitEditor();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
