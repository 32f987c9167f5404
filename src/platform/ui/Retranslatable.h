#pragma once

#include "platform/ui/ErrorGuard.h"

#include <QEvent>

namespace ui {

// The base of a screen whose texts follow the active language: the screen
// writes retranslateUi(), setting every caption with tr(), calls it once at
// the end of its constructor, and it runs again at each language switch.
//
//     class TF_Exemplo : public ui::Retranslatable<QDialog> { ... };
template <typename Base>
class Retranslatable : public Base {
public:
    using Base::Base;

protected:
    virtual void retranslateUi() = 0;

    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            guard([this] { retranslateUi(); });
        Base::changeEvent(event);
    }
};

} // namespace ui
