#pragma once

#include "platform/ui/FieldLink.h"

#include <functional>

// What every data-aware control has: the plain editor bound to a field of a
// data source. Typing puts the record into edit state (when the source
// allows); leaving the control writes the value and runs its exit handler once.
namespace ui {

class DataBinding {
public:
    void setDataSource(db::DataSource *source, const QString &field);
    db::DataSource *dataSource() const { return m_source; }
    QString dataField() const { return m_field; }
    FieldLink *link() const { return m_link; }
    // The exit handler (OnExit), run after the value reached the field.
    void setOnExit(std::function<void()> handler);
    // Writes the typed value into the field without running the exit handler;
    // throws when the field refuses it.
    void flush();
    // Writes the typed value and runs the exit handler once while the control
    // keeps the focus (a save flushing the control being typed in); throws
    // what the field or the handler throws.
    void runExit();

protected:
    // How the control reads, shows and reports its value.
    virtual void setUpLink(FieldLink *link) = 0;
    virtual ~DataBinding() = default;

private:
    db::DataSource *m_source = nullptr;
    QString m_field;
    FieldLink *m_link = nullptr;
    std::function<void()> m_onExit;
};

} // namespace ui
