// The postal code: its exit, search and register.
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "lookups/cep/TF_CEP.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageService.h"
#include "postal/TF_CepCadastro.h"

#include <QToolButton>

#include <memory>

namespace {

QString valor(db::Query &q, const char *field)
{
    return q.fieldByName(QLatin1String(field)).asString();
}

// Chooses between the two ways of resolving a code: 1 asks m_cep, any other value reads the CEP
// and CIDADE tables.
bool usaServicoCep(db::Query &config)
{
    return config.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asInteger() == 1;
}

} // namespace

// Connects the postal code's box and buttons. A typed code and one picked from the local tables
// both end in dbeCEPExit, which fills in the address; a search through the service copies the
// address itself. The handler is wrapped before the entity is opened, or the first entity's city
// and state would not be remembered.
void TF_Entidade2_Detalhe::ligaCep()
{
    // The city and state the entity was opened with: a postal code without a
    // city leaves them to the entity.
    auto aoAbrir = qryEntidade->afterOpen;
    // The handler set earlier is copied and called first, since assigning a new one replaces it
    // and its work would be lost.
    qryEntidade->afterOpen = [this, aoAbrir](db::Query &q) {
        if (aoAbrir)
            aoAbrir(q);
        m_cidadeAberta = valor(q, "CIDADE");
        m_ufAberta = valor(q, "UF");
    };
    dbeCEP->setOnExit([this] { dbeCEPExit(); });
    framework::pressWithF3(dbeCEP, sbPesquisaCEP);
    onClick(sbPesquisaCEP, [this] { sbPesquisaCEPClick(); });
    onClick(sbCadastroCep, [this] { sbCadastroCepClick(); });
}

bool TF_Entidade2_Detalhe::VerificaCEPCadastrado(const QString &cep)
{
    db::TempQuery qryCEP(QStringLiteral("SELECT * FROM KAVRA_FIN.CEP WHERE CEP = :CEP"));
    qryCEP.paramByName(QStringLiteral("CEP")).setAsString(cep);
    qryCEP.open();
    const bool existe = !qryCEP.isEmpty();
    qryCEP.close();
    if (!existe) {
        // The message quotes the box as the user sees it, not the argument that was looked up.
        ui::MessageService::messageBox(tr("O CEP %1 não está cadastrado.").arg(dbeCEP->text()),
                                       ui::MessageKind::Warning, ui::MessageButtons::Ok,
                                       ui::MessageService::messageCaption(), this);
        // The focus goes back just for a new entity; someone editing an existing one may move on.
        if (inserindo())
            dbeCEP->setFocus();
    }
    return existe;
}

