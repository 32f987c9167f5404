// The supplier's occurrences, warehouses and bank accounts: the lists on
// their tabs, the rows' defaults and checks, and the buttons that open each
// row in its framework sub-form. A posted or deleted row is written at once;
// the sub-form's save then commits the open transaction.
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include "registry/BotaoLista.h"

#include "common/Comum.h"
#include "platform/core/Error.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/GridStyles.h"
#include "platform/ui/MessageService.h"
#include "registry/detail/TF_Entidade2_Detalhe.h"
#include "registry/supplier/TF_Entidade2_FornecedorArmazemDetalhe.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_ContasBancarias.h"
#include "registry/supplier/TF_Entidade2_Fornecedor_Ocorrencia.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QPalette>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds and drives three lists that hang on the supplier open in qryFornecedor. Each list is a
// cached-update query with hand-written insert, update and delete statements, shown through a
// dataset model and a grid. Creation runs datasets first, then models, buttons and signals;
// abreOcorrenciasArmazensContas later binds the supplier's keys and opens the queries. A button
// click or a double click on an account goes through botaoLista, which makes sure the supplier is
// saved and hands the query to a sub-form. The hooks set on the query then fill in new rows, check
// them and send them to the database, whichever form did the editing.
const QString ocorrenciaSql = QStringLiteral(
    "SELECT O.*\n"
    "  FROM KAVRA_MAT.OCORRENCIA_FORNECEDOR O\n"
    " WHERE O.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    " ORDER BY O.DATA_CRIACAO DESC, O.ID_OCORRENCIA_FORNECEDOR DESC");

// RAZAO_SOCIAL comes from the join and is for reading only: the insert and update statements of
// this list leave it out. The left join keeps a warehouse in the list even when no supplier row
// matches its code.
const QString armazemSql = QStringLiteral(
    "SELECT A.ID_ARMAZEM, A.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, A.NOME, A.ENDERECO, A.BAIRRO, A.CEP, A.CIDADE,\n"
    "       A.ESTADO, A.FONE, A.OBSERVACAO, A.CAPACIDADE_ARMAZENAMENTO, A.UNIDADE_MEDIDA\n"
    "  FROM KAVRA_MAT.ARMAZEM A\n"
    "  LEFT JOIN KAVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
    " WHERE A.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    " ORDER BY A.ID_ARMAZEM");

// The captions of "Ativa" and "Tipo" are bound, in the language shown.
const QString contaSql = QStringLiteral(
    "SELECT CCE.*, B.NOME AS NOME_BANCO,\n"
    "       CAST(CASE WHEN CCE.ATIVA = 1 THEN :SIM ELSE :NAO END AS VARCHAR(20)) AS DESCRICAO_ATIVA,\n"
    "       CAST(CASE WHEN CCE.TIPO_CONTA = 1 THEN :CORRENTE ELSE :POUPANCA END AS VARCHAR(20)) AS DESCRICAO_TIPO_CONTA,\n"
    "       F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL AS RAZAO_FAVORECIDO\n"
    "  FROM KAVRA_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
    "  LEFT JOIN KAVRA_FIN.BANCO B ON B.CODIGO_BANCO = CCE.CODIGO_BANCO\n"
    "  LEFT JOIN KAVRA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO\n"
    " WHERE CCE.ID_ENTIDADE = :ID_ENTIDADE\n"
    " ORDER BY CCE.ATIVA DESC, CCE.ID_CONTA_CORRENTE_ENTIDADE DESC");

// Another account of the entity paid to the same favoured entity; a null
// favoured entity matches none.
const QString favorecidoRepetidoSql = QStringLiteral(
    "SELECT COUNT(*) AS N\n"
    "  FROM KAVRA_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
    " WHERE CCE.ID_ENTIDADE = :ID_ENTIDADE\n"
    "   AND CCE.ID_ENTIDADE_FAVORECIDO = :ID_ENTIDADE_FAVORECIDO\n"
    "   AND CCE.ID_CONTA_CORRENTE_ENTIDADE <> :ID_CONTA_CORRENTE_ENTIDADE");

// Makes the query and its update object, both owned by owner, and returns the second through
// update. Parameters are still unbound and the query is closed, so the caller adds the write
// statements and hooks before anything opens it.
db::Query *novaLista(QObject *owner, const char *name, const QString &sql, db::UpdateSql *&update, const char *updateName)
{
    auto *q = new db::Query(owner);
    q->setObjectName(QLatin1String(name));
    q->setSql(sql);
    // With cached updates a post or delete stays in memory until applyUpdates runs. The hooks set
    // by escritaImediata make that call; a list built here without them would keep its changes
    // unsaved.
    q->setCachedUpdates(true);
    update = new db::UpdateSql(owner);
    update->setObjectName(QLatin1String(updateName));
    q->setUpdateObject(update);
    // A refused row leaves the open transaction usable: its savepoint is undone.
    q->onUpdateError = [](db::Query &, const core::Error &, db::UpdateKind) { return db::UpdateAction::Fail; };
    return q;
}

// The posted or deleted row written at once, inside the work that is open.
void aplica(db::Query &q)
{
    // The same function serves three hooks, and before a delete there is normally nothing waiting,
    // so an empty cache must pass through quietly.
    if (!q.updatesPending())
        return;
    // The order matters: applyUpdates sends the statements, and commitUpdates then clears the
    // cached changes so that the next post does not send them again. Neither ends the database
    // transaction, which is left to the sub-form.
    q.applyUpdates();
    q.commitUpdates();
}

// Takes up the afterPost, beforeDelete and afterDelete hooks of the query. Assigning one of them
// again elsewhere would replace the write, so list-specific work belongs in afterInsert or
// beforePost, as the callers do.
void escritaImediata(db::Query *q)
{
    q->afterPost = [](db::Query &d) { aplica(d); };
    // Changes still in the cache go out before the row is removed, so the delete that follows is
    // sent by itself from afterDelete.
    q->beforeDelete = [](db::Query &d) { aplica(d); };
    q->afterDelete = [](db::Query &d) { aplica(d); };
}

// A list's page: its three buttons over its grid.
ui::DataGrid *montaPagina(QWidget *page, ui::DatasetModel *model, const char *gridName,
                          std::initializer_list<QToolButton *> botoes)
{
    auto *grid = new ui::DataGrid(page);
    grid->setObjectName(QLatin1String(gridName));
    grid->setDatasetModel(model);
    auto *linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    for (QToolButton *b : botoes)
        linha->addWidget(b);
    linha->addStretch();
    // The page may come with a vertical layout, which is then reused, or with none. A page holding
    // another kind of layout would not work here, because Qt refuses to install a second layout on
    // a widget that already has one.
    auto *layout = qobject_cast<QVBoxLayout *>(page->layout());
    if (!layout)
        layout = new QVBoxLayout(page);
    layout->addLayout(linha);
    layout->addWidget(grid);
    return grid;
}

// True for a changed row as well as a new one. A closed or merely browsing query gives false,
// which lets abreListaConta read it again.
bool emEdicao(const db::Query &q)
{
    return q.state() == db::DataSetState::Edit || q.state() == db::DataSetState::Insert;
}

} // namespace

// Creates the three queries, their write statements, hooks and data sources. The :OLD_ parameters
// carry the key as it was read, so a row is found by its stored key even if the field was changed
// in memory. Field names in the statements have to match the columns selected above, since
// parameters are filled by name.
void TF_Entidade2_Fornecedor::criaDatasetsOcorrenciasArmazensContas()
{
    Q_Ocorrencia = novaLista(this, "Q_Ocorrencia", ocorrenciaSql, usqlOcorrencia, "usqlOcorrencia");
    usqlOcorrencia->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_MAT.OCORRENCIA_FORNECEDOR (ID_OCORRENCIA_FORNECEDOR, CODIGO_FORNECEDOR, USUARIO,\n"
        "       DATA_CRIACAO, HISTORICO)\n"
        "VALUES (:ID_OCORRENCIA_FORNECEDOR, :CODIGO_FORNECEDOR, :USUARIO, :DATA_CRIACAO, :HISTORICO)"));
    // Who read the occurrence, and when, is another program's to write: a
    // change here never puts back what it showed.
    usqlOcorrencia->setModifySql(QStringLiteral(
        "UPDATE KAVRA_MAT.OCORRENCIA_FORNECEDOR SET USUARIO = :USUARIO, DATA_CRIACAO = :DATA_CRIACAO,\n"
        "       HISTORICO = :HISTORICO\n"
        " WHERE ID_OCORRENCIA_FORNECEDOR = :OLD_ID_OCORRENCIA_FORNECEDOR"));
    usqlOcorrencia->setDeleteSql(QStringLiteral(
        "DELETE FROM KAVRA_MAT.OCORRENCIA_FORNECEDOR WHERE ID_OCORRENCIA_FORNECEDOR = :OLD_ID_OCORRENCIA_FORNECEDOR"));
    // The key and the supplier's code are set as soon as the row is inserted, not at the post, so
    // the sub-form already works on a row with its identity. The code is copied from the supplier
    // at that moment, which is why botaoLista saves the supplier first.
    Q_Ocorrencia->afterInsert = [this](db::Query &q) {
        q.fieldByName(QStringLiteral("ID_OCORRENCIA_FORNECEDOR"))
            .setValue(qlonglong(ProximoSequencial(QStringLiteral("KAVRA_MAT.SQ_OCORRENCIA_FORNECEDOR"))));
        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
        q.fieldByName(QStringLiteral("USUARIO")).setValue(UsuarioAtual());
        // Only the day is kept, at 00:00. Two occurrences made on the same day therefore tie on
        // DATA_CRIACAO, and the list's second sort key decides: number 12 is shown above number
        // 11.
        q.fieldByName(QStringLiteral("DATA_CRIACAO")).setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    };
    Q_Ocorrencia->beforePost = [this](db::Query &) { antesDePostarOcorrencia(); };
    escritaImediata(Q_Ocorrencia);
    dsOcorrencia = new db::DataSource(this, Q_Ocorrencia);
    dsOcorrencia->setObjectName(QStringLiteral("dsOcorrencia"));

    qryArmazem = novaLista(this, "qryArmazem", armazemSql, usqlArmazem, "usqlArmazem");
    usqlArmazem->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_MAT.ARMAZEM (ID_ARMAZEM, CODIGO_FORNECEDOR, NOME, ENDERECO, BAIRRO, CEP, CIDADE, ESTADO,\n"
        "       FONE, OBSERVACAO, CAPACIDADE_ARMAZENAMENTO, UNIDADE_MEDIDA)\n"
        "VALUES (:ID_ARMAZEM, :CODIGO_FORNECEDOR, :NOME, :ENDERECO, :BAIRRO, :CEP, :CIDADE, :ESTADO, :FONE,\n"
        "        :OBSERVACAO, :CAPACIDADE_ARMAZENAMENTO, :UNIDADE_MEDIDA)"));
    usqlArmazem->setModifySql(QStringLiteral(
        "UPDATE KAVRA_MAT.ARMAZEM SET CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, NOME = :NOME, ENDERECO = :ENDERECO,\n"
        "       BAIRRO = :BAIRRO, CEP = :CEP, CIDADE = :CIDADE, ESTADO = :ESTADO, FONE = :FONE,\n"
        "       OBSERVACAO = :OBSERVACAO, CAPACIDADE_ARMAZENAMENTO = :CAPACIDADE_ARMAZENAMENTO,\n"
        "       UNIDADE_MEDIDA = :UNIDADE_MEDIDA\n"
        " WHERE ID_ARMAZEM = :OLD_ID_ARMAZEM"));
    usqlArmazem->setDeleteSql(QStringLiteral("DELETE FROM KAVRA_MAT.ARMAZEM WHERE ID_ARMAZEM = :OLD_ID_ARMAZEM"));
    // A new warehouse gets only its key and its supplier; the other columns are left for the
    // sub-form. No beforePost check is set for this list.
    qryArmazem->afterInsert = [this](db::Query &q) {
        q.fieldByName(QStringLiteral("ID_ARMAZEM"))
            .setValue(qlonglong(ProximoSequencial(QStringLiteral("KAVRA_MAT.SQ_ID_ARMAZEM"))));
        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
    };
    escritaImediata(qryArmazem);
    dsArmazem = new db::DataSource(this, qryArmazem);
    dsArmazem->setObjectName(QStringLiteral("dsArmazem"));

    Q_ContaCorrenteEntidade = novaLista(this, "Q_ContaCorrenteEntidade", contaSql, usqlContaCorrenteEntidade,
                                        "usqlContaCorrenteEntidade");
    usqlContaCorrenteEntidade->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, CODIGO_BANCO, ID_ENTIDADE, CONTA,\n"
        "       AGENCIA, NOME, ATIVA, DIGITO_CONTA, DIGITO_AGENCIA, TIPO_CONTA, CNPJ_CPF_FAVORECIDO,\n"
        "       TIPO_PESSOA_FAVORECIDO, ID_ENTIDADE_FAVORECIDO, BENEFICIARIO_TERCEIRO)\n"
        "VALUES (:ID_CONTA_CORRENTE_ENTIDADE, :CODIGO_BANCO, :ID_ENTIDADE, :CONTA, :AGENCIA, :NOME, :ATIVA,\n"
        "        :DIGITO_CONTA, :DIGITO_AGENCIA, :TIPO_CONTA, :CNPJ_CPF_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO,\n"
        "        :ID_ENTIDADE_FAVORECIDO, :BENEFICIARIO_TERCEIRO)"));
    usqlContaCorrenteEntidade->setModifySql(QStringLiteral(
        "UPDATE KAVRA_FIN.CONTA_CORRENTE_ENTIDADE SET ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE,\n"
        "       CODIGO_BANCO = :CODIGO_BANCO, ID_ENTIDADE = :ID_ENTIDADE, CONTA = :CONTA, AGENCIA = :AGENCIA,\n"
        "       NOME = :NOME, ATIVA = :ATIVA, DIGITO_CONTA = :DIGITO_CONTA, DIGITO_AGENCIA = :DIGITO_AGENCIA,\n"
        "       TIPO_CONTA = :TIPO_CONTA, CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO,\n"
        "       TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO, ID_ENTIDADE_FAVORECIDO = :ID_ENTIDADE_FAVORECIDO,\n"
        "       BENEFICIARIO_TERCEIRO = :BENEFICIARIO_TERCEIRO\n"
        " WHERE ID_CONTA_CORRENTE_ENTIDADE = :OLD_ID_CONTA_CORRENTE_ENTIDADE"));
    usqlContaCorrenteEntidade->setDeleteSql(QStringLiteral(
        "DELETE FROM KAVRA_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_CONTA_CORRENTE_ENTIDADE = :OLD_ID_CONTA_CORRENTE_ENTIDADE"));
    // A new account starts as active, of type 1 (shown as "Corrente"), in the supplier's own name.
    // BENEFICIARIO_TERCEIRO starts at 0, so antesDePostarConta does not ask for a favoured
    // supplier until that flag is set to 1.
    Q_ContaCorrenteEntidade->afterInsert = [this](db::Query &q) {
        const auto set = [&q](const char *name, const QVariant &v) { q.fieldByName(QLatin1String(name)).setValue(v); };
        set("ID_CONTA_CORRENTE_ENTIDADE",
            qlonglong(ProximoSequencial(QStringLiteral("KAVRA_FIN.SQ_CONTA_CORRENTE_ENTIDADE"))));
        set("ID_ENTIDADE", campo("ID_ENTIDADE").value());
        set("NOME", campo("RAZAO_SOCIAL").value());
        set("ATIVA", 1);
        set("TIPO_CONTA", 1);
        // The tax number and person type live in the entity's detail form, not in the supplier's
        // query. When that form does not exist, both fields are left unset and the insert goes on.
        if (F_Entidade2_Detalhe) {
            db::Query &e = *F_Entidade2_Detalhe->qryEntidade;
            set("CNPJ_CPF_FAVORECIDO", e.fieldByName(QStringLiteral("CPF_CNPJ")).value());
            set("TIPO_PESSOA_FAVORECIDO", e.fieldByName(QStringLiteral("TIPO_ENTIDADE")).value());
        }
        set("BENEFICIARIO_TERCEIRO", 0);
    };
    Q_ContaCorrenteEntidade->beforePost = [this](db::Query &) { antesDePostarConta(); };
    escritaImediata(Q_ContaCorrenteEntidade);
    DsContaCorrenteEntidade = new db::DataSource(this, Q_ContaCorrenteEntidade);
    DsContaCorrenteEntidade->setObjectName(QStringLiteral("DsContaCorrenteEntidade"));
}

