// The e-mail and phone lists kept beside the record.
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "registry/BotaoLista.h"

#include "common/Comum.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The phone types: the code stored and the caption shown.
struct TipoTelefone {
    // The code is what TIPO_TELEFONE stores, so changing one here leaves rows already saved with a
    // code that tipoTelefone no longer finds.
    const char *codigo;
    // The caption is the source text. QT_TRANSLATE_NOOP only marks it for translation, and tr()
    // must be called in the same context, TF_Entidade2_Detalhe, to find the translated text.
    const char *legenda;
};
// The order matters: criaAbaTelefones fills the pick list in this order, and retraduzListas later
// renames its items by the same index.
constexpr TipoTelefone tiposTelefone[] = {
    {"PR", QT_TRANSLATE_NOOP("TF_Entidade2_Detalhe", "Principal")},
    {"CO", QT_TRANSLATE_NOOP("TF_Entidade2_Detalhe", "Comercial")},
    {"RS", QT_TRANSLATE_NOOP("TF_Entidade2_Detalhe", "Residencial")},
    {"CE", QT_TRANSLATE_NOOP("TF_Entidade2_Detalhe", "Celular")},
    {"OU", QT_TRANSLATE_NOOP("TF_Entidade2_Detalhe", "Outros")},
    {"RC", QT_TRANSLATE_NOOP("TF_Entidade2_Detalhe", "Recado")},
    {"FX", QT_TRANSLATE_NOOP("TF_Entidade2_Detalhe", "Fax")},
};

// Finds the entry for a stored code by exact, case-sensitive comparison: "CE" gives the Celular
// entry, while "ce" or an empty text gives nullptr. Callers must test for null.
const TipoTelefone *tipoTelefone(const QString &codigo)
{
    for (const TipoTelefone &t : tiposTelefone)
        if (codigo == QLatin1String(t.codigo))
            return &t;
    return nullptr;
}

// Runs a handler on the events a watched object receives.
class Observador : public QObject {
public:
    // The watched object becomes the parent, so the filter is destroyed together with it and
    // nobody has to keep the pointer.
    Observador(QObject *watched, std::function<bool(QEvent *)> handler)
        : QObject(watched), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    // A handler that returns true consumes the event, and the watched object does not receive it.
    // False lets it go on as usual.
    bool eventFilter(QObject *, QEvent *event) override { return m_handler(event); }

private:
    std::function<bool(QEvent *)> m_handler;
};

// Writes the list's posted or deleted row at once, inside the transaction
// that is open (the detail's), and empties the cache.
void aplica(db::Query &q)
{
    // The order is fixed: the cached row has to be sent to the database before commitUpdates
    // forgets it.
    q.applyUpdates();
    q.commitUpdates();
}

} // namespace

// Builds the e-mail page with no captions and no handlers. retraduzListas and ligaListas add those
// and use the widgets made here, so both must run later. Q_Email must already exist, because the
// model is built on it.
QWidget *TF_Entidade2_Detalhe::criaAbaEmail()
{
    // Created without a parent, so whoever receives the page has to place it in a parent or own
    // it.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsEmail"));
    Q_TipoEmail = new db::Query(this);
    Q_TipoEmail->setObjectName(QStringLiteral("Q_TipoEmail"));
    Q_TipoEmail->setSql(QStringLiteral("SELECT CODIGO, DESCRICAO FROM KAVRA_VEN.V_TIPO_EMAIL ORDER BY DESCRICAO"));
    m_emailModel = new ui::DatasetModel(Q_Email, this);
    ui::GridColumn tipo{QStringLiteral("TIPO_MAIL"), QString(), 160};
    // The cell shows DESCRICAO while TIPO_MAIL keeps CODIGO. The rows come from Q_TipoEmail, which
    // stays closed until abreListas opens it.
    tipo.lookup = ui::GridLookup{Q_TipoEmail, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")};
    // The address must stay in column 1, since adicionaEmail puts the cursor there by number.
    m_emailModel->setColumns({tipo, ui::GridColumn{QStringLiteral("EMAIL"), QString(), 420}});
    m_emailModel->setEditable(true);
    GridEmail = new ui::DataGrid(page);
    GridEmail->setObjectName(QStringLiteral("GridEmail"));
    GridEmail->setDatasetModel(m_emailModel);
    GridEmail->setEditable(true);

    m_botoesEmail = new QWidget(page);
    SpeedButton24 = registry::novoBotaoLista(m_botoesEmail, "SpeedButton24", QStyle::SP_FileDialogNewFolder);
    SpeedButton25 = registry::novoBotaoLista(m_botoesEmail, "SpeedButton25", QStyle::SP_TrashIcon);
    auto *botoes = new QHBoxLayout(m_botoesEmail);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addWidget(SpeedButton24);
    botoes->addWidget(SpeedButton25);
    botoes->addStretch();

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_botoesEmail);
    layout->addWidget(GridEmail);
    return page;
}

