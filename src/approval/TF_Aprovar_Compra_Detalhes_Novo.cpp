/*
 * Drives the purchase-order approval screen: a list of orders, the items of the current order, and
 * the purchase requests behind the current item. Scrolling the list reopens the items and the
 * supplier record, and scrolling the items reopens the requests, so opening the list sets the
 * whole chain going. The decision buttons ask the user to confirm, run one of two stored routines,
 * and then read the items, the order's colour or its decision again to bring the screen up to
 * date. The aprova_item mark is raised only around the reload that follows an item approval, and
 * makes combo_empresasCloseUp() load the list even for an unchanged company.
 */
#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"

#include "approval/ApprovalStatements.h"
#include "approval/SupplierDetails.h"
#include "approval/TF_Aprovar_Compra_Detalhe_Novo_Item.h"
#include "approval/TF_Aprovar_Compra_Detalhes_Pagamento.h"
#include "approval/TF_Aprovar_Compra_Legenda.h"
#include "approval/TF_Cotacao_Novo.h"
#include "approval/TF_Historico_Consumo_Compras.h"
#include "framework/TF_Login_Confirmacao.h"
#include "common/Comum.h"
#include "framework/TitleSort.h"
#include "platform/core/Formats.h"
#include "platform/core/WaitCursor.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>

TF_Aprovar_Compra_Detalhes_Novo *F_Aprovar_Compra_Detalhes_Novo = nullptr;

namespace {

// A number of the database as a whole number; null is 0.
qint64 whole(const QVariant &v)
{
    const std::optional<core::Decimal> d = core::toDecimal(v);
    return d ? d->toLongLong() : 0;
}

bool itemRejeitado(const db::Field &aprovado)
{
    // The null test is needed because whole() turns null into 0: without it an undecided item
    // would count as rejected.
    return !aprovado.isNull() && whole(aprovado.value()) == 0;
}

void setFormat(db::Query *query, const QStringList &fields, const QString &format)
{
    for (const QString &f : fields)
        query->fieldByName(f).setDisplayFormat(format);
}

} // namespace

TF_Aprovar_Compra_Detalhes_Novo::TF_Aprovar_Compra_Detalhes_Novo(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName(QStringLiteral("F_Aprovar_Compra_Detalhes_Novo"));
    // The order matters: connectHandlers() needs the buttons and grids in place, and FormCreate()
    // needs both the queries and the company combo.
    buildDatasets();
    buildLayout();
    connectHandlers();
    retranslateUi();
    ui::guard([this] { FormCreate(); });
}

TF_Aprovar_Compra_Detalhes_Novo::~TF_Aprovar_Compra_Detalhes_Novo()
{
    // Cleared only while it still points to this screen's form, since another instance of the
    // screen may have put its own form there in the meantime.
    if (F_Aprovar_Compra_Detalhe_Novo_Item == F_Item)
        F_Aprovar_Compra_Detalhe_Novo_Item = nullptr;
}

