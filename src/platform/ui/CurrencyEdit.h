#pragma once

#include "platform/ui/NumericEdit.h"

namespace ui {

// The currency edit: a numeric edit with two decimals that shows money as
// ",0.00" ("1.234,56", no currency symbol) while not focused.
class CurrencyEdit : public NumericEdit {
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget *parent = nullptr);
};

} // namespace ui