// The datasets have to come first, because the models take the query pointers when they are built.
// The column titles are left empty here and filled in by retraduzOcorrenciasArmazensContas, so
// that method must run before the headers read properly.
void TF_Entidade2_Fornecedor::criaOcorrenciasArmazensContas()
{
    criaDatasetsOcorrenciasArmazensContas();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

    m_ocorrenciaModel = new ui::DatasetModel(Q_Ocorrencia, this);
    // Column order is a contract with retraduzOcorrenciasArmazensContas, which sets titles by
    // position. USUARIO_LEITURA and DATA_LEITURA are shown but not written by this list's
    // statements.
    m_ocorrenciaModel->setColumns({
        ui::GridColumn{QStringLiteral("ID_OCORRENCIA_FORNECEDOR"), QString(), 80, direita},
        ui::GridColumn{QStringLiteral("USUARIO"), QString(), 130},
        ui::GridColumn{QStringLiteral("DATA_CRIACAO"), QString(), 90, Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("dd/mm/yyyy")},
        ui::GridColumn{QStringLiteral("USUARIO_LEITURA"), QString(), 130},
        ui::GridColumn{QStringLiteral("DATA_LEITURA"), QString(), 120, Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("dd/mm/yyyy hh:nn")},
    });
    btnAdicionaOcorrencia = registry::novoBotaoLista(tsOcorrencia, "btnAdicionaOcorrencia", QStyle::SP_FileDialogNewFolder);
    btnModificaOcorrencia = registry::novoBotaoLista(tsOcorrencia, "btnModificaOcorrencia", QStyle::SP_FileDialogDetailedView);
    btnExcluiOcorrencia = registry::novoBotaoLista(tsOcorrencia, "btnExcluiOcorrencia", QStyle::SP_TrashIcon);
    grdOcorrencia = montaPagina(tsOcorrencia, m_ocorrenciaModel, "grdOcorrencia",
                                {btnAdicionaOcorrencia, btnModificaOcorrencia, btnExcluiOcorrencia});

    m_armazemModel = new ui::DatasetModel(qryArmazem, this);
    m_armazemModel->setColumns({
        ui::GridColumn{QStringLiteral("NOME"), QString(), 200},
        ui::GridColumn{QStringLiteral("ENDERECO"), QString(), 200},
        ui::GridColumn{QStringLiteral("BAIRRO"), QString(), 120},
        ui::GridColumn{QStringLiteral("CIDADE"), QString(), 120},
        ui::GridColumn{QStringLiteral("ESTADO"), QString(), 40},
        ui::GridColumn{QStringLiteral("CEP"), QString(), 80},
        ui::GridColumn{QStringLiteral("UNIDADE_MEDIDA"), QString(), 115},
        ui::GridColumn{QStringLiteral("CAPACIDADE_ARMAZENAMENTO"), QString(), 100, direita,
                       QStringLiteral(",0.000")},
        ui::GridColumn{QStringLiteral("OBSERVACAO"), QString(), 250},
    });
    btnAdicionaArmazem = registry::novoBotaoLista(tsArmazem, "btnAdicionaArmazem", QStyle::SP_FileDialogNewFolder);
    btnModificaArmazem = registry::novoBotaoLista(tsArmazem, "btnModificaArmazem", QStyle::SP_FileDialogDetailedView);
    btnExcluiArmazem = registry::novoBotaoLista(tsArmazem, "btnExcluiArmazem", QStyle::SP_TrashIcon);
    grdArmazem = montaPagina(tsArmazem, m_armazemModel, "grdArmazem",
                             {btnAdicionaArmazem, btnModificaArmazem, btnExcluiArmazem});

    m_contaModel = new ui::DatasetModel(Q_ContaCorrenteEntidade, this);
    // Besides the titles, the colouring below depends on this order: DESCRICAO_ATIVA has to stay
    // at index 7, counting from 0 at CODIGO_BANCO. Moving or adding a column before it means
    // changing that number too.
    m_contaModel->setColumns({
        ui::GridColumn{QStringLiteral("CODIGO_BANCO"), QString(), 60, direita},
        ui::GridColumn{QStringLiteral("NOME_BANCO"), QString(), 200},
        ui::GridColumn{QStringLiteral("AGENCIA"), QString(), 70},
        ui::GridColumn{QStringLiteral("DIGITO_AGENCIA"), QString(), 35},
        ui::GridColumn{QStringLiteral("CONTA"), QString(), 100},
        ui::GridColumn{QStringLiteral("DIGITO_CONTA"), QString(), 35},
        ui::GridColumn{QStringLiteral("DESCRICAO_TIPO_CONTA"), QString(), 80},
        ui::GridColumn{QStringLiteral("DESCRICAO_ATIVA"), QString(), 50},
        ui::GridColumn{QStringLiteral("RAZAO_FAVORECIDO"), QString(), 220},
    });
    // An inactive account: italics on dark grey, "Ativa" in red and the
    // other cells in the menu bar's colour.
    const auto inativa = [this](int row) {
        // The index is looked up on each call, as the query is closed and opened again during the
        // form's life. A negative index means the field is not there, and the row is then drawn as
        // a normal one. valueAt reads the row being painted, not the current record. A null ATIVA
        // converts to 0 and counts as inactive, in line with the "Não" the statement gives it.
        const int ativa = Q_ContaCorrenteEntidade->fieldIndex(QStringLiteral("ATIVA"));
        return ativa >= 0 && Q_ContaCorrenteEntidade->valueAt(row, ativa).toInt() == 0;
    };
    // An invalid QColor, returned for active rows, stands for no colour of their own.
    m_contaModel->rowBackground = [inativa](int row) { return inativa(row) ? ui::color::gray() : QColor(); };
    m_contaModel->rowItalic = inativa;
    m_contaModel->cellForeground = [inativa](int row, int column) {
        if (!inativa(row))
            return QColor();
        return column == 7 ? QColor(Qt::red) : QApplication::palette().color(QPalette::Window);
    };
    btnAdicionaConta = registry::novoBotaoLista(tsContasBancarias, "btnAdicionaConta", QStyle::SP_FileDialogNewFolder);
    btnModificaConta = registry::novoBotaoLista(tsContasBancarias, "btnModificaConta", QStyle::SP_FileDialogDetailedView);
    btnExcluiConta = registry::novoBotaoLista(tsContasBancarias, "btnExcluiConta", QStyle::SP_TrashIcon);
    grdContaCorrente = montaPagina(tsContasBancarias, m_contaModel, "grdContaCorrente",
                                   {btnAdicionaConta, btnModificaConta, btnExcluiConta});
    // A double click takes the same path as btnModificaConta, including the checks in botaoLista.
    // Of the three grids only this one is connected.
    connect(grdContaCorrente, &ui::DataGrid::rowDoubleClicked, this,
            [this] { ui::guard([this] { botaoLista(Lista::ContaCorrente, Operacao::Modifica); }); });

    const std::tuple<QToolButton *, Lista, Operacao> botoes[] = {
        {btnAdicionaOcorrencia, Lista::Ocorrencia, Operacao::Adiciona},
        {btnModificaOcorrencia, Lista::Ocorrencia, Operacao::Modifica},
        {btnExcluiOcorrencia, Lista::Ocorrencia, Operacao::Exclui},
        {btnAdicionaArmazem, Lista::Armazem, Operacao::Adiciona},
        {btnModificaArmazem, Lista::Armazem, Operacao::Modifica},
        {btnExcluiArmazem, Lista::Armazem, Operacao::Exclui},
        {btnAdicionaConta, Lista::ContaCorrente, Operacao::Adiciona},
        {btnModificaConta, Lista::ContaCorrente, Operacao::Modifica},
        {btnExcluiConta, Lista::ContaCorrente, Operacao::Exclui},
    };
    // The init-captures copy the two values into each handler. They are needed because C++17 does
    // not allow a structured binding to be captured directly, and the array itself is gone once
    // this method returns.
    for (const auto &[b, lista, operacao] : botoes)
        onClick(b, [this, lista = lista, operacao = operacao] { botaoLista(lista, operacao); });

    // The bank accounts are read again each time their tab is shown.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // currentChanged fires for whichever tab comes to the front, so the page is compared
        // first. The other two lists are not read again here; they are reopened by
        // abreOcorrenciasArmazensContas.
        if (PageControl1->currentWidget() == tsContasBancarias)
            ui::guard([this] { abreListaConta(); });
    });
}

