#pragma once

#include "platform/ui/DataBinding.h"
#include "platform/ui/NumericEdit.h"

namespace ui {

// A numeric edit bound to a field.
class DBNumericEdit : public NumericEdit, public DataBinding {
    Q_OBJECT
public:
    using NumericEdit::NumericEdit;

protected:
    void setUpLink(FieldLink *link) override;
};

} // namespace ui
