/*
 * Edits the supplier record of the entity open in the detail form, one record per opening.
 * Construction builds the datasets and controls and opens qryFornecedor on the entity's id;
 * FormShow() then decides whether the screen is editable or locked. Edits stay in the query's
 * cache until GravaFornecedor() copies the entity's data over them and writes the record and its
 * relationship row as one unit. The detail form must stay open meanwhile, since ids, configuration
 * and entity data are read from it.
 */
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include "common/Comum.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNumericEdit.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "registry/detail/TEntidade.h"
#include "registry/detail/TF_Entidade2_Detalhe.h"
#include "registry/supplier/FornecedorStatements.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>

// Set by the constructor and cleared by the destructor, so it is null while no supplier screen
// exists.
TF_Entidade2_Fornecedor *F_Entidade2_Fornecedor = nullptr;

namespace {

db::Query *novaQuery(QObject *owner, const char *name, const QString &sql)
{
    auto *q = new db::Query(owner);
    q->setObjectName(QLatin1String(name));
    q->setSql(sql);
    return q;
}

// Turns a missing detail form into an error with a message instead of a null dereference, so
// callers can use the reference directly.
TF_Entidade2_Detalhe &detalhe()
{
    if (!F_Entidade2_Detalhe)
        throw core::Error(TF_Entidade2_Fornecedor::tr("O detalhe da entidade não está aberto."));
    return *F_Entidade2_Detalhe;
}

} // namespace

// The order matters: FormCreate() opens queries and sets controls, so it comes after everything
// that creates them. retranslateUi() is named with its class because virtual dispatch does not
// reach a derived class from a constructor.
TF_Entidade2_Fornecedor::TF_Entidade2_Fornecedor(QWidget *owner, bool somenteLeitura)
    : TF_DetailGrid2(owner), m_somenteLeitura(somenteLeitura)
{
    setObjectName(QStringLiteral("F_Entidade2_Fornecedor"));
    F_Entidade2_Fornecedor = this;
    criaDatasets();
    criaControles();
    criaFornecimento(); // Supply lists
    criaOcorrenciasArmazensContas(); // occurrences, warehouses, bank accounts
    criaListasContabilidade(); // accounting lists
    TF_Entidade2_Fornecedor::retranslateUi();
    FormCreate();
}

// Compares before clearing, so that destroying an older screen does not wipe the pointer to a
// newer one.
TF_Entidade2_Fornecedor::~TF_Entidade2_Fornecedor()
{
    if (F_Entidade2_Fornecedor == this)
        F_Entidade2_Fornecedor = nullptr;
}

