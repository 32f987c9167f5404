#pragma once

#include "framework/BaseForm.h"

// The later generation's small dialog: "&OK" and "&Cancela" finish the
// control being typed in, then end the dialog with the OK or the cancel
// result. Enter moves on, a memo too; with nothing focused it does nothing.
class TFilter5 : public framework::BaseForm {
    Q_OBJECT
public:
    explicit TFilter5(QWidget *owner = nullptr);

    QToolButton *SpeedButton2 = nullptr; // "&OK"
    QToolButton *SpeedButton1 = nullptr; // "&Cancela"

protected:
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
    void retranslateUi() override;
};
