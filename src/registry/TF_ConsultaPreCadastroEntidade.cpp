/*
 * Lets the user search the pending pre-registrations, make one effective or cancel it. The
 * constructor builds the widgets and keeps the base statement in m_statement; each search closes
 * MainTable, gives it that statement plus a WHERE and an ORDER BY as needed, and opens it again.
 * Showing the form opens the query without rows, which supplies the field descriptions a search
 * condition is built from. Efetivar and Cancelar work on the current row in a transaction of their
 * own and then repeat the search through SearchAgain, so the list shows the state after the
 * action.
 */
#include "registry/TF_ConsultaPreCadastroEntidade.h"

#include "common/Comum.h"
#include "framework/SearchPredicate.h"
#include "platform/core/WaitCursor.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextEdit.h"
#include "registry/EntityDetailOpener.h"
#include "registry/EntityStatements.h"
#include "registry/TF_PreCadastroEntidadeMotivoCancelamento.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Indexed by the position chosen in cmbOperador, so the order must match the texts set in
// retranslateUi(): position 5, for example, shows "<=" and gives MenorIgual here.
const framework::SearchOperator operators[] = {
    framework::SearchOperator::Contendo, framework::SearchOperator::Iniciado, framework::SearchOperator::Finalizado,
    framework::SearchOperator::Igual,    framework::SearchOperator::Menor,    framework::SearchOperator::MenorIgual,
    framework::SearchOperator::Maior,    framework::SearchOperator::MaiorIgual, framework::SearchOperator::Diferente};

// Runs the search again when the action ends, also after an error.
struct SearchAgain {
    std::function<void()> search;
    // The search goes through ui::guard because an exception that leaves a destructor ends the
    // program, and this one may run while another error is already unwinding.
    ~SearchAgain() { ui::guard(search); }
};

} // namespace

// Builds the query first, then the tool bar, filter row and grid that use it. Nothing is read from
// the database here; FormShow() opens the query. The texts come last, since retranslateUi() looks
// up the labels by name and fills the boxes and grid columns created above.
TF_ConsultaPreCadastroEntidade::TF_ConsultaPreCadastroEntidade(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_ConsultaPreCadastroEntidade"));
    MainTable = new db::Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    m_statement = registry::preRegistrationStatement();
    MainTable->setSql(m_statement);
    DS_MainTable = new db::DataSource(this, MainTable);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));

    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    QFrame *first = addToolDivider();
    B_Efetivar = addToolButton(QStringLiteral("B_Efetivar"), style()->standardIcon(QStyle::SP_DialogApplyButton));
    B_Cancelar = addToolButton(QStringLiteral("B_Cancelar"), style()->standardIcon(QStyle::SP_DialogCancelButton));
    QFrame *second = addToolDivider();
    arrangeToolBar({B_Localiza, first, B_Efetivar, B_Cancelar, second, B_Sair});
    onClick(B_Localiza, [this] { B_LocalizaClick(); });
    onClick(B_Efetivar, [this] { B_EfetivarClick(); });
    onClick(B_Cancelar, [this] { B_CancelarClick(); });

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *pnlFiltro = new QWidget(clientArea());
    pnlFiltro->setObjectName(QStringLiteral("pnlFiltro"));
    auto *row = new QHBoxLayout(pnlFiltro);
    row->setContentsMargins(0, 0, 0, 0);
    // The object name is what retranslateUi() finds the label by, and the buddy makes the label's
    // "&" shortcut move the focus to the control.
    const auto labelled = [&](const char *name, QWidget *control) {
        auto *label = new QLabel(pnlFiltro);
        label->setObjectName(QLatin1String(name));
        label->setBuddy(control);
        row->addWidget(label);
        row->addWidget(control);
    };
    cmbCampo = new QComboBox(pnlFiltro);
    cmbCampo->setObjectName(QStringLiteral("cmbCampo"));
    labelled("lblCampo", cmbCampo);
    cmbOperador = new QComboBox(pnlFiltro);
    cmbOperador->setObjectName(QStringLiteral("cmbOperador"));
    // The nine entries are created empty because retranslateUi() sets their texts with
    // setItemText(), which does nothing for a position that does not exist.
    for (int i = 0; i < 9; ++i)
        cmbOperador->addItem(QString());
    labelled("lblOperador", cmbOperador);
    edtConteudo = new ui::TextEdit(pnlFiltro);
    edtConteudo->setObjectName(QStringLiteral("edtConteudo"));
    edtConteudo->setMinimumWidth(200);
    // Typing in capitals agrees with the CaseMode::Maiusculas that B_LocalizaClick() passes for
    // the comparison.
    edtConteudo->setCharCase(ui::TextEdit::CharCase::Upper);
    labelled("lblConteudo", edtConteudo);
    row->addStretch();
    layout->addWidget(pnlFiltro);

    cxGridPrincipal = new ui::DataGrid(clientArea());
    cxGridPrincipal->setObjectName(QStringLiteral("cxGridPrincipal"));
    cxGridPrincipal->setDatasetModel(new ui::DatasetModel(MainTable, this));
    cxGridPrincipal->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(cxGridPrincipal, 1);
    resize(980, 480);
    // Named with its class because a virtual call in a constructor does not reach an override in a
    // derived class.
    TF_ConsultaPreCadastroEntidade::retranslateUi();
}

