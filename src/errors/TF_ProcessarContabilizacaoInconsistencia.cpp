#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"

#include "common/Comum.h"
#include "errors/RelatorioInconsistencias.h"
#include "platform/core/Formats.h"
#include "platform/db/Query.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"

#include <QDateTime>
#include <QToolButton>
#include <QVBoxLayout>

TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(760, 420);

    addToolDivider();
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    onClick(B_Imprime, [this] { B_ImprimeClick(); });

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setSql(QStringLiteral(
        "select i.*, substr(i.descricao_erro, 1, 250) DESCRICAO\n"
        "  from kavra_fis.inconsistencia_contabilizacao i\n"
        " order by i.data, i.especie"));
    DS_Inconsistencia = new ui::DatasetModel(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->setColumns({
        {QStringLiteral("CODIGO_EMPRESA"), QString(), 70, Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("DATA"), QString(), 80},
        {QStringLiteral("CHAVE"), QString(), 90, Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("ESPECIE"), QString(), 70},
        {QStringLiteral("DOCUMENTO"), QString(), 110},
        {QStringLiteral("DESCRICAO"), QString(), 320},
    });

    cxGrid1 = new ui::DataGrid(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDatasetModel(DS_Inconsistencia);
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);

    m_relatorio = std::make_unique<RelatorioInconsistencias>(Q_Inconsistencia);
    m_relatorio->Relatorio.beforePrint = [this] { RelatorioBeforePrint(); };

    TF_ProcessarContabilizacaoInconsistencia::retranslateUi();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    const QStringList titles = RelatorioInconsistencias::titulos();
    for (int i = 0; i < 6; ++i)
        DS_Inconsistencia->setColumnTitle(i, titles[i]);
    cxGrid1->setFooter({{QStringLiteral("CODIGO_EMPRESA"), ui::FooterItem::Kind::Count, tr("Total:,0")}});
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = RazaoSocialEmpresa(EmpresaAtual().toDouble());
    const QString hoje = core::formatDate(DataHoraServidor().date());
    sPeriodoContabil = tr("%1 a %2").arg(hoje, hoje);
    Q_Inconsistencia->open();
}

report::ReportDocument TF_ProcessarContabilizacaoInconsistencia::PreparaRelatorio()
{
    return m_relatorio->Relatorio.paginate();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    report::ReportOutput::print(PreparaRelatorio(), this);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    m_relatorio->pplbEmpresa->text = sEmpresaContabil;
    m_relatorio->pplbPeriodo->text = sPeriodoContabil;
}
