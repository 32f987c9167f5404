/*
 * Edits one row that ties a supplier and an entry category to a ledger account, with an optional
 * company and history. PreparaDetalhe has to run first, as it opens the cached query on its two
 * keys or inserts a new row. The boxes are bound to that row; leaving a box looks up the matching
 * name, and a search button writes its pick into the row and runs the same exit method. Salva
 * posts, which triggers the checks in antesDePostar, then applies the cached row and refreshes the
 * supplier screen. m_fechando tells canClose that the closing has already been settled.
 */
#include "registry/supplier/TF_Entidade2_Fornecedor_Conta_Categoria.h"

#include "registry/BotaoLista.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "platform/core/Error.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBText.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "registry/supplier/ContabilidadePesquisas.h"
#include "registry/supplier/FornecedorStatements.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TF_Entidade2_Fornecedor_Conta_Categoria *F_Entidade2_Fornecedor_Conta_Categoria = nullptr;

namespace ct = registry::contabilidade;

namespace {

// The user works with NUMERO_CONTA and CODIGO_HISTORICO, while the table stores
// CODIGO_CONTA_CONTABIL and ID_HISTORICO, so the joins bring the typed codes next to the stored
// keys. History and company are left joins because both may be null; with inner joins such a row
// would not open at all.
QString contaCategoria()
{
    return QStringLiteral("SELECT CG.*, CNE.DESCRICAO AS DESCRICAO_CATEGORIA_ENTRADA, C.CONTA AS NUMERO_CONTA,\n"
                          "       C.DESCRICAO AS DESCRICAO_CONTA, H.CODIGO_HISTORICO, H.DESCRICAO AS DESCRICAO_HISTORICO,\n"
                          "       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA\n"
                          "  FROM KAVRA_MAT.CONTA_CATEGORIA CG\n"
                          "  JOIN KAVRA_MAT.CATEGORIA_NOTA_ENTRADA CNE\n"
                          "    ON CNE.SEQUENCIAL_CATEGORIA_ENTRADA = CG.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                          "  JOIN KAVRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CG.CODIGO_CONTA_CONTABIL\n"
                          "  LEFT JOIN KAVRA_FIS.HISTORICO H ON H.ID_HISTORICO = CG.ID_HISTORICO\n"
                          "  LEFT JOIN KAVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CG.CODIGO_EMPRESA\n"
                          " WHERE CG.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                          "   AND CG.SEQUENCIAL_CONTA_CATEGORIA = :SEQUENCIAL_CONTA_CATEGORIA");
}

// The company may be used by the session's user and has a chart of its own.
QString empresaPermitida()
{
    // COUNT(*) returns a row even when nothing matches, so the caller reads N without testing for
    // an empty result; N = 0 means the company is refused.
    return QStringLiteral("SELECT COUNT(*) AS N FROM KAVRA_FIS.EMPRESA E\n"
                          " WHERE E.CODIGO_EMPRESA = :EMPRESA\n"
                          "   AND KAVRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
                          "   AND EXISTS (SELECT 1 FROM KAVRA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)");
}

// Makes a plain label that is not bound to a field: its text is set by atualizaRotulos and the
// exit methods, unlike the DBText boxes, which follow the row by themselves.
QLabel *nomeAoLado(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(260);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return l;
}

} // namespace

TF_Entidade2_Fornecedor_Conta_Categoria::TF_Entidade2_Fornecedor_Conta_Categoria(QWidget *owner)
    : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_Entidade2_Fornecedor_Conta_Categoria"));
    F_Entidade2_Fornecedor_Conta_Categoria = this;

