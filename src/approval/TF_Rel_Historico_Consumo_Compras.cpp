#include "approval/TF_Rel_Historico_Consumo_Compras.h"

#include "approval/HistoryStatements.h"
#include "platform/core/Formats.h"
#include "platform/db/Query.h"
#include "platform/report/ReportDocument.h"

#include <QCoreApplication>
#include <QDate>

TF_Rel_Historico_Consumo_Compras *F_Rel_Historico_Consumo_Compras = nullptr;

namespace {

const QString valueMask = QStringLiteral("##,###,###,##0.00");

// The months as the report names them, whatever the server's language.
const char *const monthNames[] = {
    QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "JAN"), QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "FEV"),
    QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "MAR"), QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "ABR"),
    QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "MAI"), QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "JUN"),
    QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "JUL"), QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "AGO"),
    QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "SET"), QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "OUT"),
    QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "NOV"), QT_TRANSLATE_NOOP("TF_Rel_Historico_Consumo_Compras", "DEZ"),
};

QString monthText(const QDate &month)
{
    return QStringLiteral("%1/%2")
        .arg(QCoreApplication::translate("TF_Rel_Historico_Consumo_Compras", monthNames[month.month() - 1]))
        .arg(month.year());
}

core::Decimal decimalOf(const QVariant &v)
{
    return core::toDecimal(v).value_or(core::Decimal());
}

QString formatted(const QVariant &v)
{
    return core::formatFloat(valueMask, decimalOf(v));
}

QString whole(const QVariant &v)
{
    return QString::number(decimalOf(v).toLongLong());
}

} // namespace

TF_Rel_Historico_Consumo_Compras::TF_Rel_Historico_Consumo_Compras(QObject *owner) : TF_Relatorio_Default(owner)
{
    setObjectName(QStringLiteral("F_Rel_Historico_Consumo_Compras"));
    const auto query = [this](const char *name, const QString &sql) {
        auto *q = new db::Query(this);
        q->setObjectName(QLatin1String(name));
        q->setSql(sql);
        return q;
    };
    Q_Relatorio = query("Q_Relatorio", approval::history::report());
    Q_Mes = query("Q_Mes", approval::history::months());
    Q_Dados = query("Q_Dados", approval::history::stockData());
    Q_Ultima_Compra = query("Q_Ultima_Compra", approval::history::lastPurchases());
    Q_Ultimo_Pedido = query("Q_Ultimo_Pedido", approval::history::openRequests());

    QRLabel1->text = tr("Solicitação de Compras");
    buildDetail();
    buildSubDetails();
    DetailBand1.beforePrint = [this](report::BandEvent &e) { DetailBand1BeforePrint(e); };
    DetailBand1.afterPrint = [this](report::BandEvent &e) { DetailBand1AfterPrint(e); };
}

