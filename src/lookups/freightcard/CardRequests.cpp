#include "lookups/freightcard/CardRequests.h"

namespace freightcard {

QString shortDateText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

ARFields findCardFields(const QString &cnpjEmpresa, const QString &numeroCartao)
{
    return {
        {fContratanteDocNum, cnpjEmpresa},
        {fCartaoNum, numeroCartao},
    };
}

ARFields insertCardFreightFields(const QString &cnpjEmpresa, const CardHolder &h)
{
    const bool naturalPerson = h.tipoEntidade == QLatin1String("F");
    const bool hasMobile = !h.nroCelular.isEmpty();
    // "Characters 4 to 10" of the date's text: month and year.
    const QString resideDesde = shortDateText(h.resideDesde).mid(3, 7);

    ARFields fields = {
        {fContratanteDocNum, cnpjEmpresa},
        {fCartaoNum, h.numeroCartao},
        {fCartaoPortadorDocTipo, QStringLiteral("2")},
        {fCartaoPortadorDocNum, h.cpf},
        {fCartaoPortadorRg, h.rg},
        {fCartaoPortadorUfrg, h.ufEmissaoRg},
        {fCartaoPortadorRgEmissorId, QStringLiteral("1")},
        {fCartaoPortadorRgEmissaoData, shortDateText(h.dataEmissaoRg)},
        {fCartaoPortadorRntrc, h.rntrc},
        {fCartaoPortadorNome, naturalPerson ? h.nome : h.portadorNome},
        {fCartaoPortadorDataNasc, shortDateText(h.dataNascimento)},
        {fCartaoPortadorNacionalidadeId, QStringLiteral("1")},
        {fCartaoPortadorSexo, h.sexo},
        {fCartaoPortadorEndLogradouro, h.endereco},
        {fCartaoPortadorEndNum, h.numero},
        {fCartaoPortadorEndCocomplemento, h.complementoEndereco},
        {fCartaoPortadorEndBairro, h.bairro},
        {fCartaoPortadorEndCidade, h.cidade},
        {fCartaoPortadorEndUf, h.uf},
        {fCartaoPortadorEndPais, h.descricao},
        {fCartaoPortadorEndCep, h.cep},
        {fCartaoPortadorEndPropTipoId, h.tipoPropriedade},
        {fCartaoPortadorEndResideDesde, resideDesde},
        {fCartaoPortadorTelFoneDdd, h.dddFone},
        {fCartaoPortadorTelFoneNum, h.telefone},
        {fCartaoPortadorCelOperadoraId, h.operadoraCelular},
        {fCartaoPortadorCelDdd, hasMobile ? h.dddCelular : h.dddFone},
        {fCartaoPortadorCelNumero, hasMobile ? h.celular : h.telefone},
    };
    if (!naturalPerson) {
        fields.append({fCartaoEmpresaNome, h.nome});
        fields.append({fCartaoEmpresaCnpj, h.cpfCnpj});
        fields.append({fCartaoEmpresaRntrc, h.rntrc});
    }
    return fields;
}

} // namespace freightcard
