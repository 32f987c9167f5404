#pragma once

#include "platform/db/DataSource.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QWidget;

namespace ui {

// Binds one editor to one field of a data source (the data-aware controls
// are built on it): the editor shows the current record's value; the user's
// first change puts the query into edit state (when its data source allows);
// leaving the editor writes the value into the field and then runs the exit
// handler once. A post writes what is being typed first, by a direct call from
// the query; a value the field refuses throws to the code that posts, and the
// typed text stays in the editor to be corrected.
class FieldLink : public QObject, public db::RecordEditor {
    Q_OBJECT
public:
    FieldLink(QWidget *editor, db::DataSource *source, const QString &fieldName);
    ~FieldLink() override;

    QString fieldName() const { return m_fieldName; }
    db::DataSource *dataSource() const { return m_source; }
    // The bound field of the current query, or null while it is closed.
    db::Field *field() const;

    // How the editor's value is read and shown.
    std::function<QVariant()> readEditor;
    std::function<void(const QVariant &)> showValue;
    // The editor's exit handler (OnExit): runs after the value was written.
    std::function<void()> onExit;
    // Takes the field's properties the editor follows (its edit mask) when the
    // field is bound, opened again or changes them; null while there is none.
    std::function<void(const db::Field *)> followField;

    // Called by the editor's "changed by the user" signal.
    void userChanged();
    // Writes the editor's value into the field when the user changed it;
    // throws when the field refuses it.
    void updateRecord();
    void writeToRecord() override { updateRecord(); }
    // Shows the field's value in the editor.
    void refresh();
    // Passes the field's properties to followField.
    void applyFieldProperties();
    // Leaving the editor: write, then run the exit handler (once).
    void exitEditor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(db::Query *q);
    QPointer<QWidget> m_editor;
    QPointer<db::DataSource> m_source;
    QPointer<db::Query> m_watched;
    QString m_fieldName;
    bool m_dirty = false;
    bool m_refreshing = false;
    bool m_startingEdit = false; // the user's change is putting the record into edit
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ui