// Creates the queries and wires their events without opening any. The events carry much of the
// form's behaviour: an insert fills defaults through novoRegistro(), a post is checked by
// ValidaAntesDeGravar(), and opening the supplier also opens its block history.
void TF_Entidade2_Fornecedor::criaDatasets()
{
    namespace st = registry::fornecedor;
    qryFornecedor = novaQuery(this, "qryFornecedor", st::fornecedor());
    // With cached updates, changes wait in memory and applyUpdates() sends them through
    // usqlFornecedor. The select joins other tables, so the statements for writing are given
    // separately.
    qryFornecedor->setCachedUpdates(true);
    usqlFornecedor = new db::UpdateSql(this);
    usqlFornecedor->setObjectName(QStringLiteral("usqlFornecedor"));
    usqlFornecedor->setInsertSql(st::fornecedorInsert());
    usqlFornecedor->setModifySql(st::fornecedorModify());
    usqlFornecedor->setDeleteSql(st::fornecedorDelete());
    qryFornecedor->setUpdateObject(usqlFornecedor);
    qryFornecedor->addCalculatedField(QStringLiteral("DESC_FORMA_RECEPCAO_PROD_MAT"), db::DataType::String);
    qryFornecedor->onCalcFields = [](db::Query &q) {
        static const char *const formas[] = {
            QT_TR_NOOP("Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo"),
            QT_TR_NOOP("Recepcionar pela Etiqueta do Fornecedor usando dados do codbar"),
            QT_TR_NOOP("Recepcionar com Etiqueta Própria e completar dados"),
            QT_TR_NOOP("Recepcionar com Etiqueta Própria manualmente"),
            QT_TR_NOOP("Gerar Etiquetas Automaticamente usando dados do arquivo"),
        };
        // The digit is the index into formas: "2" gives 2, the third text. Null, "7" and "12" fail
        // the test and keep "Sem Regra Definida". The upper limit '4' belongs to the five entries,
        // so a new form needs both changed, along with formasRecepcao().
        const QString forma = q.fieldByName(QStringLiteral("FORMA_RECEPCAO_PROD_MAT")).asString();
        QString texto = tr("Sem Regra Definida");
        if (forma.size() == 1 && forma[0] >= QLatin1Char('0') && forma[0] <= QLatin1Char('4'))
            texto = tr(formas[forma[0].unicode() - '0']);
        q.fieldByName(QStringLiteral("DESC_FORMA_RECEPCAO_PROD_MAT")).setValue(texto);
    };
    qryFornecedor->afterInsert = [this](db::Query &) { novoRegistro(); };
    qryFornecedor->beforePost = [this](db::Query &) { ValidaAntesDeGravar(); };
    // The message is shown here and Abort stops the apply, after which GravaFornecedor() puts the
    // record back into editing.
    qryFornecedor->onUpdateError = [this](db::Query &, const core::Error &e, db::UpdateKind) {
        ui::MessageService::messageDlg(tr("Erro durante a gravação dos dados.\r") + e.message(), ui::MessageKind::Error,
                                       ui::MessageButtons::Ok, this);
        return db::UpdateAction::Abort;
    };
    qryFornecedor->afterOpen = [this](db::Query &) { abreBloqueios(); };
    qryFornecedor->afterScroll = [this](db::Query &) { atualizaBotaoBloqueio(); };
    dsFornecedor = new db::DataSource(this, qryFornecedor);
    dsFornecedor->setObjectName(QStringLiteral("dsFornecedor"));

    qryBloqueio = novaQuery(this, "qryBloqueio", st::bloqueios());
    qryBloqueio->addCalculatedField(QStringLiteral("DESCRICAO_TIPO"), db::DataType::String);
    // Only the exact type "B" reads as blocked; any other value, null included, shows as
    // unblocked.
    qryBloqueio->onCalcFields = [](db::Query &q) {
        q.fieldByName(QStringLiteral("DESCRICAO_TIPO"))
            .setValue(q.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("B") ? tr("Bloqueado")
                                                                                             : tr("Desbloqueado"));
    };
    dsBloqueio = new db::DataSource(this, qryBloqueio);
    dsBloqueio->setObjectName(QStringLiteral("dsBloqueio"));

    Q_Orgao_Sanitario = novaQuery(this, "Q_Orgao_Sanitario", st::orgaoSanitario());
    Qry_FormaRecepcao = novaQuery(this, "Qry_FormaRecepcao", st::formasRecepcao());
    Q_NaturezaEstabelecimento = novaQuery(this, "Q_NaturezaEstabelecimento", st::naturezasEstabelecimento());
}

