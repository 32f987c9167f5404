// The tax registry: the queries the detail and the customer role make, and the SEFAZ button.
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "common/Comum.h"
#include "lookups/sefaz/TF_SEFAZ.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/MessageService.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// Keeps letters as well as digits and drops the mask, so "12.345.678/0001-90" becomes
// "12345678000190". Text with neither gives an empty string.
QString digitos(const QString &texto)
{
    QString out;
    for (const QChar c : texto)
        if (c.isLetterOrNumber())
            out += c;
    return out;
}

// 1 for a firm in the simplified regime whose registration is not cancelled.
int simplesNacional(const TXMLCadastro &cadastro)
{
    // The regime is matched as a substring after upper-casing, so "Simples Nacional" with
    // situation "1" gives 1 and with "0" gives 0.
    return cadastro.RegimeApuracao.toUpper().contains(QLatin1String("SIMPLES"))
                   && cadastro.SituacaoCadastro != QLatin1String("0")
               ? 1
               : 0;
}

} // namespace

// Builds the waiting panel hidden and then wires the button, so a click finds PnlSefaz already
// made.
void TF_Entidade2_Detalhe::ligaSefaz()
{
    PnlSefaz = new QFrame(this);
    // The style sheet below selects the frame by this name. A QLabel is itself a QFrame, so a
    // plain QFrame rule would also reach the label.
    PnlSefaz->setObjectName(QStringLiteral("PnlSefaz"));
    PnlSefaz->setFrameShape(QFrame::Panel);
    PnlSefaz->setAutoFillBackground(true);
    PnlSefaz->setStyleSheet(QStringLiteral("QFrame#PnlSefaz { background: #fff4c2; }"
                                           "QLabel { font-weight: bold; font-size: 11pt; }"));
    m_rotuloSefaz = new QLabel(PnlSefaz);
    m_rotuloSefaz->setAlignment(Qt::AlignCenter);
    auto *layout = new QHBoxLayout(PnlSefaz);
    layout->addWidget(m_rotuloSefaz);
    PnlSefaz->setVisible(false);
    onClick(SpeedButton1, [this] { SpeedButton1Click(); });
}

