/*
 * Dialog that asks the state registry for a firm and lets the user choose its address.
 * ConsultaNovoCNPJ stores the request in members and runs the window; FormShow brings it to its
 * small starting form, cxButton1Click runs ConsultaCNPJ and then the postal-code check, and
 * b_confirmarClick writes the chosen address into XMLCadastro. Resultado carries the outcome
 * between these steps and back to the caller. ConsultaCNPJ also works alone; a query empties
 * XMLCadastro first, so a caller has to read it before asking again.
 */
#include "lookups/sefaz/TF_SEFAZ.h"

#include "lookups/cep/TF_CEP.h"
#include "lookups/sefaz/ConsultaEDoc.h"
#include "lookups/sefaz/Registrations.h"
#include "lookups/sefaz/RegistryText.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const estados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                               "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

QLabel *label(QWidget *parent, const QString &name = QString())
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

TF_SEFAZ::TF_SEFAZ(QWidget *owner) : Retranslatable<QDialog>(owner)
{
    setObjectName(QStringLiteral("F_SEFAZ"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    lblUF = label(this);
    cmbUF = new QComboBox(this);
    cmbUF->setObjectName(QStringLiteral("cmbUF"));
    for (const char *uf : estados)
        cmbUF->addItem(QLatin1String(uf));
    // QComboBox selects the first item added to it by itself; undoing that leaves no state
    // preselected.
    cmbUF->setCurrentIndex(-1);
    cmbUF->installEventFilter(this);
    lblUF->setBuddy(cmbUF);
    LTipoDocumento = label(this, QStringLiteral("LTipoDocumento"));
    edDocumento = new QLineEdit(this);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    edDocumento->setReadOnly(true);
    lblProgresso = label(this);
    LProgresso = label(this, QStringLiteral("LProgresso"));
    LProgresso->setWordWrap(true);
    LProgresso->setMinimumHeight(36);
    QPalette blue = LProgresso->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    LProgresso->setPalette(blue);
    cxButton1 = new QPushButton(this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    // Buttons of a QDialog take Enter as a press by default; turned off here and for b_confirmar,
    // so Enter in a field neither starts a query nor confirms.
    cxButton1->setAutoDefault(false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    lblNome = label(Panel1);
    L_nome = label(Panel1, QStringLiteral("L_nome"));
    lblEndereco = label(Panel1);
    R_endereco1 = new QRadioButton(Panel1);
    R_endereco1->setObjectName(QStringLiteral("R_endereco1"));
    R_endereco1->setChecked(true);
    lblCep = label(Panel1);
    L_cep = label(Panel1, QStringLiteral("L_cep"));
    R_endereco2 = new QRadioButton(Panel1);
    R_endereco2->setObjectName(QStringLiteral("R_endereco2"));
    b_confirmar = new QPushButton(Panel1);
    b_confirmar->setObjectName(QStringLiteral("b_confirmar"));
    b_confirmar->setAutoDefault(false);
    b_confirmar->setEnabled(false);

    auto *top = new QGridLayout;
    top->addWidget(lblUF, 0, 0);
    top->addWidget(cmbUF, 0, 1);
    top->addWidget(LTipoDocumento, 0, 2, Qt::AlignRight);
    top->addWidget(edDocumento, 0, 3);
    top->addWidget(lblProgresso, 1, 0, 1, 4);
    top->addWidget(LProgresso, 2, 0, 1, 4);
    auto *proceed = new QHBoxLayout;
    proceed->addStretch();
    proceed->addWidget(cxButton1);
    top->addLayout(proceed, 3, 0, 1, 4);
    top->setColumnStretch(3, 1);

    auto *panel = new QGridLayout(Panel1);
    panel->addWidget(lblNome, 0, 0);
    panel->addWidget(L_nome, 0, 1);
    panel->addWidget(lblEndereco, 1, 0);
    panel->addWidget(R_endereco1, 1, 1);
    auto *cepLine = new QHBoxLayout;
    cepLine->addWidget(lblCep);
    cepLine->addWidget(L_cep);
    cepLine->addStretch();
    panel->addLayout(cepLine, 2, 0, 1, 2);
    panel->addWidget(R_endereco2, 3, 1);
    auto *confirm = new QHBoxLayout;
    confirm->addStretch();
    confirm->addWidget(b_confirmar);
    panel->addLayout(confirm, 4, 0, 1, 2);
    panel->setColumnStretch(1, 1);

    auto *all = new QVBoxLayout(this);
    // The window's height is set when the result panel comes and goes.
    all->setSizeConstraint(QLayout::SetNoConstraint);
    all->addLayout(top);
    all->addStretch();
    all->addWidget(Panel1);

    ui::connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    ui::connectGuarded(b_confirmar, &QPushButton::clicked, this, [this] { b_confirmarClick(); });

    F_CEP = new TF_CEP(this);
    // Comes after the labels exist, since it writes to them, and before the size hint, which
    // depends on their texts. Named with its class because a constructor does not dispatch to a
    // derived override.
    TF_SEFAZ::retranslateUi();
    resize(560, sizeHint().height());
    // Panel1 is not hidden yet, so this is the height of the full window; cxButton1Click returns
    // to at least this when the panel reappears.
    v_Height = height();
}

TF_SEFAZ::~TF_SEFAZ() = default;

void TF_SEFAZ::retranslateUi()
{
    setWindowTitle(tr("Consulta Cadastro"));
    lblUF->setText(tr("UF"));
    lblProgresso->setText(tr("Progresso da Consulta:"));
    // A language change during use must not replace the progress of a query by the first hint.
    if (!m_consultou)
        LProgresso->setText(tr("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));
    cxButton1->setText(tr("&Prosseguir"));
    lblNome->setText(tr("Nome:"));
    lblEndereco->setText(tr("Endereço:"));
    lblCep->setText(tr("Endereço referente ao CEP:"));
    b_confirmar->setText(tr("C&onfirmar"));
}

QString TF_SEFAZ::NomeDocumento() const
{
    switch (TipoDocumento) {
    case tdIE:
        return QStringLiteral("IE");
    case tdCPF:
        return QStringLiteral("CPF");
    case tdCNPJ:
        break;
    }
    return QStringLiteral("CNPJ");
}

void TF_SEFAZ::Inicializa(double)
{
    XMLCadastro = TXMLCadastro();
    Resultado = SemResposta;
}

QString TF_SEFAZ::GetValueTag(const QString &sTag, const QString &sXML)
{
    return registry::GetValueTag(sTag, sXML);
}

bool TF_SEFAZ::FindString(const QString &sSubString, const QString &sString)
{
    return registry::FindString(sSubString, sString);
}

void TF_SEFAZ::progresso(const QString &text)
{
    m_consultou = true;
    LProgresso->setText(text);
    // Painted now: the query blocks the screen until it answers.
    LProgresso->repaint();
}

void TF_SEFAZ::mostraCadastro()
{
    const TXMLCadastro &c = XMLCadastro;
    L_nome->setText(c.Nome);
    // Gives, for instance, "RUA A 10 CENTRO RECIFE-PE"; an empty part leaves its space behind.
    R_endereco1->setText(c.Endereco + QLatin1Char(' ') + c.Numero + QLatin1Char(' ') + c.Bairro + QLatin1Char(' ')
                         + c.Cidade + QLatin1Char('-') + c.UF);
    L_cep->setText(c.CEP);
}

// The query fills a local answer that is copied over only once it has returned, so one that throws
// leaves no half-read firm in XMLCadastro. Progress and labels are written even when the window is
// not shown; Resultado is only reset, through Inicializa.
int TF_SEFAZ::ConsultaCNPJ(const QString &CNPJ, const QString &UF, double codigoEmpresa)
{
    progresso(tr("Incializando variáveis de ambiente"));
    Inicializa(codigoEmpresa);
    TipoDocumento = tdCNPJ;
    Documento = CNPJ;

    TXMLCadastro answer;
    try {
        progresso(tr("Manager eDoc Consultando Sefaz"));
        answer = registry::consultaEDoc(Documento, UF);
        XMLCadastro.XML = answer.XML;
        progresso(tr("Analisando retorno"));
        XMLCadastro.SituacaoRetorno = answer.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = answer.MotivoRetorno;
        progresso(tr("Retorno: %1 - %2").arg(XMLCadastro.SituacaoRetorno, XMLCadastro.MotivoRetorno));
    } catch (...) {
        // With the status empty neither branch below runs, and the method returns SemResposta
        // instead of passing the exception on.
        XMLCadastro.SituacaoRetorno.clear();
        progresso(tr("Conexão com eDoc falhou"));
    }

    if (XMLCadastro.SituacaoRetorno == QLatin1String("111")) {
        XMLCadastro = answer;
        XMLCadastro.CEP = postalcode::comHifen(XMLCadastro.CEP);
        mostraCadastro();
        return XMLCadastro.SituacaoCadastro == QLatin1String("1") ? Ativo : Inativo;
    }
    if (XMLCadastro.SituacaoRetorno == QLatin1String("112")) {
        // An answer without one whole registration is no answer: -1 with its reason.
        const int result = registry::escolheCadastro(XMLCadastro.XML, CNPJ, XMLCadastro);
        // On -1 the labels keep their text, and XMLCadastro its status and reason for the caller.
        if (result != SemResposta) {
            XMLCadastro.CEP = postalcode::comHifen(XMLCadastro.CEP);
            mostraCadastro();
        }
        return result;
    }
    return SemResposta;
}

int TF_SEFAZ::ConsultaNovoCNPJ(const QString &CNPJ, double codigoEmpresa)
{
    // FormShow reads the document and its type when exec() shows the window, so they are set
    // before it.
    CodigoEmpresa = codigoEmpresa;
    TipoDocumento = tdCNPJ;
    Documento = CNPJ;
    // A window closed before any query hands nothing over, not the last firm's data.
    Inicializa(codigoEmpresa);
    exec();
    // This is what the last query left, however the window was closed; exec()'s own code is not
    // used.
    return Resultado;
}

void TF_SEFAZ::cxButton1Click()
{
    Resultado = ConsultaCNPJ(Documento, cmbUF->currentText(), CodigoEmpresa);
    // Each query offers the registry's address first; the other one only
    // when the postal-code service found the code below.
    R_endereco1->setChecked(true);
    if (Resultado == Ativo || Resultado == Inativo) {
        progresso(tr("Validando CEP..."));
        // Without a postal code there is nothing to check: the registry's result stands and only
        // its address can be chosen.
        if (XMLCadastro.CEP.isEmpty()) {
            R_endereco2->setText(QString());
            R_endereco2->setEnabled(false);
        } else {
            switch (F_CEP->Consulta(XMLCadastro.CEP)) {
            case TF_CEP::Desconhecido:
                progresso(tr("CEP não encontrado!"));
                R_endereco2->setText(tr("CEP não encontrado!"));
                R_endereco2->setEnabled(false);
                // Still a usable firm: the test below shows the panel for this code too, with the
                // registry's address alone.
                Resultado = CepDesconhecido;
                break;
            case TF_CEP::Encontrado: {
                const TDadosCEP &d = F_CEP->Dados;
                progresso(tr("Escolha o endereço e clique em \"Confirmar\"."));
                R_endereco2->setText(d.Endereco + QLatin1Char(' ') + d.Bairro + QLatin1Char(' ') + d.Municipio
                                     + QLatin1Char('-') + d.UF);
                R_endereco2->setEnabled(true);
                // A known postal code gives 0 even when the registration was Inativo;
                // XMLCadastro.SituacaoCadastro still tells the two apart.
                Resultado = Ativo;
                break;
            }
            default:
                progresso(tr("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e "
                             "tente consultar novamente."));
                R_endereco2->setEnabled(false);
                Resultado = FalhaCep;
                break;
            }
        }
    }
    if (Resultado == Ativo || Resultado == Inativo || Resultado == CepDesconhecido) {
        Panel1->show();
        // FormShow shrank the window to the part above the panel; long texts may need more than
        // v_Height.
        resize(width(), std::max(v_Height, sizeHint().height()));
        b_confirmar->setEnabled(true);
        return;
    }
    // Yes leaves by the exception, which skips reject() and keeps the window open for another
    // state; No closes it with Resultado unchanged.
    if (ui::MessageService::confirm(tr("Deseja efetuar nova consulta?"))) {
        cmbUF->setFocus();
        throw core::Abort();
    }
    reject();
}

void TF_SEFAZ::b_confirmarClick()
{
    // Only an address the postal-code service found for this query.
    const TDadosCEP &d = F_CEP->Dados;
    // cxButton1Click disables the second button when the postal code was missing, unknown or could
    // not be checked, so its enabled state counts as well as its mark.
    if (R_endereco2->isChecked() && R_endereco2->isEnabled() && !d.CEP.isEmpty()) {
        XMLCadastro.Endereco = d.Endereco;
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
        // The registry's number belongs to the registry's street, so it does not go with the other
        // address.
        XMLCadastro.Numero.clear();
    }
    accept();
}

void TF_SEFAZ::FormShow()
{
    LTipoDocumento->setText(NomeDocumento());
    edDocumento->setText(Documento);
    Panel1->hide();
    b_confirmar->setEnabled(false);
    // Measured after Panel1 is hidden, so the window opens without room for it.
    resize(width(), minimumSizeHint().height());
}

void TF_SEFAZ::showEvent(QShowEvent *event)
{
    Retranslatable<QDialog>::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window;
    // resetting then would hide a result already on screen.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(); });
}

bool TF_SEFAZ::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cmbUF && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // Swallows letters, digits and the space, which would otherwise act on the list; arrow
        // keys carry no text and Enter gives a control character, so they pass.
        if (!typed.isEmpty() && typed.at(0).isPrint())
            return true;
    }
    return Retranslatable<QDialog>::eventFilter(watched, event);
}