void TF_Rel_Historico_Consumo_Compras::buildDetail()
{
    using report::Element;
    report::Band &band = DetailBand1;
    band.setName(QStringLiteral("DetailBand1"));
    band.setSource(std::make_unique<report::QuerySource>(Q_Relatorio));
    band.font = report::reportFont(8);
    band.frameTop = true;
    const QFont bold = report::reportFont(8, true);
    const auto label = [&](const char *name, qreal x, qreal y, qreal w, const QString &text) {
        Element &e = band.addLabel(QLatin1String(name), QRectF(x, y, w, 16), text);
        e.font = bold;
        return &e;
    };
    const auto data = [&](const char *name, qreal x, qreal y, qreal w, const char *field, const QString &mask = QString(),
                          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
        return &band.addDataText(QLatin1String(name), QRectF(x, y, w, 16), QLatin1String(field), mask, alignment);
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    label("QRLabel2", 0, 4, 56, tr("Empresa:"));
    data("QRDBText1", 58, 4, 330, "RAZAO_SOCIAL");
    label("QRLabel3", 400, 4, 70, tr("Solicitação:"));
    QRLabelNumeroSolicitacao = &band.addLabel(QStringLiteral("QRLabelNumeroSolicitacao"), QRectF(472, 4, 90, 16), QString());
    label("QRLabel4", 570, 4, 34, tr("Data:"));
    data("QRDBText2", 606, 4, 110, "DATA");

    label("QRLabel5", 0, 22, 70, tr("Solicitante:"));
    data("QRDBText3", 72, 22, 316, "SOLICITANTE");
    label("QRLabel6", 400, 22, 140, tr("Data de Necessidade:"));
    data("QRDBText4", 542, 22, 110, "PREVISAO_ENTREGA");

    label("QRLabel7", 0, 40, 56, tr("Material:"));
    data("QRDBText5", 58, 40, 60, "CODIGO_MATERIAL", QString(), right);
    data("QRDBText6", 124, 40, 440, "MATERIAL");

    label("QRLabel8", 0, 58, 46, tr("Grupo:"));
    data("QRDBText7", 48, 58, 330, "GRUPO");
    label("QRLabel9", 400, 58, 50, tr("Família:"));
    data("QRDBText8", 452, 58, 264, "FAMILIA");

    label("QRLabel10", 0, 76, 78, tr("Quantidade:"));
    data("QRDBText9", 80, 76, 70, "QUANTIDADE", QStringLiteral("#########0.00"), right);
    data("QRDBText10", 154, 76, 40, "CODIGO_UNIDADE_MEDIDA");
    label("QRLabel11", 198, 76, 92, tr("ICMS Entrada:"));
    data("QRDBText11", 290, 76, 44, "ICMS_ENTRADA", QString(), right);
    label("QRLabel12", 340, 76, 78, tr("IPI Entrada:"));
    data("QRDBText12", 418, 76, 44, "IPI_ENTRADA", QString(), right);
    label("QRLabel13", 468, 76, 78, tr("ICMS Saída:"));
    data("QRDBText13", 546, 76, 44, "ICMS_SAIDA", QString(), right);
    label("QRLabel14", 596, 76, 66, tr("IPI Saída:"));
    data("QRDBText14", 662, 76, 44, "IPI_SAIDA", QString(), right);

    label("QRLabel15", 0, 94, 80, tr("Observação:"));
    Element &obs = band.addMemo(QStringLiteral("QRDBText15"), QRectF(82, 94, 634, 16), QStringLiteral("OBSERVACAO"));
    obs.stretch = true;

    Element &consumo = band.addLabel(QStringLiteral("QRLabel16"), QRectF(0, 118, 300, 16), tr("Consumo nos últimos 6 meses"));
    consumo.font = report::reportFont(9, true);
    QRRichText1 = &band.addRichText(QStringLiteral("QRRichText1"), QRectF(0, 136, 716, 16));
    QRRichText1->stretch = true;

    label("QRLabel20", 0, 156, 124, tr("Média de Consumo:"));
    QRLabel21 = &band.addLabel(QStringLiteral("QRLabel21"), QRectF(124, 156, 80, 16), QString(), right);
    label("QRLabel22", 216, 156, 80, tr("Est. Mínimo:"));
    QRLabel25 = &band.addLabel(QStringLiteral("QRLabel25"), QRectF(296, 156, 84, 16), QString(), right);
    label("QRLabel23", 394, 156, 82, tr("Qtd Estoque:"));
    QRLabel26 = &band.addLabel(QStringLiteral("QRLabel26"), QRectF(476, 156, 84, 16), QString(), right);
    label("QRLabel24", 576, 156, 72, tr("Lead Time:"));
    QRLabel27 = &band.addLabel(QStringLiteral("QRLabel27"), QRectF(648, 156, 68, 16), QString(), right);

    Element &compras = band.addLabel(QStringLiteral("QRLabel28"), QRectF(0, 180, 300, 16), tr("3 Últimas Compras"));
    compras.font = report::reportFont(9, true);
    label("QRLabel29", 0, 198, 70, tr("Data"));
    label("QRLabel30", 74, 198, 110, tr("CNPJ / CPF"));
    label("QRLabel31", 188, 198, 250, tr("Fornecedor"));
    label("QRLabel32", 442, 198, 70, tr("Prev. Ent."));
    label("QRLabel33", 516, 198, 84, tr("Qtd. Req."))->alignment = right;
    label("QRLabel34", 604, 198, 112, tr("Valor"))->alignment = right;
    band.addLine(QStringLiteral("QRShape4"), QRectF(0, 214, 716, 2));
    band.height = 218;
}

void TF_Rel_Historico_Consumo_Compras::buildSubDetails()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QFont bold = report::reportFont(8, true);

    QRSubDetail1 = &Report.addSubDetail(QStringLiteral("QRSubDetail1"), 36);
    report::Band &compras = *QRSubDetail1;
    compras.setSource(std::make_unique<report::QuerySource>(Q_Ultima_Compra));
    compras.font = report::reportFont(8);
    compras.addDataText(QStringLiteral("QRDBText16"), QRectF(0, 2, 70, 16), QStringLiteral("DATA_ENTRADA"));
    compras.addDataText(QStringLiteral("QRDBText17"), QRectF(74, 2, 110, 16), QStringLiteral("CGC"));
    compras.addDataText(QStringLiteral("QRDBText18"), QRectF(188, 2, 250, 16), QStringLiteral("FORNECEDOR"));
    compras.addDataText(QStringLiteral("QRDBText19"), QRectF(442, 2, 70, 16), QStringLiteral("PREVISAO_ENTREGA"));
    compras.addDataText(QStringLiteral("QRDBText20"), QRectF(516, 2, 84, 16), QStringLiteral("QUANTIDADE"),
                        QStringLiteral("######0.00"), right);
    compras.addDataText(QStringLiteral("QRDBText21"), QRectF(604, 2, 112, 16), QStringLiteral("VALOR_UNITARIO"),
                        QStringLiteral("##,###,###,##0.00"), right);
    compras.addLabel(QStringLiteral("QRLabel35"), QRectF(74, 18, 52, 16), tr("Contato:")).font = bold;
    compras.addDataText(QStringLiteral("QRDBText22"), QRectF(128, 18, 200, 16), QStringLiteral("VENDEDOR"));
    compras.addLabel(QStringLiteral("QRLabel36"), QRectF(334, 18, 60, 16), tr("Telefone:")).font = bold;
    compras.addDataText(QStringLiteral("QRDBText23"), QRectF(396, 18, 120, 16), QStringLiteral("FONE"));
    compras.addLabel(QStringLiteral("QRLabel37"), QRectF(506, 18, 100, 16), tr("Ordem Compra:")).font = bold;
    compras.addDataText(QStringLiteral("QRDBText24"), QRectF(608, 18, 108, 16), QStringLiteral("ORDEM_COMPRA"));

    report::Band &rodape = compras.footer();
    rodape.setName(QStringLiteral("QRBand1"));
    rodape.height = 44;
    rodape.font = report::reportFont(8);
    report::Element &titulo = rodape.addLabel(QStringLiteral("QRLabel38"), QRectF(0, 6, 300, 16), tr("4 Últimas Solicitações"));
    titulo.font = report::reportFont(9, true);
    rodape.addLabel(QStringLiteral("QRLabel39"), QRectF(0, 24, 70, 16), tr("Data")).font = bold;
    report::Element &qtde = rodape.addLabel(QStringLiteral("QRLabel40"), QRectF(74, 24, 110, 16), tr("Qtde Solicitada"), right);
    qtde.font = bold;
    rodape.addLabel(QStringLiteral("QRLabel41"), QRectF(200, 24, 420, 16), tr("Situação")).font = bold;
    rodape.addLine(QStringLiteral("QRShape5"), QRectF(0, 40, 716, 2));

    QRSubDetail2 = &Report.addSubDetail(QStringLiteral("QRSubDetail2"), 18);
    report::Band &pedidos = *QRSubDetail2;
    pedidos.setSource(std::make_unique<report::QuerySource>(Q_Ultimo_Pedido));
    pedidos.font = report::reportFont(8);
    pedidos.addDataText(QStringLiteral("QRDBText25"), QRectF(0, 1, 70, 16), QStringLiteral("DATA"));
    pedidos.addDataText(QStringLiteral("QRDBText26"), QRectF(74, 1, 110, 16), QStringLiteral("QUANTIDADE"),
                        QStringLiteral("##,###,###,##0.00"), right);
    pedidos.addDataText(QStringLiteral("QRDBText27"), QRectF(200, 1, 420, 16), QStringLiteral("SITUACAO"));
    pedidos.addDataText(QStringLiteral("QRDBText28"), QRectF(630, 1, 86, 16), QStringLiteral("CODIGO_MATERIAL"),
                        QString(), right);
    // Room before the next request.
    pedidos.footer().setName(QStringLiteral("QRBand3"));
    pedidos.footer().height = 12;
}

