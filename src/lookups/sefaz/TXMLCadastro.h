#pragma once

#include <QString>

// The kind of document a registry query is about.
enum TTipoDocumentoConsulta { tdCNPJ = 0, tdIE = 1, tdCPF = 2 };

// The last answer of the tax registry, as the gateway gave it.
struct TXMLCadastro {
    QString XML;              // the whole answer, an error answer too
    QString SituacaoRetorno;  // "111" one registration, "112" several, else no usable answer
    QString MotivoRetorno;    // the answer's reason, or why there is no answer
    QString SituacaoCadastro; // "1" active, anything else not active
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};
