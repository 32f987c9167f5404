/*
 * Lists the registry's field changes for a chosen table and date window. The constructor gives
 * MainTable its statement and builds the filter row and the grid, but leaves the query closed.
 * b_executaClick checks the dates, binds the three parameters and opens it; the button calls it
 * directly, and eventFilter calls it when the end date loses the focus. m_searching keeps one
 * search from starting inside another. A failed check throws core::Abort before the query is
 * touched, so rows already listed stay.
 */
#include "registry/TF_Historico_Entidade.h"

#include "common/Comum.h"
#include "platform/core/Error.h"
#include "platform/core/WaitCursor.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "registry/EntityStatements.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

TF_Historico_Entidade::TF_Historico_Entidade(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName(QStringLiteral("F_Historico_Entidade"));
    setKeyPreview(ui::EnterRule::MoveOn);
    MainTable->setSql(registry::changeHistoryStatement());
    MainTable->setFetchBatch(100);
    for (QToolButton *b : {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Pesquisa_Principal, B_Filtro, B_Print})
        b->hide();
    // An action that is not visible does not answer to its shortcut either, so the popup menu's
    // keys cannot reach the commands hidden above.
    for (QAction *a : PopupMenu1->actions())
        a->setVisible(false);

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *top = new QWidget(clientArea());
    top->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    // The label gets an object name and no caption here: retranslateUi finds it by that name and
    // sets the text, so the names must be the same in both places.
    const auto labelled = [&](const char *name, QWidget *control) {
        auto *label = new QLabel(top);
        label->setObjectName(QLatin1String(name));
        label->setBuddy(control);
        row->addWidget(label);
        row->addWidget(control);
    };
    cboTabela = new QComboBox(top);
    cboTabela->setObjectName(QStringLiteral("cboTabela"));
    cboTabela->addItems(registry::historyTables());
    cboTabela->setCurrentIndex(0);
    labelled("lblTabela", cboTabela);
    dtAlteracaoInicial = new ui::DateEdit(top);
    dtAlteracaoInicial->setObjectName(QStringLiteral("dtAlteracaoInicial"));
    labelled("lblDataInicial", dtAlteracaoInicial);
    dtAlteracaoFinal = new ui::DateEdit(top);
    dtAlteracaoFinal->setObjectName(QStringLiteral("dtAlteracaoFinal"));
    // Only the end date is watched, so leaving the start date or the table box runs nothing.
    dtAlteracaoFinal->installEventFilter(this);
    labelled("lblDataFinal", dtAlteracaoFinal);
    b_executa = new QToolButton(top);
    b_executa->setObjectName(QStringLiteral("b_executa"));
    b_executa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    onClick(b_executa, [this] { b_executaClick(); });
    row->addWidget(b_executa);
    row->addStretch();
    layout->addWidget(top);

    cc = new ui::DataGrid(clientArea());
    cc->setObjectName(QStringLiteral("cc"));
    cc->setDatasetModel(new ui::DatasetModel(MainTable, this));
    cc->setSelectionBehavior(QAbstractItemView::SelectRows);
    cc->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    layout->addWidget(cc, 1);
    cxGridTV = cc;

    // Creation: the server's day in both boxes, every table.
    const QDate today = DataHoraServidor().date();
    dtAlteracaoInicial->setDate(today);
    dtAlteracaoFinal->setDate(today);
    resize(980, 520);
    // Comes last, since it sets texts on the labels, the button and the grid's model built above.
    TF_Historico_Entidade::retranslateUi();
}

TF_Historico_Entidade::~TF_Historico_Entidade()
{
    // Takes the model off the grid while the grid, the model and MainTable all still exist; the
    // base destructors run only after this body.
    cc->setDatasetModel(nullptr);
}

// Replaces the list's show: no restrictions to read, no list until a search.
void TF_Historico_Entidade::FormShow()
{
    dtAlteracaoInicial->setFocus();
}

// Leaving "Data Final" searches; a message shown meanwhile takes the focus
// without searching again.
bool TF_Historico_Entidade::eventFilter(QObject *watched, QEvent *event)
{
    // The search can end in core::Abort, and Qt does not support exceptions passing through an
    // event handler, hence ui::guard. The event still goes on to the base class afterwards.
    if (watched == dtAlteracaoFinal && event->type() == QEvent::FocusOut && !m_searching)
        ui::guard([this] { b_executaClick(); });
    return TF_EntryGrid5::eventFilter(watched, event);
}

void TF_Historico_Entidade::b_executaClick()
{
    if (m_searching)
        return;
    m_searching = true;
    // Lowers the flag on every way out, the throws included. Without it a refused date would leave
    // m_searching set and no later search would run.
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_searching};
    if (dtAlteracaoInicial->isEmpty() || dtAlteracaoFinal->isEmpty()) {
        ui::MessageService::messageDlg(tr("Informe uma data inicial e final."), ui::MessageKind::Information);
        throw core::Abort();
    }
    // Equal days pass and give a window of one day; an end even one day before the start is
    // refused.
    if (dtAlteracaoFinal->date() < dtAlteracaoInicial->date()) {
        ui::MessageService::messageDlg(tr("A data inicial não pode ser maior que a data final."),
                                       ui::MessageKind::Information);
        throw core::Abort();
    }
    core::WaitCursor wait;
    // The old result is closed before the parameters change, so the open() below reads with the
    // new values.
    MainTable->close();
    db::Param &inicial = MainTable->paramByName(QStringLiteral("DATA_ALTERACAO_INICIAL"));
    inicial.setValue(dtAlteracaoInicial->date());
    inicial.setDataType(db::DataType::Date);
    db::Param &ate = MainTable->paramByName(QStringLiteral("DATA_ALTERACAO_FINAL"));
    ate.setValue(dtAlteracaoFinal->date());
    ate.setDataType(db::DataType::Date);
    // The text of the box is itself the value searched for, so the items from historyTables() must
    // stay as the statement expects them and not be translated.
    MainTable->paramByName(QStringLiteral("NOME_TABELA")).setAsString(cboTabela->currentText());
    MainTable->open();
}

void TF_Historico_Entidade::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Histórico de alterações Efetuadas..."));
    findChild<QLabel *>(QStringLiteral("lblTabela"))->setText(tr("Tabela"));
    findChild<QLabel *>(QStringLiteral("lblDataInicial"))->setText(tr("Data Inicial"));
    findChild<QLabel *>(QStringLiteral("lblDataFinal"))->setText(tr("Data Final"));
    b_executa->setToolTip(tr("Pesquisar"));
    // The columns are set here and not in the constructor so that their headings follow a change
    // of language. The first item of each is a field name the change history statement must
    // return.
    cc->datasetModel()->setColumns({{QStringLiteral("DATA_ALTERACAO"), tr("Data"), 130},
                                    {QStringLiteral("USUARIO"), tr("Usuário"), 90},
                                    {QStringLiteral("NOME_TABELA"), tr("Tabela"), 180},
                                    {QStringLiteral("CODIGO_ENTIDADE"), tr("Código Entidade"), 100},
                                    {QStringLiteral("NOME_CAMPO"), tr("Campo"), 140},
                                    {QStringLiteral("VALOR_ANTERIOR"), tr("Valor Anterior"), 150},
                                    {QStringLiteral("VALOR_ATUAL"), tr("Valor Novo"), 150}});
}
