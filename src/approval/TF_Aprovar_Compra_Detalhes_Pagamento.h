#pragma once

#include "framework/TF_Single_Form.h"

namespace db {
class DataSource;
class Query;
} // namespace db
namespace ui {
class DataGrid;
class DatasetModel;
} // namespace ui

// "Formas Pagamento": the payment terms agreed with the order's supplier in
// its purchase process. The caller opens Q_Pagamento for the order
// (ano_ordem, numero_ordem); a direct order has none.
class TF_Aprovar_Compra_Detalhes_Pagamento : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Aprovar_Compra_Detalhes_Pagamento(QWidget *owner = nullptr);

    db::Query *Q_Pagamento = nullptr;
    db::DataSource *DS_Pagamento = nullptr;
    ui::DataGrid *DBGrid1 = nullptr;

protected:
    void retranslateUi() override;

private:
    ui::DatasetModel *m_model = nullptr;
};

extern TF_Aprovar_Compra_Detalhes_Pagamento *F_Aprovar_Compra_Detalhes_Pagamento;