void TF_Aprovar_Compra_Detalhes_Novo::buildDatasets()
{
    const auto query = [this](const char *name, const QString &sql) {
        auto *q = new db::Query(this);
        q->setObjectName(QLatin1String(name));
        q->setSql(sql);
        return q;
    };
    Q_Empresa = query("Q_Empresa", approval::companies());
    Q_Parametros = query("Q_Parametros", approval::parameters());
    // Starts with the plain list; carregaOrdens() exchanges the statement when the company's
    // parameters ask for the minimum-value variant.
    Q_Ordem_Compra = query("Q_Ordem_Compra", approval::orderList(false));
    Q_Item_Compra = query("Q_Item_Compra", approval::orderItems());
    Q_Solicitacao = query("Q_Solicitacao", approval::itemRequests());
    Q_Consulta_Fornecedor = query("Q_Consulta_Fornecedor", approval::supplierRecord());

    // The list's own rows change on the screen only: only the approval
    // routines decide, so its update object writes nothing.
    Upd_Ordem_Compra = new db::UpdateSql(this);
    Upd_Ordem_Compra->setObjectName(QStringLiteral("Upd_Ordem_Compra"));
    Upd_Ordem_Compra->setModifySql(QStringLiteral("/* a lista de ordens não grava */"));
    Upd_Ordem_Compra->setInsertSql(QStringLiteral("/* a lista de ordens não grava */"));
    Upd_Ordem_Compra->setDeleteSql(QStringLiteral("/* a lista de ordens não grava */"));
    Q_Ordem_Compra->setCachedUpdates(true);
    Q_Ordem_Compra->setUpdateObject(Upd_Ordem_Compra);

    Upd_ItemCompra = new db::UpdateSql(this);
    Upd_ItemCompra->setObjectName(QStringLiteral("Upd_ItemCompra"));
    // The row is found by the key as it was read, and only the quantity and the total are written.
    // Other changed fields of the item, TOTAL_DESCONTO among them, stay on the screen.
    Upd_ItemCompra->setModifySql(QStringLiteral("UPDATE /*PRG #1478*/ KAVRA_MAT.ITEM_COMPRA SET QUANTIDADE = :QUANTIDADE,"
                                                " VALOR_TOTAL = :VALOR_TOTAL WHERE ID_ITEM_COMPRA = :OLD_ID_ITEM_COMPRA"));
    Q_Item_Compra->setCachedUpdates(true);
    Q_Item_Compra->setUpdateObject(Upd_ItemCompra);

    // The approval routines, with their parameters in the routines' order.
    using ParamDef = std::pair<const char *, db::DataType>;
    // The names are kept with their trailing #, because aprovaOrdem() and aprovaItem() look the
    // parameters up by exactly these names.
    const auto procedure = [this](const char *name, const QString &routine, std::initializer_list<ParamDef> params) {
        auto *p = new db::StoredProc(this);
        p->setObjectName(QLatin1String(name));
        p->setStoredProcName(routine);
        for (const ParamDef &param : params)
            p->params().add(QLatin1String(param.first), param.second);
        return p;
    };
    constexpr db::DataType number = db::DataType::Float, text = db::DataType::String;
    P_Aprova_Ordem = procedure("P_Aprova_Ordem", QStringLiteral("kavra_mat.aprova_ordem_compra"),
                               {{"ANO_ORDEM_COMPRA#", number}, {"NUMERO_ORDEM_COMPRA#", number}, {"USUARIO#", text},
                                {"FLAG#", number}, {"EMPRESA#", number}});
    P_Aprova_Item = procedure("P_Aprova_Item", QStringLiteral("kavra_mat.aprova_item_compra"),
                              {{"ANO_ORDEM#", number}, {"NUMERO_ORDEM#", number}, {"CODIGO_MATERIAL#", number},
                               {"USUARIO#", text}, {"FLAG#", number}});

    const auto source = [this](const char *name, db::Query *q) {
        auto *s = new db::DataSource(this, q);
        s->setObjectName(QLatin1String(name));
        s->setAutoEdit(false);
        return s;
    };
    DS_Empresa = source("DS_Empresa", Q_Empresa);
    DS_Ordem_Compra = source("DS_Ordem_Compra", Q_Ordem_Compra);
    DS_Item_Compra = source("DS_Item_Compra", Q_Item_Compra);
    DSQ_Solicitacao = source("DSQ_Solicitacao", Q_Solicitacao);
    DS_Consulta_Fornecedor = source("DS_Consulta_Fornecedor", Q_Consulta_Fornecedor);

    // Set at each opening, so the formats are also in place after the list is reloaded or sorted.
    Q_Ordem_Compra->afterOpen = [](db::Query &q) {
        setFormat(&q, {QStringLiteral("SUBTOTAL"), QStringLiteral("FRETE"), QStringLiteral("IPI"),
                       QStringLiteral("VALOR_DESCONTOS"), QStringLiteral("VALOR_ACRESCIMOS"), QStringLiteral("VALOR_TOTAL")},
                  QStringLiteral(",0.00"));
    };
    Q_Item_Compra->afterOpen = [](db::Query &q) {
        setFormat(&q, {QStringLiteral("VALOR_UNITARIO"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("TOTAL_DESCONTO")},
                  QStringLiteral("##,###,##0.0000"));
    };
    // These handlers nest: the order's handler reopens the items, which runs the item's handler to
    // its end before the order's handler goes on. Where both set the same button, the order's
    // handler has the last word.
    Q_Ordem_Compra->afterScroll = [this](db::Query &) { Q_Ordem_CompraAfterScroll(); };
    Q_Item_Compra->afterScroll = [this](db::Query &) { Q_Item_CompraAfterScroll(); };
    Q_Item_Compra->beforePost = [this](db::Query &) { Q_Item_CompraBeforePost(); };
}

void TF_Aprovar_Compra_Detalhes_Novo::connectHandlers()
{
    const auto click = [this](QPushButton *button, void (TF_Aprovar_Compra_Detalhes_Novo::*handler)()) {
        ui::connectGuarded(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    click(B_AP_ORDEM, &TF_Aprovar_Compra_Detalhes_Novo::B_AP_ORDEMClick);
    click(B_NA_ORDEM, &TF_Aprovar_Compra_Detalhes_Novo::B_NA_ORDEMClick);
    click(b1, &TF_Aprovar_Compra_Detalhes_Novo::b1Click);
    click(b_NaoAprovarItens, &TF_Aprovar_Compra_Detalhes_Novo::b_NaoAprovarItensClick);
    click(b_AlteraQtde, &TF_Aprovar_Compra_Detalhes_Novo::b_AlteraQtdeClick);
    click(b_cotacao, &TF_Aprovar_Compra_Detalhes_Novo::B_COTACAOClick);
    onClick(b_forma_pagamento, [this] { b_forma_pagamentoClick(); });
    onClick(b_legenda, [this] { b_legendaClick(); });
    onClick(SpeedButton1, [this] { SpeedButton1Click(); });
    onClick(b_fornecedor, [this] { b_fornecedorClick(); });
    // The activated signal comes only from a choice by the user, also when the same entry is
    // chosen again; setting the index in code does not send it. Code that needs the reload calls
    // combo_empresasCloseUp() directly.
    ui::connectGuarded(combo_empresas, &QComboBox::activated, this, [this] { combo_empresasCloseUp(); });
    ui::connectGuarded(DBGrid1, &ui::DataGrid::titleClicked, this,
                       [this](int, const QString &field) { DBGrid1TitleClick(field); });
    ui::connectGuarded(DBGrid2, &ui::DataGrid::titleClicked, this,
                       [this](int, const QString &field) { DBGrid2TitleClick(field); });
    ui::connectGuarded(DBGrid3, &ui::DataGrid::titleClicked, this,
                       [this](int, const QString &field) { DBGrid3TitleClick(field); });
}

// --- Opening ---

void TF_Aprovar_Compra_Detalhes_Novo::FormCreate()
{
    fillCompanies();
    // Also moves Q_Empresa to the company's row, from which the parameter below takes its code.
    selecionaEmpresa(EmpresaAtual());
    // The minimum-value switch follows the company current now, whatever
    // company is chosen later.
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setValue(Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_Parametros->open();
    // The list is loaded when the screen shows, once.
    F_Item = new TF_Aprovar_Compra_Detalhe_Novo_Item(this);
    F_Aprovar_Compra_Detalhe_Novo_Item = F_Item;
}

void TF_Aprovar_Compra_Detalhes_Novo::showEvent(QShowEvent *event)
{
    TF_Single_Form::showEvent(event);
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored. Leaving it out keeps the list, its current order and its sort from being reset
    // then.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(); });
}

void TF_Aprovar_Compra_Detalhes_Novo::FormShow()
{
    aprova_item = 0;
    fillCompanies();
    const QVariant empresa = EmpresaAtual();
    selecionaEmpresa(empresa);
    // Opening the list brings the first order's items, supplier and buttons.
    carregaOrdens(empresa);
}

void TF_Aprovar_Compra_Detalhes_Novo::fillCompanies()
{
    Q_Empresa->close();
    // The caption of the entry for all companies is bound as a parameter, so that it goes through
    // tr() like the other texts.
    Q_Empresa->paramByName(QStringLiteral("todos")).setAsString(tr("<Todos>"));
    Q_Empresa->open();
    // Clearing and filling the combo moves its current index; blocked signals keep those passing
    // changes from any listener.
    const QSignalBlocker block(combo_empresas);
    combo_empresas->clear();
    const int code = Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).index();
    const int name = Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).index();
    // The code is stored as a whole number, the same form selecionaEmpresa() searches for; a null
    // code is stored as 0.
    for (int r = 0; r < Q_Empresa->recordCount(); ++r)
        combo_empresas->addItem(Q_Empresa->valueAt(r, name).toString(), whole(Q_Empresa->valueAt(r, code)));
}

void TF_Aprovar_Compra_Detalhes_Novo::selecionaEmpresa(const QVariant &empresa)
{
    const QSignalBlocker block(combo_empresas);
    // A company that is not in the combo gives index -1 and leaves nothing selected;
    // empresaDoCombo() then returns null. A null company is searched for as 0.
    combo_empresas->setCurrentIndex(combo_empresas->findData(whole(empresa)));
    if (!Q_Empresa->isEmpty())
        Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), whole(empresa));
}

