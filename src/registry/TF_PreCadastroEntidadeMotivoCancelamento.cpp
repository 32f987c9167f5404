/*
 * Asks in a modal form why a pre-registration is cancelled. Typed keys pass through eventFilter,
 * and B_ConfirmarClick checks the text: a failed check leaves the form open, while the final
 * question ends it accepted or rejected. Each new show empties the box, so an accepted reason can
 * be read from mmMotivoCancelamento only until the form is shown again.
 */
#include "registry/TF_PreCadastroEntidadeMotivoCancelamento.h"

#include "platform/core/Error.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

TF_PreCadastroEntidadeMotivoCancelamento::TF_PreCadastroEntidadeMotivoCancelamento(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_PreCadastroEntidadeMotivoCancelamento"));
    setWindowModality(Qt::ApplicationModal);
    B_Confirmar = addToolButton(QStringLiteral("B_Confirmar"), style()->standardIcon(QStyle::SP_DialogApplyButton));
    arrangeToolBar({B_Confirmar, B_Sair});
    onClick(B_Confirmar, [this] { B_ConfirmarClick(); });
    Confirmar1 = addMenuButtonAction(PopupMenu3, QStringLiteral("Confirmar1"), QKeySequence(), B_Confirmar);

    auto *layout = new QVBoxLayout(clientArea());
    auto *label = new QLabel(clientArea());
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
    mmMotivoCancelamento = new QPlainTextEdit(clientArea());
    mmMotivoCancelamento->setObjectName(QStringLiteral("mmMotivoCancelamento"));
    mmMotivoCancelamento->installEventFilter(this);
    label->setBuddy(mmMotivoCancelamento);
    layout->addWidget(mmMotivoCancelamento, 1);
    resize(460, 240);
    // Runs after the label, button and action exist, because it sets the text of each.
    TF_PreCadastroEntidadeMotivoCancelamento::retranslateUi();
}

void TF_PreCadastroEntidadeMotivoCancelamento::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window;
    // clearing then would lose a reason half typed.
    if (!event->spontaneous()) {
        mmMotivoCancelamento->clear();
        mmMotivoCancelamento->setFocus();
    }
}

// The letters a to z become capitals as they are typed.
bool TF_PreCadastroEntidadeMotivoCancelamento::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mmMotivoCancelamento && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Pasted text, accented letters and Ctrl or Alt combinations do not match and go to the
        // editor unchanged.
        if (text.size() == 1 && text[0] >= u'a' && text[0] <= u'z'
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Inserting through the editor replaces a selection just as typing does. Returning
            // true then stops the key here, so "a" gives "A" and not "Aa".
            mmMotivoCancelamento->insertPlainText(text.toUpper());
            return true;
        }
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_PreCadastroEntidadeMotivoCancelamento::B_ConfirmarClick()
{
    // Only this copy is trimmed, for the checks; the box keeps the text as typed, outer spaces
    // included.
    const QString motivo = mmMotivoCancelamento->toPlainText().trimmed();
    if (motivo.isEmpty()) {
        ui::MessageService::messageDlg(
            tr("ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique."), ui::MessageKind::Error);
        mmMotivoCancelamento->setFocus();
        throw core::Abort();
    }
    // Counted after trimming: nine characters between spaces are refused, ten pass. Spaces inside
    // the text count.
    if (motivo.size() < 10) {
        ui::MessageService::messageDlg(tr("ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) "
                                          "caracteres. Por favor verifique."),
                                       ui::MessageKind::Error);
        mmMotivoCancelamento->setFocus();
        throw core::Abort();
    }
    // Any answer but Ok drops the text and closes the form as rejected; it does not go back to
    // editing.
    if (ui::MessageService::messageDlg(tr("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?"),
                                       ui::MessageKind::Confirmation, ui::MessageButtons::OkCancel, this)
        == ui::Answer::Ok) {
        accept();
        return;
    }
    mmMotivoCancelamento->clear();
    done(QDialog::Rejected);
}

void TF_PreCadastroEntidadeMotivoCancelamento::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Motivo Cancelamento Pré Cadastro de Cliente"));
    findChild<QLabel *>(QStringLiteral("Label1"))->setText(tr("Motivo Cancelamento"));
    B_Confirmar->setText(tr("&Confirmar"));
    B_Confirmar->setToolTip(tr("Confirma Motivo Cancelamento"));
    Confirmar1->setText(tr("&Confirmar"));
}
