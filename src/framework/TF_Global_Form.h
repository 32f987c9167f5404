#pragma once

#include "framework/BaseForm.h"

// The plain frame: the tool strip and nothing more (toolbar buttons 70 wide).
class TF_Global_Form : public framework::BaseForm {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget *owner = nullptr);

protected:
    void retranslateUi() override;
};
