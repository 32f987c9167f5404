/*
 * Runs the entity detail window: it loads one entity, fills the defaults of a new one and carries
 * saved changes into the role records. The constructor builds the datasets, and FormCreate then
 * opens the setup ones; PreparaDetalhe loads an entity and FormShow fits the screen to it. Edits
 * wait in cached updates until applied, when qryEntidade's handlers write them. The work sits in a
 * database transaction, and m_transacaoPropria records whether this window started it:
 * ConfirmaTransacao commits, while falhaConfirmacao and the destructor roll back.
 */
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "common/Comum.h"
#include "lookups/cep/TF_CEP.h"
#include "lookups/sefaz/TF_SEFAZ.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "registry/TF_Historico_Entidade.h"
#include "registry/detail/DetalheStatements.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"

// Set by the constructor and cleared by the destructor; other screens reach the detail's datasets
// and flags through it.
TF_Entidade2_Detalhe *F_Entidade2_Detalhe = nullptr;

// Static, so the bits are shared by all instances and outlive each window; there is one bit per
// role.
QBitArray TF_Entidade2_Detalhe::TiposCadastrados(registry::papelCount);
QBitArray TF_Entidade2_Detalhe::TiposPermitidos(registry::papelCount);

using registry::Papel;

namespace {

db::Query *novaQuery(QObject *owner, const char *name, const QString &sql)
{
    auto *q = new db::Query(owner);
    q->setObjectName(QLatin1String(name));
    q->setSql(sql);
    return q;
}

} // namespace

// The global is set first, so code run by the later steps can already find this window. FormCreate
// comes last because it opens queries that criaDatasets creates.
TF_Entidade2_Detalhe::TF_Entidade2_Detalhe(QWidget *owner) : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_Entidade2_Detalhe"));
    F_Entidade2_Detalhe = this;
    criaDatasets();
    criaControles();
    // Virtual calls do not reach a derived class from a constructor; the qualified name makes
    // plain which version runs.
    TF_Entidade2_Detalhe::retranslateUi();
    FormCreate();
}

TF_Entidade2_Detalhe::~TF_Entidade2_Detalhe()
{
    // A newer detail may have taken over the global; only the window it still points to may clear
    // it.
    if (F_Entidade2_Detalhe == this)
        F_Entidade2_Detalhe = nullptr;
    // A transaction of the detail's that no commit point ended holds nothing
    // the user was told was kept.
    if (m_transacaoPropria) {
        db::Database *base = db::Database::find(db::dataBaseAlias());
        // The database may be gone or disconnected by now, hence the checks. The rollback runs
        // under ui::guard because an exception leaving a destructor would end the program.
        if (base && base->connected() && base->inTransaction())
            ui::guard([base] { base->rollback(); });
    }
}