QVariant TF_Aprovar_Compra_Detalhes_Novo::empresaDoCombo() const
{
    return combo_empresas->currentIndex() < 0 ? QVariant() : combo_empresas->currentData();
}

void TF_Aprovar_Compra_Detalhes_Novo::carregaOrdens(const QVariant &empresa)
{
    // Closed first, since both the statement and its parameter may change below.
    Q_Ordem_Compra->close();
    // Once on, the minimum variant stays (and a sort of the list goes with it).
    if (Q_Parametros->active() && !Q_Parametros->isEmpty()
        && Q_Parametros->fieldByName(QStringLiteral("UTILIZA_ALCADA_MINIMO")).asInteger() == 1)
        Q_Ordem_Compra->setSql(approval::orderList(true));
    // Taken after a possible setSql(), so that it belongs to the statement about to be opened. A
    // missing company is bound as a typed null and not as the 0 that whole() would make of it.
    db::Param &codigo = Q_Ordem_Compra->paramByName(QStringLiteral("codigo_empresa"));
    if (empresa.isNull())
        codigo.setNull(db::DataType::Float);
    else
        codigo.setAsInteger(whole(empresa));
    Q_Ordem_Compra->open();
    // The states are kept by year and number and not by row position, so sorting the list
    // afterwards needs no new load. The repaint makes the grid ask for the colours again.
    m_cores.load(*Q_Ordem_Compra);
    DBGrid1->viewport()->update();
}

