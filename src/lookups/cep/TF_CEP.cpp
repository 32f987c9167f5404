#include "lookups/cep/TF_CEP.h"

#include "lookups/cep/CepSettings.h"
#include "lookups/cep/CepTables.h"
#include "lookups/cep/IQRVCep.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/net/TextMask.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/TextEdit.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include <utility>

namespace {

// The calling session as the service records it, built by the database.
QString descricaoSessao()
{
    db::TempQuery q(QStringLiteral("select kavra.descricao_sessao(:usuario_so) as descricao"));
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    q.paramByName(QStringLiteral("usuario_so")).setAsString(user);
    q.open();
    return q.fieldByName(QStringLiteral("descricao")).asString();
}

ui::TextEdit *upperCaseBox(QWidget *parent, const QString &name)
{
    auto *box = new ui::TextEdit(parent);
    box->setObjectName(name);
    box->setCharCase(ui::TextEdit::CharCase::Upper);
    return box;
}

} // namespace

TF_CEP::TF_CEP(QWidget *owner) : SearchDialog(owner)
{
    setObjectName(QStringLiteral("F_CEP"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(720, 460);

    addSearchButton(QStringLiteral("B_Localiza"), QStringLiteral("Localizar1"));
    B_Localiza = searchButton;

    CDS = Query;
    CDS->setObjectName(QStringLiteral("CDS"));
    CDS->setFetchBatch(0);
    CDS->setCachedUpdates(true);
    CDS->setSql(QStringLiteral("select cast(null as varchar(9)) as cep, cast(null as varchar(100)) as endereco,"
                               " cast(null as varchar(100)) as bairro, cast(null as varchar(100)) as municipio,"
                               " cast(null as varchar(2)) as uf where 1 = 0"));

    edtMunic = upperCaseBox(Panel_Pesquisa, QStringLiteral("edtMunic"));
    edtUf = upperCaseBox(Panel_Pesquisa, QStringLiteral("edtUf"));
    edtUf->setMaxLength(2);
    edtUf->setMaximumWidth(48);
    edtEnd = upperCaseBox(Panel_Pesquisa, QStringLiteral("edtEnd"));
    edtBairro = upperCaseBox(Panel_Pesquisa, QStringLiteral("edtBairro"));
    spnLimite = new QSpinBox(Panel_Pesquisa);
    spnLimite->setObjectName(QStringLiteral("spnLimite"));
    spnLimite->setRange(1, 9999);
    spnLimite->setValue(30);
    lblMunic = new QLabel(Panel_Pesquisa);
    lblUf = new QLabel(Panel_Pesquisa);
    lblEnd = new QLabel(Panel_Pesquisa);
    lblBairro = new QLabel(Panel_Pesquisa);
    lblLimite = new QLabel(Panel_Pesquisa);
    lblResultados = new QLabel(Panel_Pesquisa);
    for (auto [label, box] : {std::pair<QLabel *, QWidget *>{lblMunic, edtMunic}, {lblUf, edtUf}, {lblEnd, edtEnd},
                              {lblBairro, edtBairro}, {lblLimite, spnLimite}})
        label->setBuddy(box);

    auto *boxes = new QGridLayout;
    boxes->addWidget(lblMunic, 0, 0);
    boxes->addWidget(edtMunic, 0, 1);
    boxes->addWidget(lblUf, 0, 2);
    boxes->addWidget(edtUf, 0, 3);
    boxes->addWidget(lblEnd, 1, 0);
    boxes->addWidget(edtEnd, 1, 1);
    boxes->addWidget(lblBairro, 1, 2);
    boxes->addWidget(edtBairro, 1, 3);
    auto *limit = new QHBoxLayout;
    limit->addWidget(lblLimite);
    limit->addWidget(spnLimite);
    limit->addWidget(lblResultados);
    limit->addStretch();
    boxes->addLayout(limit, 2, 0, 1, 4);
    boxes->setColumnStretch(1, 1);
    boxes->setColumnStretch(3, 1);
    searchLayout()->addLayout(boxes, 1);
    setTabOrder(edtMunic, edtUf);
    setTabOrder(edtUf, edtEnd);
    setTabOrder(edtEnd, edtBairro);
    setTabOrder(edtBairro, spnLimite);
    setTabOrder(spnLimite, DBGrid1);

    TF_CEP::retranslateUi();
}

void TF_CEP::retranslateUi()
{
    SearchDialog::retranslateUi();
    setWindowTitle(tr("Pesquisa CEP"));
    B_Localiza->setText(tr("&Localizar"));
    searchItem->setText(tr("&Localizar"));
    lblMunic->setText(tr("Município"));
    lblUf->setText(tr("UF"));
    lblEnd->setText(tr("Endereço"));
    lblBairro->setText(tr("Bairro"));
    lblLimite->setText(tr("Limitar ao máximo"));
    lblResultados->setText(tr("Resultados"));
    if (CDS->active())
        showFields(true);
}

QList<ui::GridColumn> TF_CEP::gridColumns()
{
    return {{QStringLiteral("cep"), tr("CEP")},
            {QStringLiteral("endereco"), tr("Endereco")},
            {QStringLiteral("bairro"), tr("Bairro")},
            {QStringLiteral("municipio"), tr("Municipio")},
            {QStringLiteral("uf"), tr("UF")}};
}

void TF_CEP::Inicializa()
{
    Dados = TDadosCEP();
}

void TF_CEP::SincronizaTabelas()
{
    postalcode::sincronizaTabelas(Dados);
}

int TF_CEP::Consulta(const QString &cep) noexcept
{
    Inicializa();
    m_falha.clear();
    net::TextMask secrets;
    try {
        const postalcode::CepSettings settings = postalcode::CepSettings::load();
        secrets.addSecret(settings.key);
        const postalcode::CepStructArray found = postalcode::GetIQRVCep(settings.channel)->ConsultaCep(
            settings.key, postalcode::semHifen(cep), descricaoSessao());
        if (found.isEmpty())
            return Desconhecido;
        const postalcode::CepStruct &first = found.first();
        Dados.CodigoMunicipio = first.cod_munic;
        Dados.CEP = postalcode::comHifen(first.cep);
        Dados.Endereco = first.endereco;
        Dados.UF = first.uf;
        Dados.Municipio = first.nome_munic;
        Dados.Bairro = first.bairro;
        SincronizaTabelas();
        return Encontrado;
    } catch (const core::Error &e) {
        m_falha = secrets.apply(e.message());
    } catch (const std::exception &e) {
        m_falha = secrets.apply(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        m_falha = tr("Erro desconhecido");
    }
    // Callers copy Dados only on success: nothing half-found stays behind.
    Inicializa();
    return Falha;
}

int TF_CEP::Pesquisa() noexcept
{
    m_falha.clear();
    if (!CDS->active()) {
        try {
            recriaCDS();
        } catch (const std::exception &e) {
            m_falha = ui::errorText(e);
            return Falha;
        }
    }
    // The window's own handlers are guarded: nothing leaves it.
    if (!runModal())
        return Cancelado;
    // OK on an empty list is no choice.
    if (!CDS->active() || CDS->isEmpty() || CDS->currentRow() < 0)
        return Cancelado;
    return Consulta(CDS->fieldByName(QStringLiteral("cep")).asString());
}

void TF_CEP::recriaCDS()
{
    reopen();
}

void TF_CEP::search()
{
    const postalcode::CepSettings settings = postalcode::CepSettings::load();
    const postalcode::CepStructArray found = postalcode::GetIQRVCep(settings.channel)->ConsultaEndereco(
        settings.key, edtEnd->value(), edtBairro->value(), edtMunic->value(), edtUf->value(), spnLimite->value(),
        descricaoSessao());
    recriaCDS();
    CDS->disableControls();
    try {
        for (const postalcode::CepStruct &address : found) {
            CDS->append();
            CDS->fieldByName(QStringLiteral("cep")).setAsString(postalcode::comHifen(address.cep));
            CDS->fieldByName(QStringLiteral("endereco")).setAsString(address.endereco);
            CDS->fieldByName(QStringLiteral("bairro")).setAsString(address.bairro);
            CDS->fieldByName(QStringLiteral("municipio")).setAsString(address.nome_munic);
            CDS->fieldByName(QStringLiteral("uf")).setAsString(address.uf);
            CDS->post();
        }
        CDS->first();
    } catch (...) {
        CDS->enableControls();
        throw;
    }
    CDS->enableControls();
    showFields(true);
    DBGrid1->setFocus();
}
