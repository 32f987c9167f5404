/*
 * Lists purchase requests by period, material, request range and company, and prints or previews a
 * report on the selected ones. SpeedButton2Click checks the dates, binds the filters and opens
 * Q_Solicitacao, which feeds DBGrid1 through m_model. Imprime_Relatorio then turns the selected
 * grid rows into request keys, binds them to a report form made for that one run, and previews or
 * prints it. The material and company fields each have a search button and a label for the name
 * found, and both ways of entry, typing and searching, end in the same exit handler.
 */
#include "approval/TF_Historico_Consumo_Compras.h"

#include "approval/HistoryStatements.h"
#include "approval/TF_Rel_Historico_Consumo_Compras.h"
#include "common/Comum.h"
#include "framework/LookupField.h"
#include "framework/TF_PesquisaGlobal.h"
#include "platform/core/Error.h"
#include "platform/core/Formats.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

TF_Historico_Consumo_Compras *F_Historico_Consumo_Compras = nullptr;

namespace {

// For captions stored as untranslated literals. The context must be the one used in their
// QT_TRANSLATE_NOOP marks.
QString translated(const char *text)
{
    return QCoreApplication::translate("TF_Historico_Consumo_Compras", text);
}

} // namespace

TF_Historico_Consumo_Compras::TF_Historico_Consumo_Compras(QWidget *owner) : TF_Print_Form(owner)
{
    setObjectName(QStringLiteral("F_Historico_Consumo_Compras"));
    Q_Solicitacao = new db::Query(this);
    Q_Solicitacao->setObjectName(QStringLiteral("Q_Solicitacao"));
    Q_Solicitacao->setSql(approval::history::requests());
    DSQ_Solicitacao = new db::DataSource(this, Q_Solicitacao);
    DSQ_Solicitacao->setObjectName(QStringLiteral("DSQ_Solicitacao"));
    DSQ_Solicitacao->setAutoEdit(false);
    // The widgets and the grid model must exist before retranslateUi, which uses them without
    // checking.
    buildLayout();
    retranslateUi();
}