TF_ConsultaPreCadastroEntidade::~TF_ConsultaPreCadastroEntidade()
{
    // The grid lets go of its model while grid, model and query all still exist; the form's
    // children are deleted after this body has run.
    cxGridPrincipal->setDatasetModel(nullptr);
}

// A spontaneous show event comes from the window system, for example when a minimised window is
// restored. Running FormShow() then would throw away the user's search, so it is left to shows
// made by the program.
void TF_ConsultaPreCadastroEntidade::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    if (!event->spontaneous())
        ui::guard([this] { FormShow(); });
}

void TF_ConsultaPreCadastroEntidade::FormShow()
{
    // The field list holds the grid's captions (filled with the captions).
    cmbCampo->setCurrentIndex(1); // "Entidade"
    // Position 0 is "Contendo", the first entry of operators.
    cmbOperador->setCurrentIndex(0);
    // The fields, without a row: the list stays empty until the first search.
    MainTable->close();
    // A condition that is never true still yields the fields with their types, which
    // B_LocalizaClick() needs for its first search. Appending WHERE works because the statement is
    // wrapped as TMP and carries no outer WHERE of its own.
    MainTable->setSql(m_statement + QStringLiteral("\nWHERE 1 = 0"));
    MainTable->open();
}

// Finds the column by its caption, not by its position in the box, and returns an index into the
// model's full column list, hidden columns included. Box and grid get their captions from the same
// list in retranslateUi(), so the two texts agree in each language.
int TF_ConsultaPreCadastroEntidade::chosenColumn() const
{
    const QList<ui::GridColumn> &columns = cxGridPrincipal->datasetModel()->columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].visible && columns[i].title == cmbCampo->currentText())
            return i;
    return -1;
}

// Reads the three filter controls, turns them into a condition and reopens the list. It also runs
// at the end of Efetivar and Cancelar, so those repeat whatever the filter row holds at that
// moment.
void TF_ConsultaPreCadastroEntidade::B_LocalizaClick()
{
    core::WaitCursor wait;
    const QString order = QStringLiteral("\nORDER BY TMP.ID_ENTIDADE_PRE_CADASTRO ");
    // A value of blanks counts as empty and lists all the rows the base statement gives.
    const QString value = edtConteudo->text().trimmed();
    // Field and operator are read before FormShow() can run below, because that puts both boxes
    // back to their defaults.
    const int column = chosenColumn();
    const int op = cmbOperador->currentIndex();
    // With a value to look for, both choices are needed: they index the column list and operators.
    // Without them the list stays as it is.
    if (!value.isEmpty() && (column < 0 || op < 0 || op >= 9))
        return;
    if (value.isEmpty()) {
        MainTable->close();
        MainTable->setSql(m_statement + order);
        MainTable->open();
        return;
    }
    // The field is the chosen grid column's, as the list reports it.
    if (!MainTable->active())
        FormShow();
    // This is a reference into the open query, so the condition is built from it before close().
    const db::Field &field = MainTable->fieldByName(cxGridPrincipal->datasetModel()->columns()[column].field);
    const framework::SearchCondition condition =
        framework::Predicado(field, operators[op], framework::CaseMode::Maiusculas, value);
    MainTable->close();
    // The statement is rebuilt from m_statement, so conditions of earlier searches do not add up.
    // The binding follows setSql() because the condition's placeholders are in the new text.
    MainTable->setSql(m_statement.trimmed() + QStringLiteral("\nWHERE ") + condition.sql + order);
    condition.bind(MainTable->params());
    MainTable->open();
}

