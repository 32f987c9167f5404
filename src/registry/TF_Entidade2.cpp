/*
 * Shows the registry's entities in a grid, with a search bar, a role filter, a choice of active or
 * inactive, and actions to add, change, delete and print. The list's query gets its input in two
 * ways: the filter controls become parameter values in setFilterParameters(), while a typed search
 * becomes a line inserted into the SQL text by pesquisa(). refresh() reopens the query with new
 * parameters and leaves the text alone, so a search stays in force while roles are ticked.
 * FormShow() must read the permissions and role ids before the first refresh(), since the
 * parameters are made from those ids. locate() uses the same path to find one entity for a caller.
 */
#include "registry/TF_Entidade2.h"

#include "common/Comum.h"
#include "framework/SearchPredicate.h"
#include "framework/TitleSort.h"
#include "platform/core/WaitCursor.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "registry/EntityDetailOpener.h"
#include "registry/EntityStatements.h"
#include "registry/TF_ConsultaPreCadastroEntidade.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// Indexed by the position in ComboBox2, so it must keep the order of the texts in retranslateUi().
// locate() relies on position 3 being "=".
const framework::SearchOperator operators[] = {
    framework::SearchOperator::Contendo, framework::SearchOperator::Iniciado, framework::SearchOperator::Finalizado,
    framework::SearchOperator::Igual,    framework::SearchOperator::Menor,    framework::SearchOperator::MenorIgual,
    framework::SearchOperator::Maior,    framework::SearchOperator::MaiorIgual, framework::SearchOperator::Diferente};

// Puts the list back on its row after the detail closed, also after an error.
struct KeepRow {
    db::Query *query;
    int row;
    // The row is a position, not a key, and the list may have been reopened with fewer rows
    // meanwhile. With row 5 and five rows left, 5 < 5 fails and the cursor stays where the query
    // put it.
    ~KeepRow()
    {
        if (query->active() && row >= 0 && row < query->recordCount())
            query->setCurrentRow(row);
    }
};

} // namespace