// --- The current order and item ---

void TF_Aprovar_Compra_Detalhes_Novo::Q_Ordem_CompraAfterScroll()
{
    // The items come first because the button rules further down look at the current item.
    reabreItens();

    Q_Consulta_Fornecedor->close();
    Q_Consulta_Fornecedor->paramByName(QStringLiteral("codigo_fornecedor"))
        .setValue(Q_Ordem_Compra->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    Q_Consulta_Fornecedor->open();
    b_fornecedor->setEnabled(!Q_Consulta_Fornecedor->isEmpty());

    // Must run before the item tests: it enables b1 for any listed order, and the lines below
    // switch it off again when the order has no items.
    ajustaBotoesDaLista();
    // Nothing to change without items.
    b_AlteraQtde->setEnabled(!Q_Item_Compra->isEmpty());
    if (Q_Item_Compra->isEmpty()) {
        b_cotacao->setEnabled(false);
        b1->setEnabled(false);
        return;
    }
    // Decided afresh at each scroll, so a quotation button disabled by a refused confirmation
    // comes back with the next "PC" order that has items.
    b_cotacao->setEnabled(Q_Ordem_Compra->fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("PC"));
    if (itemRejeitado(Q_Item_Compra->fieldByName(QStringLiteral("APROVADO")))) {
        b1->setVisible(false);
    } else {
        b1->setVisible(true);
        b1->setEnabled(true);
    }
}

void TF_Aprovar_Compra_Detalhes_Novo::reabreItens()
{
    // Also used after an item decision to read the items again. Opening makes the first item
    // current and so runs Q_Item_CompraAfterScroll(), which brings the requests up to date.
    Q_Item_Compra->close();
    Q_Item_Compra->paramByName(QStringLiteral("ANO_ORDEM_COMPRA"))
        .setValue(Q_Ordem_Compra->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value());
    Q_Item_Compra->paramByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))
        .setValue(Q_Ordem_Compra->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
    Q_Item_Compra->open();
}

void TF_Aprovar_Compra_Detalhes_Novo::Q_Item_CompraAfterScroll()
{
    // Null values are looked for as 0.
    const auto orZero = [](const db::Field &f) { return whole(f.value()); };
    // The requests are looked up by the item's material together with the order's process. An
    // order without a process binds year 0 and number 0.
    Q_Solicitacao->close();
    Q_Solicitacao->paramByName(QStringLiteral("rotulo_obs")).setAsString(tr("OBSERVAÇÃO: "));
    // SpeedButton1Click() reads this parameter back as the material for the history search, even
    // when no request was found, so it has to be bound at every scroll.
    Q_Solicitacao->paramByName(QStringLiteral("MATERIAL"))
        .setAsInteger(Q_Item_Compra->active() ? orZero(Q_Item_Compra->fieldByName(QStringLiteral("CODIGO_MATERIAL"))) : 0);
    Q_Solicitacao->paramByName(QStringLiteral("ANO")).setAsInteger(orZero(Q_Ordem_Compra->fieldByName(QStringLiteral("ANO_PROCESSO"))));
    Q_Solicitacao->paramByName(QStringLiteral("NUMERO"))
        .setAsInteger(orZero(Q_Ordem_Compra->fieldByName(QStringLiteral("NUMERO_PROCESSO"))));
    Q_Solicitacao->open();

    // An undecided or approved item offers "Não Aprovar", a rejected one "A&provar".
    const bool itemRejected = itemRejeitado(Q_Item_Compra->fieldByName(QStringLiteral("APROVADO")));
    // Exactly one of the two buttons is visible at a time. Only the visibility is set here;
    // whether b1 is enabled is settled in the order's handler and in ajustaBotoesDaLista().
    b1->setVisible(!itemRejected);
    b_NaoAprovarItens->setVisible(itemRejected);
}