    qryContaCategoria = new db::Query(this);
    qryContaCategoria->setObjectName(QStringLiteral("qryContaCategoria"));
    qryContaCategoria->setSql(contaCategoria());
    // With cached updates post() keeps the change in memory, and the statements below run when
    // Salva calls applyUpdates. The query is a join, so they name just the columns of
    // CONTA_CATEGORIA and leave the joined descriptions out.
    qryContaCategoria->setCachedUpdates(true);
    usqlContaCategoria = new db::UpdateSql(this);
    usqlContaCategoria->setObjectName(QStringLiteral("usqlContaCategoria"));
    usqlContaCategoria->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_MAT.CONTA_CATEGORIA (SEQUENCIAL_CONTA_CATEGORIA, SEQUENCIAL_CATEGORIA_ENTRADA,\n"
        "       CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL, ID_HISTORICO, CODIGO_EMPRESA)\n"
        "VALUES (:SEQUENCIAL_CONTA_CATEGORIA, :SEQUENCIAL_CATEGORIA_ENTRADA, :CODIGO_FORNECEDOR,\n"
        "        :CODIGO_CONTA_CONTABIL, :ID_HISTORICO, :CODIGO_EMPRESA)"));
    usqlContaCategoria->setModifySql(QStringLiteral(
        "UPDATE KAVRA_MAT.CONTA_CATEGORIA SET SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA,\n"
        "       CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL,\n"
        "       ID_HISTORICO = :ID_HISTORICO, CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        " WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA"));
    usqlContaCategoria->setDeleteSql(QStringLiteral(
        "DELETE FROM KAVRA_MAT.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA"));
    qryContaCategoria->setUpdateObject(usqlContaCategoria);
    // The key is drawn as soon as the row is inserted, so Salva can read it back and hand it to
    // the supplier screen. m_fornecedor must already hold the supplier by then, which is why
    // PreparaDetalhe sets it first.
    qryContaCategoria->afterInsert = [this](db::Query &q) {
        q.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"))
            .setValue(qlonglong(ProximoSequencial(QStringLiteral("KAVRA_MAT.SQ_CONTA_CATEGORIA"))));
        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(m_fornecedor);
    };
    // An exception from antesDePostar leaves post() before the row reaches the cache, so
    // applyUpdates is not called for a refused row.
    qryContaCategoria->beforePost = [this](db::Query &) { antesDePostar(); };
    // The refused row's savepoint is undone, so the user can correct it and save again.
    qryContaCategoria->onUpdateError = [this](db::Query &, const core::Error &e, db::UpdateKind) {
        const auto *erro = dynamic_cast<const db::DatabaseError *>(&e);
        // A breach of this constraint is reported as a repeated category and account; other
        // errors, including those that are not a DatabaseError, get the general text.
        const QString texto = erro && erro->violates(QStringLiteral("KAVRA_MAT.MAT0135_0001"))
                                  ? tr("Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas.")
                                  : tr("Erro durante a gravação dos dados.");
        ui::MessageService::messageBox(texto, ui::MessageKind::Warning, ui::MessageButtons::Ok,
                                       ui::MessageService::messageCaption(), this);
        return db::UpdateAction::Abort;
    };
    dsContaCategoria = new db::DataSource(this, qryContaCategoria);
    dsContaCategoria->setObjectName(QStringLiteral("dsContaCategoria"));

    QWidget *area = clientArea();
    const auto caixa = [this, area](const char *name, const char *field) {
        auto *e = new ui::DBEdit(area);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(dsContaCategoria, QLatin1String(field));
        e->setMaximumWidth(100);
        return e;
    };
    DBEdit4 = caixa("DBEdit4", "CODIGO_EMPRESA");
    b_pesquisaEmpresa = registry::novoBotaoBusca(area, "b_pesquisaEmpresa");
    dbtRazaoSocialEmpresa = new ui::DBText(area);
    dbtRazaoSocialEmpresa->setObjectName(QStringLiteral("dbtRazaoSocialEmpresa"));
    dbtRazaoSocialEmpresa->setDataSource(dsContaCategoria, QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
    dbtRazaoSocialEmpresa->setFrameShape(QFrame::StyledPanel);
    dbtRazaoSocialEmpresa->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    dbeCategEntrada = caixa("dbeCategEntrada", "SEQUENCIAL_CATEGORIA_ENTRADA");
    sbPesquisaCategoriaEntrada = registry::novoBotaoBusca(area, "sbPesquisaCategoriaEntrada");
    lbCtaEntrada = nomeAoLado(area, "lbCtaEntrada");
    dbeCtaContabil = caixa("dbeCtaContabil", "NUMERO_CONTA");
    sbPesquisaContaContabil = registry::novoBotaoBusca(area, "sbPesquisaContaContabil");
    lbCtaContabil = nomeAoLado(area, "lbCtaContabil");
    DBEdit3 = caixa("DBEdit3", "CODIGO_HISTORICO");
    b_historico = registry::novoBotaoBusca(area, "b_historico");
    dbtDescricaoHistorico = new ui::DBText(area);
    dbtDescricaoHistorico->setObjectName(QStringLiteral("dbtDescricaoHistorico"));
    dbtDescricaoHistorico->setDataSource(dsContaCategoria, QStringLiteral("DESCRICAO_HISTORICO"));
    dbtDescricaoHistorico->setFrameShape(QFrame::StyledPanel);
    dbtDescricaoHistorico->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *grid = new QGridLayout(area);
    // Lays out one line: caption, box, search button and name. The caption label is stored in
    // m_rotulos under its object name, and retranslateUi looks it up by the same string; a name
    // changed in one place alone would make value() return a null pointer there.
    const auto linha = [&](int row, const char *rotulo, ui::DBEdit *edit, QToolButton *botao, QWidget *nome) {
        auto *label = new QLabel(area);
        label->setObjectName(QLatin1String(rotulo));
        label->setBuddy(edit);
        m_rotulos.insert(QLatin1String(rotulo), label);
        grid->addWidget(label, row, 0);
        auto *h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(edit);
        h->addWidget(botao);
        h->addWidget(nome);
        grid->addLayout(h, row, 1);
    };
    linha(0, "lblEmpresa", DBEdit4, b_pesquisaEmpresa, dbtRazaoSocialEmpresa);
    linha(1, "lblCategoriaEntrada", dbeCategEntrada, sbPesquisaCategoriaEntrada, lbCtaEntrada);
    linha(2, "lblContaContabil", dbeCtaContabil, sbPesquisaContaContabil, lbCtaContabil);
    linha(3, "lblHistorico", DBEdit3, b_historico, dbtDescricaoHistorico);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);

    // Pairs each box with its button, the click method and the exit method. A new searchable box
    // needs an entry here, or its button and F3 do nothing and its name is not looked up on exit.
    const std::tuple<ui::DBEdit *, QToolButton *, void (TF_Entidade2_Fornecedor_Conta_Categoria::*)(),
                     void (TF_Entidade2_Fornecedor_Conta_Categoria::*)()>
        pesquisas[] = {
            {DBEdit4, b_pesquisaEmpresa, &TF_Entidade2_Fornecedor_Conta_Categoria::b_pesquisaEmpresaClick,
             &TF_Entidade2_Fornecedor_Conta_Categoria::EmpresaExit},
            {dbeCategEntrada, sbPesquisaCategoriaEntrada,
             &TF_Entidade2_Fornecedor_Conta_Categoria::sbPesquisaCategoriaEntradaClick,
             &TF_Entidade2_Fornecedor_Conta_Categoria::CategoriaExit},
            {dbeCtaContabil, sbPesquisaContaContabil,
             &TF_Entidade2_Fornecedor_Conta_Categoria::sbPesquisaContaContabilClick,
             &TF_Entidade2_Fornecedor_Conta_Categoria::ContaExit},
            {DBEdit3, b_historico, &TF_Entidade2_Fornecedor_Conta_Categoria::b_historicoClick,
             &TF_Entidade2_Fornecedor_Conta_Categoria::HistoricoExit},
        };
    for (const auto &[edit, botao, clique, saida] : pesquisas) {
        // The init-captures copy the method pointers into the lambdas. They are needed because a
        // structured binding cannot be captured by its plain name before C++20, and the copies
        // outlive the local table.
        onClick(botao, [this, clique = clique] { (this->*clique)(); });
        framework::pressWithF3(edit, botao);
        edit->setOnExit([this, saida = saida] { (this->*saida)(); });
    }
    // A new category needs its account chosen again.
    connect(dbeCategEntrada, &QLineEdit::textEdited, this, [this] {
        // textEdited is emitted for typing but not when the text is set by code, so loading a row
        // does not wipe its account. The row must be in edit state before the field is cleared.
        ui::guard([this] {
            editaSePreciso();
            qryContaCategoria->fieldByName(QStringLiteral("NUMERO_CONTA")).clear();
            lbCtaContabil->clear();
        });
    });

    // Saving is offered only while the row is being edited or inserted. PreparaDetalhe repeats the
    // same test so that the buttons are right straight after opening.
    const auto estado = [this] {
        const bool grava = editando();
        B_Grava->setEnabled(grava);
        Grava1->setEnabled(grava);
    };
    connect(qryContaCategoria, &db::Query::stateChanged, this, estado);
    connect(qryContaCategoria, &db::Query::dataReset, this, [this] { ui::guard([this] { atualizaRotulos(); }); });
    connect(qryContaCategoria, &db::Query::currentChanged, this, [this] { ui::guard([this] { atualizaRotulos(); }); });
    connect(qryContaCategoria, &db::Query::fieldChanged, this, [this](int index) {
        // These three fields decide the two unbound labels. The company counts because the account
        // description is looked up by number and company together, so the same number may show
        // another description after a change of company.
        const QString name = qryContaCategoria->field(index).fieldName().toUpper();
        if (name == QLatin1String("SEQUENCIAL_CATEGORIA_ENTRADA") || name == QLatin1String("NUMERO_CONTA")
            || name == QLatin1String("CODIGO_EMPRESA"))
            ui::guard([this] { atualizaRotulos(); });
    });

    resize(640, 220);
    // Runs last because it needs the buttons and the labels in m_rotulos to exist. The class name
    // in front makes plain that no override of a derived class is reached from a constructor.
    TF_Entidade2_Fornecedor_Conta_Categoria::retranslateUi();
}

TF_Entidade2_Fornecedor_Conta_Categoria::~TF_Entidade2_Fornecedor_Conta_Categoria()
{
    // Cleared only while it still points here: if a second form was built meanwhile, the pointer
    // belongs to that one and must survive the end of this one.
    if (F_Entidade2_Fornecedor_Conta_Categoria == this)
        F_Entidade2_Fornecedor_Conta_Categoria = nullptr;
}

void TF_Entidade2_Fornecedor_Conta_Categoria::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Conta Categoria"));
    m_rotulos.value(QStringLiteral("lblEmpresa"))->setText(tr("Empresa"));
    m_rotulos.value(QStringLiteral("lblCategoriaEntrada"))->setText(tr("Categoria Entrada"));
    m_rotulos.value(QStringLiteral("lblContaContabil"))->setText(tr("Conta Contábil"));
    m_rotulos.value(QStringLiteral("lblHistorico"))->setText(tr("Histórico"));
    b_pesquisaEmpresa->setToolTip(tr("Pesquisa Empresa"));
    sbPesquisaCategoriaEntrada->setToolTip(tr("Pesquisa Categoria Entrada"));
    sbPesquisaContaContabil->setToolTip(tr("Pesquisa Conta Contábil"));
    b_historico->setToolTip(tr("Pesquisa Histórico"));
}

