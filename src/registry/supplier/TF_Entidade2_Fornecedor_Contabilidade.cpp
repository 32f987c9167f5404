// The supplier's accounting lists on "Contabilidade", under its own account:
// the account per company, typed into the grid and written row by row; the
// account per entry category, kept in its own sub-form; and the analytic
// account the database makes for the supplier under a synthetic account.
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include "registry/BotaoLista.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "platform/core/Error.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextEdit.h"
#include "registry/supplier/ContabilidadePesquisas.h"
#include "registry/supplier/FornecedorStatements.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_Conta_Categoria.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace ct = registry::contabilidade;

namespace {

// The columns of the accounts per company.
enum ColunaContaEmpresa { colEmpresa = 0, colRazaoSocial = 1, colConta = 2, colDescricaoConta = 3 };

// Only the columns of P are stored. The company name, account number and account description come
// from the joins, so a typed CONTA must be turned into CODIGO_CONTA_CONTABIL before the row is
// written. The inner joins leave out a row whose company or account is not found.
QString parametroConta()
{
    return QStringLiteral("SELECT P.*, E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, C.CONTA, C.DESCRICAO AS DESCRICAO_CONTA\n"
                          "  FROM KAVRA_FIS.PARAMETRO_FORNECEDOR P\n"
                          "  JOIN KAVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                          "  JOIN KAVRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL\n"
                          " WHERE P.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                          " ORDER BY P.ID_PARAMETRO_FORNECEDOR");
}

// The category is required by an inner join, while account and history are left joins: a row
// without either still appears, with those cells empty. This query has no update object; rows
// change through the sub-form or qryDelContaCategoria.
QString contaCategoria()
{
    return QStringLiteral("SELECT CG.*, CNE.DESCRICAO AS DESCRICAO_CATEGORIA_ENTRADA, C.CONTA AS NUMERO_CONTA,\n"
                          "       C.DESCRICAO AS DESCRICAO_CONTA, SUBSTR(H.DESCRICAO, 1, 40) AS DESCRICAO_HISTORICO\n"
                          "  FROM KAVRA_MAT.CONTA_CATEGORIA CG\n"
                          "  JOIN KAVRA_MAT.CATEGORIA_NOTA_ENTRADA CNE\n"
                          "    ON CNE.SEQUENCIAL_CATEGORIA_ENTRADA = CG.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                          "  LEFT JOIN KAVRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CG.CODIGO_CONTA_CONTABIL\n"
                          "  LEFT JOIN KAVRA_FIS.HISTORICO H ON H.ID_HISTORICO = CG.ID_HISTORICO\n"
                          " WHERE CG.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                          " ORDER BY CG.SEQUENCIAL_CONTA_CATEGORIA");
}

// The company group of the current company (:EMPRESA) makes analytic supplier accounts.
QString usaContaAnaliticaSql()
{
    // Parameters count when their company has a FILIAL row naming the current company either as
    // head or as branch. With a row (CODIGO_EMPRESA 1, CODIGO_EMPRESA_FILIAL 3), current company 3
    // finds the parameters of company 1. A company in no FILIAL row counts 0.
    return QStringLiteral("SELECT COUNT(*) AS N\n"
                          "  FROM KAVRA_FIS.PARAMETROS P\n"
                          " WHERE P.CRIAR_CONTA_ANALIT_FORNECEDOR = 1\n"
                          "   AND P.UTILIZA_CONTAS_ANALITICAS = 1\n"
                          "   AND P.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KAVRA_FIS.FILIAL F\n"
                          "                             WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA OR F.CODIGO_EMPRESA = :EMPRESA)");
}

// A synthetic account candidate by number (:CONTA) in the chart the current
// company (:EMPRESA) uses, its own first.
QString contaSintetica()
{
    // The same number may exist in several companies' charts, so the order decides which one LIMIT
    // 1 keeps. For company 3, an account of company 3 sorts as 0 and wins; if only companies 1 and
    // 2 have the number, both sort as 1 and company 1 is taken.
    return QStringLiteral("SELECT C.DESCRICAO, C.ATIVA, C.TIPO_CLASSIFICACAO,\n"
                          "       PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS POSSUI_FILHOS\n"
                          "  FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                          " WHERE C.CONTA = :CONTA\n"
                          "   AND %1\n"
                          " ORDER BY CASE WHEN C.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END, C.CODIGO_EMPRESA\n"
                          " LIMIT 1")
        .arg(ct::grupo());
}

// Walks up from w through its parents. The container itself counts as inside, and a null w gives
// false, so callers may pass the null widget that Qt reports when no control had the focus.
bool dentroDe(const QWidget *w, const QWidget *container)
{
    for (; w; w = w->parentWidget())
        if (w == container)
            return true;
    return false;
}

// Runs a handler when the watched widget loses the focus to another control
// of its own window (not to a modal window or a pop-up).
class SaidaDoControle : public QObject {
public:
    // The filter is made a child of the widget it watches, so it is deleted with that widget and
    // the caller keeps no pointer. Whatever the handler captures must live as long as the widget.
    SaidaDoControle(QWidget *watched, std::function<void()> handler) : QObject(watched), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // A message box opened by the handler itself takes the focus by activating another
            // window. Leaving that reason out keeps the handler from being started again by its
            // own message, and keeps a switch to another application from counting as an exit.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                ui::guard(m_handler);
        }
        // The event is passed on, since the control still has its own work to do when it loses the
        // focus, such as hiding its cursor.
        return false;
    }

private:
    std::function<void()> m_handler;
};

// Runs a handler on F3 pressed in the watched widget or passed on to it.
class TeclaF3 : public QObject {
public:
    TeclaF3(QWidget *watched, std::function<void()> handler) : QObject(watched), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A key the cell editor does not accept is offered by Qt to its parent widgets, which is
        // how a filter on the grid also sees F3 typed in an editor.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F3)
            return false;
        ui::guard(m_handler);
        // The key is consumed even when the handler refuses, because the result of the guard is
        // not used; F3 therefore goes no further from here.
        return true;
    }

private:
    std::function<void()> m_handler;
};

// A row changed and a row just inserted both count as being edited. The pointer is used unchecked,
// so the query must already have been created.
bool editandoQuery(const db::Query *q)
{
    return q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert;
}

// The row's change is written at once (in the transaction that is open);
// one that cannot be written goes back to what the database holds.
void gravaLinha(db::Query &q)
{
    try {
        // Post and delete leave the change in the query's cache; this call sends it through
        // usqlParametroConta. The transaction itself is not committed here, so the row becomes
        // permanent with the rest of the supplier's data.
        q.applyUpdates();
    } catch (...) {
        q.cancelUpdates();
        // The error is thrown again after the cache has been undone, so the caller still learns
        // that the row was refused while the grid no longer shows it as changed.
        throw;
    }
    q.commitUpdates();
}

} // namespace

