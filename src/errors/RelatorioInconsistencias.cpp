#include "errors/RelatorioInconsistencias.h"

#include "platform/report/ReportSource.h"

#include <QPageSize>

namespace {

struct Column {
    const char *field;
    qreal left;
    qreal width;
    Qt::Alignment alignment;
};

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

// The description takes what is left of the page's width.
const Column columns[] = {
    {"CODIGO_EMPRESA", 0, 62, right}, {"DATA", 72, 72, left},       {"CHAVE", 150, 90, right},
    {"ESPECIE", 250, 60, left},       {"DOCUMENTO", 316, 110, left}, {"DESCRICAO_ERRO", 432, 0, left},
};

} // namespace

QStringList RelatorioInconsistencias::titulos()
{
    return {tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"), tr("Descrição")};
}

RelatorioInconsistencias::RelatorioInconsistencias(db::Query *rows, QObject *owner) : QObject(owner)
{
    using report::Anchor;
    report::BandReport &r = Relatorio;
    r.title = tr("Relação Inconsistências Contabilização");
    r.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                               QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter);
    const qreal width = r.pageWidth();

    report::Band &header = r.pageHeader;
    header.setName(QStringLiteral("Cabecalho"));
    header.font = report::reportFont(9);
    header.height = 104;
    report::Element &title = header.addLabel(QStringLiteral("Titulo"), {width - 420, 0, 420, 26}, r.title, right);
    title.font = report::reportFont(14, true);
    header.addLine(QStringLiteral("LinhaTitulo"), {0, 30, width, 4}).anchor = Anchor::Stretch;
    header.addLabel(QStringLiteral("RotuloEmpresa"), {0, 38, 70, 16}, tr("Empresa:"));
    pplbEmpresa = &header.addLabel(QStringLiteral("pplbEmpresa"), {74, 38, 500, 16}, QString());
    header.addLabel(QStringLiteral("RotuloPeriodo"), {0, 56, 70, 16}, tr("Período:"));
    pplbPeriodo = &header.addLabel(QStringLiteral("pplbPeriodo"), {74, 56, 300, 16}, QString());
    header.addLine(QStringLiteral("LinhaTitulosAcima"), {0, 76, width, 4}).anchor = Anchor::Stretch;
    const QStringList titles = titulos();
    for (int i = 0; i < 6; ++i) {
        const Column &c = columns[i];
        const QRectF rect(c.left, 80, c.width > 0 ? c.width : width - c.left, 16);
        report::Element &e = header.addLabel(QStringLiteral("Titulo_") + QLatin1String(c.field), rect, titles[i], c.alignment);
        e.font = report::reportFont(9, true);
    }
    header.addLine(QStringLiteral("LinhaTitulosAbaixo"), {0, 98, width, 4}).anchor = Anchor::Stretch;

    report::Band &detail = r.detail;
    detail.setName(QStringLiteral("Detalhe"));
    detail.font = report::reportFont(9);
    detail.height = 18;
    detail.setSource(std::make_unique<report::QuerySource>(rows));
    for (const Column &c : columns) {
        const QString field = QLatin1String(c.field);
        if (c.width > 0) {
            detail.addDataText(field, {c.left, 1, c.width, 16}, field, QString(), c.alignment);
            continue;
        }
        report::Element &memo = detail.addMemo(field, {c.left, 1, width - c.left, 16}, field);
        memo.stretch = true;
        memo.anchor = Anchor::Stretch;
    }

    report::Band &footer = r.pageFooter;
    footer.setName(QStringLiteral("Rodape"));
    footer.font = report::reportFont(8);
    footer.height = 26;
    footer.addLine(QStringLiteral("LinhaRodape"), {0, 0, width, 4}).anchor = Anchor::Stretch;
    footer.addLabel(QStringLiteral("Sistema"), {0, 6, 300, 18}, tr("Kavra - Sistemas Corporativos - RB"));
    footer.addLabel(QStringLiteral("RotuloEmissao"), {width - 330, 6, 56, 18}, tr("Emissão:"));
    footer.addSysData(QStringLiteral("Emissao"), {width - 272, 6, 90, 18}, report::SysDataKind::Date);
    footer.addLabel(QStringLiteral("RotuloPagina"), {width - 76, 6, 40, 18}, tr("Pag.:"));
    footer.addSysData(QStringLiteral("Pagina"), {width - 34, 6, 34, 18}, report::SysDataKind::PageNumber, right);
}
