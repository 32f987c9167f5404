#pragma once

#include "platform/ui/DataBinding.h"
#include "platform/ui/TextEdit.h"

namespace ui {

// A text edit bound to a field: focused it shows the plain value, otherwise
// the field's display text. Its edit mask is the field's (Field::setEditMask).
class DBEdit : public TextEdit, public DataBinding {
    Q_OBJECT
public:
    using TextEdit::TextEdit;

protected:
    void setUpLink(FieldLink *link) override;
};

} // namespace ui