// Builds the queries first, then the widgets that show them, then the connections between them. It
// expects pnlListasContabilidade, PageControl1 and the supplier query's form to exist already.
// Texts are left empty for retraduzListasContabilidade, and the lists stay closed until
// abreListasContabilidade gives them a supplier.
void TF_Entidade2_Fornecedor::criaListasContabilidade()
{
    Q_ParametroConta = new db::Query(this);
    Q_ParametroConta->setObjectName(QStringLiteral("Q_ParametroConta"));
    Q_ParametroConta->setSql(parametroConta());
    // With cached updates a post does not reach the database by itself; the afterPost and
    // afterDelete handlers below do that for each row. Without those handlers the changes would
    // stay in memory.
    Q_ParametroConta->setCachedUpdates(true);
    usqlParametroConta = new db::UpdateSql(this);
    usqlParametroConta->setObjectName(QStringLiteral("usqlParametroConta"));
    usqlParametroConta->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_FIS.PARAMETRO_FORNECEDOR (ID_PARAMETRO_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_EMPRESA,\n"
        "       CODIGO_CONTA_CONTABIL)\n"
        "VALUES (:ID_PARAMETRO_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, :CODIGO_CONTA_CONTABIL)"));
    // The supplier code is not among the changed columns, as a row stays with the supplier it was
    // inserted for. The row is found by the key it was read with, the OLD_ value.
    usqlParametroConta->setModifySql(QStringLiteral(
        "UPDATE KAVRA_FIS.PARAMETRO_FORNECEDOR SET CODIGO_EMPRESA = :CODIGO_EMPRESA,\n"
        "       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL\n"
        " WHERE ID_PARAMETRO_FORNECEDOR = :OLD_ID_PARAMETRO_FORNECEDOR"));
    usqlParametroConta->setDeleteSql(QStringLiteral(
        "DELETE FROM KAVRA_FIS.PARAMETRO_FORNECEDOR WHERE ID_PARAMETRO_FORNECEDOR = :OLD_ID_PARAMETRO_FORNECEDOR"));
    Q_ParametroConta->setUpdateObject(usqlParametroConta);
    // A refused row leaves the detail's transaction usable (its savepoint is undone).
    Q_ParametroConta->onUpdateError = [](db::Query &, const core::Error &, db::UpdateKind) {
        return db::UpdateAction::Fail;
    };
    // Rows are added by "Adiciona" alone.
    Q_ParametroConta->beforeInsert = [this](db::Query &) {
        // The flag is true only while adicionaContaEmpresa appends. An insert begun in another way
        // stops here, before a key is drawn from the sequence, and Abort ends it without a message
        // of its own.
        if (!m_insereContaEmpresa)
            throw core::Abort();
    };
    // The key is drawn when the row is started and not when it is written, so a row that is given
    // up leaves a gap in the numbers. The supplier code must already exist at this point, which is
    // why adicionaContaEmpresa saves the supplier first.
    Q_ParametroConta->afterInsert = [this](db::Query &q) {
        q.fieldByName(QStringLiteral("ID_PARAMETRO_FORNECEDOR"))
            .setValue(qlonglong(ProximoSequencial(QStringLiteral("KAVRA_FIS.SQ_PARAMETRO_FORNECEDOR"))));
        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
    };
    // An exception from the checks stops the post, so the row stays in edit and afterPost does not
    // run. Nothing reaches the database through gravaLinha without having passed
    // antesDePostarContaEmpresa.
    Q_ParametroConta->beforePost = [this](db::Query &) { antesDePostarContaEmpresa(); };
    Q_ParametroConta->afterPost = [](db::Query &q) { gravaLinha(q); };
    Q_ParametroConta->afterDelete = [](db::Query &q) { gravaLinha(q); };
    dsParametroConta = new db::DataSource(this, Q_ParametroConta);
    dsParametroConta->setObjectName(QStringLiteral("dsParametroConta"));

    qryContaCategoria = new db::Query(this);
    qryContaCategoria->setObjectName(QStringLiteral("qryContaCategoria"));
    qryContaCategoria->setSql(contaCategoria());
    dsContaCategoria = new db::DataSource(this, qryContaCategoria);
    dsContaCategoria->setObjectName(QStringLiteral("dsContaCategoria"));
    qryDelContaCategoria = new db::Query(this);
    qryDelContaCategoria->setObjectName(QStringLiteral("qryDelContaCategoria"));
    // All three values must match. If the row has meanwhile been given another entry category in
    // the database, the statement deletes nothing, and reading the list again afterwards shows the
    // row as it now is.
    qryDelContaCategoria->setSql(QStringLiteral(
        "DELETE FROM KAVRA_MAT.CONTA_CATEGORIA\n"
        " WHERE SEQUENCIAL_CONTA_CATEGORIA = :SEQUENCIAL_CONTA_CATEGORIA\n"
        "   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));

    QWidget *painel = pnlListasContabilidade;

    // "Por Empresa".
    gbContaEmpresa = new QGroupBox(painel);
    gbContaEmpresa->setObjectName(QStringLiteral("gbContaEmpresa"));
    btnAdicionaContaEmpresa = registry::novoBotaoLista(gbContaEmpresa, "btnAdicionaContaEmpresa", QStyle::SP_FileDialogNewFolder);
    btnExcluiContaEmpresa = registry::novoBotaoLista(gbContaEmpresa, "btnExcluiContaEmpresa", QStyle::SP_TrashIcon);
    m_parametroContaModel = new ui::DatasetModel(Q_ParametroConta, this);
    ui::GridColumn razao{QStringLiteral("RAZAO_SOCIAL_EMPRESA"), QString(), 200};
    razao.readOnly = true;
    ui::GridColumn descricao{QStringLiteral("DESCRICAO_CONTA"), QString(), 200};
    descricao.readOnly = true;
    // The order must match the enum ColunaContaEmpresa, since column exits, F3 and the titles all
    // address columns by those numbers. The two read-only columns are filled from lookups once
    // company and account have been checked.
    m_parametroContaModel->setColumns({
        ui::GridColumn{QStringLiteral("CODIGO_EMPRESA"), QString(), 60, Qt::AlignRight | Qt::AlignVCenter},
        razao,
        ui::GridColumn{QStringLiteral("CONTA"), QString(), 70, Qt::AlignRight | Qt::AlignVCenter},
        descricao,
    });
    grdParametroConta = new ui::DataGrid(gbContaEmpresa);
    grdParametroConta->setObjectName(QStringLiteral("grdParametroConta"));
    grdParametroConta->setDatasetModel(m_parametroContaModel);
    grdParametroConta->setEditable(true);
    // Tab moves from cell to cell, and each move to another column triggers the column check
    // connected further down, so a row can be typed and checked from the keyboard alone.
    grdParametroConta->setTabKeyNavigation(true);
    auto *empresaLayout = new QVBoxLayout(gbContaEmpresa);
    empresaLayout->addLayout(registry::linhaDeBotoes({btnAdicionaContaEmpresa, btnExcluiContaEmpresa}));
    empresaLayout->addWidget(grdParametroConta);

    // "Criar Conta Analítica Automaticamente".
    pnlContaAnalitica = new QGroupBox(painel);
    pnlContaAnalitica->setObjectName(QStringLiteral("pnlContaAnalitica"));
    auto *sintetica = new ui::TextEdit(pnlContaAnalitica);
    sintetica->setCharCase(ui::TextEdit::CharCase::Upper);
    sintetica->setMaximumWidth(110);
    edtContaSintetica = sintetica;
    edtContaSintetica->setObjectName(QStringLiteral("edtContaSintetica"));
    SpB_ContaSintetica = new QToolButton(pnlContaAnalitica);
    SpB_ContaSintetica->setObjectName(QStringLiteral("SpB_ContaSintetica"));
    SpB_ContaSintetica->setText(QStringLiteral("..."));
    // Without a focus policy, a click on this button does not take the focus from the box.
    // Otherwise the exit check would run on a half-typed number before the search could open.
    SpB_ContaSintetica->setFocusPolicy(Qt::NoFocus);
    lblDescricaoContaSintetica = new QLabel(pnlContaAnalitica);
    lblDescricaoContaSintetica->setObjectName(QStringLiteral("lblDescricaoContaSintetica"));
    lblDescricaoContaSintetica->setWordWrap(true);
    btnConfirmaContaAnalitica = registry::novoBotaoLista(pnlContaAnalitica, "btnConfirmaContaAnalitica", QStyle::SP_DialogApplyButton);
    auto *rotuloSintetica = new QLabel(pnlContaAnalitica);
    rotuloSintetica->setObjectName(QStringLiteral("lblContaSintetica"));
    rotuloSintetica->setBuddy(edtContaSintetica);
    // retraduzListasContabilidade finds the label again by this key, so both places must use the
    // same text.
    m_rotulos.insert(QStringLiteral("lblContaSintetica"), rotuloSintetica);
    auto *analitica = new QGridLayout(pnlContaAnalitica);
    analitica->addWidget(rotuloSintetica, 0, 0);
    auto *caixa = new QHBoxLayout;
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->addWidget(edtContaSintetica);
    caixa->addWidget(SpB_ContaSintetica);
    caixa->addStretch(1);
    analitica->addLayout(caixa, 0, 1);
    analitica->addWidget(lblDescricaoContaSintetica, 1, 0, 1, 2);
    analitica->addLayout(registry::linhaDeBotoes({btnConfirmaContaAnalitica}), 2, 0, 1, 2);
    analitica->setRowStretch(3, 1);
    analitica->setColumnStretch(1, 1);
    // Hidden until the page is shown and abaContabilidadeMostrada has asked whether the company
    // group uses analytic accounts.
    pnlContaAnalitica->setVisible(false);

    // "Por Categoria de Entrada".
    gbContaCategoria = new QGroupBox(painel);
    gbContaCategoria->setObjectName(QStringLiteral("gbContaCategoria"));
    btnAdicionaContaCategoria = registry::novoBotaoLista(gbContaCategoria, "btnAdicionaContaCategoria", QStyle::SP_FileDialogNewFolder);
    btnModificaContaCategoria = registry::novoBotaoLista(gbContaCategoria, "btnModificaContaCategoria", QStyle::SP_FileDialogDetailedView);
    btnExcluiContaCategoria = registry::novoBotaoLista(gbContaCategoria, "btnExcluiContaCategoria", QStyle::SP_TrashIcon);
    m_contaCategoriaModel = new ui::DatasetModel(qryContaCategoria, this);
    // These six columns are addressed by position when they get their titles, so a column added or
    // moved here needs the same change in the list of titles.
    m_contaCategoriaModel->setColumns({
        ui::GridColumn{QStringLiteral("CODIGO_EMPRESA"), QString(), 60, Qt::AlignRight | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), 110, Qt::AlignRight | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("DESCRICAO_CATEGORIA_ENTRADA"), QString(), 210},
        ui::GridColumn{QStringLiteral("NUMERO_CONTA"), QString(), 100, Qt::AlignRight | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("DESCRICAO_CONTA"), QString(), 210},
        ui::GridColumn{QStringLiteral("DESCRICAO_HISTORICO"), QString(), 240},
    });
    grdContaCategoria = new ui::DataGrid(gbContaCategoria);
    grdContaCategoria->setObjectName(QStringLiteral("grdContaCategoria"));
    grdContaCategoria->setDatasetModel(m_contaCategoriaModel);
    auto *categoriaLayout = new QVBoxLayout(gbContaCategoria);
    categoriaLayout->addLayout(
        registry::linhaDeBotoes({btnAdicionaContaCategoria, btnModificaContaCategoria, btnExcluiContaCategoria}));
    categoriaLayout->addWidget(grdContaCategoria);

    auto *topo = new QHBoxLayout;
    topo->setContentsMargins(0, 0, 0, 0);
    topo->addWidget(gbContaEmpresa, 3);
    topo->addWidget(pnlContaAnalitica, 2);
    // The cast is not checked, so the panel must come here with a QVBoxLayout already set; without
    // a layout the next line would use a null pointer.
    auto *layout = static_cast<QVBoxLayout *>(painel->layout());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(topo, 1);
    layout->addWidget(gbContaCategoria, 1);

    // Accounts per company: the column exits, F3, and leaving the grid.
    onClick(btnAdicionaContaEmpresa, [this] { adicionaContaEmpresa(); });
    onClick(btnExcluiContaEmpresa, [this] { excluiContaEmpresa(); });
    // Connected after the grid has its model, because a Qt view gets a new selection model along
    // with a model. The signal comes when the move has already happened, so the column to check is
    // the previous one. A move from column 0 to column 1 checks the company; a move down within
    // column 0 checks nothing here.
    connect(grdParametroConta->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &atual, const QModelIndex &anterior) {
                if (m_voltandoColuna || !anterior.isValid() || atual.column() == anterior.column()
                    || !editandoQuery(Q_ParametroConta))
                    return;
                // The guard answers false when the check threw. The row may also have been
                // cancelled by the check, which is why the state is tested again before the cursor
                // is sent back.
                if (ui::guard([this, coluna = anterior.column()] { saidaColunaContaEmpresa(coluna); }))
                    return;
                // Refused: the user corrects the column just left.
                if (editandoQuery(Q_ParametroConta))
                    vaiParaColunaContaEmpresa(anterior.column());
            });
    // F3 in the grid or in its cell's editor (whose keys the grid receives next).
    new TeclaF3(grdParametroConta, [this] { pesquisaColunaContaEmpresa(); });
    // Cell editors are children of the grid, so moving into one is not an exit. A null new widget
    // means the application lost the focus, and another window means a message or a search has
    // opened; in both cases the row stays pending instead of being posted halfway.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        if (!agora || !dentroDe(antes, grdParametroConta) || dentroDe(agora, grdParametroConta) || agora->window() != this)
            return;
        // A refused row stays in edit, and the focus returns to the grid so that it can be
        // corrected or given up before the user goes on.
        if (!ui::guard([this] { postaContaEmpresaPendente(); }) && editandoQuery(Q_ParametroConta))
            grdParametroConta->setFocus();
    });

    // Accounts by entry category.
    onClick(btnAdicionaContaCategoria, [this] { adicionaContaCategoria(); });
    onClick(btnModificaContaCategoria, [this] { modificaContaCategoria(); });
    onClick(btnExcluiContaCategoria, [this] { excluiContaCategoria(); });
    ui::connectGuarded(grdContaCategoria, &ui::DataGrid::rowDoubleClicked, this, [this] { modificaContaCategoria(); });
    // These three signals cover the ways the list can become empty or stop being empty, and the
    // delete button follows that.
    connect(qryContaCategoria, &db::Query::dataReset, this, [this] { atualizaBotoesContabilidade(); });
    connect(qryContaCategoria, &db::Query::rowInserted, this, [this] { atualizaBotoesContabilidade(); });
    connect(qryContaCategoria, &db::Query::rowRemoved, this, [this] { atualizaBotoesContabilidade(); });

    // The analytic account.
    onClick(SpB_ContaSintetica, [this] { pesquisaContaSintetica(); });
    framework::pressWithF3(edtContaSintetica, SpB_ContaSintetica);
    new SaidaDoControle(edtContaSintetica, [this] { saidaContaSintetica(); });
    onClick(btnConfirmaContaAnalitica, [this] { confirmaContaAnalitica(); });
    // The panel is prepared each time the page is chosen, since its state depends on what the
    // database answers at that moment. The guard is needed because an exception must not leave a
    // Qt slot.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == tsContabilidade)
            ui::guard([this] { abaContabilidadeMostrada(); });
    });
}