void TF_Historico_Consumo_Compras::buildLayout()
{
    resize(680, 460);
    auto *layout = new QVBoxLayout(clientArea());
    auto *filters = new QGridLayout;
    // Places a fixed caption and records it for retranslateUi, which supplies the text. Label4 and
    // Label8 are created without this helper because their text depends on what is in the filter
    // fields.
    const auto caption = [&](const char *name, const char *text, int row, int column) {
        auto *label = new QLabel(clientArea());
        label->setObjectName(QLatin1String(name));
        m_captions << qMakePair(label, text);
        filters->addWidget(label, row, column);
        return label;
    };
    const auto spin = [&](const char *name, int minimum, int maximum, int value) {
        auto *s = new QSpinBox(clientArea());
        s->setObjectName(QLatin1String(name));
        // The range has to be set before the value: a QSpinBox starts with 0 to 99 and clamps to
        // it, so a year of 2000 set first would become 99.
        s->setRange(minimum, maximum);
        s->setValue(value);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return s;
    };
    const auto pickButton = [&](const char *name) {
        auto *b = new QToolButton(clientArea());
        b->setObjectName(QLatin1String(name));
        b->setText(QStringLiteral("..."));
        return b;
    };

    caption("Label1", QT_TRANSLATE_NOOP("TF_Historico_Consumo_Compras", "Período"), 0, 0);
    DateEdit1 = new ui::DateEdit(clientArea());
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit2 = new ui::DateEdit(clientArea());
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    filters->addWidget(DateEdit1, 0, 1);
    caption("Label2", QT_TRANSLATE_NOOP("TF_Historico_Consumo_Compras", "a"), 0, 2);
    filters->addWidget(DateEdit2, 0, 3);

    caption("Label3", QT_TRANSLATE_NOOP("TF_Historico_Consumo_Compras", "Material"), 1, 0);
    Edit1 = new QLineEdit(clientArea());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    b_material = pickButton("b_material");
    Label4 = new QLabel(clientArea());
    Label4->setObjectName(QStringLiteral("Label4"));
    filters->addWidget(Edit1, 1, 1);
    filters->addWidget(b_material, 1, 2);
    filters->addWidget(Label4, 1, 3, 1, 3);

    caption("Label5", QT_TRANSLATE_NOOP("TF_Historico_Consumo_Compras", "Solicitações"), 2, 0);
    // The starting range runs from 2000/0 to 2000/999999, which composicao turns into 20000 and
    // 2000999999.
    Edit_Ano_Sol_Inicial = spin("Edit_Ano_Sol_Inicial", 1999, 9999, 2000);
    Edit_Numero_Sol_Inicial = spin("Edit_Numero_Sol_Inicial", 0, 99999999, 0);
    Edit_Ano_Sol_Final = spin("Edit_Ano_Sol_Final", 1999, 9999, 2000);
    Edit_Numero_Sol_Final = spin("Edit_Numero_Sol_Final", 0, 99999999, 999999);
    auto *from = new QHBoxLayout;
    from->addWidget(Edit_Ano_Sol_Inicial);
    from->addWidget(Edit_Numero_Sol_Inicial);
    filters->addLayout(from, 2, 1);
    caption("Label6", QT_TRANSLATE_NOOP("TF_Historico_Consumo_Compras", "a"), 2, 2);
    auto *to = new QHBoxLayout;
    to->addWidget(Edit_Ano_Sol_Final);
    to->addWidget(Edit_Numero_Sol_Final);
    filters->addLayout(to, 2, 3);

    caption("Label7", QT_TRANSLATE_NOOP("TF_Historico_Consumo_Compras", "Empresa"), 3, 0);
    Edit2 = new QLineEdit(clientArea());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    b_Empresa = pickButton("b_Empresa");
    Label8 = new QLabel(clientArea());
    Label8->setObjectName(QStringLiteral("Label8"));
    filters->addWidget(Edit2, 3, 1);
    filters->addWidget(b_Empresa, 3, 2);
    filters->addWidget(Label8, 3, 3, 1, 3);

    SpeedButton2 = new QToolButton(clientArea());
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    filters->addWidget(SpeedButton2, 0, 5);
    filters->setColumnStretch(4, 1);
    layout->addLayout(filters);

    Button1 = new QPushButton(clientArea());
    Button1->setObjectName(QStringLiteral("Button1"));
    // Stays disabled until SpeedButton2Click has opened a list for the first time.
    Button1->setEnabled(false);
    auto *selectRow = new QHBoxLayout;
    selectRow->addWidget(Button1);
    selectRow->addStretch();
    layout->addLayout(selectRow);

    m_model = new ui::DatasetModel(Q_Solicitacao, this);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // retranslateUi titles these columns by position, 0 to 5, so a column added or moved here
    // needs the same change there. Imprime_Relatorio finds SEQUENCIAL_SOLICITACAO in the query by
    // name, so it needs no grid column.
    m_model->setColumns({
        ui::GridColumn{QStringLiteral("CODIGO_EMPRESA"), QString(), 60, right},
        ui::GridColumn{QStringLiteral("ANO_SOLICITACAO"), QString(), 60, right},
        ui::GridColumn{QStringLiteral("NUMERO_SOLICITACAO"), QString(), 70, right},
        ui::GridColumn{QStringLiteral("CODIGO_MATERIAL"), QString(), 70, right},
        ui::GridColumn{QStringLiteral("MATERIAL"), QString(), 260},
        ui::GridColumn{QStringLiteral("DATA"), QString(), 90, Qt::AlignCenter},
    });
    DBGrid1 = new ui::DataGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDatasetModel(m_model);
    // The report takes any number of requests, and the select-all button depends on this as well.
    DBGrid1->setMultiSelect(true);
    layout->addWidget(DBGrid1, 1);

    framework::pressWithF3(Edit1, b_material);
    framework::pressWithF3(Edit2, b_Empresa);
    onClick(SpeedButton2, [this] { SpeedButton2Click(); });
    onClick(b_material, [this] { b_materialClick(); });
    onClick(b_Empresa, [this] { b_EmpresaClick(); });
    ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    // editingFinished comes with Return or the loss of focus, not with setText. The search buttons
    // therefore call the exit handlers themselves.
    ui::connectGuarded(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
    ui::connectGuarded(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(); });
}

// Joins the year and the number as digits, without padding: 2000 and 15 give 200015. The largest
// entry, 9999 with 99999999, gives 999999999999, which needs the 64-bit result.
qint64 TF_Historico_Consumo_Compras::composicao(int ano, int numero)
{
    return (QString::number(ano) + QString::number(numero)).toLongLong();
}

// Reads a code field. Blank text counts as 0, the value bound when a filter is left open, while
// text such as "12a" or a number beyond 64 bits throws an error that quotes the input.
qint64 TF_Historico_Consumo_Compras::inteiro(const QLineEdit *edit)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
        throw core::Error(tr("'%1' não é um valor inteiro válido").arg(text));
    return value;
}

