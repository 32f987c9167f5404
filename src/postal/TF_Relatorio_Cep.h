#pragma once

#include "framework/TF_Relatorio_Default.h"

namespace db {
class Query;
}

// The postal-code list: code and city of every row of the register's list,
// under a column header between two rules.
class TF_Relatorio_Cep : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Relatorio_Cep(db::Query *rows, QObject *owner = nullptr);

    report::Element *QRLabel2 = nullptr; // "Cep"
    report::Element *QRLabel3 = nullptr; // "Cidade"
    report::Element *QRDBText1 = nullptr; // CEP
    report::Element *QRDBText2 = nullptr; // CIDADE
};