void TF_Entidade2_Detalhe::dbeCEPExit()
{
    // Type "E" gets a fixed code from FormaJuridicaClick, so there is no address to look up for
    // it.
    if (!qryEntidade->active() || !editando() || valor(*qryEntidade, "TIPO_ENTIDADE") == QLatin1String("E"))
        return;
    db::Query &q = *qryEntidade;
    const auto set = [&q](const char *field, const QVariant &v) { q.fieldByName(QLatin1String(field)).setValue(v); };
    const QString cep = valor(q, "CEP");

    if (!usaServicoCep(*Q_ConfigKavra)) {
        // The street is taken from the table when the entity has none, so a street already typed
        // survives a change of code. The registration check stands before that test, so its
        // message appears in both cases.
        if (!cep.isEmpty() && VerificaCEPCadastrado(cep) && valor(q, "ENDERECO").isEmpty())
            set("ENDERECO", BuscaValor(QStringLiteral("KAVRA_FIN.CEP"), QStringLiteral("LOGRADOURO"),
                                       QStringLiteral("CEP"), QString(), cep));
        // The city of the code, joined on the city's id.
        db::TempQuery qryCidade(QStringLiteral(
            "SELECT C.DESCRICAO, C.UF, C.ID_CIDADE FROM KAVRA_FIN.CEP CEP\n"
            "  JOIN KAVRA_FIN.CIDADE C ON CEP.CODIGO_CIDADE = C.ID_CIDADE\n"
            " WHERE CEP.CEP = :CEP"));
        qryCidade.paramByName(QStringLiteral("CEP")).setAsString(cep);
        qryCidade.open();
        const bool temCidade = !qryCidade.isEmpty();
        // This setting decides what a code without a city does. When it is not 1, the city and
        // state read at opening come back if situacao is "A", and otherwise the current ones stay.
        // When it is 1, they follow the code strictly and are blanked.
        if (LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() != 1) {
            if (temCidade) {
                set("CIDADE", qryCidade.fieldByName(QStringLiteral("DESCRICAO")).value());
                set("UF", qryCidade.fieldByName(QStringLiteral("UF")).value());
            } else if (situacao == QLatin1String("A")) {
                set("CIDADE", m_cidadeAberta);
                set("UF", m_ufAberta);
            }
        } else {
            // Despite its name, cidade receives the city's code, not its description.
            cidade = BuscaValor(QStringLiteral("KAVRA_FIN.CEP"), QStringLiteral("CODIGO_CIDADE"),
                                QStringLiteral("CEP"), QString(), cep)
                         .toString();
            set("CIDADE", temCidade ? qryCidade.fieldByName(QStringLiteral("DESCRICAO")).value() : QVariant());
            set("UF", temCidade ? qryCidade.fieldByName(QStringLiteral("UF")).value() : QVariant());
        }
        // This also catches a code that is registered but whose city is not found by the join,
        // which VerificaCEPCadastrado accepts.
        if (!cep.isEmpty() && !temCidade)
            ui::MessageService::messageDlg(tr("CEP Inválido!!"), ui::MessageKind::Warning, ui::MessageButtons::Ok,
                                           this);
        return;
    }

    // An empty box asks the service nothing.
    if (cep.isEmpty())
        return;
    // Three outcomes matter here: found, unknown, and anything else, which is reported as a
    // communication failure.
    const int resposta = m_cep->Consulta(cep);
    if (resposta != TF_CEP::Encontrado) {
        ui::MessageService::messageDlg(resposta == TF_CEP::Desconhecido ? tr("CEP não encontrado!")
                                                                        : tr("Falha na Comunicação!"),
                                       ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        dbeCEP->setFocus();
        // The abort stops the exit after its message, with the address fields still as they were.
        throw core::Abort();
    }
    const TDadosCEP &dados = m_cep->Dados;
    // An address that already has a street is replaced only after a Yes; a blank street is filled
    // in without asking. Answering No keeps the old address beside the new code.
    if (!valor(q, "ENDERECO").trimmed().isEmpty()
        && ui::MessageService::messageDlg(tr("Atualizar o campos?\rEndereço: ") + dados.Endereco + QStringLiteral("\r")
                                              + tr("Bairro: ") + dados.Bairro + QStringLiteral("\r") + tr("Cidade: ")
                                              + dados.Municipio + QStringLiteral("-") + dados.UF,
                                          ui::MessageKind::Confirmation, ui::MessageButtons::YesNo, this)
               != ui::Answer::Yes)
        return;
    set("ENDERECO", dados.Endereco);
    set("BAIRRO", dados.Bairro);
    set("CIDADE", dados.Municipio);
    set("UF", dados.UF);
    // The house number is not among the fields copied, so the user is taken there to type it.
    DBENUMERO->setFocus();
}

void TF_Entidade2_Detalhe::sbPesquisaCEPClick()
{
    db::Query &q = *qryEntidade;
    // FormaJuridicaClick disables the button for the third legal form, and this test keeps the
    // search closed then, however the method is reached.
    if (!q.active() || q.isEmpty() || !sbPesquisaCEP->isEnabled())
        return;
    // Only a record being browsed is put into edit; one being inserted or edited already accepts
    // values.
    const auto emEdicao = [&q] {
        if (q.state() == db::DataSetState::Browse)
            q.edit();
    };
    if (!usaServicoCep(*Q_ConfigKavra)) {
        dbeCEP->setFocus();
        std::unique_ptr<TF_PesquisaGlobal2> propria;
        // The shared search window is used when there is one. Otherwise a temporary one is
        // created, and propria destroys it when the method ends.
        TF_PesquisaGlobal2 *pesquisa = F_PesquisaGlobal2;
        if (!pesquisa) {
            propria = std::make_unique<TF_PesquisaGlobal2>(this);
            pesquisa = propria.get();
        }
        const QVariant escolhido = pesquisa->Open(
            QStringLiteral("SELECT CEP.CEP AS \"CEP\", CEP.LOGRADOURO AS \"Logradouro\", C.DESCRICAO AS \"Cidade\",\n"
                           "       C.UF AS \"Estado\"\n"
                           "  FROM KAVRA_FIN.CEP CEP JOIN KAVRA_FIN.CIDADE C ON CEP.CODIGO_CIDADE = C.ID_CIDADE"),
            1, 3, 1, pgWordSearch);
        if (escolhido.isNull())
            return;
        emEdicao();
        q.fieldByName(QStringLiteral("CEP")).setValue(escolhido);
        // The value was set by code, so the exit is run by hand to bring street, city and state in
        // line with the chosen code. It needs the edit state set by emEdicao, because it returns
        // at once otherwise.
        dbeCEPExit();
        return;
    }

    const int resposta = m_cep->Pesquisa();
    // Cancelling returns before emEdicao, so a record being browsed stays that way.
    if (resposta == TF_CEP::Cancelado)
        return;
    emEdicao();
    if (resposta != TF_CEP::Encontrado) {
        ui::MessageService::messageDlg(resposta == TF_CEP::Desconhecido ? tr("CEP não encontrado!")
                                                                        : tr("Falha na Comunicação!"),
                                       ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        dbeCEP->setFocus();
        return;
    }
    // Here the user chose the address in the search, so it replaces the old one without the
    // question dbeCEPExit asks, and the code itself is copied too.
    const TDadosCEP &dados = m_cep->Dados;
    q.fieldByName(QStringLiteral("CEP")).setValue(dados.CEP);
    q.fieldByName(QStringLiteral("ENDERECO")).setValue(dados.Endereco);
    q.fieldByName(QStringLiteral("BAIRRO")).setValue(dados.Bairro);
    q.fieldByName(QStringLiteral("CIDADE")).setValue(dados.Municipio);
    q.fieldByName(QStringLiteral("UF")).setValue(dados.UF);
    DBENUMERO->setFocus();
}

void TF_Entidade2_Detalhe::sbCadastroCepClick()
{
    // The window is modal and nothing is read back from it; the entity's own code and address do
    // not change here.
    TF_CepCadastro cadastro(this);
    cadastro.exec();
}