// Runs once, from the constructor. The new-record controls are hidden or disabled because an
// entity has a single supplier record, which FornecedorGravado() creates when needed.
void TF_Entidade2_Fornecedor::FormCreate()
{
    B_Novo->setVisible(false);
    B_Novo->setFixedWidth(0);
    Novo1->setEnabled(false);
    PageControl1->setCurrentWidget(tsInformacoes);
    MASK_CNPJ = LeConfiguracao(QStringLiteral("mascara_cnpj")).toString();
    // Closed before the parameter changes, so that the open below reads the row of the entity now
    // in the detail form. The result may be empty, which means the entity is not a supplier yet.
    qryFornecedor->close();
    qryFornecedor->paramByName(QStringLiteral("ID_ENTIDADE"))
        .setValue(detalhe().qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    qryFornecedor->open();
    campo("CGC_MATRIZ").setEditMask(MASK_CNPJ);
    campo("NUMERO_INSCRICAO_INSS").setEditMask(QStringLiteral("999.99999.99-9;0;_"));
    campo("CBO").setEditMask(QStringLiteral("9999-99;0;_"));
    // Lists (next task): the families and groups, materials, accounts by
    // category and by company, occurrences, warehouses and bank accounts open here.
    abreFornecimento(); // Supply lists
    abreOcorrenciasArmazensContas();
    // With no row there is no value for these two boxes to show, so they are set to unchecked
    // explicitly.
    if (qryFornecedor->isEmpty()) {
        chkRetencaoIVA->setChecked(false);
        chkLiminar->setChecked(false);
    }
    abreListasDeEscolha();
}

db::Field &TF_Entidade2_Fornecedor::campo(const char *name) const
{
    return qryFornecedor->fieldByName(QLatin1String(name));
}

bool TF_Entidade2_Fornecedor::editando() const
{
    const db::DataSetState s = qryFornecedor->state();
    return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
}

// Starts an edit when none is active, so calling it even with an unchanged value leaves the form
// in editing and makes canClose() ask about saving.
void TF_Entidade2_Fornecedor::defineCampo(const char *name, const QVariant &value)
{
    if (!editando())
        qryFornecedor->edit();
    campo(name).setValue(value);
}

// An entity query that is closed or empty counts as not inactive, so the lock needs a loaded row
// that says 0.
bool TF_Entidade2_Fornecedor::entidadeInativa() const
{
    db::Query &e = *detalhe().qryEntidade;
    return e.active() && !e.isEmpty() && e.fieldByName(QStringLiteral("ATIVA")).asInteger() == 0;
}

// Called by afterInsert while the new row is still open for editing, so these values can be
// changed before the save. The identity fields are not set here; GravaFornecedor() fills them from
// the entity. SUJEITO_RETENCAO_IVA starts at 1 only when CODIGO_PAIS_EMPRESA is 5860, else at 0.
void TF_Entidade2_Fornecedor::novoRegistro()
{
    const auto set = [this](const char *name, const QVariant &v) { campo(name).setValue(v); };
    set("TIPO_FORNECEDOR", QStringLiteral("M"));
    set("SITUACAO", QStringLiteral("A"));
    set("TIPO_CONTA", 1);
    for (const char *balanco : {"BALANCO_ATUAL", "BALANCO_ULTIMO", "BALANCO_PENULTIMO"})
        set(balanco, QStringLiteral("B"));
    for (const char *indice : {"PRECO_JUSTO", "QUALIDADE", "PONTUALIDADE", "ATENDIMENTO"})
        set(indice, 0);
    set("FORMA_ENVIO_COTACAO", QStringLiteral("W"));
    set("FORMA_CALCULO_DIFAL", QStringLiteral("U"));
    // Without a configured default account the result is empty and the three account fields stay
    // unset. CONTA and DESCRICAO_CONTA are display columns from the join; only
    // CODIGO_CONTA_CONTABIL is stored.
    db::TempQuery conta(registry::fornecedor::contaDefault());
    conta.open();
    if (!conta.isEmpty()) {
        set("CONTA", conta.fieldByName(QStringLiteral("CONTA")).value());
        set("CODIGO_CONTA_CONTABIL", conta.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
        set("DESCRICAO_CONTA", conta.fieldByName(QStringLiteral("DESCRICAO")).value());
    }
    set("SUJEITO_RETENCAO_IVA",
        detalhe().Q_ConfigKavra->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asInteger() == 5860 ? 1 : 0);
    for (const char *flag : {"SUJEITO_PRAZO_FIXO_VECTO", "PREVIDENCIA_SOBRE_RECEITA_BRU", "LIMINAR_EXCLUIR_ICMS_BASE_PIS"})
        set(flag, 0);
    set("FORMA_LANCAMENTO", QStringLiteral("B"));
    set("NATUREZA_ESTABELECIMENTO", 0);
}

// Returns false for a locked screen and throws when the save is refused, so callers must handle
// both. The callers here test editando() first, as the fields are assigned below without starting
// an edit.
bool TF_Entidade2_Fornecedor::GravaFornecedor()
{
    if (bloqueada())
        return false;
    db::Query &q = *qryFornecedor;
    TF_Entidade2_Detalhe &d = detalhe();
    try {
        q.updateRecord();
        // The supplier's code is taken from the entity once, at the insert. The update statement
        // leaves the column out, so later saves could not change it anyway.
        if (q.state() == db::DataSetState::Insert)
            campo("CODIGO_FORNECEDOR").setValue(d.qryEntidade->fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
        TEntidade e;
        d.PegaDadosEntidade(e);
        const auto texto = [this](const char *name, const QString &v) {
            // The empty text is no value, as the entity stores it.
            campo(name).setValue(v.isEmpty() ? QVariant() : QVariant(v));
        };
        // Name, documents and address are copied from the entity at each save, so the supplier row
        // follows the entity and any different value in these fields is overwritten.
        campo("ID_ENTIDADE").setValue(e.ID);
        texto("TIPO_PESSOA", e.TipoPessoa);
        texto("CGC", e.CGC);
        texto("INSCRICAO_ESTADUAL", e.IE);
        texto("RAZAO_SOCIAL", e.Nome);
        texto("NOME_FANTASIA", e.Fantasia);
        texto("CEP", e.CEP);
        texto("ENDERECO", e.Endereco);
        texto("NUMERO", e.Numero);
        texto("BAIRRO", e.Bairro);
        texto("CIDADE", e.Cidade);
        texto("UF", e.UF);
        texto("CAIXA_POSTAL", e.CaixaPostal);
        texto("E_MAIL", e.EMail);
        texto("FONE", e.Fone);
        texto("FAX", e.FAX);
        // The record and its relationship row together, or neither: a refusal
        // leaves the detail's transaction usable and the cache as it was.
        db::RecoverableWork work(q.database());
        // Runs after the RecoverableWork object exists, so a failure in the relationship query or
        // insert takes the supplier's write back as well.
        q.applyUpdates();
        db::TempQuery relacao(registry::fornecedor::relacEntidade());
        relacao.paramByName(QStringLiteral("ID_ENTIDADE")).setAsInteger(e.ID);
        relacao.paramByName(QStringLiteral("ID_TIPO_ENTIDADE")).setValue(d.idTipoEntidade(registry::Papel::Fornecedor));
        relacao.open();
        // The row is added only when missing: the first save of a supplier inserts it, and later
        // saves find it and skip the sequence.
        if (relacao.isEmpty()) {
            db::TempQuery insere(registry::fornecedor::insRelacEntidade());
            insere.paramByName(QStringLiteral("ID_RELACIONAMENTO_ENTIDADE"))
                .setAsFloat(ProximoSequencial(QStringLiteral("KAVRA_VEN.SQ_RELACIONAMENTO_ENTIDADE")));
            insere.paramByName(QStringLiteral("ID_ENTIDADE")).setAsInteger(e.ID);
            insere.paramByName(QStringLiteral("ID_TIPO_ENTIDADE")).setValue(d.idTipoEntidade(registry::Papel::Fornecedor));
            insere.execSql();
        }
        // Reached only when both writes went through. On an exception the work object is destroyed
        // without it, before the handler below runs, so the record returns to editing after the
        // database work was undone.
        work.done();
    } catch (...) {
        if (q.active() && q.state() == db::DataSetState::Browse && !q.isEmpty())
            q.edit();
        throw;
    }
    // Comes after the work is done, because the cached changes are what a retry would send again.
    q.commitUpdates();
    atualizaBotaoBloqueio();
    return true;
}

// Makes sure a supplier row exists before something that depends on it. An empty query gets a new
// row, whose defaults come from novoRegistro(), and is saved at once; pending edits are saved too.
// A stored row without edits returns true with nothing written. False means the screen is locked,
// and a refused save throws.
bool TF_Entidade2_Fornecedor::FornecedorGravado()
{
    if (bloqueada())
        return false;
    if (qryFornecedor->isEmpty() && !editando())
        qryFornecedor->append();
    if (editando())
        return GravaFornecedor();
    return true;
}

// Prepares the screen for each showing, where FormCreate() runs once. It clears m_fechando and
// reopens the query, since a previous close set the one and closed the other.
void TF_Entidade2_Fornecedor::FormShow()
{
    m_fechando = false;
    qryFornecedor->setActive(true);
    Q_NaturezaEstabelecimento->close();
    abreListasDeEscolha();
    PageControl1->setTabVisible(PageControl1->indexOf(tsArmazem),
                                RamoAtividadeEmpresa(EmpresaAtual().toDouble()).toUpper() == QLatin1String("AGRI"));
    // Lists (next task): both search column lists start at their first item.
    TF_Entidade2_Detalhe &d = detalhe();
    pnlRG->setVisible(d.qryEntidade->fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == QLatin1String("F"));
    gbSEFIP->setVisible(LeConfiguracao(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1
                        && campo("TIPO_PESSOA").asString() == QLatin1String("F"));
    // Read again at each showing, before the lock is tested, because the entity can be switched
    // off between two openings.
    m_inativa = entidadeInativa();
    if (bloqueada()) {
        travaTela();
    } else {
        // Enabling everything comes first, and the exceptions follow: the total stays read-only,
        // and the sanitary organ and the branch set their own state. In the reverse order this
        // call would undo them.
        HabilitaControles(clientArea(), true);
        dsFornecedor->setEnabled(true);
        b_bloquear->setEnabled(true);
        dbeTotal->setReadOnly(true);
        HabilitaOrgaoSanitario();
        habilitaAgencia();
    }
    mostraFornecimento(); // Supply lists
    abreListasContabilidade(); // accounting lists
    atualizaEstado();
    // A locked screen has no field worth the focus. The base FormShow() runs after this
    // assignment.
    FirstTabField = bloqueada() ? nullptr : static_cast<QWidget *>(dbeNomeVendedor);
    TF_DetailGrid2::FormShow();
}

// Nothing can change: every control locked, only "&Sair" answers.
void TF_Entidade2_Fornecedor::travaTela()
{
    HabilitaControles(clientArea(), false);
    dsFornecedor->setEnabled(false);
    for (QToolButton *b : {B_Novo, B_Grava, b_bloquear})
        b->setEnabled(false);
    Novo1->setEnabled(false);
    Grava1->setEnabled(false);
    cbFormaRecepcao->setEnabled(false);
    // Comes last, because disabling the whole client area above may have included this button, and
    // the user needs a way out.
    B_Sair->setEnabled(true);
}

// Saving needs both a record in edit or insert state and an unlocked screen.
void TF_Entidade2_Fornecedor::atualizaEstado()
{
    const bool grava = editando() && !bloqueada();
    B_Grava->setEnabled(grava);
    Grava1->setEnabled(grava);
}

// Each check that fails returns with the form still open and the edits kept. A record without
// changes skips the save and just closes.
void TF_Entidade2_Fornecedor::B_GravaClick()
{
    if (bloqueada())
        return;
    ExecutaOnExit();
    if (!VerificaChavePix())
        return;
    if (editando() && !GravaFornecedor())
        return;
    // Set before the close so that canClose() lets the form go without asking. QDialog::accept()
    // is named with its class to bypass any override in between.
    m_fechando = true;
    qryFornecedor->close();
    QDialog::accept();
}

void TF_Entidade2_Fornecedor::B_SairClick()
{
    close();
}

// A locked screen discards whatever is pending without a question. An unlocked one asks only while
// a record is being edited, and any answer other than Yes or No keeps it open.
bool TF_Entidade2_Fornecedor::canClose()
{
    if (m_fechando)
        return true;
    if (bloqueada()) {
        if (editando())
            qryFornecedor->cancel();
        qryFornecedor->cancelUpdates();
    } else if (editando()) {
        switch (ui::MessageService::messageBox(tr("Deseja gravar os dados?"), ui::MessageKind::Confirmation,
                                               ui::MessageButtons::YesNoCancel, ui::MessageService::messageCaption(),
                                               this)) {
        case ui::Answer::Yes: {
            bool gravou = false;
            // ui::guard keeps an exception from leaving the close event; gravou then stays false,
            // as it does for a refused save, and the form remains open with the record.
            ui::guard([this, &gravou] { gravou = GravaFornecedor(); });
            if (!gravou)
                return false;
            break;
        }
        case ui::Answer::No:
            qryFornecedor->cancel();
            qryFornecedor->cancelUpdates();
            break;
        default:
            return false;
        }
    }
    // Set before the datasets close, so that a further close request passes at once.
    m_fechando = true;
    qryFornecedor->close();
    qryBloqueio->close();
    return true;
}

namespace registry {

// Lets the registry create this screen knowing only QDialog. A new form is built on each call,
// with owner passed on to the constructor.
RoleFormFactory fornecedorRoleForm()
{
    return [](QWidget *owner, bool somenteLeitura) -> QDialog * {
        return new TF_Entidade2_Fornecedor(owner, somenteLeitura);
    };
}

} // namespace registry