// Titles are matched to columns by index, so these lists must keep the order and length given to
// setColumns. For the accounts, index 3 is the check digit of the branch and index 5 that of the
// account, both titled "DV".
void TF_Entidade2_Fornecedor::retraduzOcorrenciasArmazensContas()
{
    const QStringList ocorrencia = {tr("Número"), tr("Criação"), tr("Data"), tr("Baixado"), tr("Data")};
    for (int i = 0; i < ocorrencia.size(); ++i)
        m_ocorrenciaModel->setColumnTitle(i, ocorrencia[i]);
    btnAdicionaOcorrencia->setText(tr("Adiciona"));
    btnModificaOcorrencia->setText(tr("Modifica"));
    btnExcluiOcorrencia->setText(tr("Exclui"));

    const QStringList armazem = {tr("Nome"),           tr("Endereço"),   tr("Bairro"),
                                 tr("Cidade"),         tr("UF"),         QStringLiteral("CEP"),
                                 tr("Unidade Medida"), tr("Capacidade"), tr("Observação")};
    for (int i = 0; i < armazem.size(); ++i)
        m_armazemModel->setColumnTitle(i, armazem[i]);
    btnAdicionaArmazem->setText(tr("&Adiciona"));
    btnModificaArmazem->setText(tr("&Modifica"));
    btnExcluiArmazem->setText(tr("&Exclui"));

    const QStringList conta = {tr("Banco"), tr("Descrição"), tr("Agência"), tr("DV"),        tr("Conta"),
                               tr("DV"),    tr("Tipo"),      tr("Ativa"),   tr("Favorecido")};
    for (int i = 0; i < conta.size(); ++i)
        m_contaModel->setColumnTitle(i, conta[i]);
    btnAdicionaConta->setText(tr("&Adiciona"));
    btnModificaConta->setText(tr("&Modifica"));
    btnExcluiConta->setText(tr("&Exclui"));

    // The captions the bank list reads from its statement follow the language.
    if (Q_ContaCorrenteEntidade->active())
        ui::guard([this] { abreListaConta(); });
}

