#include "postal/TF_Relatorio_Cep.h"

#include "platform/report/ReportSource.h"

TF_Relatorio_Cep::TF_Relatorio_Cep(db::Query *rows, QObject *owner) : TF_Relatorio_Default(owner)
{
    setObjectName(QStringLiteral("F_Relatorio_Cep"));
    QRLabel1->text = tr("Cep");

    report::Band &header = Report.columnHeader;
    header.setName(QStringLiteral("ColumnHeaderBand1"));
    header.height = 24;
    header.addLine(QStringLiteral("QRShape2"), QRectF(0, 0, 0, 2)).anchor = report::Anchor::Stretch;
    QRLabel2 = &header.addLabel(QStringLiteral("QRLabel2"), QRectF(4, 4, 90, 16), tr("Cep"));
    QRLabel3 = &header.addLabel(QStringLiteral("QRLabel3"), QRectF(110, 4, 300, 16), tr("Cidade"));
    QRLabel2->font.setBold(true);
    QRLabel3->font.setBold(true);
    header.addLine(QStringLiteral("QRShape4"), QRectF(0, 22, 0, 2)).anchor = report::Anchor::Stretch;

    report::Band &detail = Report.detail;
    detail.setName(QStringLiteral("DetailBand1"));
    detail.height = 18;
    detail.setSource(std::make_unique<report::QuerySource>(rows));
    QRDBText1 = &detail.addDataText(QStringLiteral("QRDBText1"), QRectF(4, 1, 90, 16), QStringLiteral("CEP"));
    QRDBText2 = &detail.addDataText(QStringLiteral("QRDBText2"), QRectF(110, 1, 400, 16), QStringLiteral("CIDADE"));
}
