/*
 * Sets up a report base on PageFrameReport, publishing both of the frame's rules as members and
 * hooking the header band.
 */
#include "framework/TF_Relatorio_Default5.h"

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject *owner)
    : PageFrameReport(QStringLiteral("QRShape2"), QStringLiteral("ShapeRodape"), owner)
{
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    QRShape2 = headerRule;
    ShapeRodape = footerRule;
    Report.title = tr("Visualização");
    QRLabel1->text = tr("Título do Relatório");
    QRLabel4->text = tr(" KAVRA - Sistemas Corporativos");
    QRLabel5->text = tr("Emissão:");
    QRLabel6->text = tr("Página:");
    // Assigning beforePrint again replaces this handler and with it the logo lookup.
    QRBand2.beforePrint = [this](report::BandEvent &) { LoadLogo(); };
}