// Reopens the three lists for the current supplier. With no supplier the code is bound as null,
// and since an SQL comparison with null is not true, the queries open with no rows instead of
// keeping those of the previous supplier.
void TF_Entidade2_Fornecedor::abreOcorrenciasArmazensContas()
{
    const bool existe = qryFornecedor->active() && !qryFornecedor->isEmpty();
    const QVariant codigo = existe ? campo("CODIGO_FORNECEDOR").value() : QVariant();
    for (db::Query *q : {Q_Ocorrencia, qryArmazem}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codigo);
        q->open();
    }
    abreListaConta();
}

// Reads the accounts again and returns to the row that was current. It is reached from the tab
// change, from a language change and from the reopening of all lists, so it has to cope with a
// closed query, an empty one and one in use.
void TF_Entidade2_Fornecedor::abreListaConta()
{
    db::Query &q = *Q_ContaCorrenteEntidade;
    // A row being edited in its sub-form is not read again under it.
    if (emEdicao(q))
        return;
    const bool existe = qryFornecedor->active() && !qryFornecedor->isEmpty();
    // The key is taken before close, as the current row is lost with it. It stays null when the
    // list was closed or empty, and the locate at the end is then skipped.
    const QVariant atual = q.active() && !q.isEmpty()
                               ? q.fieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).value()
                               : QVariant();
    q.close();
    q.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(existe ? campo("ID_ENTIDADE").value() : QVariant());
    // These captions end up in VARCHAR(20) casts in the statement, so a translation has to fit in
    // that width. antesDePostarConta uses the same texts, and the two places have to agree for the
    // grid to show one wording.
    q.paramByName(QStringLiteral("SIM")).setAsString(tr("Sim"));
    q.paramByName(QStringLiteral("NAO")).setAsString(tr("Não"));
    q.paramByName(QStringLiteral("CORRENTE")).setAsString(tr("Corrente"));
    q.paramByName(QStringLiteral("POUPANCA")).setAsString(tr("Poupança"));
    q.open();
    if (!atual.isNull())
        q.locate(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), atual);
}