void TF_Entidade2_Detalhe::criaDatasets()
{
    qryEntidade = novaQuery(this, "qryEntidade", registry::detalhe::entidade());
    // Posting changes only the local cache; the statements of usqlEntidade run when the cached
    // updates are applied.
    qryEntidade->setCachedUpdates(true);
    auto *usqlEntidade = new db::UpdateSql(this);
    usqlEntidade->setObjectName(QStringLiteral("usqlEntidade"));
    usqlEntidade->setInsertSql(registry::detalhe::entidadeInsert());
    usqlEntidade->setModifySql(registry::detalhe::entidadeModify());
    usqlEntidade->setDeleteSql(QStringLiteral("DELETE FROM KAVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
    qryEntidade->setUpdateObject(usqlEntidade);
    dsEntidade = new db::DataSource(this, qryEntidade);
    dsEntidade->setObjectName(QStringLiteral("dsEntidade"));

    qryEntidade->afterOpen = [this](db::Query &) { aplicaMascaras(); };
    // Fires on the append in PreparaDetalhe, so a new row has its defaults before the role steps
    // that follow there.
    qryEntidade->afterInsert = [this](db::Query &) { insereNovoRegistro(); };
    // Once the row is posted, the entity code and the legal form are locked; aplicaRegrasDeEdicao
    // unlocks the code only for a new row still being inserted.
    qryEntidade->afterPost = [this](db::Query &) {
        dbeEntidade->setEnabled(false);
        dbeEntidade->setReadOnly(true);
        dbrgFormaJuridica->setEnabled(false);
    };
    // Replaces the default write of each cached row. The entity is written first, then a modified
    // one is read back from the current row and handed to copiaParaPapeis; inserts and deletes
    // skip that copy.
    qryEntidade->onUpdateRecord = [this](db::Query &q, db::UpdateKind kind) {
        q.updateObject()->apply(kind, q);
        if (kind == db::UpdateKind::Modify) {
            TEntidade e;
            PegaDadosEntidade(e);
            copiaParaPapeis(e);
        }
        return db::UpdateAction::Applied;
    };
    qryEntidade->onUpdateError = [this](db::Query &, const core::Error &e, db::UpdateKind) {
        // The cast gives null for errors that are not DatabaseError; those are recognised by the
        // constraint's name in their text.
        const auto *dbError = dynamic_cast<const db::DatabaseError *>(&e);
        if ((dbError && dbError->violates(QStringLiteral("VEN0580_0009")))
            || e.message().contains(QLatin1String("VEN0580_0009"), Qt::CaseInsensitive)) {
            ui::MessageService::messageBox(tr("O campo CPF/CNPJ não pode ser nulo."), ui::MessageKind::Warning,
                                           ui::MessageButtons::Ok, ui::MessageService::messageCaption(), this);
            // Focus can only go to a control that is enabled and visible.
            if (dbeCPF_CNPJ->isEnabled() && dbeCPF_CNPJ->isVisible())
                dbeCPF_CNPJ->setFocus();
        } else {
            ui::MessageService::messageDlg(tr("Erro durante a gravação dos dados.\r") + e.message(),
                                           ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        }
        // Both branches stop the update here, after the user has seen one message.
        return db::UpdateAction::Abort;
    };

    Q_Parametro_Setup = novaQuery(this, "Q_Parametro_Setup", registry::detalhe::parametroSetup());
    Q_ConfigKavra = novaQuery(this, "Q_ConfigKavra", registry::detalhe::configKavra());
    qryTiposEntidade = novaQuery(this, "qryTiposEntidade", registry::detalhe::tiposEntidade());
    qrySetupEntidade = novaQuery(this, "qrySetupEntidade", registry::detalhe::setupEntidade());
    qryLocalizaEnderecoClientes =
        novaQuery(this, "qryLocalizaEnderecoClientes", registry::detalhe::localizaEnderecoClientes());
    dsLocalizaEnderecoClientes = new db::DataSource(this, qryLocalizaEnderecoClientes);
    dsLocalizaEnderecoClientes->setObjectName(QStringLiteral("dsLocalizaEnderecoClientes"));
    Q_Email = novaQuery(this, "Q_Email", registry::detalhe::emails());
    Q_Email->setCachedUpdates(true);
    Q_Telefones = novaQuery(this, "Q_Telefones", registry::detalhe::telefones());
    Q_Telefones->setCachedUpdates(true);

    // Parallel to the Papel enum: Papel::Cooperado is 7 and takes the eighth name,
    // "qry_Cooperado". A role added to the enum needs its name at the same position.
    static const char *const names[registry::papelCount] = {
        "qryAssessorPecuario", "qryCliente", "qryFornecedor", "qryFuncionario", "qryPecuarista",
        "qryRepresentante", "qryTransportadora", "qry_Cooperado", "qryTerceiro"};
    for (const registry::PapelInfo &info : registry::papeis()) {
        db::Query *q = novaQuery(this, names[registry::indice(info.papel)], registry::detalhe::papel(info.papel));
        q->setCachedUpdates(true);
        m_papelQueries[size_t(registry::indice(info.papel))] = q;
    }
    // Named shortcuts to the queries in m_papelQueries, not further objects; they can be set only
    // after the loop has filled the array.
    qryAssessorPecuario = papelQuery(Papel::AssessorPecuario);
    qryCliente = papelQuery(Papel::Cliente);
    qryFornecedor = papelQuery(Papel::Fornecedor);
    qryFuncionario = papelQuery(Papel::Funcionario);
    qryPecuarista = papelQuery(Papel::Pecuarista);
    qryRepresentante = papelQuery(Papel::Representante);
    qryTransportadora = papelQuery(Papel::Transportadora);
    qry_Cooperado = papelQuery(Papel::Cooperado);
    qryTerceiro = papelQuery(Papel::Terceiro);
}

void TF_Entidade2_Detalhe::FormCreate()
{
    Q_ConfigKavra->open();
    MASK_CNPJ = LeConfiguracao(QStringLiteral("mascara_cnpj")).toString();
    MASK_CPF = LeConfiguracao(QStringLiteral("mascara_cpf")).toString();
    // The numbers repeat PapelInfo::codigo, so a code changed in papeis() must change here too.
    // The query takes code 3 for the supplier, and idTipoEntidade later reads the supplier's ID
    // from the column Fornecedor.
    const std::pair<const char *, int> codigos[] = {
        {"CODIGO_TIPO_CLIENTE", 1},      {"CODIGO_TIPO_REPRESENTANTE", 2}, {"CODIGO_TIPO_FORNECEDOR", 3},
        {"CODIGO_TIPO_ASSESSOR", 6},     {"CODIGO_TIPO_TRANSPORTADORA", 4}, {"CODIGO_TIPO_PECUARISTA", 5},
        {"CODIGO_TIPO_FUNCIONARIO", 7},  {"CODIGO_TIPO_COOPERADO", 9},    {"CODIGO_TIPO_TERCEIRO", 10},
    };
    for (const auto &[param, codigo] : codigos)
        Q_Parametro_Setup->paramByName(QLatin1String(param)).setAsInteger(codigo);
    Q_Parametro_Setup->open();
    m_cep = new TF_CEP(this);
    m_sefaz = new TF_SEFAZ(this);
    alterandoCliente = false;
    ativandoDaTelaVeiculos = false;
}

// Gives an invalid QVariant while the setup query is closed or has no row; callers must allow for
// that before binding the result.
QVariant TF_Entidade2_Detalhe::idTipoEntidade(Papel papel) const
{
    if (!Q_Parametro_Setup->active() || Q_Parametro_Setup->isEmpty())
        return {};
    return Q_Parametro_Setup->fieldByName(QLatin1String(registry::papelInfo(papel).coluna)).value();
}

bool TF_Entidade2_Detalhe::editando() const
{
    const db::DataSetState s = qryEntidade->state();
    return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
}

bool TF_Entidade2_Detalhe::inserindo() const
{
    return qryEntidade->state() == db::DataSetState::Insert;
}

// Loads the entity IDEnt or, with Insere, starts a new one. The query is closed and its pending
// changes dropped before the parameter changes, so nothing unsaved from the previous entity
// carries over. AbreTiposEntidade is called with false before the reload and with true once the
// new row is there.
void TF_Entidade2_Detalhe::PreparaDetalhe(qlonglong IDEnt, bool Insere)
{
    AbreTiposEntidade(false);
    qryEntidade->close();
    qryEntidade->cancelUpdates();
    qryEntidade->paramByName(QStringLiteral("ID_ENTIDADE")).setAsInteger(IDEnt);
    qryEntidade->open();
    AbreTiposEntidade(true);
    // append() fires afterInsert, and insereNovoRegistro gives the row its ID. A caller starting a
    // new entity can therefore pass 0 as IDEnt, as falhaConfirmacao does.
    if (Insere)
        qryEntidade->append();
    CarregaTiposEntidade();
    CarregaPermissoesTipos();
    MarcaTiposEntidade();
    iniciaTransacao();
}

void TF_Entidade2_Detalhe::insereNovoRegistro()
{
    db::Query &q = *qryEntidade;
    const auto set = [&q](const char *field, const QVariant &v) { q.fieldByName(QLatin1String(field)).setValue(v); };
    set("TIPO_ENTIDADE", QStringLiteral("J"));
    set("APROVACAO", QStringLiteral("S"));
    // Read once and used for both CADASTRO and DATA_CADASTRO, so the two cannot fall on different
    // days around midnight.
    const QDate hoje = DataHoraServidor().date();
    const QString usuario = UsuarioAtual();
    set("CADASTRO", usuario + QStringLiteral(" - ") + hoje.toString(QStringLiteral("dd/MM/yyyy")));
    set("DATA_CADASTRO", hoje);
    set("USUARIO", usuario);
    // Written as 0 rather than left NULL.
    for (const char *flag : {"REGIME_ESPECIAL", "DOCUMENTO_TEMPORARIO", "SIMPLES_NACIONAL", "NAO_CONTRIBUINTE_ICMS",
                             "PARTE_RELACIONADA"})
        set(flag, 0);
    set("ATIVA", 1);
    // The number is drawn before the row is saved and serves as both ID and code: a sequence value
    // of 57 gives ID_ENTIDADE 57 and CODIGO_ENTIDADE 57. The user may still change the code while
    // the row is new.
    const qlonglong id = qlonglong(ProximoSequencial(QStringLiteral("KAVRA_VEN.SQ_ENTIDADE")));
    set("ID_ENTIDADE", id);
    set("CODIGO_ENTIDADE", id);
}

// Reads the current row of qryEntidade, including edits not yet applied. Aprovacao and
// DataValidade are not set here and keep what the caller's record held.
void TF_Entidade2_Detalhe::PegaDadosEntidade(TEntidade &Entidade) const
{
    db::Query &q = *qryEntidade;
    const auto s = [&q](const char *field) { return q.fieldByName(QLatin1String(field)).asString(); };
    Entidade.ID = q.fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
    Entidade.CodigoEntidade = q.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asInteger();
    Entidade.TipoPessoa = s("TIPO_ENTIDADE");
    Entidade.CGC = s("CPF_CNPJ");
    Entidade.IE = s("RG_INSCRICAO");
    Entidade.Nome = s("NOME");
    const db::Field &nascimento = q.fieldByName(QStringLiteral("DATA_NASCIMENTO"));
    // A missing date becomes the date 0, which TEntidade::dataParaGravar turns back into NULL when
    // a role record is written.
    Entidade.DataNascimento = nascimento.isNull() ? TEntidade::dataZero() : nascimento.asDateTime();
    Entidade.Fantasia = s("FANTASIA");
    Entidade.CEP = s("CEP");
    Entidade.Endereco = s("ENDERECO");
    Entidade.Numero = s("NUMERO");
    Entidade.Bairro = s("BAIRRO");
    Entidade.Cidade = s("CIDADE");
    Entidade.UF = s("UF");
    Entidade.CaixaPostal = s("CAIXA_POSTAL");
    Entidade.EMail = s("E_MAIL");
    Entidade.Fone = s("FONE");
    Entidade.FAX = s("FAX");
    Entidade.Obs = s("OBSERVACAO");
    Entidade.Celular = s("CELULAR");
}

bool TF_Entidade2_Detalhe::Verifica_Permissao_Manutencao_Agente()
{
    // MAX returns one row even when no employee matches the database user, so there is a field to
    // read; with several matches, one that has the permission is enough. TRIM ignores padding in
    // either name.
    db::TempQuery q(QStringLiteral(
        "SELECT MAX(PERMITE_INCLUIR_AGENTE) AS PERMITE FROM KAVRA_RH.FUNCIONARIO WHERE TRIM(USERNAME) = TRIM(USER)"));
    q.open();
    if (q.fieldByName(QStringLiteral("PERMITE")).asInteger() != 0)
        return true;
    ui::MessageService::messageBox(
        tr("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o Administrador do "
           "Sistema as permissões no cadastro de Funcionário!"),
        ui::MessageKind::Warning, ui::MessageButtons::Ok, ui::MessageService::attentionCaption(), this);
    return false;
}

// Can be called repeatedly, as PreparaDetalhe and FormShow do: a running transaction is kept. The
// window marks as its own only one it started, so a transaction opened by a caller stays the
// caller's to end.
void TF_Entidade2_Detalhe::iniciaTransacao()
{
    if (!qryEntidade->active())
        return;
    db::Database &base = qryEntidade->database();
    if (!base.inTransaction()) {
        base.startTransaction();
        m_transacaoPropria = true;
    }
}

// Returns false only when the commit failed and the work was discarded. With no transaction of its
// own there is nothing to commit, which counts as success.
bool TF_Entidade2_Detalhe::ConfirmaTransacao()
{
    db::Database &base = qryEntidade->database();
    if (!m_transacaoPropria || !base.inTransaction()) {
        m_transacaoPropria = false;
        return true;
    }
    try {
        base.commit();
        m_transacaoPropria = false;
        return true;
    } catch (const core::Error &) {
        falhaConfirmacao();
        return false;
    }
}

void TF_Entidade2_Detalhe::falhaConfirmacao()
{
    db::Database &base = qryEntidade->database();
    // Rolling back before the message keeps database locks from being held while the user reads
    // it.
    ui::guard([&base] {
        if (base.inTransaction())
            base.rollback();
    });
    m_transacaoPropria = false;
    ui::MessageService::messageBox(tr("Problemas ao confirmar as alterações no Banco.\rAs alterações foram descartadas."),
                                   ui::MessageKind::Error, ui::MessageButtons::Ok, tr(".:: Advertência ::."), this);
    // The datasets showed the discarded work as saved: read the entity again.
    ui::guard([this] {
        // The ID is read before PreparaDetalhe closes the query. If entity 57 is still in the
        // table it is loaded again; if the rollback undid its insert, the lookup gives null and a
        // fresh insert starts instead. An ID of 0 skips the lookup.
        const qlonglong id = qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
        const bool existe = id != 0
                            && !BuscaValor(QStringLiteral("KAVRA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                           QStringLiteral("ID_ENTIDADE"), QString(), id)
                                    .isNull();
        PreparaDetalhe(existe ? id : 0, !existe);
    });
}

// Checks the postal code by one of two routes chosen in the configuration, and tells the user when
// it is not found. A TIPO_ENTIDADE of "E" passes either way.
bool TF_Entidade2_Detalhe::cepEncontrado()
{
    const bool exterior = campo("TIPO_ENTIDADE").asString() == QLatin1String("E");
    const QString cep = campo("CEP").asString();
    if (Q_ConfigKavra->fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asInteger() != 1) {
        // On the table route "E" returns before any query is run.
        if (exterior)
            return true;
        db::TempQuery q(registry::detalhe::cidadeDoCep());
        q.paramByName(QStringLiteral("CEP")).setAsString(cep);
        q.open();
        if (!q.isEmpty())
            return true;
        ui::MessageService::messageDlg(tr("CEP não encontrado!"), ui::MessageKind::Warning, ui::MessageButtons::Ok, this);
        return false;
    }
    // Here the lookup runs first even for "E"; only its failure is forgiven.
    if (m_cep->Consulta(cep) == TF_CEP::Encontrado || exterior)
        return true;
    ui::MessageService::messageDlg(tr("CEP não encontrado!"), ui::MessageKind::Error, ui::MessageButtons::Ok, this);
    return false;
}

// Adapts the window each time it is shown, as the configuration, the entity or situacao may have
// changed since the last time.
void TF_Entidade2_Detalhe::FormShow()
{
    m_fechando = false;
    PageControl1->setCurrentWidget(tsDados);
    resize(745, height());
    const auto config = [this](const char *column) { return Q_ConfigKavra->fieldByName(QLatin1String(column)); };
    sbCadastroCep->setVisible(config("UTILIZA_WEBSERVICE_CEP").asInteger() == 0);
    const bool telemarketing = LeConfiguracao(QStringLiteral("utiliza_telemarketing")).toInt() == 1;
    PageControl1->setTabVisible(PageControl1->indexOf(tsTelefones), telemarketing);
    // The phone tab and these single fields replace each other: with utiliza_telemarketing at 1
    // the tab shows and the fields hide, otherwise the reverse.
    for (QWidget *w : {static_cast<QWidget *>(dbeTelefone), static_cast<QWidget *>(dbeFAX),
                       static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(m_rotulos.value(QStringLiteral("lblTelefone"))),
                       static_cast<QWidget *>(m_rotulos.value(QStringLiteral("lblFAX"))),
                       static_cast<QWidget *>(m_rotulos.value(QStringLiteral("lblCelular")))})
        w->setVisible(!telemarketing);
    MASK_CNPJ = LeConfiguracao(QStringLiteral("mascara_cnpj")).toString();
    MASK_CPF = LeConfiguracao(QStringLiteral("mascara_cpf")).toString();
    FormaJuridicaClick();
    // setFocus does nothing on a disabled control, so the cursor goes to dbeRG_IE when the
    // document field is locked.
    if (situacao == QLatin1String("A")) {
        dbrgFormaJuridica->setEnabled(false);
        if (dbeCPF_CNPJ->isEnabled())
            dbeCPF_CNPJ->setFocus();
        else
            dbeRG_IE->setFocus();
    }
    pnlRegimeEspecial->setVisible(temPapel(Papel::Pecuarista));
    abreListas();
    iniciaTransacao();
    CB_DocumentoTemporario->setVisible(LeConfiguracao(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP")).toInt() != 0);
    aplicaEstadoAtivacao();
    // Comes after the steps above so that a control they enabled still ends up disabled. The data
    // source is disabled too, as are the buttons and menu actions that start or save changes.
    if (m_somenteLeitura) {
        HabilitaControles(clientArea(), false);
        dsEntidade->setEnabled(false);
        for (QToolButton *b : {B_Novo, B_Grava, B_Bloquear})
            b->setEnabled(false);
        Novo1->setEnabled(false);
        Grava1->setEnabled(false);
    }
    // Set before the base class's FormShow runs.
    FirstTabField = situacao == QLatin1String("N") ? static_cast<QWidget *>(dbeCPF_CNPJ) : dbeRG_IE;
    TF_DetailGrid2::FormShow();
}

void TF_Entidade2_Detalhe::aplicaRegrasDeEdicao()
{
    for (QCheckBox *box : m_indicadores)
        box->setEnabled(false);
    // Both conditions are needed: once the new row is posted, inserindo() turns false and the code
    // is locked even though situacao is still "N".
    const bool novo = situacao == QLatin1String("N") && inserindo();
    dbeEntidade->setEnabled(novo);
    dbeEntidade->setReadOnly(!novo);
    if (situacao == QLatin1String("A") || !inserindo())
        dbrgFormaJuridica->setEnabled(false);
    dbeCNAE->setVisible(false);
    // isHidden() tells whether the panel itself was hidden, even before the window is on screen;
    // isVisible() would also be false then, because the parent is not shown yet.
    if (situacao == QLatin1String("A") && PnlEntidadeBloqueada->isHidden() && qryEntidade->active()
        && !qryEntidade->isEmpty())
        permissaoDocumento();
    atualizaBotaoGrava();
}

// Saving needs a row in edit or insert, a window not opened as read-only and the blocked-entity
// panel hidden. Button and menu action change together; call this again when one of those
// conditions changes.
void TF_Entidade2_Detalhe::atualizaBotaoGrava()
{
    const bool habilita = editando() && !m_somenteLeitura && PnlEntidadeBloqueada->isHidden();
    B_Grava->setEnabled(habilita);
    Grava1->setEnabled(habilita);
}

void TF_Entidade2_Detalhe::B_HistoricoClick()
{
    // Created on the first click and reused afterwards; as a child of this window it is freed with
    // it.
    if (!m_historico)
        m_historico = new TF_Historico_Entidade(this);
    m_historico->exec();
}
