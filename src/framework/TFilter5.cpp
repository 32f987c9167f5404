/*
 * Builds a small dialog frame whose two virtual click handlers end it as accepted or rejected.
 */
#include "framework/TFilter5.h"

#include <QToolButton>

TFilter5::TFilter5(QWidget *owner) : BaseForm(owner, 67)
{
    setObjectName(QStringLiteral("Filter5"));
    setKeyPreview(ui::EnterRule::MoveOnQuietly);
    SpeedButton2 = addToolButton(QStringLiteral("SpeedButton2"), style()->standardIcon(QStyle::SP_DialogOkButton));
    SpeedButton1 = addToolButton(QStringLiteral("SpeedButton1"), style()->standardIcon(QStyle::SP_DialogCancelButton));
    onClick(SpeedButton2, [this] { SpeedButton2Click(); });
    onClick(SpeedButton1, [this] { SpeedButton1Click(); });
    TFilter5::retranslateUi();
}

void TFilter5::SpeedButton2Click()
{
    // Comes before accept, so a value still being typed is finished before the caller gets the OK
    // result.
    clearActiveControl();
    accept();
}

void TFilter5::SpeedButton1Click()
{
    // Cancelling finishes the pending edit as well, before the result is set.
    clearActiveControl();
    reject();
}

void TFilter5::retranslateUi()
{
    setWindowTitle(tr("Filter5"));
    SpeedButton2->setText(tr("&OK"));
    SpeedButton1->setText(tr("&Cancela"));
}
