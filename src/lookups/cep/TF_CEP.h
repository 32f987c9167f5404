#pragma once

#include "framework/SearchDialog.h"
#include "lookups/cep/TDadosCEP.h"

class QLabel;
class QSpinBox;

namespace ui {
class TextEdit;
}

// "Pesquisa CEP": the postal-code look-up. Consulta asks the postal-code
// service for the address of one code; Pesquisa lets the user search the
// codes of an address in its window first. Every address found is written
// into the ERP's city and postal-code tables too, so that they grow with use.
//
// The window: the boxes edtMunic, edtUf, edtEnd and edtBairro (capitals) and
// the limit spnLimite over the grid of the results, held in the in-memory
// table CDS; "&Localizar" (F3) searches, "&OK" (Enter in the grid, a double
// click) takes the current row, "&Cancela" (Esc) gives up. Its callers create
// it and keep it while they live.
class TF_CEP : public framework::SearchDialog {
    Q_OBJECT
public:
    explicit TF_CEP(QWidget *owner = nullptr);

    enum Resultado { Encontrado = 0, Desconhecido = -1, Cancelado = -2, Falha = 9 };

    // The address last found.
    TDadosCEP Dados;

    // The address of a postal code ("87020-000" or "87020000"): 0 found
    // (Dados filled, the tables brought up to date), -1 the service knows no
    // address for it, 9 any failure (settings, network, service, database),
    // with Dados left empty. Never throws, and shows nothing.
    int Consulta(const QString &cep) noexcept;
    // The window: -2 when the user gives up or takes no row, else Consulta of
    // the chosen row's code; 9 when the window cannot open. The search's own
    // errors reach the error handler. Never throws.
    int Pesquisa() noexcept;
    // Dados emptied: IDCidade 0, every text empty.
    void Inicializa();
    // Writes Dados into the tables (postalcode::sincronizaTabelas); throws
    // when that fails, having written nothing.
    void SincronizaTabelas();
    // Why the last Consulta or Pesquisa gave 9, with the access key hidden;
    // empty after any other result.
    QString UltimaFalha() const { return m_falha; }

    ui::TextEdit *edtMunic = nullptr;
    ui::TextEdit *edtUf = nullptr;
    ui::TextEdit *edtEnd = nullptr;
    ui::TextEdit *edtBairro = nullptr;
    QSpinBox *spnLimite = nullptr;
    db::Query *CDS = nullptr;
    QToolButton *B_Localiza = nullptr;

protected:
    // "&Localizar": the service's codes of the address in the boxes.
    void search() override;
    // The results keep the service's order.
    void sortByTitle(int) override {}
    QList<ui::GridColumn> gridColumns() override;
    void retranslateUi() override;

private:
    // CDS open and empty, its columns in the grid.
    void recriaCDS();

    QLabel *lblMunic = nullptr;
    QLabel *lblUf = nullptr;
    QLabel *lblEnd = nullptr;
    QLabel *lblBairro = nullptr;
    QLabel *lblLimite = nullptr;
    QLabel *lblResultados = nullptr;
    QString m_falha;
};
