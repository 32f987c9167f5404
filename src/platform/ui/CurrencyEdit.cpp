#include "platform/ui/CurrencyEdit.h"

namespace ui {

CurrencyEdit::CurrencyEdit(QWidget *parent)
    : NumericEdit(parent)
{
    setDecimals(2);
    setDisplayFormat(QStringLiteral(",0.00"));
}

} // namespace ui
