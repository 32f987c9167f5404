#pragma once

#include "approval/OrderColours.h"
#include "framework/TF_Single_Form.h"

class QComboBox;
class TF_Aprovar_Compra_Detalhe_Novo_Item;
class QGroupBox;
class QLabel;
class QPushButton;

namespace db {
class DataSource;
class Query;
class StoredProc;
class UpdateSql;
} // namespace db
namespace ui {
class DataGrid;
class DatasetModel;
class DBRichView;
class DBText;
} // namespace ui

// "Aprovação de Compra": the purchase orders waiting for the session user's
// approval within his limits, with the current order's header, items and the
// requests of the current item. Orders and items are approved or rejected
// only by the ERP's approval routines, each decision confirmed by the user's
// password; the list itself writes nothing to the database.
//
// The side screens read the current order and item through the module-wide
// F_Aprovar_Compra_Detalhes_Novo.
class TF_Aprovar_Compra_Detalhes_Novo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Aprovar_Compra_Detalhes_Novo(QWidget *owner = nullptr);
    ~TF_Aprovar_Compra_Detalhes_Novo() override;

    // Datasets.
    db::Query *Q_Empresa = nullptr;
    db::Query *Q_Parametros = nullptr;
    db::Query *Q_Ordem_Compra = nullptr;
    db::UpdateSql *Upd_Ordem_Compra = nullptr;
    db::Query *Q_Item_Compra = nullptr;
    db::UpdateSql *Upd_ItemCompra = nullptr;
    db::Query *Q_Solicitacao = nullptr;
    db::Query *Q_Consulta_Fornecedor = nullptr;
    db::StoredProc *P_Aprova_Ordem = nullptr;
    db::StoredProc *P_Aprova_Item = nullptr;
    db::DataSource *DS_Empresa = nullptr;
    db::DataSource *DS_Ordem_Compra = nullptr;
    db::DataSource *DS_Item_Compra = nullptr;
    db::DataSource *DSQ_Solicitacao = nullptr;
    db::DataSource *DS_Consulta_Fornecedor = nullptr;

    // Tool strip.
    QToolButton *b_fornecedor = nullptr;
    QToolButton *b_legenda = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *b_forma_pagamento = nullptr;
    // Company.
    QLabel *Label_Empresa = nullptr;
    QComboBox *combo_empresas = nullptr;
    // Orders and the current order's header.
    QGroupBox *GroupBox_Ordens = nullptr;
    ui::DataGrid *DBGrid1 = nullptr;
    ui::DBText *DBText_Fornecedor = nullptr;
    ui::DBText *DBText_Valor_Total = nullptr;
    ui::DBText *DBText_Aprovacoes = nullptr;
    ui::DBText *DBText_Justificativa = nullptr;
    ui::DBText *DBText_SubTotal = nullptr;
    ui::DBText *DBText_Frete = nullptr;
    ui::DBText *DBText_IPI = nullptr;
    ui::DBText *DBText_Descontos = nullptr;
    ui::DBText *DBText_Acrescimos = nullptr;
    ui::DBText *DBText_Moeda = nullptr;
    ui::DBText *DBText_Ordem = nullptr; // hidden
    QPushButton *B_AP_ORDEM = nullptr;
    QPushButton *B_NA_ORDEM = nullptr;
    // Items.
    QGroupBox *GroupBox_Itens = nullptr;
    QPushButton *b_cotacao = nullptr;
    QPushButton *b1 = nullptr;
    QPushButton *b_NaoAprovarItens = nullptr;
    QPushButton *b_AlteraQtde = nullptr;
    ui::DataGrid *DBGrid2 = nullptr;
    // Requests of the current item.
    QGroupBox *GroupBox_Solicitacao = nullptr;
    ui::DataGrid *DBGrid3 = nullptr;
    QGroupBox *GroupBox_Observacao = nullptr;
    ui::DBRichView *DBRichEdit1 = nullptr;

    // The quantity editor of the current item, made with the screen.
    TF_Aprovar_Compra_Detalhe_Novo_Item *F_Item = nullptr;

    // 1 only while an item approval reloads the list.
    int aprova_item = 0;

    // The current order's colour is read again: after a change made by this
    // screen or one of its side screens.
    void atualizaCorOrdem();
    // The colour the order list draws a row in, as the user sees it.
    QColor corDaOrdem(int row) const;

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent *event) override;

    // Handlers.
    void FormCreate();
    void FormShow();
    void carregaOrdens(const QVariant &empresa);
    void Q_Ordem_CompraAfterScroll();
    void Q_Item_CompraAfterScroll();
    void Q_Item_CompraBeforePost();
    void B_AP_ORDEMClick();
    void B_NA_ORDEMClick();
    void b1Click();
    void b_NaoAprovarItensClick();
    void combo_empresasCloseUp();
    void DBGrid1TitleClick(const QString &field);
    void DBGrid2TitleClick(const QString &field);
    void DBGrid3TitleClick(const QString &field);

    // The side screens, each connected by its own work: the quantity editor,
    // the quotation, the payment terms, the colour legend, the last purchases
    // and the supplier's registry record.
    void b_AlteraQtdeClick();
    void B_COTACAOClick();
    void b_forma_pagamentoClick();
    void b_legendaClick();
    void SpeedButton1Click();
    void b_fornecedorClick();

private:
    void buildDatasets();
    void buildLayout();
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildItems(QWidget *parent);
    QWidget *buildRequests(QWidget *parent);
    void connectHandlers();
    void fillCompanies();
    QVariant empresaDoCombo() const;
    void selecionaEmpresa(const QVariant &empresa);
    // Asks for the password; the confirmed user name, or an empty text after
    // the refusal message.
    QString confirmaUsuario();
    void aprovaOrdem(int flag, const QString &usuario);
    void aprovaItem(int flag, const QString &usuario);
    // Confirms and runs the routine: the confirmed user, or an empty text.
    QString decide(void (TF_Aprovar_Compra_Detalhes_Novo::*routine)(int, const QString &), int flag);
    bool decideItem(int flag);
    void habilitaCotacao();
    void reabreItens();
    void ajustaBotoesDaLista();
    static void ordenaPorColuna(db::Query *query, const QString &column);

    // Captions whose texts follow the language, with their source texts.
    QList<QPair<QLabel *, const char *>> m_captions;
    ui::DatasetModel *m_ordens = nullptr;
    ui::DatasetModel *m_itens = nullptr;
    ui::DatasetModel *m_solicitacoes = nullptr;
    approval::OrderColours m_cores;
};

extern TF_Aprovar_Compra_Detalhes_Novo *F_Aprovar_Compra_Detalhes_Novo;
