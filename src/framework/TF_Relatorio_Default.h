#pragma once

#include "framework/PageFrameReport.h"

// The first report base: the page frame with the rule QRShape1 under the
// title.
class TF_Relatorio_Default : public framework::PageFrameReport {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject *owner = nullptr);

    report::Element *QRShape1 = nullptr;
};