// Builds the phone page in the same way as criaAbaEmail, with Q_Telefones needed beforehand. The
// type comes from the fixed table above instead of a lookup query.
QWidget *TF_Entidade2_Detalhe::criaAbaTelefones()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsTelefones"));
    m_telefoneModel = new ui::DatasetModel(Q_Telefones, this);
    // The type is chosen by its caption and kept by its code, so that the
    // captions may follow the language.
    ui::GridColumn tipo{QStringLiteral("TIPO_TELEFONE"), QString(), 120};
    for (const TipoTelefone &t : tiposTelefone)
        tipo.pickList << ui::PickItem{QString::fromLatin1(t.codigo), tr(t.legenda)};
    ui::GridColumn numero{QStringLiteral("NUMERO_TELEFONE"), QString(), 160, Qt::AlignRight | Qt::AlignVCenter};
    // Throwing core::Abort is how the validator refuses a number: the check has no result to
    // return, so leaving normally means the value is accepted.
    numero.validate = [this](const QVariant &valor) {
        if (!ValidaTelefone(1, valor.toString(), QStringLiteral("T")))
            throw core::Abort();
    };
    // The type must stay column 0: adicionaTelefone places the cursor there, and retraduzListas
    // edits the pick list of that column.
    m_telefoneModel->setColumns({
        tipo,
        ui::GridColumn{QStringLiteral("DDI"), QString(), 60, Qt::AlignRight | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("DDD"), QString(), 60, Qt::AlignRight | Qt::AlignVCenter},
        numero,
    });
    m_telefoneModel->setEditable(true);

    auto *grupo = new QGroupBox(page);
    grupo->setObjectName(QStringLiteral("gbTelefones"));
    cc = new ui::DataGrid(grupo);
    cc->setObjectName(QStringLiteral("cc"));
    cc->setDatasetModel(m_telefoneModel);
    cc->setEditable(true);
    // Tab moves from cell to cell, so a phone can be typed in one run without leaving the grid.
    cc->setTabKeyNavigation(true);

    m_botoesTelefone = new QWidget(grupo);
    B_Adiciona = registry::novoBotaoLista(m_botoesTelefone, "B_Adiciona", QStyle::SP_FileDialogNewFolder);
    B_Exclui = registry::novoBotaoLista(m_botoesTelefone, "B_Exclui", QStyle::SP_TrashIcon);
    auto *botoes = new QHBoxLayout(m_botoesTelefone);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addWidget(B_Adiciona);
    botoes->addWidget(B_Exclui);
    botoes->addStretch();

    Adiciona1 = new QAction(cc);
    Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
    Exclui1 = new QAction(cc);
    Exclui1->setObjectName(QStringLiteral("Exclui1"));
    Modifica1 = new QAction(cc);
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    Modifica1->setEnabled(false);
    cc->addActions({Adiciona1, Exclui1, Modifica1});
    // With this policy Qt builds the context menu from the actions added to the grid, so an action
    // appears there only if it is passed to addActions.
    cc->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *inner = new QVBoxLayout(grupo);
    inner->addWidget(m_botoesTelefone);
    inner->addWidget(cc);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(grupo);
    return page;
}