// Runs the database function for the current row, commits, then opens the detail of the resulting
// entity. An error of the function is reported and ends the action before the detail.
void TF_ConsultaPreCadastroEntidade::B_EfetivarClick()
{
    if (!MainTable->active() || MainTable->isEmpty())
        return;
    // Declared before the work starts, so the search also runs on the error return below, and on
    // success after the call that opens the detail has returned.
    SearchAgain again{[this] { B_LocalizaClick(); }};
    // Kept in a local because the key is needed twice: for the function and, after the commit, to
    // look up the entity.
    const QVariant preCadastro = MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).value();
    try {
        db::Database &database = MainTable->database();
        db::AtomicWork work(database);
        db::TempQuery efetiva(QStringLiteral(
            "SELECT pkg_entidade.efetivar_pre_cadastro_cliente(:ID_ENTIDADE_PRE_CADASTRO) FROM DUAL"));
        efetiva.paramByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).setValue(preCadastro);
        // Opening the query is what runs the function; its result is not read, and the entity's id
        // is fetched from the table afterwards.
        efetiva.open();
        work.commit();
        // The routine's work is committed, as the package's block did.
        if (!work.ownTransaction())
            database.commit();
    } catch (const core::Error &e) {
        ui::MessageService::messageDlg(tr("Falha ao efetivar Pré Cadastro de Cliente.") + QLatin1Char('\n') + e.message(),
                                       ui::MessageKind::Error);
        return;
    }
    // The pre-registration is effective: errors of the detail are its own.
    const QVariant entidade = BuscaValor(QStringLiteral("KAVRA_VEN.ENTIDADE_PRE_CADASTRO"), QStringLiteral("ID_ENTIDADE"),
                                         QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), QString(), preCadastro);
    registry::openEntityDetail(this, {entidade, registry::DetailMode::Altera, QStringLiteral("A")});
}

// Checks the state twice: first on the row as the list holds it, to spare the user a pointless
// dialog, then in the UPDATE itself, where the database has the current value.
void TF_ConsultaPreCadastroEntidade::B_CancelarClick()
{
    if (!B_Cancelar->isEnabled() || !MainTable->active() || MainTable->isEmpty())
        return;
    TF_PreCadastroEntidadeMotivoCancelamento motivo(this);
    const QString pendente = tr("ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação "
                                "Pendente. Por favor verifique.");
    if (MainTable->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("P")) {
        ui::MessageService::messageDlg(pendente, ui::MessageKind::Error);
        return;
    }
    // Objects are destroyed in reverse order of declaration, so work has ended before the search
    // runs. Dismissing the dialog also refreshes the list.
    SearchAgain again{[this] { B_LocalizaClick(); }};
    if (motivo.exec() != QDialog::Accepted)
        return;
    // Only the cancellation's own columns, and only while still pending:
    // another user may have made it effective meanwhile.
    db::AtomicWork work(MainTable->database());
    db::TempQuery cancela(QStringLiteral(
        "UPDATE KAVRA_VEN.ENTIDADE_PRE_CADASTRO\n"
        "   SET MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO, DATA_CANCELAMENTO = :DATA_CANCELAMENTO, SITUACAO = 'C'\n"
        " WHERE ID_ENTIDADE_PRE_CADASTRO = :ID_ENTIDADE_PRE_CADASTRO AND SITUACAO = 'P'"));
    cancela.paramByName(QStringLiteral("MOTIVO_CANCELAMENTO")).setAsString(motivo.mmMotivoCancelamento->toPlainText());
    // The date part alone is stored, and the parameter is typed as Date to match.
    cancela.paramByName(QStringLiteral("DATA_CANCELAMENTO")).setValue(DataHoraServidor().date());
    cancela.paramByName(QStringLiteral("DATA_CANCELAMENTO")).setDataType(db::DataType::Date);
    cancela.paramByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"))
        .setValue(MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).value());
    cancela.execSql();
    // No row matched, so the pre-registration is no longer pending. The user gets the same message
    // as in the first check, and nothing is committed.
    if (cancela.rowsAffected() == 0) {
        ui::MessageService::messageDlg(pendente, ui::MessageKind::Error);
        return;
    }
    work.commit();
}

