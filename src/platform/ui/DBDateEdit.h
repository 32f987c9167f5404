#pragma once

#include "platform/ui/DataBinding.h"
#include "platform/ui/DateEdit.h"

namespace ui {

// A date edit bound to a field; a text that is not a real date leaves the
// field as it was.
class DBDateEdit : public DateEdit, public DataBinding {
    Q_OBJECT
public:
    using DateEdit::DateEdit;

protected:
    void setUpLink(FieldLink *link) override;
};

} // namespace ui
