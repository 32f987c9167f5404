#pragma once

#include "framework/TF_DetailGrid2.h"

class QLabel;

namespace db {
class DataSource;
}
namespace ui {
class DBEdit;
}

// "Detalhes Cep": one postal code of the register: its code (CEP, masked
// "00000-000"), street (LOGRADOURO) and city (CODIGO_CIDADE, with the city's
// name CIDADE beside it). The city button b_cep, or F3 in the city code, picks
// a city from the list of cities; leaving the city code shows its name.
class TF_CepCadastroDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_CepCadastroDetalhe(QWidget *owner, db::DataSource *source);

    ui::DBEdit *DBEdit1 = nullptr; // CEP
    ui::DBEdit *DBEdit2 = nullptr; // LOGRADOURO
    ui::DBEdit *DBEdit3 = nullptr; // CODIGO_CIDADE
    ui::DBEdit *DBEdit4 = nullptr; // CIDADE, shown only
    QToolButton *b_cep = nullptr;

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void b_cepClick();
    // The city's name for the code typed, empty when there is none.
    void DBEdit3Exit();

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
};