// Runs one query and applies its answer according to tipo: Cadastro fills the entity without
// asking, Consulta writes history rows and leaves the entity alone, ConsultaParcial asks before
// replacing the main data. Nothing is posted here; changed fields stay pending in qryEntidade.
void TF_Entidade2_Detalhe::ConsultarDadosSefaz(const QString &CNPJ, const QString &UF, double codigoEmpresa,
                                               double codigoCliente, TTipoConsulta tipo)
{
    db::Query &q = *qryEntidade;
    // An insert or edit already under way is kept; only a browsing dataset is switched to edit.
    const auto emEdicao = [&q] {
        if (q.state() == db::DataSetState::Browse)
            q.edit();
    };
    const auto set = [&q](const char *field, const QVariant &v) { q.fieldByName(QLatin1String(field)).setValue(v); };
    // A reference, not a copy: each query refills XMLCadastro, and the fields read after it are
    // the new answer's.
    const TXMLCadastro &cadastro = m_sefaz->XMLCadastro;

    switch (tipo) {
    case Cadastro: {
        const int resultado = m_sefaz->ConsultaNovoCNPJ(CNPJ, codigoEmpresa);
        // An inactive firm or an unknown postal code still brings data worth filling in. Any other
        // result leaves the fields as they are and unlocks the document and the legal form.
        if (resultado != TF_SEFAZ::Ativo && resultado != TF_SEFAZ::Inativo && resultado != TF_SEFAZ::CepDesconhecido) {
            dbeCPF_CNPJ->setEnabled(true);
            dbrgFormaJuridica->setEnabled(true);
            return;
        }
        emEdicao();
        set("NOME", cadastro.Nome);
        set("FANTASIA", cadastro.Fantasia);
        set("RG_INSCRICAO", cadastro.IE);
        set("ENDERECO", cadastro.Endereco);
        set("NUMERO", cadastro.Numero);
        set("BAIRRO", cadastro.Bairro);
        set("CIDADE", cadastro.Cidade);
        set("CEP", cadastro.CEP);
        set("UF", cadastro.UF);
        set("CODIGO_CNAE", cadastro.CNAE);
        set("SIMPLES_NACIONAL", simplesNacional(cadastro));
        // From here the data belongs to the document that was queried, so the document and the
        // legal form are locked against change.
        dbeCPF_CNPJ->setReadOnly(true);
        dbrgFormaJuridica->setEnabled(false);
        if (resultado == TF_SEFAZ::CepDesconhecido) {
            ui::MessageService::messageDlg(tr("A consulta de dados no WebService retornou um CEP inválido! Será "
                                              "necessário corrigir essa informação."),
                                           ui::MessageKind::Warning, ui::MessageButtons::Ok, this);
            // A disabled widget cannot take the focus, hence the test.
            if (dbeCEP->isEnabled()) {
                dbeCEP->setFocus();
                dbeCEP->selectAll();
            }
        }
        return;
    }
    case Consulta: {
        // The registry's last answer serves one more query for the same CNPJ.
        const QString documento = digitos(CNPJ);
        // Both sides are compared without their masks. The test for empty matters because the
        // stored CNPJ is cleared after reuse: two empty texts would otherwise count as a match.
        const bool reaproveita = !documento.isEmpty() && digitos(cadastro.CNPJ) == documento;
        // On reuse Ativo merely lets the answer through the next test; whether the client is
        // blocked depends on SituacaoCadastro.
        const int resultado = reaproveita ? TF_SEFAZ::Ativo : m_sefaz->ConsultaCNPJ(CNPJ, UF, codigoEmpresa);
        // Only an answer is recorded: a query that got none blocks nobody.
        if (resultado == TF_SEFAZ::Ativo || resultado == TF_SEFAZ::Inativo) {
            RegistraOcorrenciaSefaz(CNPJ, codigoCliente);
            if (cadastro.SituacaoCadastro != QLatin1String("1"))
                RegistraBloqueioSefaz(codigoCliente);
        }
        // Cleared after the rows are written, so the next Consulta for this CNPJ goes to the
        // service again.
        if (reaproveita)
            m_sefaz->XMLCadastro.CNPJ.clear();
        return;
    }
    case ConsultaParcial: {
        const int resultado = m_sefaz->ConsultaCNPJ(CNPJ, UF, codigoEmpresa);
        if (resultado != TF_SEFAZ::Ativo && resultado != TF_SEFAZ::Inativo)
            return;
        // These two fields are set before the question and remain changed if the user answers No.
        emEdicao();
        set("CODIGO_CNAE", cadastro.CNAE);
        set("SIMPLES_NACIONAL", simplesNacional(cadastro));
        // Paired by index with rotulos below: a field added, removed or moved here needs the same
        // change there, or the question shows values under the wrong captions.
        const std::pair<const char *, QString> valores[] = {
            {"NOME", cadastro.Nome},       {"FANTASIA", cadastro.Fantasia}, {"RG_INSCRICAO", cadastro.IE},
            {"ENDERECO", cadastro.Endereco}, {"NUMERO", cadastro.Numero},   {"BAIRRO", cadastro.Bairro},
            {"CIDADE", cadastro.Cidade},   {"UF", cadastro.UF},             {"CEP", cadastro.CEP},
        };
        const QString rotulos[] = {tr("Nome: "),   tr("Fantasia: "), tr("I.E.: "), tr("Endereço: "), tr("Número: "),
                                   tr("Bairro: "), tr("Cidade: "),   tr("UF: "),   tr("CEP: ")};
        QString lista;
        // With just a name X and a city Y returned, the list reads "Nome: X" and "Cidade: Y", each
        // on its own line.
        for (size_t i = 0; i < std::size(valores); ++i)
            if (!valores[i].second.isEmpty())
                lista += QStringLiteral("\r") + rotulos[i] + valores[i].second;
        if (lista.isEmpty())
            return;
        if (ui::MessageService::messageDlg(tr("Atualizar Dados?") + lista, ui::MessageKind::Confirmation,
                                           ui::MessageButtons::YesNo, this)
            != ui::Answer::Yes)
            return;
        // Empty values are skipped, so what the service did not return keeps its present content.
        for (const auto &[field, value] : valores)
            if (!value.isEmpty())
                set(field, value);
        return;
    }
    case Pesquisa:
        return;
    }
}

