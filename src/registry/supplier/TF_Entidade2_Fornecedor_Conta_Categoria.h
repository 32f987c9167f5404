#pragma once

#include "framework/TF_DetailGrid2.h"

#include <QHash>

class QLabel;
class QToolButton;

namespace db {
class DataSource;
class Query;
class UpdateSql;
} // namespace db
namespace ui {
class DBEdit;
class DBText;
} // namespace ui

// "Conta Categoria": the supplier's account for one entry category, in one
// company. Its own query, opened by PreparaDetalhe on the keys the supplier
// screen gives; a save writes the row in the transaction that is open and
// has the supplier screen reopen its list on it.
//
// C is the row's company, or the current company while the row names none;
// the accounts of C are C's own and those of the company whose chart C uses
// as its branch.
class TF_Entidade2_Fornecedor_Conta_Categoria : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Conta_Categoria(QWidget *owner = nullptr);
    ~TF_Entidade2_Fornecedor_Conta_Categoria() override;

    // Opens the row of the supplier and sequence; a new row when Insere.
    void PreparaDetalhe(qlonglong CFornec, qlonglong CSequencial, bool Insere);

    db::Query *qryContaCategoria = nullptr;
    db::UpdateSql *usqlContaCategoria = nullptr;
    db::DataSource *dsContaCategoria = nullptr;

    ui::DBEdit *DBEdit4 = nullptr;
    QToolButton *b_pesquisaEmpresa = nullptr;
    ui::DBText *dbtRazaoSocialEmpresa = nullptr;
    ui::DBEdit *dbeCategEntrada = nullptr;
    QToolButton *sbPesquisaCategoriaEntrada = nullptr;
    QLabel *lbCtaEntrada = nullptr;
    ui::DBEdit *dbeCtaContabil = nullptr;
    QToolButton *sbPesquisaContaContabil = nullptr;
    QLabel *lbCtaContabil = nullptr;
    ui::DBEdit *DBEdit3 = nullptr;
    QToolButton *b_historico = nullptr;
    ui::DBText *dbtDescricaoHistorico = nullptr;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    bool canClose() override;
    void retranslateUi() override;

private:
    bool editando() const;
    void editaSePreciso();
    // Post and apply; on failure the row is being edited again and the error goes on.
    void Salva();
    // Company C of the row.
    QVariant empresaDaConta() const;
    // The category and account labels for the row shown (without messages).
    void atualizaRotulos();
    void antesDePostar();
    [[noreturn]] void recusa(const QString &mensagem, QWidget *foco);

    void b_pesquisaEmpresaClick();
    void sbPesquisaCategoriaEntradaClick();
    void sbPesquisaContaContabilClick();
    void b_historicoClick();
    void EmpresaExit();
    void CategoriaExit();
    void ContaExit();
    void HistoricoExit();
    // A value picked in a search goes into the row, which is edited when it was only shown.
    void escolhe(ui::DBEdit *caixa, const char *campo, const QVariant &valor, void (TF_Entidade2_Fornecedor_Conta_Categoria::*saida)());

    QHash<QString, QLabel *> m_rotulos;
    qlonglong m_fornecedor = 0;
    bool m_fechando = false;
};

// The account-by-category form open now.
extern TF_Entidade2_Fornecedor_Conta_Categoria *F_Entidade2_Fornecedor_Conta_Categoria;
