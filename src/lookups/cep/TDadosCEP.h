#pragma once

#include <QString>

// The address last found by the postal-code look-up.
struct TDadosCEP {
    double IDCidade = 0;     // the city's ID_CIDADE in KAVRA_FIN.CIDADE, found or created
    QString CodigoMunicipio; // the municipality's statistics-office code, as the service gave it
    QString CEP;             // "87020-000"
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

namespace postalcode {

// The code as the service takes it: without its hyphen.
inline QString semHifen(QString cep)
{
    return cep.remove(QLatin1Char('-'));
}

// The service's eight digits as the tables keep them, "87020-000"; a code of
// fewer than six characters stays as it came.
inline QString comHifen(QString cep)
{
    if (cep.size() >= 6)
        cep.insert(5, QLatin1Char('-'));
    return cep;
}

} // namespace postalcode
