// The checks before every post of the entity: the first that fails shows its
// message, moves the focus and stops the save.
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "common/Comum.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageService.h"

#include <QCheckBox>
#include <QRadioButton>

using registry::Papel;

namespace {

bool vazio(const db::Field &f)
{
    return f.isNull() || f.asString().isEmpty();
}

// Empty text and no value are one in our records: a value emptied in this
// edit is the empty text; one that had none still has none.
bool esvaziado(const db::Field &f)
{
    return f.isNull() && !f.oldValue().isNull() && !f.oldValue().toString().isEmpty();
}

} // namespace

void TF_Entidade2_Detalhe::ValidaAntesDeGravar()
{
    const auto erro = [this](const QString &texto, QWidget *foco) {
        ui::MessageService::messageDlg(texto, ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        recusa(foco);
    };
    const bool telemarketing = LeConfiguracao(QStringLiteral("utiliza_telemarketing")).toInt() == 1;
    // 1. The phone, when it is required and typed in its box.
    if (config("OBRIGATORIEDADE_TELEFONE").toInt() == 1 && config("UTILIZA_TELEMARKETING").toInt() == 0
        && vazio(campo("FONE")))
        erro(tr("É necessário informar o Telefone, por favor verifique! "), dbeTelefone);
    // 2. The phone boxes.
    if (!telemarketing) {
        const std::pair<const char *, const char *> telefones[] = {{"FONE", "T"}, {"FAX", "F"}, {"CELULAR", "C"}};
        for (const auto &[nome, tipo] : telefones) {
            const QString texto = campo(nome).asString();
            if (!texto.isEmpty() && !ValidaTelefone(0, texto, QLatin1String(tipo)))
                throw core::Abort();
        }
    }
    // 3. The postal code.
    const db::Field &cep = campo("CEP");
    if ((situacao == QLatin1String("N") && cep.isNull()) || (!cep.isNull() && cep.asString().isEmpty()) || esvaziado(cep))
        erro(tr("O Campo CEP não pode ser nulo! "), dbeCEP);
    // 4. An address of at least four characters besides points and blanks.
    endereco = campo("ENDERECO").asString();
    endereco.remove(QLatin1Char('.'));
    endereco.remove(QLatin1Char(' '));
    if (endereco.size() < 4)
        erro(tr("O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! "), dbeEndereco);
    // 5.
    if (vazio(campo("NUMERO")))
        erro(tr("O Campo Número não pode ser nulo! "), DBENUMERO);
    if (vazio(campo("BAIRRO")))
        erro(tr("O Campo Bairro não pode ser nulo! "), dbeBairro);
    if (vazio(campo("CIDADE")))
        erro(tr("O Campo Cidade não pode ser nulo! "), dbeCidade);
    // 6. The state registration emptied.
    const db::Field &ie = campo("RG_INSCRICAO");
    if ((!ie.isNull() && ie.asString().isEmpty()) || esvaziado(ie)) {
        ui::MessageService::messageBox(tr("O campo \"RG/Inscr. Est.\" não pode ser nulo."), ui::MessageKind::Warning,
                                       ui::MessageButtons::Ok, ui::MessageService::messageCaption(), this);
        recusa(dbeRG_IE);
    }
    const QString tipo = campo("TIPO_ENTIDADE").asString();
    // 7. A foreign party's document is its code.
    if (tipo == QLatin1String("E") && campo("CPF_CNPJ").isNull())
        campo("CPF_CNPJ").setValue(campo("CODIGO_ENTIDADE").value());
    // 8.
    if (!ValidaDocumento())
        throw core::Abort();
    // 9.
    if (tipo == QLatin1String("J") && paisBrasil() && LeConfiguracao(QStringLiteral("validar_inscricao_estadual")).toInt() == 1
        && ValidaInscricaoEstadual(ie.asString(), campo("UF").asString()) == 1)
        erro(tr("A Inscrição Estadual não é válida !"), dbeRG_IE);
    // 10.
    if (LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1
        && (vazio(campo("CIDADE")) || vazio(campo("UF"))))
        erro(tr("É necessário informar a Cidade !"), dbeCidade);
    // 11. The country.
    const auto idPais = [](const QVariant &codigo) {
        return BuscaValor(QStringLiteral("KAVRA_FIS.PAIS"), QStringLiteral("ID_PAIS"), QStringLiteral("CODIGO_PAIS"),
                          QString(), codigo);
    };
    if (tipo != QLatin1String("E")) {
        const int pais = config("CODIGO_PAIS_EMPRESA").toInt();
        campo("ID_PAIS").setValue(pais == 55 || pais == 5860 ? idPais(pais) : QVariant());
    } else {
        const QVariant codigo = campo("CODIGO_PAIS").value();
        campo("ID_PAIS").setValue(codigo.isNull() ? QVariant() : idPais(codigo));
    }
    // 12.
    if (tipo == QLatin1String("F") && campo("NUMERO_RG").asString().trimmed().isEmpty())
        erro(tr("Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! "), DBERG);
    // 13.
    const QString email = campo("E_MAIL").asString();
    if (!email.isEmpty() && !EmailValido(email))
        erro(tr("Atenção! Este email é inválido! Por favor verifique!"), dbeEMail);
    // 14. A vehicle owner registered as third party needs a birth date.
    if (campo("DATA_NASCIMENTO").isNull() && (temPapel(Papel::Terceiro) || rbTerceiro->isChecked())) {
        db::TempQuery proprietario(QStringLiteral(
            "SELECT F.NOME_MAE, F.NUMERO_PIS, E.DATA_NASCIMENTO, E.FONE\n"
            "  FROM KAVRA_VEN.ENTIDADE E, KAVRA_FRO.PROPRIETARIO P, KAVRA_RH.FUNCIONARIO F\n"
            " WHERE P.CNPJ_CPF = E.CPF_CNPJ AND E.ID_ENTIDADE = F.ID_ENTIDADE AND E.TIPO_ENTIDADE = 'F'\n"
            "   AND E.CPF_CNPJ = :cpf_cnpj"));
        proprietario.paramByName(QStringLiteral("cpf_cnpj")).setAsString(campo("CPF_CNPJ").asString());
        proprietario.open();
        if (!proprietario.isEmpty())
            erro(tr("É Necessário Informar a Data de Nascimento! "), dbeDataNascimento);
    }
    // 15. The rancher's document follows the entity's in the save itself.
    // 16., 17.
    postaEmailPendente();
    if (!RegraEmailFaturamento())
        throw core::Abort();
}