void TF_Entidade2_Fornecedor_Conta_Categoria::PreparaDetalhe(qlonglong CFornec, qlonglong CSequencial, bool Insere)
{
    // Order matters here: the supplier is stored before insert() because afterInsert copies it
    // into the new row, and changes left in the cache are dropped before the query opens on other
    // keys.
    m_fornecedor = CFornec;
    qryContaCategoria->close();
    qryContaCategoria->cancelUpdates();
    qryContaCategoria->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(CFornec);
    qryContaCategoria->paramByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).setAsInteger(CSequencial);
    qryContaCategoria->open();
    // For a new row the caller passes the sequence it has, B_NovoClick for instance 0; the real
    // key then comes from afterInsert.
    if (Insere)
        qryContaCategoria->insert();
    atualizaRotulos();
    const bool grava = editando();
    B_Grava->setEnabled(grava);
    Grava1->setEnabled(grava);
}

bool TF_Entidade2_Fornecedor_Conta_Categoria::editando() const
{
    const db::DataSetState s = qryContaCategoria->state();
    return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
}

void TF_Entidade2_Fornecedor_Conta_Categoria::editaSePreciso()
{
    // A row being inserted counts as editing too, so edit() is not called on top of a pending
    // insert.
    if (!editando())
        qryContaCategoria->edit();
}

