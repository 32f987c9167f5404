#pragma once

#include "platform/ui/Retranslatable.h"

#include <QDialog>

#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

// The form every error that escapes a screen's handler reaches: the user's
// text that the database gives for the raw message, with the raw message kept
// as the technical text the user can copy. Refusals of the on-line accounting
// ("CTB_ONLINE") list their inconsistencies instead.
//
// In the message service's test mode the form records what it would show
// (MessageService::record, style ErrorForm: the memo as text, the technical
// text as detail) and does not wait for the user.
class TF_Erro : public ui::Retranslatable<QDialog> {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *owner = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copiarinformaestcnicas1 = nullptr;
    QAction *Fechar1 = nullptr;

    // The raw message of the error being shown.
    QString sMensagemTecnica;

    // The error handler: shows the error on its road. Never throws; silent
    // aborts show nothing.
    void Translate(const std::exception &error) noexcept;
    // What "Copiar informações técnicas" puts on the clipboard.
    QString informacoesTecnicas() const;

protected:
    void retranslateUi() override;

private:
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    void ordinaryRoad(const QString &raw, const QString &otherError);
    // The module's session died: the one text that says so, the driver's as
    // the technical text.
    void showLost(const QString &raw);
    // The user's text of a raw message; the raw text itself when the database
    // cannot be asked (otherError then says why, when something failed).
    QString userText(const QString &raw, QString *otherError = nullptr) const;
    void display();

    bool m_showing = false;
    bool m_accountingRoad = false;
};

extern TF_Erro *F_Erro;

// Makes F_Erro's Translate the handler of every error that escapes a guarded
// handler (while F_Erro exists; the screen layer's default otherwise).
void InstalaTratamentoErros();
