#pragma once

#include "framework/TFilter.h"

class QLabel;

namespace db {
class Query;
}
namespace ui {
class TextEdit;
}

// "Login": the user proves who he is with his database password. The pair is
// accepted when the server accepts a second connection made with it (closed
// again at once); the screen compares nothing itself. The caller shows it
// modally, then reads conectou and the user box.
class TF_Login_Confirmacao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Login_Confirmacao(QWidget *owner = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label_Usuario = nullptr;
    QLabel *Label_Senha = nullptr;
    // Typed letters become capitals.
    ui::TextEdit *Usuario = nullptr;
    // Typed letters become small letters; shown as "*".
    ui::TextEdit *Senha = nullptr;
    db::Query *Query1 = nullptr;

    // 1 when the last check succeeded, else 0.
    int conectou = 0;
    // The confirmed user name.
    QString current_user;

    // Whether the user in the user box may take back goods of a customer's
    // load list (the employee record's permission).
    bool permiteClienteDevRomaneio();

protected:
    void B_OKClick() override;
    void B_CancelaClick() override;
    void retranslateUi() override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    void FormShow();
};