// A changed quantity makes the total again at the unit price: the item's
// discount is dropped.
void TF_Aprovar_Compra_Detalhes_Novo::Q_Item_CompraBeforePost()
{
    // A quantity of 10 at a unit price of 2.50 gives 25.00 for VALOR_TOTAL and 25.00 - 25.00 = 0
    // for TOTAL_DESCONTO. The total is read back from its field before the subtraction, so a
    // rounding made by the field itself would show up as the discount.
    const core::Decimal bruto = Q_Item_Compra->fieldByName(QStringLiteral("QUANTIDADE")).asDecimal()
                                * Q_Item_Compra->fieldByName(QStringLiteral("VALOR_UNITARIO")).asDecimal();
    db::Field &total = Q_Item_Compra->fieldByName(QStringLiteral("VALOR_TOTAL"));
    total.setAsDecimal(bruto);
    Q_Item_Compra->fieldByName(QStringLiteral("TOTAL_DESCONTO")).setAsDecimal(bruto - total.asDecimal());
}

// --- Decisions ---

QString TF_Aprovar_Compra_Detalhes_Novo::confirmaUsuario()
{
    TF_Login_Confirmacao login(this);
    // Only the session's own user can confirm.
    login.Usuario->setEnabled(false);
    login.exec();
    // Anything but 1 counts as a refusal and ends in the empty string, on which decide() stops
    // before a routine is run.
    if (login.conectou != 1) {
        ui::MessageService::messageDlg(tr("Usuário não permitido a usar este programa"), ui::MessageKind::Error);
        b_cotacao->setEnabled(false);
        return QString();
    }
    return login.Usuario->text();
}

namespace {

// Hands over the field's value as it is, without whole(), so a null key is not turned into 0 on
// the way.
void setFromField(db::StoredProc *procedure, const char *param, db::Query *query, const char *field)
{
    procedure->paramByName(QLatin1String(param)).setValue(query->fieldByName(QLatin1String(field)).value());
}

// Each call is committed by itself unless the host holds a transaction open;
// in that one, a refusal leaves the host's transaction usable.
void executa(db::StoredProc *procedure)
{
    // If execProc() throws, done() is skipped and the work object is destroyed unfinished; the
    // exception then goes on to the button's guarded handler.
    db::RecoverableWork work(db::Data_Base());
    procedure->execProc();
    work.done();
}

} // namespace

// Flag 1 approves the order and 0 refuses it. The key and the company come from the list's current
// row, so the list must not move between the user's click and this call.
void TF_Aprovar_Compra_Detalhes_Novo::aprovaOrdem(int flag, const QString &usuario)
{
    setFromField(P_Aprova_Ordem, "ANO_ORDEM_COMPRA#", Q_Ordem_Compra, "ANO_ORDEM_COMPRA");
    setFromField(P_Aprova_Ordem, "NUMERO_ORDEM_COMPRA#", Q_Ordem_Compra, "NUMERO_ORDEM_COMPRA");
    P_Aprova_Ordem->paramByName(QStringLiteral("USUARIO#")).setAsString(usuario);
    P_Aprova_Ordem->paramByName(QStringLiteral("FLAG#")).setAsInteger(flag);
    setFromField(P_Aprova_Ordem, "EMPRESA#", Q_Ordem_Compra, "CODIGO_EMPRESA");
    executa(P_Aprova_Ordem);
}

// Uses the same flags as aprovaOrdem(). The item is named to the routine by its order and material
// code, not by ID_ITEM_COMPRA.
void TF_Aprovar_Compra_Detalhes_Novo::aprovaItem(int flag, const QString &usuario)
{
    setFromField(P_Aprova_Item, "ANO_ORDEM#", Q_Item_Compra, "ANO_ORDEM_COMPRA");
    setFromField(P_Aprova_Item, "NUMERO_ORDEM#", Q_Item_Compra, "NUMERO_ORDEM_COMPRA");
    setFromField(P_Aprova_Item, "CODIGO_MATERIAL#", Q_Item_Compra, "CODIGO_MATERIAL");
    P_Aprova_Item->paramByName(QStringLiteral("USUARIO#")).setAsString(usuario);
    P_Aprova_Item->paramByName(QStringLiteral("FLAG#")).setAsInteger(flag);
    executa(P_Aprova_Item);
}

