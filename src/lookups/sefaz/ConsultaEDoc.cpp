#include "lookups/sefaz/ConsultaEDoc.h"

#include "lookups/sefaz/EdocGateway.h"
#include "lookups/sefaz/Registrations.h"
#include "lookups/sefaz/RegistryCache.h"
#include "lookups/sefaz/RegistryText.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/net/TextMask.h"
#include "platform/ui/ErrorGuard.h"

#include <QCoreApplication>

namespace registry {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(registry::ConsultaEDoc)
};

void semResposta(TXMLCadastro &c, const QString &reason)
{
    c.SituacaoCadastro.clear();
    c.SituacaoRetorno.clear();
    c.MotivoRetorno = reason;
}

} // namespace

TXMLCadastro consultaEDoc(const QString &documento, const QString &uf) noexcept
{
    TXMLCadastro c;
    net::TextMask secrets;
    try {
        db::RecoverableWork work(db::Data_Base());
        const std::optional<Gateway> gateway = gatewayDaEmpresa();
        if (!gateway) {
            semResposta(c, Texts::tr("Parametros NFE não configurado para a empresa"));
            work.done();
            return c;
        }
        secrets.addCredentials(gateway->usuario, gateway->senha);
        const QString base = enderecoBase(*gateway);
        const net::ChannelOptions options = channelOptions(*gateway, base);

        QString answer = respostaGuardada(documento, uf);
        if (answer.isEmpty()) {
            answer = consultaGateway(options, *gateway, base, documento, uf);
            if (guardavel(answer))
                guardaResposta(documento, uf, answer);
        }
        c.XML = answer;
        if (respostaDeErro(answer)) {
            semResposta(c, motivoDoErro(answer));
            work.done();
            return c;
        }
        leResposta(answer, c);
        work.done();
    } catch (const std::exception &e) {
        semResposta(c, secrets.apply(ui::errorText(e)));
    } catch (...) {
        semResposta(c, Texts::tr("Erro desconhecido"));
    }
    return c;
}

} // namespace registry
