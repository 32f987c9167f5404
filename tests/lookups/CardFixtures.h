#pragma once

#include "lookups/freightcard/CardRequests.h"

#include <QDate>
#include <QMetaType>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A card holder of the carrier screen and what its card registration sends,
// written out by hand from the service's request table.
namespace fixtures {

inline const QString companyDocument = QStringLiteral("76543210000155");
inline const QString cardNumber = QStringLiteral("4111111111111111");

// A legal person ("J") whose card holder is a driver, with a mobile number.
inline freightcard::CardHolder legalPerson()
{
    freightcard::CardHolder h;
    h.tipoEntidade = QStringLiteral("J");
    h.cpf = QStringLiteral("12345678909");
    h.rg = QStringLiteral("1234567");
    h.ufEmissaoRg = QStringLiteral("PR");
    h.dataEmissaoRg = QDate(2010, 3, 15);
    h.rntrc = QStringLiteral("000123456");
    h.portadorNome = QStringLiteral("JOÃO DA SILVA");
    h.nome = QStringLiteral("TRANSPORTES BOA VIAGEM LTDA");
    h.dataNascimento = QDate(1980, 7, 2);
    h.sexo = QStringLiteral("M");
    h.endereco = QStringLiteral("RUA DAS FLORES");
    h.numero = QStringLiteral("120");
    h.complementoEndereco = QStringLiteral("SALA 2, número 120");
    h.bairro = QStringLiteral("CENTRO");
    h.cidade = QStringLiteral("MARINGÁ");
    h.uf = QStringLiteral("PR");
    h.descricao = QStringLiteral("BRASIL");
    h.cep = QStringLiteral("87010000");
    h.tipoPropriedade = QStringLiteral("1");
    h.resideDesde = QDate(2015, 5, 20);
    h.dddFone = QStringLiteral("044");
    h.telefone = QStringLiteral("32261234");
    h.operadoraCelular = QStringLiteral("2");
    h.nroCelular = QStringLiteral("(44)99988-7766");
    h.dddCelular = QStringLiteral("044");
    h.celular = QStringLiteral("999887766");
    h.cpfCnpj = QStringLiteral("11222333000181");
    h.numeroCartao = cardNumber;
    return h;
}

// A natural person ("F") who holds the card, without a mobile number.
inline freightcard::CardHolder naturalPerson()
{
    freightcard::CardHolder h = legalPerson();
    h.tipoEntidade = QStringLiteral("F");
    h.nome = QStringLiteral("MARIA APARECIDA SOUZA");
    h.portadorNome = QString();
    h.cpfCnpj = h.cpf;
    h.nroCelular = QString();
    h.dddCelular = QStringLiteral("0");
    h.celular = QString();
    h.dddFone = QStringLiteral("043");
    h.telefone = QStringLiteral("33334444");
    return h;
}

using Pairs = QList<QPair<QString, QString>>;

inline Pairs legalPersonPairs()
{
    return {
        {"viagem.contratante.documento.numero", "76543210000155"},
        {"viagem.cartao.numero", "4111111111111111"},
        {"viagem.cartao.portador.documento.tipo", "2"},
        {"viagem.cartao.portador.documento.numero", "12345678909"},
        {"viagem.cartao.portador.rg", "1234567"},
        {"viagem.cartao.portador.uf.rg", "PR"},
        {"viagem.cartao.portador.rg.emissor.id", "1"},
        {"viagem.cartao.portador.rg.emissao.data", "15/03/2010"},
        {"viagem.cartao.portador.rntrc", "000123456"},
        {"viagem.cartao.portador.nome", "JOÃO DA SILVA"},
        {"viagem.cartao.portador.data.nascimento", "02/07/1980"},
        {"viagem.cartao.portador.nacionalidade.id", "1"},
        {"viagem.cartao.portador.sexo", "M"},
        {"viagem.cartao.portador.endereco.logradouro", "RUA DAS FLORES"},
        {"viagem.cartao.portador.endereco.numero", "120"},
        {"viagem.cartao.portador.endereco.complemento", "SALA 2, número 120"},
        {"viagem.cartao.portador.endereco.bairro", "CENTRO"},
        {"viagem.cartao.portador.endereco.cidade", "MARINGÁ"},
        {"viagem.cartao.portador.endereco.uf", "PR"},
        {"viagem.cartao.portador.endereco.pais", "BRASIL"},
        {"viagem.cartao.portador.endereco.cep", "87010000"},
        {"viagem.cartao.portador.endereco.propriedade.tipo.id", "1"},
        {"viagem.cartao.portador.endereco.reside.desde", "05/2015"},
        {"viagem.cartao.portador.telefone.ddd", "044"},
        {"viagem.cartao.portador.telefone.numero", "32261234"},
        {"viagem.cartao.portador.celular.operadora.id", "2"},
        {"viagem.cartao.portador.celular.ddd", "044"},
        {"viagem.cartao.portador.celular.numero", "999887766"},
        {"viagem.cartao.empresa.nome", "TRANSPORTES BOA VIAGEM LTDA"},
        {"viagem.cartao.empresa.cnpj", "11222333000181"},
        {"viagem.cartao.empresa.rntrc", "000123456"},
    };
}

inline Pairs naturalPersonPairs()
{
    return {
        {"viagem.contratante.documento.numero", "76543210000155"},
        {"viagem.cartao.numero", "4111111111111111"},
        {"viagem.cartao.portador.documento.tipo", "2"},
        {"viagem.cartao.portador.documento.numero", "12345678909"},
        {"viagem.cartao.portador.rg", "1234567"},
        {"viagem.cartao.portador.uf.rg", "PR"},
        {"viagem.cartao.portador.rg.emissor.id", "1"},
        {"viagem.cartao.portador.rg.emissao.data", "15/03/2010"},
        {"viagem.cartao.portador.rntrc", "000123456"},
        {"viagem.cartao.portador.nome", "MARIA APARECIDA SOUZA"},
        {"viagem.cartao.portador.data.nascimento", "02/07/1980"},
        {"viagem.cartao.portador.nacionalidade.id", "1"},
        {"viagem.cartao.portador.sexo", "M"},
        {"viagem.cartao.portador.endereco.logradouro", "RUA DAS FLORES"},
        {"viagem.cartao.portador.endereco.numero", "120"},
        {"viagem.cartao.portador.endereco.complemento", "SALA 2, número 120"},
        {"viagem.cartao.portador.endereco.bairro", "CENTRO"},
        {"viagem.cartao.portador.endereco.cidade", "MARINGÁ"},
        {"viagem.cartao.portador.endereco.uf", "PR"},
        {"viagem.cartao.portador.endereco.pais", "BRASIL"},
        {"viagem.cartao.portador.endereco.cep", "87010000"},
        {"viagem.cartao.portador.endereco.propriedade.tipo.id", "1"},
        {"viagem.cartao.portador.endereco.reside.desde", "05/2015"},
        {"viagem.cartao.portador.telefone.ddd", "043"},
        {"viagem.cartao.portador.telefone.numero", "33334444"},
        {"viagem.cartao.portador.celular.operadora.id", "2"},
        {"viagem.cartao.portador.celular.ddd", "043"},
        {"viagem.cartao.portador.celular.numero", "33334444"},
    };
}

} // namespace fixtures

Q_DECLARE_METATYPE(freightcard::CardHolder)
