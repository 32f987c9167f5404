#pragma once

#include "platform/ui/Retranslatable.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {
class DataGrid;
class DatasetModel;
} // namespace ui

// "Entidade - Clientes com mesmo endereço": the customers of other entities
// at the entity's address, before the entity becomes a customer too.
// "&Confirmar" (and closing the window) goes on, "&Cancelar" gives up; the
// answer is the detail's cadastraEnderecoCliente.
class TF_Entidade2_Cliente_EnderecoR : public ui::Retranslatable<QDialog> {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_EnderecoR(QWidget *owner = nullptr);

    QLabel *Banner = nullptr;
    ui::DataGrid *DBGrid1 = nullptr;
    QPushButton *B_Confirma = nullptr;
    QPushButton *b_cancelar = nullptr;

protected:
    void retranslateUi() override;

private:
    ui::DatasetModel *m_model = nullptr;
};