void TF_Entidade2_Fornecedor_Conta_Categoria::FormShow()
{
    // B_GravaClick and canClose leave this flag true. Without the reset, a form shown again would
    // close without asking about unsaved data.
    m_fechando = false;
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow();
}

void TF_Entidade2_Fornecedor_Conta_Categoria::Salva()
{
    db::Query &q = *qryContaCategoria;
    // There are two ways to fail. When antesDePostar refuses, post() has not finished and the row
    // is still being edited, so the handler leaves it alone. When applyUpdates fails, the row has
    // already left edit state and is put back into it. Either way the error goes on, so callers do
    // not carry on as if the row were saved.
    try {
        q.post();
        q.applyUpdates();
    } catch (...) {
        // The form stays open on the row, for a correction.
        if (q.active() && !editando() && !q.isEmpty())
            q.edit();
        throw;
    }
    // Comes after applyUpdates has succeeded, so a failed write keeps its cached change for the
    // next try.
    q.commitUpdates();
    // The keys are read from the row and not from the arguments of PreparaDetalhe, since a new row
    // got its sequence only at insert. The supplier screen is refreshed only if its pointer is
    // set.
    const qlonglong fornecedor = q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger();
    const qlonglong sequencial = q.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).asInteger();
    if (F_Entidade2_Fornecedor)
        F_Entidade2_Fornecedor->AtualizaGridContabilidade(fornecedor, sequencial);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::B_NovoClick()
{
    ExecutaOnExit();
    // A pending row is saved before the next one starts. If Salva throws, PreparaDetalhe is not
    // reached, so its cancelUpdates cannot discard what was typed.
    if (editando())
        Salva();
    PreparaDetalhe(m_fornecedor, 0, true);
    FormShow();
}

