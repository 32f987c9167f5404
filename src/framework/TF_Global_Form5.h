#pragma once

#include "framework/BaseForm.h"

// The later generation's plain frame: the tool strip with a white separator
// under it.
class TF_Global_Form5 : public framework::BaseForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *owner = nullptr);

protected:
    void retranslateUi() override;
};