// Gives both lists their SQL, row events and clicks. A post runs the beforePost checks, then
// afterPost sends the row through aplica and its update object. Both tabs must have been built
// first, because their buttons, actions and grid are connected here.
void TF_Entidade2_Detalhe::ligaListas()
{
    auto *updEmail = new db::UpdateSql(this);
    updEmail->setObjectName(QStringLiteral("Upd_Email"));
    updEmail->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)\n"
        "VALUES (:ID_ENTIDADE_EMAIL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL)"));
    // The WHERE clause uses the OLD_ key, the value the row had before editing, because SET also
    // writes the key column.
    updEmail->setModifySql(QStringLiteral(
        "UPDATE KAVRA_VEN.ENTIDADE_EMAIL SET ID_ENTIDADE_EMAIL = :ID_ENTIDADE_EMAIL, ID_ENTIDADE = :ID_ENTIDADE,\n"
        "       TIPO_MAIL = :TIPO_MAIL, EMAIL = :EMAIL\n"
        " WHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL"));
    updEmail->setDeleteSql(
        QStringLiteral("DELETE FROM KAVRA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL"));
    Q_Email->setUpdateObject(updEmail);

    auto *updTelefones = new db::UpdateSql(this);
    updTelefones->setObjectName(QStringLiteral("Upd_Telefones"));
    // DESCRICAO_TIPO is in neither the insert nor the update. It is filled in
    // antesDePostarTelefone for the loaded row only.
    updTelefones->setInsertSql(QStringLiteral(
        "INSERT INTO KAVRA_VEN.TELEFONE_ENTIDADE (ID_TELEFONE_ENTIDADE, ID_ENTIDADE, TIPO_TELEFONE, DDI, DDD,\n"
        "       NUMERO_TELEFONE)\n"
        "VALUES (:ID_TELEFONE_ENTIDADE, :ID_ENTIDADE, :TIPO_TELEFONE, :DDI, :DDD, :NUMERO_TELEFONE)"));
    // ID_ENTIDADE is left out of the SET list, so editing a phone cannot move it to another
    // entity.
    updTelefones->setModifySql(QStringLiteral(
        "UPDATE KAVRA_VEN.TELEFONE_ENTIDADE SET TIPO_TELEFONE = :TIPO_TELEFONE, DDI = :DDI, DDD = :DDD,\n"
        "       NUMERO_TELEFONE = :NUMERO_TELEFONE\n"
        " WHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE"));
    updTelefones->setDeleteSql(QStringLiteral(
        "DELETE FROM KAVRA_VEN.TELEFONE_ENTIDADE WHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE"));
    Q_Telefones->setUpdateObject(updTelefones);

    // A refused row leaves the detail's transaction usable (its savepoint is undone).
    const auto falha = [](db::Query &, const core::Error &, db::UpdateKind) { return db::UpdateAction::Fail; };
    Q_Email->onUpdateError = falha;
    Q_Telefones->onUpdateError = falha;

    // The new row gets its link to the current entity, its key and the starting type FA before the
    // user types. The key is drawn at insertion and not at posting, so a cancelled row leaves a
    // gap in the sequence.
    Q_Email->afterInsert = [this](db::Query &q) {
        q.fieldByName(QStringLiteral("ID_ENTIDADE"))
            .setValue(qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
        q.fieldByName(QStringLiteral("ID_ENTIDADE_EMAIL"))
            .setValue(qlonglong(ProximoSequencial(QStringLiteral("KAVRA_VEN.SQ_ENTIDADE_EMAIL"))));
        q.fieldByName(QStringLiteral("TIPO_MAIL")).setValue(QStringLiteral("FA"));
    };
    Q_Email->beforePost = [this](db::Query &) { antesDePostarEmail(); };
    Q_Email->afterPost = [](db::Query &q) { aplica(q); };
    Q_Email->afterDelete = [](db::Query &q) { aplica(q); };
    // Moving through the list also posts a row that is complete but still being edited, so the
    // user needs no save button for it.
    Q_Email->afterScroll = [this](db::Query &) { postaEmailPendente(); };

    // No starting type is set here, unlike for e-mails. The user has to pick one, or
    // antesDePostarTelefone refuses the row.
    Q_Telefones->afterInsert = [this](db::Query &q) {
        q.fieldByName(QStringLiteral("ID_TELEFONE_ENTIDADE"))
            .setValue(qlonglong(ProximoSequencial(QStringLiteral("KAVRA_VEN.SQ_TELEFONE_ENTIDADE"))));
        q.fieldByName(QStringLiteral("ID_ENTIDADE"))
            .setValue(qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    };
    Q_Telefones->beforePost = [this](db::Query &) { antesDePostarTelefone(); };
    Q_Telefones->afterPost = [](db::Query &q) { aplica(q); };
    Q_Telefones->afterDelete = [](db::Query &q) { aplica(q); };

    onClick(SpeedButton24, [this] { adicionaEmail(); });
    onClick(SpeedButton25, [this] { excluiEmail(); });
    onClick(B_Adiciona, [this] { adicionaTelefone(); });
    onClick(B_Exclui, [this] { excluiTelefone(); });
    // The menu entries run the same methods as the buttons. They are connected with a guard
    // because an exception such as core::Abort must not escape into Qt's event loop.
    ui::connectGuarded(Adiciona1, &QAction::triggered, this, [this] { adicionaTelefone(); });
    ui::connectGuarded(Exclui1, &QAction::triggered, this, [this] { excluiTelefone(); });

    // The grid's new-item row: a click below the last row adds one.
    new Observador(cc->viewport(), [this](QEvent *event) {
        // Other events, and clicks while the grid is disabled, pass through untouched. The
        // viewport is watched because an item view receives its mouse events there.
        if (event->type() != QEvent::MouseButtonPress || !cc->isEnabled())
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A valid index means the click hit a cell, which the grid must handle itself for
        // selection and editing.
        if (mouse->button() != Qt::LeftButton || cc->indexAt(mouse->position().toPoint()).isValid())
            return false;
        // An event filter is called directly by Qt, so the guard has to stop exceptions here
        // before they leave the handler.
        ui::guard([this] { adicionaTelefone(); });
        // The press is consumed, so the grid does not process it again after the new row has been
        // given the cursor.
        return true;
    });
}

// Sets the texts through tr() and creates nothing, so it can run again whenever the language
// changes. The widgets of both tabs must exist.
void TF_Entidade2_Detalhe::retraduzListas()
{
    SpeedButton24->setText(tr("&Adiciona"));
    SpeedButton25->setText(tr("E&xclui"));
    B_Adiciona->setText(tr("&Adiciona"));
    B_Adiciona->setToolTip(tr("Inclui Itens Pedido"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui Itens Pedido"));
    Adiciona1->setText(tr("&Adiciona"));
    Adiciona1->setToolTip(tr("Consulta efetuada com sucesso!"));
    Exclui1->setText(tr("&Exclui"));
    Modifica1->setText(tr("&Modifica"));
    // The group box is not kept in a member. It is reached as the parent of the grid, so placing
    // the grid in another container would leave the title unset.
    if (auto *grupo = qobject_cast<QGroupBox *>(cc->parentWidget()))
        grupo->setTitle(tr("Telefones"));
    cc->viewport()->setToolTip(tr("Clique aqui para incluir um novo registro"));
    // Bound by reference, so the captions change inside the model itself. Items are matched to the
    // table by position: item 3 is CE and takes the caption of tiposTelefone[3]. The codes stay as
    // they are.
    QList<ui::PickItem> &tipos = m_telefoneModel->column(0).pickList;
    for (int i = 0; i < tipos.size(); ++i)
        tipos[i].caption = tr(tiposTelefone[i].legenda);
    // Writing straight into the pick list emits no model signal, so the repaint has to be asked
    // for.
    cc->viewport()->update();
}

// Loads both lists for the entity now in qryEntidade, which must be positioned on its record
// first.
void TF_Entidade2_Detalhe::abreListas()
{
    const QVariant id = qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).value();
    Q_Email->close();
    // Changes still cached belong to the rows shown before and are dropped, so they cannot be
    // applied along with the next entity's rows.
    Q_Email->cancelUpdates();
    Q_Email->paramByName(QStringLiteral("id_entidade")).setValue(id);
    Q_Email->open();
    Q_Telefones->close();
    Q_Telefones->cancelUpdates();
    Q_Telefones->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(id);
    Q_Telefones->open();
    // The e-mail types do not depend on the entity, so they are read once and stay open when
    // another record is shown.
    if (!Q_TipoEmail->active())
        Q_TipoEmail->open();
}

// Posts the e-mail row under edit if it is complete, and otherwise does nothing and shows no
// message.
void TF_Entidade2_Detalhe::postaEmailPendente()
{
    // Not again while the row's own post saves the entity (whose checks post it).
    if (m_postandoEmail || !Q_Email->active())
        return;
    const db::DataSetState s = Q_Email->state();
    if (s != db::DataSetState::Edit && s != db::DataSetState::Insert)
        return;
    // A half-filled row stays in edit. A fresh one, with type FA but no address yet, is therefore
    // not refused while the user is still typing.
    if (Q_Email->fieldByName(QStringLiteral("EMAIL")).asString().isEmpty()
        || Q_Email->fieldByName(QStringLiteral("TIPO_MAIL")).asString().isEmpty())
        return;
    Q_Email->post();
}

// Returns true when the entity is stored and a list row may refer to it. With no entity loaded it
// returns false, with nothing pending it returns true at once, and otherwise the result is that of
// GravaEntidade.
bool TF_Entidade2_Detalhe::entidadeGravadaParaLista()
{
    if (!qryEntidade->active() || qryEntidade->isEmpty())
        return false;
    // A row of the lists refers to its entity: the entity is written first,
    // and a row whose entity could not be written is not written either.
    if (editando() || qryEntidade->updatesPending())
        return GravaEntidade();
    return true;
}

// Runs before each e-mail post and stops it by throwing core::Abort. The row's own checks come
// first, so a bad address is refused before the entity is saved on its account.
void TF_Entidade2_Detalhe::antesDePostarEmail()
{
    db::Query &q = *Q_Email;
    const db::Field &email = q.fieldByName(QStringLiteral("EMAIL"));
    // Never returns, because it throws after the message. The checks below rely on this and have
    // no return of their own.
    const auto recusa = [this](const QString &texto) {
        ui::MessageService::messageDlg(texto, ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        throw core::Abort();
    };
    if (email.isNull())
        recusa(tr("O campo E-Mail está vazio! Não é possível Gravar!"));
    const QString endereco = email.asString().trimmed();
    // Only type FA is held to one address here: a text such as "x;y" gets this message. Under
    // another type the same text goes straight on to EmailValido.
    if (q.fieldByName(QStringLiteral("TIPO_MAIL")).asString() == QLatin1String("FA")
        && (endereco.contains(QLatin1Char(';')) || endereco.contains(QLatin1Char(','))))
        recusa(tr("Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!"));
    if (!EmailValido(endereco))
        recusa(tr("Atenção! Este email é inválido! Por favor verifique!"));
    // Saving the entity can lead back to postaEmailPendente. The flag makes it return at once,
    // where it would otherwise post this same row a second time from inside its own post.
    m_postandoEmail = true;
    // The destructor clears the flag on every way out, including the throw below. A flag left set
    // would stop pending e-mails from being posted from then on.
    const struct Fim {
        bool &flag;
        ~Fim() { flag = false; }
    } fim{m_postandoEmail};
    if (!entidadeGravadaParaLista())
        throw core::Abort();
}

// Saves the entity first and then checks the type. Either failure throws core::Abort, so afterPost
// is not reached and nothing is sent.
void TF_Entidade2_Detalhe::antesDePostarTelefone()
{
    if (!entidadeGravadaParaLista())
        throw core::Abort();
    db::Query &q = *Q_Telefones;
    // An empty or unknown code gives no entry and is refused, which also covers a new row whose
    // type was not chosen.
    const TipoTelefone *tipo = tipoTelefone(q.fieldByName(QStringLiteral("TIPO_TELEFONE")).asString());
    if (!tipo) {
        ui::MessageService::messageDlg(tr("Tipo de Telefone inválido!"), ui::MessageKind::Error,
                                       ui::MessageButtons::Ok, this);
        throw core::Abort();
    }
    // The caption as the list reads it back.
    q.fieldByName(QStringLiteral("DESCRICAO_TIPO")).setValue(QString::fromUtf8(tipo->legenda));
}

// The pending row is posted before the new one is appended. If its checks refuse it, the exception
// leaves this method and no second row is opened.
void TF_Entidade2_Detalhe::adicionaEmail()
{
    postaEmailPendente();
    Q_Email->append();
    GridEmail->setFocus();
    GridEmail->setCurrentIndex(m_emailModel->index(Q_Email->currentRow(), 1));
}

void TF_Entidade2_Detalhe::excluiEmail()
{
    if (ui::MessageService::messageDlg(tr("Deseja excluir o registro ?"), ui::MessageKind::Confirmation,
                                       ui::MessageButtons::YesNo, this)
        != ui::Answer::Yes)
        return;
    // A row still being inserted has not reached the database, so cancelling is enough. A stored
    // row goes through deleteRecord, whose afterDelete event sends the DELETE at once.
    if (Q_Email->state() == db::DataSetState::Insert) {
        Q_Email->cancel();
        return;
    }
    if (!Q_Email->isEmpty())
        Q_Email->deleteRecord();
}

// The entity is saved before the row is opened. antesDePostarTelefone checks it again at posting
// and blocks the row if the entity is still unsaved.
void TF_Entidade2_Detalhe::adicionaTelefone()
{
    entidadeGravadaParaLista();
    Q_Telefones->append();
    cc->setFocus();
    // The cursor starts on the type, the one choice a new phone has no default for.
    cc->setCurrentIndex(m_telefoneModel->index(Q_Telefones->currentRow(), 0));
}

void TF_Entidade2_Detalhe::excluiTelefone()
{
    entidadeGravadaParaLista();
    if (ui::MessageService::messageDlg(tr("Deseja excluir registro?"), ui::MessageKind::Confirmation,
                                       ui::MessageButtons::YesNo, this)
        != ui::Answer::Yes)
        return;
    // As with e-mails, an unposted row is only cancelled. Its sequence number is not given back.
    if (Q_Telefones->state() == db::DataSetState::Insert) {
        Q_Telefones->cancel();
        return;
    }
    if (!Q_Telefones->isEmpty())
        Q_Telefones->deleteRecord();
}
