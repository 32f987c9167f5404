/*
 * Sets up a report base on PageFrameReport: it names the two rules, publishes the header one as
 * QRShape1 and fills the fixed labels.
 */
#include "framework/TF_Relatorio_Default.h"

TF_Relatorio_Default::TF_Relatorio_Default(QObject *owner)
    : PageFrameReport(QStringLiteral("QRShape1"), QStringLiteral("QRShape3"), owner)
{
    setObjectName(QStringLiteral("F_Relatorio_Default"));
    QRShape1 = headerRule;
    QRLabel1->text = tr("Título do Relatório");
    QRLabel4->text = tr("KAVRA - Sistemas Corporativos");
    QRLabel5->text = tr("Emissão:");
    QRLabel6->text = tr("Página:");
}
