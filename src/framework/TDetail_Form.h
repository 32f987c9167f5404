#pragma once

#include "framework/BaseForm.h"

// The record-entry frame: "&OK" (the derived screen gives it its action)
// and "&Cancela", which closes.
class TDetail_Form : public framework::BaseForm {
    Q_OBJECT
public:
    explicit TDetail_Form(QWidget *owner = nullptr);

    QToolButton *B_OK = nullptr;

protected:
    virtual void B_OKClick() {}
    void retranslateUi() override;
};
