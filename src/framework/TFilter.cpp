/*
 * Builds a small dialog frame with two buttons whose virtual click handlers just close the window
 * by default.
 */
#include "framework/TFilter.h"

#include <QToolButton>

TFilter::TFilter(QWidget *owner) : BaseForm(owner, 67)
{
    setObjectName(QStringLiteral("Filter"));
    setKeyPreview(ui::EnterRule::MemoTakesEnter);
    B_OK = addToolButton(QStringLiteral("B_OK"), style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), style()->standardIcon(QStyle::SP_DialogCancelButton));
    // The virtual method is called at click time, so a derived override runs; it then has to close
    // the dialog itself.
    onClick(B_OK, [this] { B_OKClick(); });
    onClick(B_Cancela, [this] { B_CancelaClick(); });
    TFilter::retranslateUi();
}

void TFilter::B_OKClick()
{
    close();
}

void TFilter::B_CancelaClick()
{
    close();
}

void TFilter::retranslateUi()
{
    setWindowTitle(tr("Filter"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
}
