/*
 * Gives a derived report screen its window, with preview, print and exit buttons and a menu that
 * mirrors them. Both report buttons go through guardedClick, which finishes the field being edited
 * and then calls the virtual handler, so a derived screen only overrides the click methods. The
 * printer is created with the form and kept in it, so what the printer dialog sets stays in place
 * for later reports.
 */
#include "framework/TF_Print_Form.h"

#include "common/Comum.h"
#include "platform/report/ReportOutput.h"

#include <QMenu>
#include <QPrinter>
#include <QScopeGuard>
#include <QToolButton>

TF_Print_Form::TF_Print_Form(QWidget *owner)
    : BaseForm(owner, 87), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("F_Print_Form"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setKeyPreview(ui::EnterRule::MoveOn);
    B_Visualiza = addToolButton(QStringLiteral("B_Visualiza"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"),
                              QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)));
    addToolDivider();
    addExitButton();
    onClick(B_Visualiza, [this] { guardedClick(&TF_Print_Form::B_VisualizaClick); });
    onClick(B_Imprime, [this] { guardedClick(&TF_Print_Form::B_ImprimeClick); });
    PopupMenu1 = addPopupMenu(QStringLiteral("PopupMenu1"));
    Visualiza1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Visualiza1"), QKeySequence(Qt::CTRL | Qt::Key_L), B_Visualiza);
    Imprime1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Imprime);
    PopupMenu1->addSeparator();
    Sair1 = addMenuButtonAction(PopupMenu1, QStringLiteral("Sair1"), Qt::Key_Escape, B_Sair);
    // The texts go to buttons and actions, so all of them must exist by now.
    TF_Print_Form::retranslateUi();
}

// Defined here because unique_ptr needs the complete QPrinter to delete it, and the header only
// declares the class.
TF_Print_Form::~TF_Print_Form() = default;

// The pointer names a virtual method, so the call through it reaches the derived screen's
// override.
void TF_Print_Form::guardedClick(void (TF_Print_Form::*handler)())
{
    // A field being typed in is written before the report reads it.
    clearActiveControl();
    // A handler that runs an event loop can let a second click in. That click leaves before the
    // scope guard exists, so it cannot clear the flag of the report still running.
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    const auto reset = qScopeGuard([this] { BotaoClicado = false; });
    (this->*handler)();
}

bool TF_Print_Form::PrintDialog1Execute()
{
    return report::ReportOutput::choosePrinter(*m_printer, this);
}

void TF_Print_Form::B_ConfiguraClick()
{
    PrintDialog1Execute();
}

void TF_Print_Form::showEvent(QShowEvent *event)
{
    BaseForm::showEvent(event);
    ui::guard([this] {
        // Read when the form shows, not in the constructor: a derived constructor may have set its
        // own object name by then, and the permission is asked under that name.
        const QString form = objectName();
        B_Imprime->setEnabled(TemPermissao(QStringLiteral("print"), form));
        B_Visualiza->setEnabled(TemPermissao(QStringLiteral("print"), form));
    });
}

void TF_Print_Form::retranslateUi()
{
    setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setToolTip(tr("Exibe o relatório no vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprime o relatório"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fecha a tela"));
    Visualiza1->setText(tr("&Visualiza"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}