void TF_Entidade2_Fornecedor_Conta_Categoria::B_GravaClick()
{
    ExecutaOnExit();
    Salva();
    // Set only after Salva has returned: a failed save leaves it false, and closing the form then
    // still asks. Once true, canClose answers at once and does not touch the query closed below.
    m_fechando = true;
    qryContaCategoria->close();
    QDialog::accept();
}

void TF_Entidade2_Fornecedor_Conta_Categoria::B_SairClick()
{
    close();
}

bool TF_Entidade2_Fornecedor_Conta_Categoria::canClose()
{
    // Already settled by a save or an earlier pass, so the question is not put twice.
    if (m_fechando)
        return true;
    if (editando()) {
        switch (ui::MessageService::messageBox(tr("Deseja gravar os dados?"), ui::MessageKind::Confirmation,
                                               ui::MessageButtons::YesNoCancel, ui::MessageService::messageCaption(),
                                               this)) {
        case ui::Answer::Yes:
            // guard gives false when Salva threw; the window then stays open on the row for
            // correction.
            if (!ui::guard([this] { Salva(); }))
                return false;
            break;
        case ui::Answer::No:
            // Leaves edit state without posting, so antesDePostar does not run and an incomplete
            // row can be abandoned.
            qryContaCategoria->cancel();
            break;
        default:
            return false;
        }
    }
    // Closing drops whatever was not saved.
    m_fechando = true;
    // After a "Yes" the cache was already committed by Salva, so this drops nothing that was
    // saved.
    qryContaCategoria->cancelUpdates();
    qryContaCategoria->close();
    return true;
}

// The labels, the account search, ContaExit and antesDePostar all take the company from here, so
// an account is shown and checked against the same company. With CODIGO_EMPRESA 7 the result is 7;
// with null it is EmpresaAtual().
QVariant TF_Entidade2_Fornecedor_Conta_Categoria::empresaDaConta() const
{
    const QVariant empresa = qryContaCategoria->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    return empresa.isNull() ? EmpresaAtual() : empresa;
}

