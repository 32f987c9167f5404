#pragma once

#include "lookups/sefaz/TXMLCadastro.h"

#include <QString>

// The registrations of a registry answer ("infCad") read into the answer record.
namespace registry {

// The firm's fields of one registration: status, names, documents, state,
// tax regime and activity; with the address too when comEndereco. Names and
// address texts are decoded; the city comes from "xMun", else (empty or "-")
// by the statistics-office code "cMun" and the state from KAVRA_FIN.CIDADE;
// the postal code as its eight digits.
void leCadastro(const QString &registro, TXMLCadastro &cadastro, bool comEndereco);

// The answer's status, reason and, for a 111, its registration; a "112"
// leaves the choice to escolheCadastro.
void leResposta(const QString &answer, TXMLCadastro &cadastro);

// Of several registrations the first active one, or the first whose state
// registration is the one the customer of this CNPJ already has; else the
// last. 0 active, 1 not active, -1 when the answer holds no whole
// registration. A registration without an address keeps the one before.
int escolheCadastro(const QString &answer, const QString &cnpj, TXMLCadastro &cadastro);

} // namespace registry