void TF_Rel_Historico_Consumo_Compras::abreComprasEPedidos(const QVariant &material)
{
    Q_Ultima_Compra->close();
    Q_Ultima_Compra->paramByName(QStringLiteral("material")).setValue(material);
    Q_Ultima_Compra->open();
    Q_Ultimo_Pedido->close();
    Q_Ultimo_Pedido->paramByName(QStringLiteral("material")).setValue(material);
    Q_Ultimo_Pedido->paramByName(QStringLiteral("rotulo_sem_processo")).setAsString(tr("PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:"));
    Q_Ultimo_Pedido->paramByName(QStringLiteral("rotulo_nao_entregue")).setAsString(tr("ORDEM_COMPRA NÃO ENTREGUE, Nº:"));
    Q_Ultimo_Pedido->open();
}

QString TF_Rel_Historico_Consumo_Compras::consumoPorMes(const QList<QPair<QDate, QVariant>> &meses)
{
    QString line;
    for (const auto &[mes, valor] : meses)
        line += monthText(mes) + QStringLiteral(": ") + formatted(valor) + QStringLiteral(" - ");
    return line;
}

// Over the months found: fewer than six months are not averaged as six.
QString TF_Rel_Historico_Consumo_Compras::mediaDeConsumo(const QList<QPair<QDate, QVariant>> &meses)
{
    core::Decimal soma;
    for (const auto &mes : meses)
        soma += decimalOf(mes.second);
    if (meses.isEmpty())
        return core::formatFloat(valueMask, soma);
    return core::formatFloat(valueMask, soma / core::Decimal(meses.size()));
}