void TF_ConsultaPreCadastroEntidade::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Consulta Pré Cadastro de Clientes"));
    findChild<QLabel *>(QStringLiteral("lblCampo"))->setText(tr("&Campo"));
    findChild<QLabel *>(QStringLiteral("lblOperador"))->setText(tr("&Operador"));
    findChild<QLabel *>(QStringLiteral("lblConteudo"))->setText(tr("Co&nteúdo"));
    // Same order as operators; moving a text without its operator would make the box search with
    // another comparison than it shows.
    const QStringList operatorTexts{tr("Contendo"), tr("Iniciado"), tr("Finalizado"), QStringLiteral("="),
                                    QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                    QStringLiteral(">="), QStringLiteral("<>")};
    for (int i = 0; i < operatorTexts.size(); ++i)
        cmbOperador->setItemText(i, operatorTexts[i]);
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localizar Registros"));
    B_Efetivar->setText(tr("&Efetivar"));
    B_Efetivar->setToolTip(tr("Efetivar Pré Cadastro de Cliente"));
    B_Cancelar->setText(tr("&Cancelar"));
    B_Cancelar->setToolTip(tr("Cancelar Pré Cadastro de Cliente "));
    // Saved before clear() drops the selection. On the call from the constructor the box is still
    // empty and gives -1, which becomes position 1, "Entidade".
    const int campo = cmbCampo->currentIndex();
    QList<ui::GridColumn> columns{{QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), tr("Pré Cadastro"), 80},
                                  {QStringLiteral("ID_ENTIDADE"), tr("Entidade"), 70},
                                  {QStringLiteral("RAZAO_SOCIAL"), tr("Razão Social"), 220},
                                  {QStringLiteral("FANTASIA"), tr("Nome Fantasia"), 150},
                                  {QStringLiteral("CPF_CNPJ_FORMATADO"), tr("CPF/CNPJ"), 130},
                                  {QStringLiteral("RG_INSCRICAO"), tr("Inscrição Estadual"), 110},
                                  {QStringLiteral("DESCRICAO_REPRESENTANTE"), tr("Agente"), 160},
                                  {QStringLiteral("USUARIO_CRIACAO"), tr("Usuário Pré Cad."), 100},
                                  {QStringLiteral("USUARIO_CRIACAO_EFETIVA"), tr("Usuário Criação"), 100},
                                  {QStringLiteral("DATA_EFETIVACAO"), tr("Data Efetivação"), 100},
                                  {QStringLiteral("DATA_CANCELAMENTO"), tr("Data Cancelamento"), 100},
                                  {QStringLiteral("SITUACAO"), QString(), 20}};
    // SITUACAO is kept off the screen and out of cmbCampo. It has to stay the last entry, because
    // the hiding goes by position.
    columns.last().visible = false;
    cxGridPrincipal->datasetModel()->setColumns(columns);
    cmbCampo->clear();
    for (const ui::GridColumn &c : std::as_const(columns))
        if (c.visible)
            cmbCampo->addItem(c.title, c.field);
    cmbCampo->setCurrentIndex(campo < 0 ? 1 : campo);
}