void TF_Entidade2_Fornecedor::retraduzListasContabilidade()
{
    gbContaEmpresa->setTitle(tr("Por Empresa"));
    btnAdicionaContaEmpresa->setText(tr("Adiciona"));
    btnExcluiContaEmpresa->setText(tr("Exclui"));
    m_parametroContaModel->setColumnTitle(colEmpresa, tr("Empresa"));
    m_parametroContaModel->setColumnTitle(colRazaoSocial, tr("Razão Social"));
    m_parametroContaModel->setColumnTitle(colConta, tr("Conta"));
    m_parametroContaModel->setColumnTitle(colDescricaoConta, tr("Descrição"));

    gbContaCategoria->setTitle(tr("Por Categoria de Entrada"));
    btnAdicionaContaCategoria->setText(tr("Adiciona"));
    btnModificaContaCategoria->setText(tr("Modifica"));
    btnExcluiContaCategoria->setText(tr("Exclui"));
    // One title per column, in the order given to setColumns. "Descrição" stands twice, at index 2
    // for the category and at index 4 for the account.
    const QStringList titulos = {tr("Empresa"),        tr("Categoria Entrada"), tr("Descrição"),
                                 tr("Conta Contábil"), tr("Descrição"),         tr("Histórico")};
    for (int i = 0; i < titulos.size(); ++i)
        m_contaCategoriaModel->setColumnTitle(i, titulos[i]);

    pnlContaAnalitica->setTitle(tr("Criar Conta Analítica Automaticamente"));
    m_rotulos.value(QStringLiteral("lblContaSintetica"))->setText(tr("Conta Sintética"));
    SpB_ContaSintetica->setToolTip(tr("Pesquisa Conta Sintética"));
    btnConfirmaContaAnalitica->setText(tr("Confirma"));
    btnConfirmaContaAnalitica->setToolTip(tr("Criar Conta Analítica de Fornecedor automaticamente."));
}