void TF_Rel_Historico_Consumo_Compras::DetailBand1BeforePrint(report::BandEvent &event)
{
    QRLabelNumeroSolicitacao->text = whole(event.value(QStringLiteral("ANO_SOLICITACAO"))) + QLatin1Char('/')
                                     + whole(event.value(QStringLiteral("NUMERO_SOLICITACAO")));
    const QVariant material = event.value(QStringLiteral("CODIGO_MATERIAL"));
    const QVariant empresa = event.value(QStringLiteral("CODIGO_EMPRESA"));

    Q_Mes->close();
    Q_Mes->paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    Q_Mes->paramByName(QStringLiteral("MATERIAL")).setValue(material);
    Q_Mes->open();
    QList<QPair<QDate, QVariant>> meses;
    const int mes = Q_Mes->fieldIndex(QStringLiteral("MES"));
    const int valor = Q_Mes->fieldIndex(QStringLiteral("VALOR"));
    for (int r = 0; r < Q_Mes->recordCount() && r < 6; ++r)
        meses << qMakePair(Q_Mes->valueAt(r, mes).toDate(), Q_Mes->valueAt(r, valor));
    QRRichText1->text = consumoPorMes(meses).toHtmlEscaped();
    QRLabel21->text = mediaDeConsumo(meses);

    Q_Dados->close();
    Q_Dados->paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    Q_Dados->paramByName(QStringLiteral("material")).setValue(material);
    Q_Dados->open();
    if (!Q_Dados->isEmpty()) {
        QRLabel25->text = formatted(Q_Dados->fieldByName(QStringLiteral("ESTOQUE_MINIMO")).value());
        QRLabel26->text = formatted(Q_Dados->fieldByName(QStringLiteral("ESTOQUE_ATUAL")).value());
        const db::Field &lead = Q_Dados->fieldByName(QStringLiteral("LEAD_TIME"));
        QRLabel27->text = lead.isNull() ? QString() : whole(lead.value());
    }
}

// The sub-details that follow show this request's material.
void TF_Rel_Historico_Consumo_Compras::DetailBand1AfterPrint(report::BandEvent &event)
{
    for (report::Element *e : {QRRichText1, QRLabel25, QRLabel26, QRLabel27})
        e->text.clear();
    abreComprasEPedidos(event.value(QStringLiteral("CODIGO_MATERIAL")));
}
