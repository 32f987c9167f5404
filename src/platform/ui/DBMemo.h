#pragma once

#include "platform/ui/DataBinding.h"

#include <QPlainTextEdit>

namespace ui {

// A multi-line text bound to a field.
class DBMemo : public QPlainTextEdit, public DataBinding {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void setUpLink(FieldLink *link) override;
};

} // namespace ui
