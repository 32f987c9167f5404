#pragma once

#include "framework/BaseForm.h"

// The small dialog frame: "&OK" and "&Cancela" both close it, so a modal
// caller sees the cancel result and the derived dialog records its outcome
// itself. Enter moves on, except in a memo.
class TFilter : public framework::BaseForm {
    Q_OBJECT
public:
    explicit TFilter(QWidget *owner = nullptr);

    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;

protected:
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    void retranslateUi() override;
};
