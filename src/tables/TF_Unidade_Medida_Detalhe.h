#pragma once

#include "framework/TF_DetailGrid2.h"

class QLabel;
class QToolButton;

namespace db {
class DataSource;
}
namespace ui {
class DBEdit;
class DBRadioGroup;
class DBText;
} // namespace ui

// "Detalhe de Unidade de Medida": one unit of measure: its abbreviation
// ("Sigla", typed in capitals), description, whether quantities are whole or
// decimal ("Fator") and the CT-e unit it is tied to, with that unit's
// description beside it. The search button b_unidadeCTE, or F3 in the CT-e
// box, picks a CT-e unit from the tax authority's list; leaving the box looks
// the typed code up.
class TF_Unidade_Medida_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Unidade_Medida_Detalhe(QWidget *owner, db::DataSource *source);

    ui::DBEdit *DBEdit2 = nullptr;              // CODIGO_UNIDADE_MEDIDA
    ui::DBEdit *DBEdit3 = nullptr;              // DESCRICAO
    ui::DBRadioGroup *cxDBRadioGroup1 = nullptr; // FATOR
    ui::DBEdit *DBUnidMedCte = nullptr;         // UNIDADE_MEDIDA_CTE
    ui::DBText *DBText1 = nullptr;              // DESCRICAO_UNIDADE_CTE
    QToolButton *b_unidadeCTE = nullptr;

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void b_unidadeCTEClick();
    void DBUnidMedCteExit();

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
};