void TF_Entidade2_Fornecedor_Conta_Categoria::atualizaRotulos()
{
    db::Query &q = *qryContaCategoria;
    // Both labels are emptied first, so the early returns below cannot leave the text of the
    // previous row on screen.
    lbCtaEntrada->clear();
    lbCtaContabil->clear();
    // An empty query normally has nothing to show, but a first row being inserted may still count
    // as empty, hence the test of the edit state.
    if (!q.active() || (q.isEmpty() && !editando()))
        return;
    const QVariant categoria = q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value();
    if (!categoria.isNull())
        lbCtaEntrada->setText(BuscaValor(QStringLiteral("KAVRA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), categoria)
                                  .toString());
    const QVariant conta = q.fieldByName(QStringLiteral("NUMERO_CONTA")).value();
    if (conta.isNull())
        return;
    // Does the same lookup as ContaExit but stays silent when nothing is found: it runs on signals
    // while a row loads or changes, when a message box or an exception would interrupt the user
    // halfway through typing.
    db::TempQuery c(ct::contaDoGrupo());
    c.paramByName(QStringLiteral("CONTA")).setValue(conta);
    c.paramByName(QStringLiteral("EMPRESA")).setValue(empresaDaConta());
    c.open();
    if (!c.isEmpty())
        lbCtaContabil->setText(c.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// Shows the message, moves the focus to the box at fault and throws. Since it does not return, the
// checks in antesDePostar need no return of their own, and code after a check may rely on it
// having passed.
[[noreturn]] void TF_Entidade2_Fornecedor_Conta_Categoria::recusa(const QString &mensagem, QWidget *foco)
{
    ui::MessageService::messageDlg(mensagem, ui::MessageKind::Error, ui::MessageButtons::Ok, this);
    if (foco && foco->isVisible() && foco->isEnabled())
        foco->setFocus();
    throw core::Abort();
}

void TF_Entidade2_Fornecedor_Conta_Categoria::antesDePostar()
{
    db::Query &q = *qryContaCategoria;
    const auto campo = [&q](const char *name) -> db::Field & { return q.fieldByName(QLatin1String(name)); };

    // The stored key is worked out again from the typed code at each post, so emptying the history
    // box also empties ID_HISTORICO instead of keeping the old link.
    const QVariant historico = campo("CODIGO_HISTORICO").value();
    campo("ID_HISTORICO").setValue(historico.isNull() ? QVariant()
                                                      : BuscaValor(QStringLiteral("KAVRA_FIS.HISTORICO"),
                                                                   QStringLiteral("ID_HISTORICO"),
                                                                   QStringLiteral("CODIGO_HISTORICO"), QString(), historico));

    if (campo("NUMERO_CONTA").isNull())
        recusa(tr("A conta contábil deve ser informada!"), dbeCtaContabil);
    db::TempQuery conta(ct::contaFornecedorDoGrupo());
    conta.paramByName(QStringLiteral("CONTA")).setValue(campo("NUMERO_CONTA").value());
    conta.paramByName(QStringLiteral("EMPRESA")).setValue(empresaDaConta());
    conta.open();
    // Existence is tested first because the next two checks read columns of this row. An account
    // with ATIVA 0 is refused, and so is one with POSSUI_FILHOS 1, since entries may go only to
    // accounts of the last level.
    if (conta.isEmpty())
        recusa(tr("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"), dbeCtaContabil);
    if (conta.fieldByName(QStringLiteral("ATIVA")).asInteger() == 0)
        recusa(tr("Conta Contábil informada está desativada!!"), dbeCtaContabil);
    if (conta.fieldByName(QStringLiteral("POSSUI_FILHOS")).asInteger() == 1)
        recusa(tr("Conta Contábil informada não é de último nível!!"), dbeCtaContabil);
    // The insert and update statements bind this key, not NUMERO_CONTA, so without this line a
    // newly typed number would not change the stored account. The description is for display and
    // is not written to the table.
    campo("CODIGO_CONTA_CONTABIL").setValue(conta.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    campo("DESCRICAO_CONTA").setValue(conta.fieldByName(QStringLiteral("DESCRICAO")).value());

    // The company is optional, so null skips the check. A typed code bypasses the filter of the
    // search window, which is why permission and chart are tested again here.
    if (!campo("CODIGO_EMPRESA").isNull()) {
        db::TempQuery empresa(empresaPermitida());
        empresa.paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
        empresa.open();
        if (empresa.fieldByName(QStringLiteral("N")).asInteger() == 0)
            recusa(tr("A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para "
                      "usá-la!!"),
                   DBEdit4);
    }

    const QVariant categoria = campo("SEQUENCIAL_CATEGORIA_ENTRADA").value();
    const QVariant ativa = categoria.isNull() ? QVariant()
                                              : BuscaValor(QStringLiteral("KAVRA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                                           QStringLiteral("ATIVA"),
                                                           QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(),
                                                           categoria);
    // A null covers both an empty category box and a lookup that gave no value; these share the
    // message for an inactive category.
    if (ativa.isNull() || ativa.toInt() == 0)
        recusa(tr("A categoria informada não está ativa!"), dbeCategEntrada);
    campo("DESCRICAO_CATEGORIA_ENTRADA")
        .setValue(BuscaValor(QStringLiteral("KAVRA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), categoria));
}

void TF_Entidade2_Fornecedor_Conta_Categoria::escolhe(ui::DBEdit *caixa, const char *campo, const QVariant &valor,
                                                      void (TF_Entidade2_Fornecedor_Conta_Categoria::*saida)())
{
    // Null means nothing was picked: the row is not put into edit state and keeps its value.
    if (valor.isNull())
        return;
    editaSePreciso();
    // The value must be in the field before the exit method runs, because that method reads the
    // field and not the box. ContaExit may throw from here when the account is not found.
    qryContaCategoria->fieldByName(QLatin1String(campo)).setValue(valor);
    caixa->setFocus();
    (this->*saida)();
}

void TF_Entidade2_Fornecedor_Conta_Categoria::b_pesquisaEmpresaClick()
{
    DBEdit4->setFocus();
    // The conditions are those of empresaPermitida, so a company offered here also passes the
    // check at post; a change to one belongs in the other as well.
    const QVariant empresa = ct::pesquisaGlobal5(
        this,
        QStringLiteral("SELECT E.CODIGO_EMPRESA %1, E.RAZAO_SOCIAL %2\n"
                       "  FROM KAVRA_FIS.EMPRESA E\n"
                       " WHERE KAVRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
                       "   AND EXISTS (SELECT 1 FROM KAVRA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)")
            .arg(ct::alias(tr("Código")), ct::alias(tr("Razão Social"))),
        1, 2, 3);
    escolhe(DBEdit4, "CODIGO_EMPRESA", empresa, &TF_Entidade2_Fornecedor_Conta_Categoria::EmpresaExit);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::sbPesquisaCategoriaEntradaClick()
{
    dbeCategEntrada->setFocus();
    // Only active categories are listed, in line with the refusal of inactive ones in
    // antesDePostar. The :WordSearch parameter is left in the text for the search window to fill.
    const QVariant categoria = ct::pesquisaGlobal(
        this,
        QStringLiteral("SELECT DESCRICAO %1, SEQUENCIAL_CATEGORIA_ENTRADA %2\n"
                       "  FROM KAVRA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                       " WHERE ATIVA = 1 AND DESCRICAO LIKE :WordSearch")
            .arg(ct::alias(tr("Descrição")), ct::alias(tr("Categoria Entrada"))),
        2);
    escolhe(dbeCategEntrada, "SEQUENCIAL_CATEGORIA_ENTRADA", categoria,
            &TF_Entidade2_Fornecedor_Conta_Categoria::CategoriaExit);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::sbPesquisaContaContabilClick()
{
    dbeCtaContabil->setFocus();
    const QVariant empresaDigitada = qryContaCategoria->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    db::TempQuery disponiveis(registry::fornecedor::contasDisponiveis());
    // Without a company in the row the count is asked for 0, whereas the search further down falls
    // back to the current company through empresaDaConta.
    disponiveis.paramByName(QStringLiteral("EMPRESA")).setAsInteger(empresaDigitada.isNull() ? 0 : empresaDigitada.toLongLong());
    disponiveis.open();
    // This is a notice and not a stop: the account search opens afterwards even when the count is
    // 0.
    if (disponiveis.fieldByName(QStringLiteral("N")).asInteger() == 0)
        ui::MessageService::messageDlg(tr("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\""),
                                       ui::MessageKind::Information, ui::MessageButtons::Ok, this);
    const QVariant conta = ct::pesquisaGlobal5(
        this,
        ct::pesquisaContaDoGrupo(empresaDaConta().toLongLong(), tr("Conta Contábil"), tr("Descrição"),
                                 tr("Classificação")),
        1, 2, 3);
    escolhe(dbeCtaContabil, "NUMERO_CONTA", conta, &TF_Entidade2_Fornecedor_Conta_Categoria::ContaExit);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::b_historicoClick()
{
    DBEdit3->setFocus();
    // The pick is the CODIGO_HISTORICO the user knows; antesDePostar turns it into ID_HISTORICO.
    const QVariant historico = ct::pesquisaGlobal(
        this,
        QStringLiteral("SELECT DESCRICAO %1, CODIGO_HISTORICO %2 FROM KAVRA_FIS.HISTORICO\n"
                       " WHERE DESCRICAO LIKE :WordSearch")
            .arg(ct::alias(tr("Descrição")), ct::alias(tr("Código"))),
        2);
    escolhe(DBEdit3, "CODIGO_HISTORICO", historico, &TF_Entidade2_Fornecedor_Conta_Categoria::HistoricoExit);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::EmpresaExit()
{
    db::Field &empresa = qryContaCategoria->fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    db::Field &nome = qryContaCategoria->fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
    // Passing through an empty box clears the name only if the row is already being edited, so
    // tabbing over a row that is merely shown does not start an edit.
    if (empresa.isNull()) {
        if (editando())
            nome.clear();
        return;
    }
    // The name is a field of the row, and writing it needs edit state.
    editaSePreciso();
    nome.setValue(BuscaValor(QStringLiteral("KAVRA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), QString(), empresa.value()));
}

void TF_Entidade2_Fornecedor_Conta_Categoria::CategoriaExit()
{
    // Touches just the label and no field, so no edit is started. An inactive category still shows
    // its description here; it is refused at post.
    const QVariant categoria = qryContaCategoria->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value();
    lbCtaEntrada->setText(categoria.isNull()
                              ? QString()
                              : BuscaValor(QStringLiteral("KAVRA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), categoria)
                                    .toString());
}

void TF_Entidade2_Fornecedor_Conta_Categoria::ContaExit()
{
    // Checks only that the account exists for the company; whether it is active and of the last
    // level waits until antesDePostar.
    const QVariant conta = qryContaCategoria->fieldByName(QStringLiteral("NUMERO_CONTA")).value();
    if (conta.isNull()) {
        lbCtaContabil->clear();
        return;
    }
    db::TempQuery c(ct::contaDoGrupo());
    c.paramByName(QStringLiteral("CONTA")).setValue(conta);
    c.paramByName(QStringLiteral("EMPRESA")).setValue(empresaDaConta());
    c.open();
    if (c.isEmpty()) {
        ui::MessageService::messageDlg(tr("Não foi localizado conta contábil para empresa, ou não existe no Brevanto!"),
                                       ui::MessageKind::Warning, ui::MessageButtons::Ok, this);
        lbCtaContabil->clear();
        if (dbeCtaContabil->isVisible())
            dbeCtaContabil->setFocus();
        // Ends whatever called this method, after the focus has gone back to the box if it is
        // visible. The unknown number stays in the field for the user to correct.
        throw core::Abort();
    }
    lbCtaContabil->setText(c.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

void TF_Entidade2_Fornecedor_Conta_Categoria::HistoricoExit()
{
    const QVariant historico = qryContaCategoria->fieldByName(QStringLiteral("CODIGO_HISTORICO")).value();
    // Follows the same pattern as EmpresaExit: an empty code clears the description only during an
    // edit, and a filled one starts an edit to write it. ID_HISTORICO is left alone here and set
    // at post.
    if (historico.isNull()) {
        if (editando())
            qryContaCategoria->fieldByName(QStringLiteral("DESCRICAO_HISTORICO")).clear();
        return;
    }
    editaSePreciso();
    qryContaCategoria->fieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
        .setValue(BuscaValor(QStringLiteral("KAVRA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_HISTORICO"), QString(), historico));
}
