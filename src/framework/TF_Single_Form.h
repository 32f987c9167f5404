#pragma once

#include "framework/TF_Global_Form.h"

class QMenu;

// A screen's frame: "&Sair", Esc from any control, Enter moving on (a memo
// too).
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget *owner = nullptr);

protected:
    void retranslateUi() override;

    QMenu *PopupMenu3 = nullptr;
    QAction *Sair1 = nullptr;
};