void TF_Entidade2_Fornecedor::abreListasContabilidade()
{
    // Without a supplier row, or before the first save, the code is null. Comparing a column with
    // null matches no row, so both lists open empty instead of staying closed.
    const QVariant codigo = qryFornecedor->active() && !qryFornecedor->isEmpty() ? campo("CODIGO_FORNECEDOR").value()
                                                                                 : QVariant();
    // Opened again only for another supplier (the first save gives the code),
    // so that a row being typed stays.
    for (db::Query *q : {Q_ParametroConta, qryContaCategoria}) {
        db::Param &p = q->paramByName(QStringLiteral("CODIGO_FORNECEDOR"));
        // While supplier 57 stays on screen both lists are left alone. When a new supplier goes
        // from null to code 57 the values differ, and the lists are opened again under the new
        // code.
        if (q->active() && p.value() == codigo)
            continue;
        q->close();
        // Cached changes of the former supplier are dropped before the parameter changes, so they
        // cannot be written later among the rows of the next one.
        q->cancelUpdates();
        p.setValue(codigo);
        q->open();
    }
    atualizaBotoesContabilidade();
    // Choosing another supplier while this page is in front does not change the current page, so
    // no currentChanged signal comes and the panel has to be prepared here.
    if (PageControl1->currentWidget() == tsContabilidade)
        abaContabilidadeMostrada();
}

void TF_Entidade2_Fornecedor::atualizaBotoesContabilidade()
{
    // In a locked form the buttons keep the state they were given; enabling one here would undo
    // the lock.
    if (bloqueada())
        return;
    btnExcluiContaCategoria->setEnabled(qryContaCategoria->active() && !qryContaCategoria->isEmpty());
}

// The database is asked for the supplier's state only if the panel is used, because
// PreparaContaAnalitica makes a further call to the package.
void TF_Entidade2_Fornecedor::abaContabilidadeMostrada()
{
    const bool usa = usaContaAnalitica();
    pnlContaAnalitica->setVisible(usa);
    if (usa)
        PreparaContaAnalitica();
}

// --- Accounts per company ---------------------------------------------------

void TF_Entidade2_Fornecedor::vaiParaColunaContaEmpresa(int coluna)
{
    const int linha = Q_ParametroConta->currentRow();
    if (linha < 0)
        return;
    // Setting the current cell fires currentChanged, which would check the column being left again
    // and could send the cursor back and forth. The flag silences that check, and the local object
    // below clears it on each way out, exceptions included.
    m_voltandoColuna = true;
    const struct Fim {
        bool &flag;
        ~Fim() { flag = false; }
    } fim{m_voltandoColuna};
    grdParametroConta->setCurrentIndex(m_parametroContaModel->index(linha, coluna));
    // On a page that is not in front the cell is still chosen, but the focus stays where it is.
    if (grdParametroConta->isVisible())
        grdParametroConta->setFocus();
}

void TF_Entidade2_Fornecedor::adicionaContaEmpresa()
{
    if (bloqueada())
        return;
    // A supplier has either one account for all companies or accounts per company. With "Conta
    // Contábil" filled in, no row can be added here, and the user has to empty it first.
    if (!campo("CONTA").asString().isEmpty()) {
        ui::MessageService::messageDlg(
            tr("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação."),
            ui::MessageKind::Warning, ui::MessageButtons::Ok, this);
        return;
    }
    // The order matters. A row still being typed is posted first and, if refused, ends the method
    // by exception. Then the supplier is saved so that it has a code, and the lists are opened
    // under that code before the new row takes it over.
    postaContaEmpresaPendente();
    if (!FornecedorGravado())
        return;
    abreListasContabilidade();
    // Opens the gate in beforeInsert for this one append. The local object closes it again even if
    // drawing the key fails.
    m_insereContaEmpresa = true;
    const struct Fim {
        bool &flag;
        ~Fim() { flag = false; }
    } fim{m_insereContaEmpresa};
    Q_ParametroConta->append();
    vaiParaColunaContaEmpresa(colEmpresa);
}