void TF_Historico_Consumo_Compras::SpeedButton2Click()
{
    // Both date checks come before the query is closed, so a refused search leaves the current
    // list as it was.
    if (DateEdit1->isEmpty() || DateEdit2->isEmpty()) {
        ui::MessageService::messageDlg(tr("Data Inicial ou Data Final não pode ser nula !"), ui::MessageKind::Error);
        DateEdit1->setFocus();
        return;
    }
    // Equal dates pass and give a period of a single day.
    if (DateEdit2->date() < DateEdit1->date()) {
        ui::MessageService::messageDlg(tr("Data Inicial não pode ser maior que Data Final !"), ui::MessageKind::Error);
        DateEdit1->setFocus();
        return;
    }
    Q_Solicitacao->close();
    Q_Solicitacao->paramByName(QStringLiteral("data_inicial")).setValue(DateEdit1->date());
    Q_Solicitacao->paramByName(QStringLiteral("data_final")).setValue(DateEdit2->date());
    Q_Solicitacao->paramByName(QStringLiteral("material")).setAsInteger(inteiro(Edit1));
    Q_Solicitacao->paramByName(QStringLiteral("Solicitacao_Inicial"))
        .setAsInteger(composicao(Edit_Ano_Sol_Inicial->value(), Edit_Numero_Sol_Inicial->value()));
    Q_Solicitacao->paramByName(QStringLiteral("Solicitacao_Final"))
        .setAsInteger(composicao(Edit_Ano_Sol_Final->value(), Edit_Numero_Sol_Final->value()));
    Q_Solicitacao->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(inteiro(Edit2));
    Q_Solicitacao->open();
    // Enabled even if the search found nothing; SpeedButton1Click checks for an empty list itself.
    Button1->setEnabled(true);
}

// "Selecionar tudo ...": every listed request.
void TF_Historico_Consumo_Compras::SpeedButton1Click()
{
    if (!Q_Solicitacao->active() || Q_Solicitacao->isEmpty())
        return;
    Q_Solicitacao->first();
    DBGrid1->selectAll();
}

// Borrows the shared search form, so the statement, the result column and the word search setting
// are all set anew before it opens. Without that form the button does nothing.
void TF_Historico_Consumo_Compras::b_materialClick()
{
    TF_PesquisaGlobal *pesquisa = F_PesquisaGlobal;
    if (!pesquisa)
        return;
    pesquisa->Query->close();
    pesquisa->Query->sql().clear();
    pesquisa->Query->sql() << QStringLiteral("Select substr(nome,1,60) \"Material\", codigo_material \"Código\" from Kavra_Mat.Material")
                           << QStringLiteral("Where nome like :WordSearch");
    // The code is the second column of this select. The company search lists its code first and so
    // uses 1.
    pesquisa->ResultField = 2;
    pesquisa->WordSearch = true;
    const QVariant codigo = pesquisa->Open();
    // A null result leaves the field and its label unchanged.
    if (codigo.isNull())
        return;
    Edit1->setText(QString::number(core::toDecimal(codigo).value_or(core::Decimal()).toLongLong()));
    // Setting the text from code does not emit editingFinished, so the name beside the field has
    // to be refreshed here.
    Edit1Exit();
}

// Shows the name for the typed material code, or the text for all materials when the field is
// empty. Text that is not a whole number makes inteiro throw before the lookup, and the label
// keeps its former text.
void TF_Historico_Consumo_Compras::Edit1Exit()
{
    if (Edit1->text().isEmpty()) {
        Label4->setText(tr("< Todos >"));
        return;
    }
    Label4->setText(BuscaValor(QStringLiteral("KAVRA_MAT.MATERIAL"), QStringLiteral("substr(nome,1,60)"),
                               QStringLiteral("codigo_material"), QString(), inteiro(Edit1))
                        .toString());
}

// Works like b_materialClick, but first moves the focus to the company field, so it is there
// whether or not a company is chosen.
void TF_Historico_Consumo_Compras::b_EmpresaClick()
{
    Edit2->setFocus();
    TF_PesquisaGlobal *pesquisa = F_PesquisaGlobal;
    if (!pesquisa)
        return;
    pesquisa->Query->close();
    pesquisa->Query->sql().clear();
    // The list offers only companies for which kavra.permissao_empresa returns 1.
    pesquisa->Query->sql() << QStringLiteral("select codigo_empresa \"Codigo Empresa\", razao_social \"Razão Social\" from kavra_fis.empresa")
                           << QStringLiteral(" where kavra.permissao_empresa(empresa.codigo_empresa) = 1 ")
                           << QStringLiteral(" and razao_social like :WordSearch")
                           << QStringLiteral(" order by razao_social");
    pesquisa->ResultField = 1;
    pesquisa->WordSearch = true;
    const QVariant codigo = pesquisa->Open();
    if (codigo.isNull())
        return;
    Edit2->setText(QString::number(core::toDecimal(codigo).value_or(core::Decimal()).toLongLong()));
    Edit2Exit();
}