// Single entry point for the nine buttons and the double click on an account. It leaves without
// opening a sub-form when the form is blocked or when FornecedorGravado reports false.
void TF_Entidade2_Fornecedor::botaoLista(Lista lista, Operacao operacao)
{
    if (bloqueada())
        return;
    // Asked before FornecedorGravado, because saving takes the supplier out of the Insert state
    // and the answer would be lost.
    const bool novo = qryFornecedor->isEmpty() || qryFornecedor->state() == db::DataSetState::Insert;
    if (!FornecedorGravado())
        return;
    // A supplier saved just now: its lists hang on its code from here on.
    if (novo)
        abreOcorrenciasArmazensContas();
    // Chosen after the lists may have been reopened. The query objects stay the same through a
    // reopening, so models and data sources remain attached to them.
    db::Query *q = lista == Lista::Ocorrencia ? Q_Ocorrencia : lista == Lista::Armazem ? qryArmazem
                                                                                        : Q_ContaCorrenteEntidade;
    MainTable = qryFornecedor;

    // The unique_ptr destroys the sub-form when this method returns, even if an exception passes
    // through. Nothing may keep a pointer to it after that, although it also has this form as its
    // parent.
    std::unique_ptr<framework::DetailGridForm> sub;
    switch (lista) {
    case Lista::Ocorrencia:
        sub = std::make_unique<TF_Entidade2_Fornecedor_Ocorrencia>(this);
        break;
    case Lista::Armazem:
        sub = std::make_unique<TF_Entidade2_FornecedorArmazemDetalhe>(this);
        break;
    case Lista::ContaCorrente:
        sub = std::make_unique<TF_Entidade2_Fornecedor_ContasBancarias>(this);
        break;
    }
    switch (operacao) {
    case Operacao::Adiciona:
        sub->NovoRegistro(q);
        break;
    case Operacao::Modifica:
        sub->AlteraRegistro(q);
        break;
    case Operacao::Exclui:
        // The accounts' sub-form is called through its own type because its ExcluiRegistro takes a
        // second argument. The other two go through TF_DetailGrid2. Both casts are unchecked, so
        // they hold only while the class built in the switch above matches the list; a new list
        // needs a look at both places.
        if (lista == Lista::ContaCorrente)
            static_cast<TF_Entidade2_Fornecedor_ContasBancarias *>(sub.get())->ExcluiRegistro(q, true);
        else
            static_cast<TF_DetailGrid2 *>(sub.get())->ExcluiRegistro(q);
        break;
    }
}

