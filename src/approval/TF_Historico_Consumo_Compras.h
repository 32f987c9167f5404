#pragma once

#include "framework/TF_Print_Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace db {
class DataSource;
class Query;
} // namespace db
namespace ui {
class DataGrid;
class DatasetModel;
class DateEdit;
} // namespace ui

// "Consulta e Impressão de Solicitações de Compra": finds purchase requests
// by period, material, request range and company; the requests chosen are
// previewed or printed with their material's consumption and purchase
// history (TF_Rel_Historico_Consumo_Compras).
class TF_Historico_Consumo_Compras : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Historico_Consumo_Compras(QWidget *owner = nullptr);

    db::Query *Q_Solicitacao = nullptr;
    db::DataSource *DSQ_Solicitacao = nullptr;

    ui::DateEdit *DateEdit1 = nullptr;
    ui::DateEdit *DateEdit2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QToolButton *b_material = nullptr;
    QLabel *Label4 = nullptr;
    QSpinBox *Edit_Ano_Sol_Inicial = nullptr;
    QSpinBox *Edit_Numero_Sol_Inicial = nullptr;
    QSpinBox *Edit_Ano_Sol_Final = nullptr;
    QSpinBox *Edit_Numero_Sol_Final = nullptr;
    QLineEdit *Edit2 = nullptr;
    QToolButton *b_Empresa = nullptr;
    QLabel *Label8 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QPushButton *Button1 = nullptr;
    ui::DataGrid *DBGrid1 = nullptr;

    // The report statement as the first print read it, reused by later ones.
    QString sql_test;

    // The request range's bound: the year's digits followed by the number's.
    static qint64 composicao(int ano, int numero);

protected:
    void retranslateUi() override;
    void B_VisualizaClick() override;
    void B_ImprimeClick() override;

    void SpeedButton2Click();
    void SpeedButton1Click();
    void b_materialClick();
    void Edit1Exit();
    void b_EmpresaClick();
    void Edit2Exit();
    void Imprime_Relatorio(QToolButton *sender);

private:
    void buildLayout();
    // An edit's whole number; 0 when empty, an error when it is no number.
    static qint64 inteiro(const QLineEdit *edit);

    ui::DatasetModel *m_model = nullptr;
    QList<QPair<QLabel *, const char *>> m_captions;
};

extern TF_Historico_Consumo_Compras *F_Historico_Consumo_Compras;
