#pragma once

#include "lookups/freightcard/TTComunicacaoPamCard.h"

#include <QDate>
#include <QString>

namespace freightcard {

// One row of the card-holder query of the carrier screen, as read; the query
// already pads the RNTRC, strips the card number and the postal code, and
// builds the complement with the house number.
struct CardHolder {
    QString tipoEntidade;        // "F" for a natural person
    QString cpf;                 // the entity's CPF for "F", else the holder's
    QString rg;
    QString ufEmissaoRg;
    QDate dataEmissaoRg;
    QString rntrc;               // left-padded with zeros to 9 digits
    QString portadorNome;
    QString nome;                // the entity's name
    QDate dataNascimento;
    QString sexo;
    QString endereco;
    QString numero;              // digits only
    QString complementoEndereco; // complement, ", número " and the house number
    QString bairro;
    QString cidade;
    QString uf;
    QString descricao;           // the country's name
    QString cep;                 // without "-"
    QString tipoPropriedade;
    QDate resideDesde;
    QString dddFone;
    QString telefone;
    QString operadoraCelular;
    QString nroCelular;          // the entity's mobile number as stored; empty when it has none
    QString dddCelular;
    QString celular;
    QString cpfCnpj;
    QString numeroCartao;        // without blanks
};

// Dates go to the service as the workstation's short date, day/month/year.
QString shortDateText(const QDate &date);

// The two entries of the card query: the contracting company's document (the
// current company's CGC) and the card number.
ARFields findCardFields(const QString &cnpjEmpresa, const QString &numeroCartao);

// The entries of the card registration: 28 for a natural person ("F"), 31 for
// any other type, whose last three describe the company.
ARFields insertCardFreightFields(const QString &cnpjEmpresa, const CardHolder &holder);

} // namespace freightcard