// Files the answer's XML as an occurrence of the client. It reads m_sefaz, so it must run before
// another query replaces the answer. The file name joins the unmasked document and an eight-digit
// date: 14 characters, 8 more and ".xml" make 26.
void TF_Entidade2_Detalhe::RegistraOcorrenciaSefaz(const QString &CNPJ, double codigoCliente)
{
    db::RecoverableWork work(qryEntidade->database());
    db::TempQuery q(QStringLiteral(
        "INSERT INTO KAVRA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA,\n"
        "       TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)\n"
        "VALUES (:SEQUENCIAL, :CODIGO_CLIENTE, SYSDATE(), 'Z', 0, :HISTORICO, SYSDATE(), USER, :NOME_ARQUIVO, :ARQUIVO)"));
    q.paramByName(QStringLiteral("SEQUENCIAL"))
        .setValue(qlonglong(ProximoSequencial(QStringLiteral("KAVRA_FIN.SQ_OCORRENCIA_CLIENTE"))));
    q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qlonglong(codigoCliente));
    q.paramByName(QStringLiteral("HISTORICO")).setAsString(QStringLiteral("Consulta Automática Sefaz"));
    // A file name: the document's digits, without the mask's "/".
    q.paramByName(QStringLiteral("NOME_ARQUIVO"))
        .setAsString(digitos(CNPJ) + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"));
    q.paramByName(QStringLiteral("ARQUIVO")).setAsString(m_sefaz->XMLCadastro.XML);
    q.execSql();
    // Reached only if the insert did not throw.
    work.done();
}

// Adds the block to the history in a unit of work of its own, apart from the occurrence. The
// caller decides when it applies: any situation other than "1", an empty one included.
void TF_Entidade2_Detalhe::RegistraBloqueioSefaz(double codigoCliente)
{
    db::RecoverableWork work(qryEntidade->database());
    db::TempQuery q(QStringLiteral(
        "INSERT INTO KAVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE,\n"
        "       USUARIO, TIPO_MOTIVO)\n"
        "VALUES (:ID, SYSDATE(), 'NEGATIVADO - INATIVO NA SEFAZ', 'B', :CODIGO_CLIENTE, USER, 7)"));
    q.paramByName(QStringLiteral("ID"))
        .setValue(qlonglong(ProximoSequencial(QStringLiteral("KAVRA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE"))));
    q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qlonglong(codigoCliente));
    q.execSql();
    work.done();
}

void TF_Entidade2_Detalhe::SpeedButton1Click()
{
    db::Query &q = *qryEntidade;
    if (!q.active() || q.isEmpty())
        return;
    // Pending changes are saved first; if the post throws, the click ends here, before the panel
    // is shown and the query made.
    if (editando())
        q.post();
    // The post leaves the record browsing, and the answer's fields need it in edit.
    if (q.state() == db::DataSetState::Browse)
        q.edit();
    // Placed anew on each click, so the panel follows the form's current width.
    PnlSefaz->setGeometry(0, 276, width(), 48);
    PnlSefaz->raise();
    PnlSefaz->show();
    // Paints at once; a normal update would wait for the event loop, while the query is called
    // directly below.
    PnlSefaz->repaint();
    {
        // The destructor hides the panel when the block ends, also when the query throws, and
        // before the message further down appears.
        const struct Esconde {
            QFrame *painel;
            ~Esconde() { painel->hide(); }
        } esconde{PnlSefaz};
        // The last number is the client code, which ConsultaParcial does not use.
        ConsultarDadosSefaz(q.fieldByName(QStringLiteral("CPF_CNPJ")).asString(),
                            q.fieldByName(QStringLiteral("UF")).asString(), 1, 0, ConsultaParcial);
    }
    if (q.fieldByName(QStringLiteral("CODIGO_CNAE")).asString().isEmpty())
        ui::MessageService::messageDlg(tr("A consulta não retonou os dados, favor inserir manualmente!"),
                                       ui::MessageKind::Information, ui::MessageButtons::Ok, this);
}
