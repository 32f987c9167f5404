#pragma once

#include "platform/db/DataSource.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QWidget;

namespace ui {

// Binds one editor to one field of a data source (the data-aware controls
// of the screen layer are built on it): the editor shows the
// current record's value; the user's first change puts the query into edit
// state (when its data source allows); leaving the editor writes the value
// into the field and then runs the exit handler once.
class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QWidget *editor, db::DataSource *source, const QString &fieldName);

    QString fieldName() const { return m_fieldName; }
    db::DataSource *dataSource() const { return m_source; }
    // The bound field of the current query, or null while it is closed.
    db::Field *field() const;

    // How the editor's value is read and shown.
    std::function<QVariant()> readEditor;
    std::function<void(const QVariant &)> showValue;
    // The editor's exit handler (OnExit): runs after the value was written.
    std::function<void()> onExit;

    // Called by the editor's "changed by the user" signal.
    void userChanged();
    // Writes the editor's value into the field when the user changed it.
    void updateRecord();
    // Shows the field's value in the editor.
    void refresh();
    // Leaving the editor: write, then run the exit handler (once).
    void exitEditor();
    // Writes without running the exit handler (a save flushing the editor).
    void flush() { updateRecord(); }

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
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ui