void TF_Entidade2_Fornecedor::excluiContaEmpresa()
{
    if (bloqueada() || Q_ParametroConta->isEmpty())
        return;
    if (ui::MessageService::messageBox(tr("Deseja excluir o registro ?"), ui::MessageKind::Confirmation,
                                       ui::MessageButtons::YesNo, ui::MessageService::messageCaption(), this)
        != ui::Answer::Yes)
        return;
    // Runs afterDelete, which sends the DELETE at once. If the database refuses it, gravaLinha
    // undoes the cached change and the row comes back.
    Q_ParametroConta->deleteRecord();
}

// Does nothing when the list is closed or no row is being edited. Otherwise the post runs all
// checks and writes the row, so callers must expect an exception and must not go on as if the row
// had been saved.
void TF_Entidade2_Fornecedor::postaContaEmpresaPendente()
{
    if (Q_ParametroConta->active() && editandoQuery(Q_ParametroConta))
        Q_ParametroConta->post();
}

// Checks the column just left and fills in what follows from it. Returning normally lets the
// cursor move on, and an exception makes the caller put it back. The two read-only columns need no
// check and fall through.
void TF_Entidade2_Fornecedor::saidaColunaContaEmpresa(int coluna)
{
    db::Query &q = *Q_ParametroConta;
    const auto campoLinha = [&q](const char *name) -> db::Field & { return q.fieldByName(QLatin1String(name)); };
    // Ends in an exception, so the code after a call to recusa runs only when the value was
    // accepted.
    const auto recusa = [this](const QString &texto) {
        ui::MessageService::messageDlg(texto, ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        throw core::Abort();
    };
    if (coluna == colEmpresa) {
        // An empty company gives up the row.
        if (campoLinha("CODIGO_EMPRESA").isNull()) {
            q.cancel();
            return;
        }
        db::TempQuery empresa(ct::empresaComPlano());
        empresa.paramByName(QStringLiteral("EMPRESA")).setValue(campoLinha("CODIGO_EMPRESA").value());
        empresa.open();
        if (empresa.isEmpty())
            recusa(tr("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
        campoLinha("RAZAO_SOCIAL_EMPRESA").setValue(empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
    } else if (coluna == colConta) {
        if (campoLinha("CONTA").isNull()) {
            // An emptied account gives up the whole row as an emptied company does: a new row
            // disappears, and an existing one returns to its former values.
            q.cancel();
            return;
        }
        db::TempQuery conta(ct::contaFornecedorDaEmpresa());
        conta.paramByName(QStringLiteral("EMPRESA")).setValue(campoLinha("CODIGO_EMPRESA").value());
        conta.paramByName(QStringLiteral("CONTA")).setValue(campoLinha("CONTA").value());
        conta.open();
        if (conta.isEmpty())
            recusa(tr("Conta inexistente ou não cadastrada para esta empresa!"));
        if (conta.fieldByName(QStringLiteral("POSSUI_FILHOS")).asInteger() == 1)
            recusa(tr("A conta não é do último nível !"));
        if (conta.fieldByName(QStringLiteral("ATIVA")).asInteger() == 0)
            recusa(tr("Conta Contábil informada está desativada!"));
        campoLinha("DESCRICAO_CONTA").setValue(conta.fieldByName(QStringLiteral("DESCRICAO")).value());
        // The number is what the user types, but the internal code is what the row stores. The
        // number alone is not enough, as it can occur in the charts of several companies.
        campoLinha("CODIGO_CONTA_CONTABIL").setValue(conta.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
        // The account is the last value a row needs, so leaving its column saves the row. The post
        // repeats these checks in antesDePostarContaEmpresa, because a row can also be posted
        // without passing through here.
        q.post();
    }
}

// Works only on a row already being edited and only in the two typed columns; elsewhere F3 has no
// effect. A picked company fills the row and leaves it open for the account, while a picked
// account completes and posts it.
void TF_Entidade2_Fornecedor::pesquisaColunaContaEmpresa()
{
    db::Query &q = *Q_ParametroConta;
    if (!q.active() || !editandoQuery(&q))
        return;
    const int coluna = grdParametroConta->selectedColumn();
    if (coluna != colEmpresa && coluna != colConta)
        return;
    // What the cell's editor holds reaches the row before the pick replaces it.
    if (QWidget *editor = grdParametroConta->indexWidget(grdParametroConta->currentIndex())) {
        emit grdParametroConta->itemDelegate()->commitData(editor);
        // Closing the editor matters as much as committing it: an editor left open could later
        // write its old text over the value picked in the search.
        emit grdParametroConta->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    if (!editandoQuery(&q))
        return;
    const auto campoLinha = [&q](const char *name) -> db::Field & { return q.fieldByName(QLatin1String(name)); };
    if (coluna == colEmpresa) {
        const QVariant empresa = ct::pesquisaGlobal2(
            this,
            QStringLiteral("SELECT E.CODIGO_EMPRESA %1, E.RAZAO_SOCIAL %2\n"
                           "  FROM KAVRA_FIS.EMPRESA E\n"
                           " WHERE EXISTS (SELECT 1 FROM KAVRA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)\n"
                           " ORDER BY E.RAZAO_SOCIAL")
                .arg(ct::alias(tr("Código")), ct::alias(tr("Razão Social"))),
            1, 2, 3);
        // The search window lets other events run while it is open, so besides a cancelled search
        // the row may no longer be in edit, and then nothing may be set on it.
        if (empresa.isNull() || !editandoQuery(&q))
            return;
        campoLinha("CODIGO_EMPRESA").setValue(empresa);
        campoLinha("RAZAO_SOCIAL_EMPRESA")
            .setValue(BuscaValor(QStringLiteral("KAVRA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_EMPRESA"), QString(), empresa));
        return;
    }
    // Taken as a number, because it goes into the search text itself and not into a parameter.
    const qlonglong empresa = campoLinha("CODIGO_EMPRESA").asInteger();
    VerificaContasDisponiveis(int(empresa));
    const QVariant conta = ct::pesquisaGlobal2(
        this,
        QStringLiteral("SELECT C.CONTA %1, C.CLASSIFICACAO %2, C.DESCRICAO %3\n"
                       "  FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                       " WHERE C.CODIGO_EMPRESA = %4\n"
                       "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0")
            .arg(ct::alias(tr("Código")), ct::alias(tr("Classificação")), ct::alias(tr("Descrição")))
            .arg(empresa),
        1, 2, 3);
    if (conta.isNull() || !editandoQuery(&q))
        return;
    campoLinha("CONTA").setValue(conta);
    db::TempQuery dados(QStringLiteral("SELECT C.DESCRICAO, C.CODIGO_CONTA_CONTABIL FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                                       " WHERE C.CODIGO_EMPRESA = :EMPRESA AND C.CONTA = :CONTA"));
    dados.paramByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
    dados.paramByName(QStringLiteral("CONTA")).setValue(conta);
    dados.open();
    campoLinha("DESCRICAO_CONTA").setValue(dados.fieldByName(QStringLiteral("DESCRICAO")).value());
    campoLinha("CODIGO_CONTA_CONTABIL").setValue(dados.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    // The search does not filter on ATIVA, so a deactivated account can be picked. It is this
    // post, through antesDePostarContaEmpresa, that refuses it.
    q.post();
}

// The last check before a row is written, whichever way the post was started: leaving the account
// column, F3, leaving the grid or adding another row. It looks up company and account again
// instead of relying on what the column exits found, and each refusal puts the cursor on the
// column at fault.
void TF_Entidade2_Fornecedor::antesDePostarContaEmpresa()
{
    db::Query &q = *Q_ParametroConta;
    const auto campoLinha = [&q](const char *name) -> db::Field & { return q.fieldByName(QLatin1String(name)); };
    const auto recusa = [this](const QString &texto, ui::MessageKind tipo, int coluna) {
        ui::MessageService::messageDlg(texto, tipo, ui::MessageButtons::Ok, this);
        vaiParaColunaContaEmpresa(coluna);
        throw core::Abort();
    };
    // Without this, an emptied number would leave the former account's code and description in the
    // row. The missing account is refused further down, after the company has been checked, so
    // that the first message is about the first wrong column.
    if (campoLinha("CONTA").isNull()) {
        campoLinha("CODIGO_CONTA_CONTABIL").clear();
        campoLinha("DESCRICAO_CONTA").clear();
    }
    // A row names a company with a chart and one of its accounts; the company
    // may have been typed without leaving its column.
    db::TempQuery empresa(ct::empresaComPlano());
    empresa.paramByName(QStringLiteral("EMPRESA")).setValue(campoLinha("CODIGO_EMPRESA").value());
    empresa.open();
    if (empresa.isEmpty())
        recusa(tr("Empresa inexistente ou não possui Plano de Contas cadastrado!"), ui::MessageKind::Error, colEmpresa);
    campoLinha("RAZAO_SOCIAL_EMPRESA").setValue(empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
    if (campoLinha("CONTA").isNull())
        recusa(tr("Conta inexistente ou não cadastrada para esta empresa!"), ui::MessageKind::Error, colConta);

    db::TempQuery usavel(registry::fornecedor::descricaoContaFornecedor());
    usavel.paramByName(QStringLiteral("CONTA")).setValue(campoLinha("CONTA").value());
    usavel.paramByName(QStringLiteral("EMPRESA")).setValue(campoLinha("CODIGO_EMPRESA").value());
    usavel.open();
    if (usavel.isEmpty())
        recusa(tr("Conta não parametrizada, ou não existe no Brevanto"), ui::MessageKind::Warning, colConta);

    // The account must be the row's company's: a number picked for one company
    // and kept after the company changed names another company's account.
    db::TempQuery conta(ct::contaFornecedorDaEmpresa());
    conta.paramByName(QStringLiteral("EMPRESA")).setValue(campoLinha("CODIGO_EMPRESA").value());
    conta.paramByName(QStringLiteral("CONTA")).setValue(campoLinha("CONTA").value());
    conta.open();
    if (conta.isEmpty())
        recusa(tr("Conta inexistente ou não cadastrada para esta empresa!"), ui::MessageKind::Error, colConta);
    if (conta.fieldByName(QStringLiteral("POSSUI_FILHOS")).asInteger() == 1)
        recusa(tr("A conta não é do último nível !"), ui::MessageKind::Error, colConta);
    if (conta.fieldByName(QStringLiteral("ATIVA")).asInteger() == 0)
        recusa(tr("Conta Contábil informada está desativada!"), ui::MessageKind::Error, colConta);
    // The code is taken from the lookup by company and number and replaces whatever the row held.
    // If account 100 was picked for company 1 and the company is then changed to 2, the row gets
    // the code of company 2's account 100, or is refused if there is none.
    campoLinha("CODIGO_CONTA_CONTABIL").setValue(conta.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    campoLinha("DESCRICAO_CONTA").setValue(conta.fieldByName(QStringLiteral("DESCRICAO")).value());
}

// --- Accounts by entry category ----------------------------------------------

void TF_Entidade2_Fornecedor::AtualizaGridContabilidade(qlonglong CFornec, qlonglong CSequencial)
{
    qryContaCategoria->close();
    qryContaCategoria->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(CFornec);
    qryContaCategoria->open();
    // A value of 0 means that no particular row is wanted. Otherwise the cursor goes back to the
    // row the user was on, which opening the query again has lost.
    if (CSequencial != 0)
        qryContaCategoria->locate(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"), CSequencial);
    atualizaBotoesContabilidade();
}

void TF_Entidade2_Fornecedor::adicionaContaCategoria()
{
    if (bloqueada() || !FornecedorGravado())
        return;
    const qlonglong codigo = campo("CODIGO_FORNECEDOR").asInteger();
    auto sub = std::make_unique<TF_Entidade2_Fornecedor_Conta_Categoria>(this);
    // Sequence 0 together with true asks for a new row; modificaContaCategoria passes the row's
    // own sequence and false.
    sub->PreparaDetalhe(codigo, 0, true);
    sub->exec();
}

void TF_Entidade2_Fornecedor::modificaContaCategoria()
{
    // The list is tested before FornecedorGravado is called, so a double-click on an empty list
    // does not save the supplier.
    if (bloqueada() || !qryContaCategoria->active() || qryContaCategoria->isEmpty() || !FornecedorGravado())
        return;
    const qlonglong codigo = campo("CODIGO_FORNECEDOR").asInteger();
    // Both values are copied before the sub-form opens, because the list's current row may be
    // another one by the time it closes.
    const qlonglong sequencial = qryContaCategoria->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).asInteger();
    modifica = true;
    auto sub = std::make_unique<TF_Entidade2_Fornecedor_Conta_Categoria>(this);
    sub->PreparaDetalhe(codigo, sequencial, false);
    sub->exec();
    // The sub-form is destroyed before the list is read again, so whatever it releases on closing
    // is released first.
    sub.reset();
    AtualizaGridContabilidade(codigo, sequencial);
}

void TF_Entidade2_Fornecedor::excluiContaCategoria()
{
    if (bloqueada() || !FornecedorGravado())
        return;
    const qlonglong codigo = campo("CODIGO_FORNECEDOR").asInteger();
    if (qryContaCategoria->active() && !qryContaCategoria->isEmpty()
        && ui::MessageService::messageBox(tr("Deseja excluir esta linha?"), ui::MessageKind::Confirmation,
                                          ui::MessageButtons::YesNo, ui::MessageService::messageCaption(), this)
               == ui::Answer::Yes) {
        db::Query &del = *qryDelContaCategoria;
        // The statement's parameters have the same names as the list's fields, so one loop copies
        // the whole key from the current row.
        for (const char *name : {"SEQUENCIAL_CONTA_CATEGORIA", "SEQUENCIAL_CATEGORIA_ENTRADA", "CODIGO_FORNECEDOR"})
            del.paramByName(QLatin1String(name)).setValue(qryContaCategoria->fieldByName(QLatin1String(name)).value());
        // A refusal leaves the detail's transaction usable.
        db::RecoverableWork work(del.database());
        del.execSql();
        // Reached only if the statement did not throw. Without it the work counts as failed and is
        // undone, while the rest of the open transaction stays usable.
        work.done();
    }
    // Stands outside the condition, so the list is read again even when the user answers no or
    // there was nothing to delete.
    AtualizaGridContabilidade(codigo);
}

// --- The analytic account ----------------------------------------------------

namespace {

// Turns a classification code into the word shown in the message of TipoContaSinteticaValido. An
// unknown code is returned as it is, so the message still names something. The second argument of
// tr tells translators which sense of the word is meant.
QString nomeClassificacao(const QString &codigo)
{
    if (codigo == QLatin1String("D"))
        return TF_Entidade2_Fornecedor::tr("Despesas", "tipo de conta");
    if (codigo == QLatin1String("R"))
        return TF_Entidade2_Fornecedor::tr("Receitas", "tipo de conta");
    if (codigo == QLatin1String("C"))
        return TF_Entidade2_Fornecedor::tr("Custo", "tipo de conta");
    if (codigo == QLatin1String("A"))
        return TF_Entidade2_Fornecedor::tr("Ativo", "tipo de conta");
    if (codigo == QLatin1String("P"))
        return TF_Entidade2_Fornecedor::tr("Passivo", "tipo de conta");
    return codigo;
}

// A function name cannot be a bound parameter, so it is put into the text and must be a fixed name
// from the code; the two values are bound. The casts give the parameters a type even when one is
// null, as the supplier's code is before the first save. Callers compare the answer with "S".
QString respostaDoPacote(const char *funcao, const QVariant &empresa, const QVariant &fornecedor)
{
    db::TempQuery q(QStringLiteral("SELECT PKG_PARAMETRO_FORNECEDOR.%1(CAST(:EMPRESA AS NUMERIC), CAST(:FORNECEDOR AS NUMERIC))"
                                   " AS RESPOSTA FROM DUAL")
                        .arg(QLatin1String(funcao)));
    q.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q.paramByName(QStringLiteral("FORNECEDOR")).setValue(fornecedor);
    q.open();
    return q.fieldByName(QStringLiteral("RESPOSTA")).asString();
}

} // namespace

// A COUNT returns one row even when nothing matches, so N can be read without testing for an empty
// result.
bool TF_Entidade2_Fornecedor::usaContaAnalitica()
{
    db::TempQuery q(usaContaAnaliticaSql());
    q.paramByName(QStringLiteral("EMPRESA")).setValue(EmpresaAtual());
    q.open();
    return q.fieldByName(QStringLiteral("N")).asInteger() > 0;
}

// Puts the panel back to its starting state: no number, no description, nothing remembered as
// checked. The controls are then enabled only if the form is not locked and the package does not
// answer "S" for this supplier.
void TF_Entidade2_Fornecedor::PreparaContaAnalitica()
{
    edtContaSintetica->clear();
    lblDescricaoContaSintetica->clear();
    m_contaSinteticaVerificada.clear();
    const QVariant fornecedor = qryFornecedor->active() && !qryFornecedor->isEmpty() ? campo("CODIGO_FORNECEDOR").value()
                                                                                     : QVariant();
    // In a locked form the first condition already decides, and the package is not called.
    const bool livre = !bloqueada()
                       && respostaDoPacote("EXISTE_CONTA_CONTABIL_FORNEC", EmpresaAtual(), fornecedor) != QLatin1String("S");
    for (QWidget *w : {static_cast<QWidget *>(edtContaSintetica), static_cast<QWidget *>(SpB_ContaSintetica),
                       static_cast<QWidget *>(btnConfirmaContaAnalitica)})
        w->setEnabled(livre);
    // The box's background follows its state: the form's button colour when it is closed, the
    // normal input colour when it is free.
    QPalette cores = edtContaSintetica->palette();
    cores.setColor(QPalette::Base, livre ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    edtContaSintetica->setPalette(cores);
}

// Accepts any kind of account when the company has no parameters, and otherwise a kind found in at
// least one row. With rows P and D, an account of kind D passes; kind R is refused, and the
// message names the kind of the first row, here "Passivo". The message is shown here, so the
// caller needs none of its own.
bool TF_Entidade2_Fornecedor::TipoContaSinteticaValido(const QString &classificacao, const QVariant &empresa)
{
    db::TempQuery q(ct::parametrosContaAnalitica());
    q.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q.open();
    if (q.isEmpty())
        return true;
    const QString parametro = q.fieldByName(QStringLiteral("TIPO_CLASSIFICACAO_FORNEC")).asString();
    for (q.first(); !q.eof(); q.next())
        if (q.fieldByName(QStringLiteral("TIPO_CLASSIFICACAO_FORNEC")).asString() == classificacao)
            return true;
    ui::MessageService::messageDlg(
        tr("Atenção! O Tipo da Conta Sintética Informada \"%1\" não é o mesmo tipo de conta parametrizado em "
           "Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Fornecedor \"%2\".")
            .arg(nomeClassificacao(classificacao), nomeClassificacao(parametro)),
        ui::MessageKind::Warning, ui::MessageButtons::Ok, this);
    return false;
}

void TF_Entidade2_Fornecedor::pesquisaContaSintetica()
{
    edtContaSintetica->setFocus();
    const qlonglong empresa = EmpresaAtual().toLongLong();
    // The kinds the company group's parameters allow, and the chart the company uses.
    const QString sql =
        QStringLiteral("SELECT C.DESCRICAO %1, C.CONTA %2, C.CLASSIFICACAO %3\n"
                       "  FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                       " WHERE C.ATIVA = 1\n"
                       "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 1\n"
                       "   AND C.TIPO_CLASSIFICACAO IN (%4)\n"
                       "   AND %5\n"
                       "   AND C.DESCRICAO LIKE :WordSearch\n"
                       " ORDER BY C.CLASSIFICACAO")
            .arg(ct::alias(tr("Descrição")), ct::alias(tr("Conta")), ct::alias(tr("Classificação")),
                 ct::parametrosContaAnalitica().replace(QLatin1String(":EMPRESA"), QString::number(empresa)),
                 ct::grupoDe(empresa));
    const QVariant conta = ct::pesquisaGlobal(this, sql, 2);
    if (conta.isNull())
        return;
    edtContaSintetica->setText(conta.toString());
    edtContaSintetica->setFocus();
    // Setting the text in code causes no focus exit, so the picked account is checked here
    // directly. This also fills in the description.
    saidaContaSintetica();
}

void TF_Entidade2_Fornecedor::saidaContaSintetica()
{
    const QString texto = edtContaSintetica->text().trimmed();
    if (texto.isEmpty()) {
        lblDescricaoContaSintetica->clear();
        m_contaSinteticaVerificada.clear();
        return;
    }
    const auto recusa = [this](const QString &mensagem) {
        // TipoContaSinteticaValido has already shown its own message, so an empty text here means
        // refuse without a second one.
        if (!mensagem.isEmpty())
            ui::MessageService::messageDlg(mensagem, ui::MessageKind::Warning, ui::MessageButtons::Ok, this);
        if (edtContaSintetica->isVisible())
            edtContaSintetica->setFocus();
        lblDescricaoContaSintetica->clear();
        m_contaSinteticaVerificada.clear();
        // Also stops confirmaContaAnalitica when it calls this check, so a refused number does not
        // reach the package.
        throw core::Abort();
    };
    bool numero = false;
    const qlonglong valor = texto.toLongLong(&numero);
    const QVariant empresa = EmpresaAtual();
    db::TempQuery q(contaSintetica());
    // Text that is not a whole number, or is too large for one, is looked up as 0. "12A", for
    // example, searches for account 0 and normally ends in the message that the account is not
    // registered.
    q.paramByName(QStringLiteral("CONTA")).setAsInteger(numero ? valor : 0);
    q.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q.open();
    if (q.isEmpty())
        recusa(tr("Atenção! Conta não cadastrada."));
    if (q.fieldByName(QStringLiteral("ATIVA")).asInteger() == 0)
        recusa(tr("Atenção! Conta cadastrada e não ativa."));
    if (q.fieldByName(QStringLiteral("POSSUI_FILHOS")).asInteger() == 0)
        recusa(tr("Atenção! A conta não é Sintética."));
    if (!TipoContaSinteticaValido(q.fieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).asString(), empresa))
        recusa(QString());
    lblDescricaoContaSintetica->setText(q.fieldByName(QStringLiteral("DESCRICAO")).asString());
    // Remembers the trimmed text that passed. confirmaContaAnalitica compares it with the box and
    // repeats the check only if they differ.
    m_contaSinteticaVerificada = texto;
}

// Saves the supplier, has the package create the account, commits, and then brings the form in
// line with what the database now holds. The questions come before the package is called, so a no
// up to that point leaves the accounts as they were.
void TF_Entidade2_Fornecedor::confirmaContaAnalitica()
{
    if (bloqueada())
        return;
    db::Query &f = *qryFornecedor;
    // GravaFornecedor needs a row in edit; a form without a supplier starts a new one.
    if (!editando())
        f.isEmpty() ? f.append() : f.edit();
    // The package works on the stored supplier, so the save has to come first. It also comes
    // before the tests on the synthetic account, so the supplier stays saved even if one of those
    // ends the method.
    if (!VerificaChavePix() || !GravaFornecedor())
        return;
    const QString texto = edtContaSintetica->text().trimmed();
    if (texto.isEmpty()) {
        ui::MessageService::messageDlg(tr("Conta Sintética não foi informada. Por Favor Verifique."),
                                       ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        return;
    }
    // A number typed without leaving the box is checked as its exit would.
    if (texto != m_contaSinteticaVerificada)
        saidaContaSintetica();
    if (ui::MessageService::messageDlg(tr("Deseja incluir Conta Contábil Automaticamente?"),
                                       ui::MessageKind::Confirmation, ui::MessageButtons::YesNo, this)
        != ui::Answer::Yes)
        return;
    const QVariant empresa = EmpresaAtual();
    // Read after the save, since a new supplier gets its code there.
    const QVariant fornecedor = campo("CODIGO_FORNECEDOR").value();
    if (respostaDoPacote("EXISTE_CONTA_VINCULADA", empresa, fornecedor) == QLatin1String("S")
        && ui::MessageService::messageDlg(tr("Já existe Conta Contábil vinculada a este Fornecedor! Deseja substituir?"),
                                          ui::MessageKind::Confirmation, ui::MessageButtons::YesNo, this)
               != ui::Answer::Yes)
        return;

    db::Database &base = f.database();
    try {
        {
            // A refusal of the database leaves the detail's transaction usable.
            db::RecoverableWork work(base);
            db::TempQuery insere(QStringLiteral(
                "SELECT PKG_PARAMETRO_FORNECEDOR.INSERE_CONTA_ANALITICA_FORNEC(CAST(:CODIGO_EMPRESA AS NUMERIC),\n"
                "       CAST(:CODIGO_FORNECEDOR AS NUMERIC), CAST(:CODIGO_CONTA_SINTETICA AS NUMERIC))"));
            insere.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
            insere.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(fornecedor);
            insere.paramByName(QStringLiteral("CODIGO_CONTA_SINTETICA")).setAsInteger(texto.toLongLong());
            insere.execSql();
            // The block ends here so that the recoverable work is finished before the commit that
            // follows.
            work.done();
        }
        // The new account and everything saved before it, at once.
        if (base.inTransaction())
            base.commit();
    } catch (const core::Abort &) {
        // Caught first so that a silent stop stays silent instead of being wrapped in the error
        // message below.
        throw;
    } catch (const core::Error &e) {
        throw core::Error(tr("Ocorreu erro ao incluir Conta Contábil Automaticamente \r") + e.message());
    }
    ui::MessageService::messageDlg(tr("Processo realizado com sucesso."), ui::MessageKind::Information,
                                   ui::MessageButtons::Ok, this);

    // The package links the account in the database, past the row the form has in memory. The
    // supplier's account is therefore read back and copied into that row; otherwise the form would
    // go on showing the former account. If no account is linked, the row is left alone.
    db::TempQuery vinculada(QStringLiteral("SELECT C.CONTA, C.DESCRICAO, C.CODIGO_CONTA_CONTABIL\n"
                                           "  FROM KAVRA_MAT.FORNECEDOR F\n"
                                           "  JOIN KAVRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL\n"
                                           " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    vinculada.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(fornecedor);
    vinculada.open();
    if (!vinculada.isEmpty()) {
        if (!editando())
            f.edit();
        campo("CONTA").setValue(vinculada.fieldByName(QStringLiteral("CONTA")).value());
        campo("DESCRICAO_CONTA").setValue(vinculada.fieldByName(QStringLiteral("DESCRICAO")).value());
        campo("CODIGO_CONTA_CONTABIL").setValue(vinculada.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
        f.post();
        f.applyUpdates();
        f.commitUpdates();
        // Back to edit after the write, so the user can go on typing in the supplier's fields.
        f.edit();
    }
    // Closed and opened directly, because abreListasContabilidade would skip a list whose supplier
    // has not changed. The parameter keeps its value, so the same supplier's rows are read anew.
    Q_ParametroConta->close();
    Q_ParametroConta->cancelUpdates();
    Q_ParametroConta->open();
    // Clears the box and asks the package again, so the controls close if it now answers that the
    // supplier has an account.
    PreparaContaAnalitica();
}
