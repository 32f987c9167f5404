#pragma once

#include "framework/TF_Global_Form5.h"

class QMenu;

// The later generation's screen frame: "&Sair", Esc from any control, Enter
// moving on, except in a memo, which takes it as a new line.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *owner = nullptr);

protected:
    void retranslateUi() override;

    QMenu *PopupMenu3 = nullptr;
    QAction *Sair1 = nullptr;
};