// Writes the history back in its string form, so that the value to be posted is what asString
// returns, whatever the field held before.
void TF_Entidade2_Fornecedor::antesDePostarOcorrencia()
{
    db::Field &historico = Q_Ocorrencia->fieldByName(QStringLiteral("HISTORICO"));
    historico.setValue(historico.asString());
}

// Runs before an account is posted, first refreshing the captions and then making two checks. A
// failed check shows its message and throws core::Abort, so the post stops there and the write in
// afterPost is not reached.
void TF_Entidade2_Fornecedor::antesDePostarConta()
{
    db::Query &q = *Q_ContaCorrenteEntidade;
    const auto campoConta = [&q](const char *name) -> db::Field & { return q.fieldByName(QLatin1String(name)); };
    // The statement computes these captions only when it is run, so they are set here for the grid
    // to follow the edit at once. They use the same rule, 1 against anything else, and are not
    // part of the insert or update.
    campoConta("DESCRICAO_ATIVA").setValue(campoConta("ATIVA").asInteger() == 1 ? tr("Sim") : tr("Não"));
    campoConta("DESCRICAO_TIPO_CONTA").setValue(campoConta("TIPO_CONTA").asInteger() == 1 ? tr("Corrente")
                                                                                         : tr("Poupança"));
    db::Field &favorecido = campoConta("ID_ENTIDADE_FAVORECIDO");
    const bool novo = q.state() == db::DataSetState::Insert;
    // Compared as text, so a difference in numeric type between the two values does not count as a
    // change. Going from 12 to 15 triggers the search below; staying at 12 does not, and an
    // account can be edited for other reasons without it.
    const bool mudou = favorecido.value().toString() != favorecido.oldValue().toString();
    if ((novo || mudou) && !favorecido.isNull()) {
        // The account's own key is excluded, so an edited row does not find itself. ATIVA is not
        // part of the condition: an inactive account with the same favoured entity also blocks the
        // post.
        db::TempQuery repetido(favorecidoRepetidoSql);
        repetido.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(campoConta("ID_ENTIDADE").value());
        repetido.paramByName(QStringLiteral("ID_ENTIDADE_FAVORECIDO")).setValue(favorecido.value());
        repetido.paramByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"))
            .setValue(campoConta("ID_CONTA_CORRENTE_ENTIDADE").value());
        repetido.open();
        if (repetido.fieldByName(QStringLiteral("N")).asInteger() > 0) {
            ui::MessageService::messageDlg(tr("Atenção! Favorecido já cadastrado para essa Entidade."),
                                           ui::MessageKind::Warning, ui::MessageButtons::Ok, this);
            throw core::Abort();
        }
    }
    // CODIGO_FORNECEDOR here belongs to the favoured entity, brought in by the join, not to the
    // supplier who owns the account. With the flag at 1, code 0 is refused and code 57 passes;
    // with the flag at 0 the code is not looked at.
    if (campoConta("BENEFICIARIO_TERCEIRO").asInteger() == 1 && campoConta("CODIGO_FORNECEDOR").asInteger() == 0) {
        ui::MessageService::messageDlg(tr("Atenção! É Necessário informar o Favorecido!"), ui::MessageKind::Warning,
                                       ui::MessageButtons::Ok, this);
        throw core::Abort();
    }
}
