/*
 * Asks for a user name and password and leaves the verdict in conectou and current_user. The
 * constructor builds the boxes and removes the dialog's KeyPreview child, eventFilter turns Escape
 * and Enter into button clicks, and B_OKClick lets db::loginAccepted judge the pair. Showing or
 * activating the window refills the user box from UsuarioAtual, so another name typed there does
 * not survive a switch to another window and back. A refusal keeps the dialog open for another
 * try; success and cancel close it.
 */
#include "framework/TF_Login_Confirmacao.h"

#include "common/Comum.h"
#include "platform/db/Database.h"
#include "platform/db/LoginCheck.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextEdit.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>

TF_Login_Confirmacao::TF_Login_Confirmacao(QWidget *owner) : TFilter(owner)
{
    setObjectName(QStringLiteral("F_Login_Confirmacao"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Enter neither moves on nor confirms, except in the password box.
    delete findChild<ui::KeyPreview *>(QString(), Qt::FindDirectChildrenOnly);

    QWidget *area = clientArea();
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(10, 10, 10, 10);
    Image1 = new QLabel(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(Image1, 0, 0, 3, 1);
    Label1 = new QLabel(area);
    Label1->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(Label1, 0, 1, 1, 2);
    Label_Usuario = new QLabel(area);
    Label_Usuario->setObjectName(QStringLiteral("Label_Usuario"));
    grid->addWidget(Label_Usuario, 1, 1);
    Usuario = new ui::TextEdit(area);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Usuario->setCharCase(ui::TextEdit::CharCase::Upper);
    grid->addWidget(Usuario, 1, 2);
    Label_Senha = new QLabel(area);
    Label_Senha->setObjectName(QStringLiteral("Label_Senha"));
    grid->addWidget(Label_Senha, 2, 1);
    Senha = new ui::TextEdit(area);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setCharCase(ui::TextEdit::CharCase::Lower);
    Senha->setEchoMode(QLineEdit::Password);
    Senha->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
    grid->addWidget(Senha, 2, 2);
    grid->setColumnStretch(2, 1);
    Label_Usuario->setBuddy(Usuario);
    Label_Senha->setBuddy(Senha);
    // With the KeyPreview child gone, eventFilter supplies the Escape and Enter handling of these
    // two boxes.
    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);
    // The user name in capitals also when it was pasted or given by the caller.
    ui::connectGuarded(Usuario, &QLineEdit::editingFinished, this, [this] { Usuario->setValue(Usuario->text().toUpper()); });

    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setSql(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));

    resize(330, 170);
    retranslateUi();
}

void TF_Login_Confirmacao::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Login"));
    Label1->setText(tr("Digite o nome do usuário e a senha"));
    Label_Usuario->setText(tr("Usuário"));
    Label_Senha->setText(tr("Senha"));
}

// Every activation puts the session's user in the box again. Activation is
// not told reliably on every platform, so showing the screen and coming back
// from the refusal message do the same.
void TF_Login_Confirmacao::FormActivate()
{
    Usuario->setValue(UsuarioAtual());
}

void TF_Login_Confirmacao::FormShow()
{
    Query1->close();
    Query1->open();
}

void TF_Login_Confirmacao::showEvent(QShowEvent *event)
{
    TFilter::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored; it must not rerun the query or refill the user box.
    if (event->spontaneous())
        return;
    ui::guard([this] {
        FormShow();
        FormActivate();
    });
    // The user box is already filled, so typing starts at the password.
    Senha->setFocus();
}

void TF_Login_Confirmacao::changeEvent(QEvent *event)
{
    TFilter::changeEvent(event);
    // ActivationChange is sent on losing activation as well as on gaining it, hence the
    // isActiveWindow test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        ui::guard([this] { FormActivate(); });
}

bool TF_Login_Confirmacao::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == Usuario || watched == Senha)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            B_Cancela->click();
            return true;
        }
        // Enter confirms from the password box; in the user box it goes on to the base filter.
        // Returning true ends the key here, so the box does not handle it as well.
        if (watched == Senha && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            B_OK->click();
            return true;
        }
    }
    return TFilter::eventFilter(watched, event);
}

void TF_Login_Confirmacao::B_OKClick()
{
    bool accepted = false;
    // Whatever fails here (the module's own session included) is only a
    // refusal: the user learns nothing of why.
    try {
        // An exception from this reopening skips loginAccepted, so the typed pair is not tried
        // while the module's own session fails.
        Query1->close();
        Query1->open();
        accepted = db::loginAccepted(db::Data_Base(), Usuario->text(), Senha->text());
    } catch (...) {
        accepted = false;
    }
    if (accepted) {
        // Both results are set before close, because the caller reads them once the modal dialog
        // has ended. The user box keeps its text, which permiteClienteDevRomaneio reads later.
        current_user = Usuario->text();
        conectou = 1;
        Senha->clear();
        close();
        return;
    }
    // A refusal overrides an earlier success. current_user keeps its old value here, so it means
    // something only while conectou is 1.
    conectou = 0;
    ui::MessageService::messageDlg(tr("Senha e usuário não combinam !"), ui::MessageKind::Error,
                                   ui::MessageButtons::Ok, this);
    FormActivate();
    Senha->setFocus();
    // The rejected password stays selected, so the next key typed replaces it.
    Senha->selectAll();
}

void TF_Login_Confirmacao::B_CancelaClick()
{
    TFilter::B_CancelaClick();
    // Without this, cancelling after an earlier success would leave the caller reading 1.
    conectou = 0;
    close();
}

// Looks up the name now in the user box, not current_user. No matching record gives false, and so
// does a value other than 1.
bool TF_Login_Confirmacao::permiteClienteDevRomaneio()
{
    db::TempQuery q(QStringLiteral("SELECT /*PRG #4760*/ PERMITE_CLIENTE_DEV_ROMANEIO FROM KAVRA_RH.FUNCIONARIO"
                                   " WHERE USERNAME = :USUARIO"));
    q.paramByName(QStringLiteral("USUARIO")).setAsString(Usuario->text());
    q.open();
    return !q.isEmpty() && q.fieldByName(QStringLiteral("PERMITE_CLIENTE_DEV_ROMANEIO")).asInteger() == 1;
}