// The company counterpart of Edit1Exit, with the same treatment of empty and non-numeric text.
void TF_Historico_Consumo_Compras::Edit2Exit()
{
    if (Edit2->text().isEmpty()) {
        Label8->setText(tr("< Todas >"));
        return;
    }
    Label8->setText(BuscaValor(QStringLiteral("KAVRA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                               QStringLiteral("Codigo_Empresa"), QString(), inteiro(Edit2))
                        .toString());
}

// Preview and print share one routine, which tells them apart by the button passed in.
void TF_Historico_Consumo_Compras::B_VisualizaClick()
{
    Imprime_Relatorio(B_Visualiza);
}

void TF_Historico_Consumo_Compras::B_ImprimeClick()
{
    Imprime_Relatorio(B_Imprime);
}

// Runs the report for the selected requests. Any button other than B_Imprime skips the print
// dialog, and any other than B_Visualiza prints.
void TF_Historico_Consumo_Compras::Imprime_Relatorio(QToolButton *sender)
{
    // Cancelling the print dialog ends the run before the selection is looked at or a report is
    // created.
    if (sender == B_Imprime && !PrintDialog1Execute())
        return;
    const QList<int> rows = DBGrid1->selectedRows();
    // The selected row numbers are used as row numbers of Q_Solicitacao, so the query has to be
    // open as well.
    if (!Q_Solicitacao->active() || rows.isEmpty()) {
        ui::MessageService::messageDlg(tr("É necessário selecionar as solicitações !"), ui::MessageKind::Error);
        DBGrid1->setFocus();
        return;
    }
    // The selection goes to the server as one bound array, never as SQL text.
    const int sequencial = Q_Solicitacao->fieldIndex(QStringLiteral("SEQUENCIAL_SOLICITACAO"));
    QStringList lista;
    for (int row : rows)
        lista << QString::number(core::toDecimal(Q_Solicitacao->valueAt(row, sequencial)).value_or(core::Decimal()).toLongLong());

    // The report lives for this call only. The unique_ptr deletes it on every way out, ahead of
    // its parent form.
    auto relatorio = std::make_unique<TF_Rel_Historico_Consumo_Compras>(this);
    F_Rel_Historico_Consumo_Compras = relatorio.get();
    // Locals are destroyed in reverse order, so this clears the global pointer before the report
    // is deleted, also when opening or printing throws.
    const auto free = qScopeGuard([] { F_Rel_Historico_Consumo_Compras = nullptr; });
    db::Query *q = relatorio->Q_Relatorio;
    // The first run saves the report's own statement and later runs start from that copy. It has
    // to be saved before the selection clause is appended below; otherwise each run would add the
    // clause once more.
    if (!sql_test.isEmpty())
        q->setSql(sql_test);
    else
        sql_test = q->sql().join(QLatin1Char('\n'));
    q->sql() << approval::history::selection();
    // Requests 12, 15 and 31 are sent as the single string {12,15,31}, so the statement stays the
    // same however many are selected.
    q->paramByName(QStringLiteral("solicitacoes")).setAsString(QStringLiteral("{%1}").arg(lista.join(QLatin1Char(','))));
    q->open();
    if (sender == B_Visualiza)
        relatorio->Preview(this, 0.8);
    else
        relatorio->Print(this, &printer());
}

void TF_Historico_Consumo_Compras::retranslateUi()
{
    TF_Print_Form::retranslateUi();
    setWindowTitle(tr("Consulta e Impressão de Solicitações de Compra"));
    for (const auto &[label, text] : std::as_const(m_captions))
        label->setText(translated(text));
    // The text for "all" is renewed only while the field is empty, so a name already found stays
    // in place when the language changes.
    if (Edit1->text().isEmpty())
        Label4->setText(tr("< Todas >"));
    if (Edit2->text().isEmpty())
        Label8->setText(tr("< Todas >"));
    Button1->setText(tr("Selecionar tudo ..."));
    // The positions follow the order given to setColumns in buildLayout.
    m_model->setColumnTitle(0, tr("Empresa"));
    m_model->setColumnTitle(1, tr("Ano Sol."));
    m_model->setColumnTitle(2, tr("Nº Sol."));
    m_model->setColumnTitle(3, tr("Material"));
    m_model->setColumnTitle(4, tr("Descrição"));
    m_model->setColumnTitle(5, tr("Data"));
}
