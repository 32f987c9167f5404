#pragma once

#include "framework/PageFrameReport.h"

// The second report base: the page frame with the rule QRShape2 under the
// title and ShapeRodape over the footer, the report title "Visualização",
// and the logo also looked for when the page header prints.
class TF_Relatorio_Default5 : public framework::PageFrameReport {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject *owner = nullptr);

    report::Element *QRShape2 = nullptr;
    report::Element *ShapeRodape = nullptr;
};