// Creates the queries, the two filter panels, the grid and the extra tool button, without opening
// a query; FormShow() does that. retranslateUi() has to come after the widgets, as it writes into
// them, and the initial choices of the search boxes come after that.
TF_Entidade2::TF_Entidade2(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName(QStringLiteral("F_Entidade2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    qryEntidades = new db::Query(this);
    qryEntidades->setObjectName(QStringLiteral("qryEntidades"));
    qryEntidades->setCachedUpdates(true);
    qryEntidades->setFetchBatch(fetchBatch);
    m_statement = registry::entityListStatement();
    qryEntidades->setSql(m_statement);
    dsEntidades = new db::DataSource(this, qryEntidades);
    dsEntidades->setObjectName(QStringLiteral("dsEntidades"));

    qryExcluiEntidade = new db::Query(this);
    qryExcluiEntidade->setObjectName(QStringLiteral("qryExcluiEntidade"));
    qryExcluiEntidade->setSql(QStringLiteral("DELETE FROM KAVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));

    // Over the user's records still employed: one row whatever their number.
    Q_PermissaoUsuario = new db::Query(this);
    Q_PermissaoUsuario->setObjectName(QStringLiteral("Q_PermissaoUsuario"));
    // MAX without a GROUP BY gives a row even when no record matches. Its value is then null,
    // which FormShow() takes as no permission.
    Q_PermissaoUsuario->setSql(QStringLiteral(
        "SELECT MAX(PERMITE_EFETIVAR_PRE_CAD_ENTID) AS PERMITE_EFETIVAR_PRE_CAD_ENTID\n"
        "  FROM KAVRA_RH.FUNCIONARIO WHERE USERNAME = USER AND DATA_DEMISSAO IS NULL"));

    // A role missing from the table counts as not in use, with id 0.
    Q_Tipo_Entidade = new db::Query(this);
    Q_Tipo_Entidade->setObjectName(QStringLiteral("Q_Tipo_Entidade"));
    // Nine codes for the nine entries of registry::roleFilters, matched in readRoleTypes(). A role
    // whose code is not listed here would keep id 0 and a hidden box.
    Q_Tipo_Entidade->setSql(QStringLiteral(
        "SELECT CODIGO_TIPO_ENTIDADE, ID_TIPO_ENTIDADE, ATIVADO FROM KAVRA_VEN.TIPO_ENTIDADE\n"
        " WHERE CODIGO_TIPO_ENTIDADE IN (1, 2, 3, 4, 5, 6, 7, 9, 10)"));

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    buildSearchBar(clientArea());
    buildRoleFilter(clientArea());
    // The build methods name their panels and the constructor finds them by those names, so a name
    // changed in one place must be changed in the other.
    layout->addWidget(clientArea()->findChild<QWidget *>(QStringLiteral("Panel_Pesquisa")));
    layout->addWidget(clientArea()->findChild<QWidget *>(QStringLiteral("Panel_Filtro")));

    ListaEntidades = new ui::DataGrid(clientArea());
    ListaEntidades->setObjectName(QStringLiteral("ListaEntidades"));
    ListaEntidades->setDatasetModel(new ui::DatasetModel(qryEntidades, this));
    ListaEntidades->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(ListaEntidades, 1);
    ui::connectGuarded(ListaEntidades, &ui::DataGrid::titleClicked, this, [this](int column) { sortByTitle(column); });
    // A double click obeys the button's state, so it cannot open the detail while B_Altera is
    // disabled.
    ui::connectGuarded(ListaEntidades, &ui::DataGrid::rowDoubleClicked, this, [this] {
        if (B_Altera->isEnabled())
            B_AlteraClick();
    });

    B_Filtro->hide();
    Filtro1->setVisible(false);
    B_Print->setEnabled(true);
    B_PreCadastro = addToolButton(QStringLiteral("B_PreCadastro"), style()->standardIcon(QStyle::SP_FileDialogListView));
    B_PreCadastro->setFixedWidth(100); // its caption is longer than the others'
    onClick(B_PreCadastro, [this] { preCadastroClick(); });
    PreCadastro1 = addMenuAction(PopupMenu1, QStringLiteral("PreCadastro1"), QKeySequence());
    // The menu action tests the button too, which keeps B_PreCadastro the one place where the
    // permission is held.
    ui::connectGuarded(PreCadastro1, &QAction::triggered, this, [this] {
        if (B_PreCadastro->isEnabled())
            preCadastroClick();
    });
    for (int i = 0; i < 3; ++i)
        m_dividers << addToolDivider();
    // The divider that follows B_PreCadastro in layoutToolbar(); it is hidden together with the
    // button so that two dividers do not stand side by side.
    m_preCadastroDivider = static_cast<QFrame *>(m_dividers[1]);
    // The pre-registrations stay hidden until FormShow() has read the user's permission.
    layoutToolbar(false);

    resize(900, 560);
    TF_Entidade2::retranslateUi();
    // Creation: "nome" and "Contendo".
    ComboBox1->setCurrentIndex(1);
    ComboBox2->setCurrentIndex(0);
}

// Saves the role boxes, but not for a form that was never shown, whose boxes hold mere defaults,
// nor after locate(), which ticks boxes on its own account. The guard keeps a database error from
// leaving the destructor.
TF_Entidade2::~TF_Entidade2()
{
    if (m_savePreferences && m_shownOnce)
        ui::guard([this] {
            db::RecoverableWork work(qryEntidades->database());
            // GroupBox1 holds "Todas" and the role boxes; the active and inactive buttons sit in
            // another group and are not handed over.
            SalvaPreferencias(objectName(), GroupBox1);
            work.done();
        });
    // The grid's model goes before the query it reads.
    ListaEntidades->setDatasetModel(nullptr);
}

// These texts are both the entries of ComboBox1 and the names passed to fieldByName(), so they are
// not translated. The constructor selects position 1, "nome", and locate() looks up "id_entidade"
// by its text.
QStringList TF_Entidade2::searchFields()
{
    return {QStringLiteral("codigo_entidade"), QStringLiteral("nome"),         QStringLiteral("fantasia"),
            QStringLiteral("endereco"),        QStringLiteral("bairro"),       QStringLiteral("cidade"),
            QStringLiteral("cep"),             QStringLiteral("uf"),           QStringLiteral("e_mail"),
            QStringLiteral("caixa_postal"),    QStringLiteral("fone"),         QStringLiteral("fax"),
            QStringLiteral("tipo_entidade"),   QStringLiteral("cpf_cnpj"),     QStringLiteral("rg_inscricao"),
            QStringLiteral("numero_rg"),       QStringLiteral("aprovacao"),    QStringLiteral("data_validade"),
            QStringLiteral("observacao"),      QStringLiteral("id_entidade"),  QStringLiteral("codigo_antigo")};
}

// Creates the controls without their texts, which retranslateUi() supplies. The button and the
// Enter key both lead to pesquisa().
void TF_Entidade2::buildSearchBar(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Panel_Pesquisa"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    const auto labelled = [&](const char *labelName, QWidget *control) {
        auto *label = new QLabel(panel);
        label->setObjectName(QLatin1String(labelName));
        label->setBuddy(control);
        row->addWidget(label);
        row->addWidget(control);
    };
    // The field is one of the list's own: the box takes no typed text.
    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->addItems(searchFields());
    labelled("Label1", ComboBox1);
    ComboBox2 = new QComboBox(panel);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(false);
    // The entries must exist before retranslateUi() calls setItemText(), which ignores positions
    // that are not there.
    for (int i = 0; i < 9; ++i)
        ComboBox2->addItem(QString());
    labelled("Label2", ComboBox2);
    Word_Search = new QLineEdit(panel);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMinimumWidth(180);
    labelled("Label3", Word_Search);
    // Enter searches here (its pop-up item "&Pesquisar"), before the form
    // would move the focus on.
    Word_Search->setContextMenuPolicy(Qt::ActionsContextMenu);
    Pesquisar1 = new QAction(Word_Search);
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The shortcut works while Word_Search itself has the focus, so Enter keeps its usual meaning
    // in the other controls.
    Pesquisar1->setShortcutContext(Qt::WidgetShortcut);
    Word_Search->addAction(Pesquisar1);
    ui::connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { pesquisa(); });
    // Radio buttons with the same parent exclude one another, so one of the three is checked from
    // here on and pesquisa() can take "Idêntico" as the remaining case.
    RadioMaiuscula = new QRadioButton(panel);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(panel);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(panel);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    row->addWidget(RadioMaiuscula);
    row->addWidget(RadioMinuscula);
    row->addWidget(RadioIdentico);
    B_Pesquisa = new QPushButton(panel);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    // In a dialog an auto-default button could be pressed by Enter from another control and start
    // a search nobody asked for.
    B_Pesquisa->setAutoDefault(false);
    row->addWidget(B_Pesquisa);
    row->addStretch();
    ui::connectGuarded(B_Pesquisa, &QPushButton::clicked, this, [this] { pesquisa(); });
}

// The boxes are connected to clicked, which setChecked() does not emit. That lets
// setFilterParameters(), FormShow() and locate() change boxes from code without each change
// reopening the list.
void TF_Entidade2::buildRoleFilter(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Panel_Filtro"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(panel);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *boxes = new QHBoxLayout(GroupBox1);
    ckTodas = new QCheckBox(GroupBox1);
    ckTodas->setObjectName(QStringLiteral("ckTodas"));
    ckTodas->setChecked(true);
    boxes->addWidget(ckTodas);
    ui::connectGuarded(ckTodas, &QCheckBox::clicked, this, [this] { todasClicked(); });
    // The index i ties together a box, its entry in roleFilters, its id in m_roleIds and its text
    // in retranslateUi(); the four must keep one order.
    for (int i = 0; i < 9; ++i) {
        roleBoxes[i] = new QCheckBox(GroupBox1);
        roleBoxes[i]->setObjectName(QLatin1String(registry::roleFilters[i].box));
        boxes->addWidget(roleBoxes[i]);
        ui::connectGuarded(roleBoxes[i], &QCheckBox::clicked, this, [this] { refresh(); });
    }
    boxes->addStretch();
    row->addWidget(GroupBox1, 1);
    // A group box of its own makes these two buttons exclusive between themselves, apart from the
    // three case buttons of the search bar.
    cxRGAtivas = new QGroupBox(panel);
    cxRGAtivas->setObjectName(QStringLiteral("cxRGAtivas"));
    auto *states = new QHBoxLayout(cxRGAtivas);
    rbAtivas = new QRadioButton(cxRGAtivas);
    rbAtivas->setObjectName(QStringLiteral("rbAtivas"));
    rbAtivas->setChecked(true);
    rbInativas = new QRadioButton(cxRGAtivas);
    rbInativas->setObjectName(QStringLiteral("rbInativas"));
    states->addWidget(rbAtivas);
    states->addWidget(rbInativas);
    ui::connectGuarded(rbAtivas, &QRadioButton::clicked, this, [this] { refresh(); });
    ui::connectGuarded(rbInativas, &QRadioButton::clicked, this, [this] { refresh(); });
    row->addWidget(cxRGAtivas);
}

// "&Novo", "&Altera", "&Exclui", divider, "&Pré Cadastros", divider,
// "&Imprime", divider, "&Sair"; the pre-registrations and their divider only
// for users allowed to make them effective.
void TF_Entidade2::layoutToolbar(bool preCadastro)
{
    arrangeToolBar({B_Novo, B_Altera, B_Exclui, m_dividers[0], B_PreCadastro, m_dividers[1], B_Filtro, B_Print,
                    m_dividers[2], B_Sair});
    // Visible and enabled are set together because preCadastroClick() can also be reached through
    // the menu action, whose handler asks whether the button is enabled.
    B_PreCadastro->setVisible(preCadastro);
    B_PreCadastro->setEnabled(preCadastro);
    m_preCadastroDivider->setVisible(preCadastro);
    PreCadastro1->setVisible(preCadastro);
    PreCadastro1->setEnabled(preCadastro);
}

// Prepares the form for use: permissions first, then the tool bar, the role ids and the saved
// boxes, and at last the list, which depends on all the filter values before it.
void TF_Entidade2::FormShow()
{
    alterandoCliente = false;
    isNovoCliente = false;
    // The session's restrictions hold here as on every list.
    readPermissions();
    B_Novo->setEnabled(!NO_Insert);
    B_Exclui->setEnabled(!NO_Delete);
    EntryGridForm::retranslateUi(); // "&Visualiza" without update rights
    followButtons();

    Q_PermissaoUsuario->close();
    Q_PermissaoUsuario->open();
    const db::Field &permite = Q_PermissaoUsuario->fieldByName(QStringLiteral("PERMITE_EFETIVAR_PRE_CAD_ENTID"));
    // Permission takes the value 1 exactly; null, which means no matching record or no entry in
    // it, counts as refused.
    layoutToolbar(!permite.isNull() && permite.asInteger() == 1);

    readRoleTypes();
    // The defaults are set before the saved state is loaded, so a failed load starts from "Todas".
    // Whatever was loaded, setFilterParameters() brings "Todas" into line with the role boxes.
    ckTodas->setChecked(true);
    for (QCheckBox *box : roleBoxes)
        box->setChecked(false);
    try {
        db::RecoverableWork work(qryEntidades->database());
        CarregaPreferencias(objectName(), GroupBox1);
        work.done();
    } catch (const std::exception &) {
        // The saved state is a convenience: the list opens without it.
    }
    m_shownOnce = true;
    refresh();
}

// Fills m_roleIds from the table and shows the boxes of the roles in use. The id is kept for a
// role that is switched off as well, so "Todas" still includes its entities although its box is
// hidden.
void TF_Entidade2::readRoleTypes()
{
    Q_Tipo_Entidade->close();
    Q_Tipo_Entidade->open();
    // Ids of an earlier reading are cleared, so a role that has left the table falls back to 0.
    m_roleIds.fill(0);
    std::array<bool, 9> ativado{};
    for (Q_Tipo_Entidade->first(); !Q_Tipo_Entidade->eof(); Q_Tipo_Entidade->next()) {
        const int codigo = int(Q_Tipo_Entidade->fieldByName(QStringLiteral("CODIGO_TIPO_ENTIDADE")).asInteger());
        for (int i = 0; i < 9; ++i) {
            if (registry::roleFilters[i].codigoTipo != codigo)
                continue;
            m_roleIds[i] = Q_Tipo_Entidade->fieldByName(QStringLiteral("ID_TIPO_ENTIDADE")).asInteger();
            const db::Field &on = Q_Tipo_Entidade->fieldByName(QStringLiteral("ATIVADO"));
            // A null ATIVADO counts as not in use.
            ativado[i] = !on.isNull() && on.asInteger() != 0;
        }
    }
    // The layout packs the visible boxes from the left in the table's order.
    for (int i = 0; i < 9; ++i)
        roleBoxes[i]->setVisible(ativado[i]);
}

// "Todas" follows the boxes before the parameters are set, so that the first
// role ticked after "Todas" narrows the list at once.
void TF_Entidade2::setFilterParameters()
{
    bool any = false;
    for (QCheckBox *box : roleBoxes)
        any = any || box->isChecked();
    // With no role ticked "Todas" comes on by itself, so the filter cannot end up selecting no
    // role at all.
    ckTodas->setChecked(!any);
    for (int i = 0; i < 9; ++i) {
        // Reads as (Todas or this box) ? id : 0. With ids 11, 12, 13 and just the second box
        // ticked, the first three parameters become 0, 12, 0; with "Todas" they become 11, 12, 13.
        const qlonglong id = ckTodas->isChecked() || roleBoxes[i]->isChecked() ? m_roleIds[i] : 0;
        qryEntidades->paramByName(QLatin1String(registry::roleFilters[i].param)).setAsInteger(id);
    }
    qryEntidades->paramByName(QStringLiteral("ativa")).setAsInteger(rbAtivas->isChecked() ? 1 : 0);
}

// Reopens the list with the current boxes. The SQL text is not touched, so a condition inserted by
// the last pesquisa() goes on applying.
void TF_Entidade2::refresh()
{
    core::WaitCursor wait;
    qryEntidades->close();
    setFilterParameters();
    qryEntidades->open();
}

// Ticking "Todas" clears the roles. Unticking it while no role is ticked has no lasting effect,
// because setFilterParameters() ticks it again during refresh().
void TF_Entidade2::todasClicked()
{
    if (ckTodas->isChecked())
        for (QCheckBox *box : roleBoxes)
            box->setChecked(false);
    refresh();
}

// Rebuilds the list's statement from m_statement and, if a value was typed, adds one condition to
// it. Starting afresh keeps conditions from piling up, and a search with an empty value removes
// the previous one.
void TF_Entidade2::pesquisa()
{
    core::WaitCursor wait;
    const QString field = ComboBox1->currentText();
    const int op = ComboBox2->currentIndex();
    // Trimming serves this test alone; the condition below gets the text as typed, with its outer
    // blanks.
    const bool searching = !Word_Search->text().trimmed().isEmpty();
    // Field and operator matter just when there is a value to compare. The check also keeps op
    // within operators.
    if (searching && (!searchFields().contains(field) || op < 0 || op >= 9))
        return;
    std::optional<framework::SearchCondition> condition;
    // The condition is built before the query is closed, because f refers to a field of the open
    // query. If the list is not open yet, it is opened first to have the field.
    if (searching) {
        // The field's type decides how the typed value compares.
        if (!qryEntidades->active()) {
            setFilterParameters();
            qryEntidades->open();
        }
        const db::Field &f = qryEntidades->fieldByName(field);
        const framework::CaseMode mode = RadioMaiuscula->isChecked()   ? framework::CaseMode::Maiusculas
                                         : RadioMinuscula->isChecked() ? framework::CaseMode::Minusculas
                                                                       : framework::CaseMode::Identico;
        condition = framework::Predicado(f, operators[op], mode, Word_Search->text(), true);
    }
    qryEntidades->close();
    qryEntidades->setSql(m_statement);
    setFilterParameters();
    if (condition) {
        // This is a reference, so the edits below change the query's own statement line by line.
        QStringList &lines = qryEntidades->sql();
        const int from = framework::markerLine(lines, registry::continuationMarker(), false);
        const int to = framework::markerLine(lines, framework::orderByMarker(), true);
        lines.erase(lines.begin() + from, lines.begin() + to + 1);
        lines.insert(from, registry::continuationMarker());
        // AND continues the WHERE clause the statement already has, so the condition narrows the
        // role and active filters and does not replace them.
        lines.insert(from + 1, QStringLiteral("AND ") + condition->sql);
        lines.insert(from + 2, framework::orderByMarker());
        // Bound after the line is inserted, because the placeholders belong to that line.
        condition->bind(qryEntidades->params());
    }
    qryEntidades->open();
}

// Sorts by the field behind the clicked title by giving the statement a new ORDER BY. The order
// lasts until the next pesquisa(), which starts from m_statement again; a column without a sort
// target is ignored.
void TF_Entidade2::sortByTitle(int column)
{
    const std::optional<framework::SortTarget> target = framework::sortTarget(ListaEntidades, column);
    if (!target)
        return;
    framework::reopenWith(*target->query,
                          framework::orderedStatement(target->query->sql(), QStringLiteral("ORDER BY ") + target->field));
}

// Finds one entity by id for a caller and leaves the list on it. It runs FormShow() itself, as the
// search needs the role ids, then overrides the saved filter and searches among the active and, if
// need be, the inactive entities. Returns false, after a message, when neither holds the id.
bool TF_Entidade2::locate(const QVariant &idEntidade)
{
    // A locator's choices are not the user's: they are not saved.
    m_savePreferences = false;
    FormShow();
    // FormShow() may have restored ticked roles, which would hide an entity that has other roles.
    for (QCheckBox *box : roleBoxes)
        box->setChecked(false);
    ckTodas->setChecked(true);
    ComboBox1->setCurrentIndex(int(searchFields().indexOf(QStringLiteral("id_entidade"))));
    ComboBox2->setCurrentIndex(3); // "="
    Word_Search->setText(idEntidade.toString());
    // Active first, as the list opens; an inactive entity is found too.
    rbAtivas->setChecked(true);
    pesquisa();
    // An empty result is the sign to try the inactive ones; pesquisa() passes the changed button
    // on as the parameter ativa.
    if (qryEntidades->isEmpty()) {
        rbInativas->setChecked(true);
        pesquisa();
    }
    if (qryEntidades->isEmpty()) {
        ui::MessageService::messageDlg(tr("Entidade %1 não encontrada no Cadastro de Entidades!").arg(idEntidade.toString()),
                                       ui::MessageKind::Warning);
        return false;
    }
    qryEntidades->first();
    return true;
}

// The right is tested here too, so a call that does not come through the disabled button is also
// turned away. The id 0 stands for an entity that does not exist yet.
void TF_Entidade2::B_NovoClick()
{
    if (NO_Insert)
        return;
    isNovoCliente = true;
    registry::openEntityDetail(this, {QVariant(0), registry::DetailMode::Novo, QStringLiteral("N")});
}

// Without update rights the detail still opens, but to view. The row is noted before the detail
// opens, and KeepRow returns to it however the method is left.
void TF_Entidade2::B_AlteraClick()
{
    if (!qryEntidades->active() || qryEntidades->isEmpty())
        return;
    KeepRow keep{qryEntidades, qryEntidades->currentRow()};
    alterandoCliente = true;
    registry::openEntityDetail(this, {qryEntidades->fieldByName(QStringLiteral("ID_ENTIDADE")).value(),
                                      NO_Update ? registry::DetailMode::Visualiza : registry::DetailMode::Altera,
                                      QStringLiteral("A")});
}

void TF_Entidade2::B_ExcluiClick()
{
    if (NO_Delete || !qryEntidades->active() || qryEntidades->isEmpty())
        return;
    // Name and id are copied into locals first, since the question, the deletion and the error
    // text all use them.
    const QString nome = qryEntidades->fieldByName(QStringLiteral("NOME")).asString();
    const QVariant id = qryEntidades->fieldByName(QStringLiteral("ID_ENTIDADE")).value();
    // The two-argument arg() replaces both places in one pass, so a name that happens to contain
    // "%2" is shown as it is.
    if (ui::MessageService::messageBox(tr("Deseja excluir a entidade \"%1\" (código %2)?").arg(nome, id.toString()),
                                       ui::MessageKind::Confirmation, ui::MessageButtons::YesNo,
                                       ui::MessageService::messageCaption(), this)
        != ui::Answer::Yes)
        return;
    try {
        // Its own transaction, or a savepoint in the caller's: a refusal
        // leaves the caller's work usable.
        db::AtomicWork work(qryExcluiEntidade->database());
        qryExcluiEntidade->paramByName(QStringLiteral("OLD_ID_ENTIDADE")).setValue(id);
        qryExcluiEntidade->execSql();
        work.commit();
    } catch (const db::DatabaseError &e) {
        // By the time the handler runs, work has been destroyed by leaving the try block, so the
        // failed deletion is finished before the message waits for the user. A foreign key refusal
        // gets a readable text with the entity's name; other database errors show their own.
        const QString text = e.foreignKeyRefusal()
                                 ? tr("A entidade \"%1\" não pode ser excluída porque está relacionada a outras "
                                      "informações no sistema.")
                                       .arg(nome)
                                 : e.message();
        ui::MessageService::messageBox(text, ui::MessageKind::Error, ui::MessageButtons::Ok,
                                       ui::MessageService::messageCaption(), this);
        return;
    }
    core::WaitCursor wait;
    // Reopening with text and parameters unchanged shows the same search and filter without the
    // deleted row.
    qryEntidades->close();
    qryEntidades->open();
}

void TF_Entidade2::B_PrintClick()
{
    Grid = ListaEntidades;
    TF_EntryGrid2::B_PrintClick();
}

// The window lives on the stack and exec() waits for it, so its query and grid are gone when this
// method returns.
void TF_Entidade2::preCadastroClick()
{
    TF_ConsultaPreCadastroEntidade consulta(this);
    consulta.exec();
}

// Sets the texts alone and keeps the user's choices: setItemText() changes an entry in place, so
// the selected operator stays selected. ComboBox1 is left out because its entries are field names.
void TF_Entidade2::retranslateUi()
{
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Entidade"));
    findChild<QLabel *>(QStringLiteral("Label1"))->setText(tr("&Campo"));
    findChild<QLabel *>(QStringLiteral("Label2"))->setText(tr("&Operador"));
    findChild<QLabel *>(QStringLiteral("Label3"))->setText(tr("Co&nteúdo"));
    const QStringList operatorTexts{tr("Contendo"), tr("Iniciado"), tr("Finalizado"), QStringLiteral("="),
                                    QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                    QStringLiteral(">="), QStringLiteral("<>")};
    for (int i = 0; i < operatorTexts.size(); ++i)
        ComboBox2->setItemText(i, operatorTexts[i]);
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    // The order is that of registry::roleFilters; a text moved here would label a box that filters
    // by another role.
    const QStringList roles{tr("Assessor Pecuário"), tr("Cliente"),        tr("Fornecedor"),
                            tr("Funcionário"),       tr("Pecuarista"),     tr("Agente"),
                            tr("Transportadora"),    tr("Cooperado"),      tr("Terceiro")};
    for (int i = 0; i < 9; ++i)
        roleBoxes[i]->setText(roles[i]);
    ckTodas->setText(tr("Todas"));
    rbAtivas->setText(tr("Ativas"));
    rbInativas->setText(tr("Inativas"));
    B_PreCadastro->setText(tr("&Pré Cadastros"));
    B_PreCadastro->setToolTip(tr("Consulta os Pré Cadastros Pendentes"));
    PreCadastro1->setText(tr("&Pré Cadastros"));
    ListaEntidades->datasetModel()->setColumns({{QStringLiteral("CODIGO_ENTIDADE"), tr("Entidade"), 70},
                                                {QStringLiteral("NOME"), tr("Razão Social"), 260},
                                                {QStringLiteral("FANTASIA"), tr("Nome Fantasia"), 180},
                                                {QStringLiteral("CPF_CNPJ"), tr("CPF / CNPJ"), 120},
                                                {QStringLiteral("RG_INSCRICAO"), tr("Inscrição Estadual"), 120}});
}
