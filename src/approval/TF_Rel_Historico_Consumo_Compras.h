#pragma once

#include "framework/TF_Relatorio_Default.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QVariant>

namespace db {
class Query;
}

// "Solicitação de Compras": per selected purchase request its data, the
// material's consumption in its newest months with their average, its stock
// figures, its three latest purchases and its four newest open requests or
// orders.
class TF_Rel_Historico_Consumo_Compras : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Rel_Historico_Consumo_Compras(QObject *owner = nullptr);

    db::Query *Q_Relatorio = nullptr;
    db::Query *Q_Mes = nullptr;
    db::Query *Q_Dados = nullptr;
    db::Query *Q_Ultima_Compra = nullptr;
    db::Query *Q_Ultimo_Pedido = nullptr;

    report::Band &DetailBand1 = Report.detail;
    report::Band *QRSubDetail1 = nullptr;
    report::Band *QRSubDetail2 = nullptr;
    report::Element *QRLabelNumeroSolicitacao = nullptr;
    report::Element *QRRichText1 = nullptr;
    report::Element *QRLabel21 = nullptr;
    report::Element *QRLabel25 = nullptr;
    report::Element *QRLabel26 = nullptr;
    report::Element *QRLabel27 = nullptr;

    // Opens the two sub-details' rows for a material.
    void abreComprasEPedidos(const QVariant &material);

    // "JUN/2025: 2.250,50 - MAI/2025: ..." and the average over the months
    // given (0 without months), as the report prints them.
    static QString consumoPorMes(const QList<QPair<QDate, QVariant>> &meses);
    static QString mediaDeConsumo(const QList<QPair<QDate, QVariant>> &meses);

private:
    void buildDetail();
    void buildSubDetails();
    void DetailBand1BeforePrint(report::BandEvent &event);
    void DetailBand1AfterPrint(report::BandEvent &event);
};

extern TF_Rel_Historico_Consumo_Compras *F_Rel_Historico_Consumo_Compras;