void TF_Aprovar_Compra_Detalhes_Novo::atualizaCorOrdem()
{
    // Without a current order there is no key to read a state for.
    if (!Q_Ordem_Compra->active() || Q_Ordem_Compra->isEmpty())
        return;
    m_cores.refresh(Q_Ordem_Compra->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value(),
                    Q_Ordem_Compra->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
    DBGrid1->viewport()->update();
}

QColor TF_Aprovar_Compra_Detalhes_Novo::corDaOrdem(int row) const
{
    // The row asked for is the one being drawn, seldom the current one, so the key is read by
    // position and the dataset does not scroll. Scrolling here would reopen the items for each row
    // drawn.
    const int ano = Q_Ordem_Compra->fieldIndex(QStringLiteral("ANO_ORDEM_COMPRA"));
    const int numero = Q_Ordem_Compra->fieldIndex(QStringLiteral("NUMERO_ORDEM_COMPRA"));
    return m_cores.colour(Q_Ordem_Compra->valueAt(row, ano), Q_Ordem_Compra->valueAt(row, numero));
}

// A decision on the order or an item was given: the quotation of a process
// order may be seen again.
void TF_Aprovar_Compra_Detalhes_Novo::habilitaCotacao()
{
    if (Q_Ordem_Compra->fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("PC"))
        b_cotacao->setEnabled(true);
}

// The common path of the order and item decisions: confirm, run the given routine, offer the
// quotation again. It returns the confirming user's name, which B_AP_ORDEMClick() adds to NOMES;
// an empty string means that no routine was run. An exception from the routine leaves before the
// quotation is enabled.
QString TF_Aprovar_Compra_Detalhes_Novo::decide(void (TF_Aprovar_Compra_Detalhes_Novo::*routine)(int, const QString &), int flag)
{
    const QString usuario = confirmaUsuario();
    if (usuario.isEmpty())
        return usuario;
    (this->*routine)(flag, usuario);
    habilitaCotacao();
    return usuario;
}

bool TF_Aprovar_Compra_Detalhes_Novo::decideItem(int flag)
{
    if (decide(&TF_Aprovar_Compra_Detalhes_Novo::aprovaItem, flag).isEmpty())
        return false;
    // The first item becomes current, with its buttons.
    reabreItens();
    // An item's decision can change the order's colour, because the state depends on the counts of
    // approved and rejected items. An order in approval with approved items goes from blue to
    // purple when its first item is rejected.
    atualizaCorOrdem();
    return true;
}

void TF_Aprovar_Compra_Detalhes_Novo::B_AP_ORDEMClick()
{
    const QString usuario = decide(&TF_Aprovar_Compra_Detalhes_Novo::aprovaOrdem, 1);
    if (usuario.isEmpty())
        return;
    // The routine reports no result here, and one approval need not be the last one the order
    // requires, so the decision is read back from the database.
    db::TempQuery decisao(approval::orderDecision());
    decisao.paramByName(QStringLiteral("ano_ordem_compra")).setValue(Q_Ordem_Compra->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value());
    decisao.paramByName(QStringLiteral("numero_ordem_compra"))
        .setValue(Q_Ordem_Compra->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
    decisao.open();
    // Deleting takes the row off the screen's list only, as the list's update object writes
    // nothing. The scroll that follows loads the next order's items and supplier.
    if (decisao.fieldByName(QStringLiteral("APROVADO")).asString() == QLatin1String("S")) {
        // Fully approved: it leaves the list, and the next order becomes current.
        Q_Ordem_Compra->deleteRecord();
        return;
    }
    atualizaCorOrdem();
    // The confirming user is added to those already shown: "USER1" becomes "USER1; USER2", and an
    // empty field becomes just "USER2". The edit stays in the dataset and spares a reload of the
    // list.
    const QString nomes = Q_Ordem_Compra->fieldByName(QStringLiteral("NOMES")).asString();
    Q_Ordem_Compra->edit();
    Q_Ordem_Compra->fieldByName(QStringLiteral("NOMES")).setAsString(nomes.isEmpty() ? usuario : nomes + QStringLiteral("; ") + usuario);
    Q_Ordem_Compra->fieldByName(QStringLiteral("APROVADO")).setAsString(QStringLiteral("PA"));
    Q_Ordem_Compra->post();
}

void TF_Aprovar_Compra_Detalhes_Novo::B_NA_ORDEMClick()
{
    // The order keeps its row, red from now on.
    if (!decide(&TF_Aprovar_Compra_Detalhes_Novo::aprovaOrdem, 0).isEmpty())
        atualizaCorOrdem();
}

void TF_Aprovar_Compra_Detalhes_Novo::b1Click()
{
    // Rejects the current item.
    decideItem(0);
}

void TF_Aprovar_Compra_Detalhes_Novo::b_NaoAprovarItensClick()
{
    // Approves the current item, whatever the handler's name suggests: this is the button shown
    // for a rejected item.
    if (!decideItem(1))
        return;
    // Every decided item now carries the same decision: the list is loaded
    // again, and the same order stays current while it is listed.
    if (Q_Item_Compra->fieldByName(QStringLiteral("CONTADOR")).asInteger() != 1)
        return;
    // Remembered before the reload, which closes the list and loses the current row.
    const QString ordem = Q_Ordem_Compra->fieldByName(QStringLiteral("ANO_NUMERO_ORDEM_COMPRA")).asString();
    // Without this mark combo_empresasCloseUp() would find the company unchanged and leave the old
    // list standing. The guard takes the mark back even if the reload throws.
    aprova_item = 1;
    const auto reset = qScopeGuard([this] { aprova_item = 0; });
    combo_empresasCloseUp();
    if (!Q_Ordem_Compra->isEmpty())
        Q_Ordem_Compra->locate(QStringLiteral("ANO_NUMERO_ORDEM_COMPRA"), ordem);
}

void TF_Aprovar_Compra_Detalhes_Novo::combo_empresasCloseUp()
{
    const core::WaitCursor wait;
    const QVariant empresa = empresaDoCombo();
    // An empty list has no current order to compare the company with, so it is loaded whatever was
    // chosen. Otherwise, with an order of company 2 current, choosing 2 keeps the list and
    // choosing 3 loads it again.
    if (Q_Ordem_Compra->isEmpty()) {
        carregaOrdens(empresa);
        return;
    }
    // The current order's own company leaves the list as it is, even a
    // "<Todos>" list.
    if (empresa.isNull() || whole(empresa) != whole(Q_Ordem_Compra->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value())
        || aprova_item == 1)
        carregaOrdens(empresa);
    ajustaBotoesDaLista();
}

// The decisions need an order; without one the quotation is not offered.
void TF_Aprovar_Compra_Detalhes_Novo::ajustaBotoesDaLista()
{
    // Covers only what follows from having an order at all; the rules that depend on the item are
    // applied by Q_Ordem_CompraAfterScroll() after this.
    const bool orders = !Q_Ordem_Compra->isEmpty();
    B_AP_ORDEM->setEnabled(orders);
    B_NA_ORDEM->setEnabled(orders);
    b1->setEnabled(orders);
    if (!orders)
        b_cotacao->setEnabled(false);
}

// --- Sorting ---

void TF_Aprovar_Compra_Detalhes_Novo::DBGrid1TitleClick(const QString &field)
{
    if (Q_Ordem_Compra->active())
        ordenaPorColuna(Q_Ordem_Compra, field);
}

void TF_Aprovar_Compra_Detalhes_Novo::DBGrid2TitleClick(const QString &field)
{
    if (Q_Item_Compra->active())
        ordenaPorColuna(Q_Item_Compra, field);
}

void TF_Aprovar_Compra_Detalhes_Novo::DBGrid3TitleClick(const QString &field)
{
    ordenaPorColuna(Q_Solicitacao, field);
}

// Ascending by the column, as the list screens' title sort does; the first
// row becomes current.
void TF_Aprovar_Compra_Detalhes_Novo::ordenaPorColuna(db::Query *query, const QString &column)
{
    // Named as the database reported it.
    const db::Field *field = query->findField(column);
    // A title whose column the query does not have leaves the order of the rows as it is.
    if (!field)
        return;
    // A column name cannot be bound as a parameter, so it goes into the statement as a quoted
    // identifier. Quoting makes the name case-sensitive, which is why the database's own spelling
    // is used and not the grid's.
    framework::reopenWith(*query, framework::orderedStatement(query->sql(), QStringLiteral("ORDER BY ") + db::quoteName(field->fieldName())));
}

// --- Side screens ---

// The item's new quantity is saved through the record form; the order's row
// then shows the totals the database keeps.
void TF_Aprovar_Compra_Detalhes_Novo::b_AlteraQtdeClick()
{
    // The form works on this same dataset, so the item grid shows the new quantity without being
    // reopened.
    F_Item->AlteraRegistro(Q_Item_Compra);
}

void TF_Aprovar_Compra_Detalhes_Novo::B_COTACAOClick()
{
    const std::unique_ptr<TF_Cotacao_Novo> cotacao = std::make_unique<TF_Cotacao_Novo>(this);
    F_Cotacao_Novo = cotacao.get();
    // Declared after the dialog's pointer and therefore run before it: the global is null again by
    // the time the dialog is destroyed, also when exec() throws.
    const auto release = qScopeGuard([] { F_Cotacao_Novo = nullptr; });
    cotacao->exec();
}

void TF_Aprovar_Compra_Detalhes_Novo::b_forma_pagamentoClick()
{
    const std::unique_ptr<TF_Aprovar_Compra_Detalhes_Pagamento> pagamento =
        std::make_unique<TF_Aprovar_Compra_Detalhes_Pagamento>(this);
    F_Aprovar_Compra_Detalhes_Pagamento = pagamento.get();
    const auto release = qScopeGuard([] { F_Aprovar_Compra_Detalhes_Pagamento = nullptr; });
    db::Query *q = pagamento->Q_Pagamento;
    // The query is bound to the current order and opened before exec(), so the dialog appears with
    // its rows already loaded.
    q->close();
    q->paramByName(QStringLiteral("ano_ordem")).setValue(Q_Ordem_Compra->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value());
    q->paramByName(QStringLiteral("numero_ordem")).setValue(Q_Ordem_Compra->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
    q->open();
    pagamento->exec();
}

void TF_Aprovar_Compra_Detalhes_Novo::b_legendaClick()
{
    const std::unique_ptr<TF_Aprovar_Compra_Legenda> legenda = std::make_unique<TF_Aprovar_Compra_Legenda>(this);
    F_Aprovar_Compra_Legenda = legenda.get();
    const auto release = qScopeGuard([] { F_Aprovar_Compra_Legenda = nullptr; });
    legenda->exec();
}

// The history of the current request's material, previewed without showing
// the search screen. The request is looked for by its own year: a request
// raised in an earlier year than its purchase process is found too.
void TF_Aprovar_Compra_Detalhes_Novo::SpeedButton1Click()
{
    if (!Q_Ordem_Compra->active())
        return;
    const std::unique_ptr<TF_Historico_Consumo_Compras> historico = std::make_unique<TF_Historico_Consumo_Compras>(this);
    F_Historico_Consumo_Compras = historico.get();
    const auto release = qScopeGuard([] { F_Historico_Consumo_Compras = nullptr; });
    // Taken from the parameter and not from a request row, so the material is known even when the
    // item has no requests.
    historico->Edit1->setText(QString::number(whole(Q_Solicitacao->paramByName(QStringLiteral("MATERIAL")).value())));
    historico->Edit2->setText(QString::number(whole(Q_Ordem_Compra->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value())));
    const QDate emissao = Q_Ordem_Compra->fieldByName(QStringLiteral("DATA_EMISSAO")).value().toDate();
    // The period is the six months up to the order's issue. A day the earlier month lacks becomes
    // that month's last day: 31 August goes back to the end of February.
    historico->DateEdit1->setDate(emissao.addMonths(-6));
    historico->DateEdit2->setDate(emissao);
    const bool request = Q_Solicitacao->active() && !Q_Solicitacao->isEmpty();
    // Without a request the year falls back to that of the order's process, as last bound, and the
    // number to 0.
    const qint64 ano = request ? whole(Q_Solicitacao->fieldByName(QStringLiteral("ANO_SOLICITACAO")).value())
                               : whole(Q_Solicitacao->paramByName(QStringLiteral("ANO")).value());
    const qint64 numero = request ? whole(Q_Solicitacao->fieldByName(QStringLiteral("NUMERO_SOLICITACAO")).value()) : 0;
    // First and last are given the same year, and below the same number, so the range holds a
    // single request.
    for (QSpinBox *box : {historico->Edit_Ano_Sol_Inicial, historico->Edit_Ano_Sol_Final})
        box->setValue(int(ano));
    for (QSpinBox *box : {historico->Edit_Numero_Sol_Inicial, historico->Edit_Numero_Sol_Final})
        box->setValue(int(numero));
    // The form is worked through its own buttons and never shown by exec(). The order of the
    // clicks matters, as the preview is asked for only when the form's request query has been
    // opened and holds rows.
    historico->SpeedButton2->click();
    historico->Button1->click();
    if (historico->Q_Solicitacao->active() && !historico->Q_Solicitacao->isEmpty())
        historico->B_Visualiza->click();
}

// The supplier's registry record of the current order, for looking only: an
// approver changes no supplier or bank data from here.
void TF_Aprovar_Compra_Detalhes_Novo::b_fornecedorClick()
{
    // The button is enabled only when a supplier was found, but the query is tested again because
    // the record's ID_ENTIDADE is needed below.
    if (!Q_Consulta_Fornecedor->active() || Q_Consulta_Fornecedor->isEmpty())
        return;
    approval::openSupplierDetails(this, Q_Consulta_Fornecedor->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
}
