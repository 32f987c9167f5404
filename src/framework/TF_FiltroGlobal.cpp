/*
 * Lets the user compose a criterion text and a sort list, and wraps the list's statement in an
 * outer SELECT that applies both. The caller sets SQL_MAINTABLE, CONDICAO_EXTRA, the criterion and
 * the order, then calls Filtro, which loads the fields and either shows the dialog or confirms it
 * at once. The operator buttons only append text to MemoWhere. B_OKClick compiles that text, tries
 * the statement without fetching rows, and then stores ResultCommand and ParametersValues; a
 * failure before that ends in refuse, which throws.
 */
#include "framework/TF_FiltroGlobal.h"

#include "framework/FilterStatement.h"
#include "platform/core/WaitCursor.h"
#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *speedButton(QWidget *parent, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus); // the criterion keeps the focus
    button->setMinimumWidth(34);
    return button;
}

// A caption over a list of fields, as a column of the tab.
QListWidget *fieldColumn(QWidget *tab, QHBoxLayout *columns, const QString &name, QLabel *&caption, bool sorted,
                         int stretch)
{
    auto *column = new QVBoxLayout;
    caption = new QLabel(tab);
    column->addWidget(caption);
    auto *list = new QListWidget(tab);
    list->setObjectName(name);
    list->setMinimumWidth(170);
    // Off for the chosen sort fields, where the position of an entry is its rank in the ORDER BY.
    list->setSortingEnabled(sorted);
    column->addWidget(list);
    columns->addLayout(column, stretch);
    return list;
}

// The selected entry's text; empty when nothing is selected.
QString selectedText(const QListWidget *list)
{
    // A QListWidget selects one entry at a time by default, so the first is the only one.
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget *owner) : TFilter(owner)
{
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    auto *layout = new QVBoxLayout(clientArea());
    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tabs get their titles in retranslateUi, which addresses them by index: the criterion is
    // 0 and the order 1.
    PageControl1->addTab(buildCriterionTab(), QString());
    PageControl1->addTab(buildOrderTab(), QString());
    layout->addWidget(PageControl1);
    resize(680, 430);
    // Comes last because it writes to the labels, buttons and tabs created above.
    retranslateUi();
}

QWidget *TF_FiltroGlobal::buildCriterionTab()
{
    auto *tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TabSheet1"));
    auto *columns = new QHBoxLayout(tab);
    ListFieldWhere = fieldColumn(tab, columns, QStringLiteral("ListFieldWhere"), m_fieldsLabel, true, 0);

    auto *right = new QVBoxLayout;
    m_criterionLabel = new QLabel(tab);
    right->addWidget(m_criterionLabel);
    MemoWhere = new QPlainTextEdit(tab);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    right->addWidget(MemoWhere, 1);
    auto *memoButtons = new QHBoxLayout;
    SpeedButton1 = speedButton(tab, QStringLiteral("SpeedButton1"));
    SpeedButton2 = speedButton(tab, QStringLiteral("SpeedButton2"));
    memoButtons->addWidget(SpeedButton1);
    memoButtons->addWidget(SpeedButton2);
    memoButtons->addStretch();
    right->addLayout(memoButtons);
    // Empties the text only; StrWhere keeps the criterion the dialog started with, which the next
    // button brings back.
    onClick(SpeedButton1, [this] { MemoWhere->clear(); });
    onClick(SpeedButton2, [this] { MemoWhere->setPlainText(StrWhere); });

    // Has to exist before the first addOperator call, which makes it the parent of the buttons.
    m_operatorsBox = new QGroupBox(tab);
    m_operatorsBox->setObjectName(QStringLiteral("GroupBox1"));
    auto *rows = new QVBoxLayout(m_operatorsBox);
    auto *symbols = new QHBoxLayout;
    auto *words = new QHBoxLayout;
    rows->addLayout(symbols);
    rows->addLayout(words);
    using Op = Operator;
    // The arguments after the SQL are caption, hint and prompt. A button without a caption shows
    // its SQL as its face, as the comparison signs and brackets do.
    addOperator(symbols, QStringLiteral("B_Igual"), Op::Comparison, QStringLiteral("="), nullptr, QT_TR_NOOP("Igual"),
                QT_TR_NOOP("Valor igual a"));
    addOperator(symbols, QStringLiteral("B_Diferente"), Op::Comparison, QStringLiteral("<>"), nullptr,
                QT_TR_NOOP("Diferente"), QT_TR_NOOP("Diferente de"));
    addOperator(symbols, QStringLiteral("B_Menor"), Op::Comparison, QStringLiteral("<"), nullptr, QT_TR_NOOP("Menor"),
                QT_TR_NOOP("Menor que"));
    addOperator(symbols, QStringLiteral("B_Maior"), Op::Comparison, QStringLiteral(">"), nullptr, QT_TR_NOOP("Maior"),
                QT_TR_NOOP("Maior que"));
    addOperator(symbols, QStringLiteral("B_MenorIgual"), Op::Comparison, QStringLiteral("<="), nullptr,
                QT_TR_NOOP("Menor ou Igual"), QT_TR_NOOP("Menor ou igual a"));
    addOperator(symbols, QStringLiteral("B_MaiorIgual"), Op::Comparison, QStringLiteral(">="), nullptr,
                QT_TR_NOOP("Maior ou Igual"), QT_TR_NOOP("Maior ou igual a"));
    // Inserted as it stands and without a field; the blanks keep it apart from the text before and
    // after it.
    addOperator(symbols, QStringLiteral("B_AbreParenteses"), Op::Text, QStringLiteral(" ( "), nullptr,
                QT_TR_NOOP("Abre Parênteses"), nullptr);
    addOperator(symbols, QStringLiteral("B_FechaParenteses"), Op::Text, QStringLiteral(" ) "), nullptr,
                QT_TR_NOOP("Fecha Parênteses"), nullptr);
    // %1 stands for the typed text and the other percent signs are LIKE wildcards: with Ana the
    // three patterns give Ana%, %Ana% and %Ana.
    addOperator(words, QStringLiteral("B_Iniciado"), Op::Pattern, QStringLiteral("%1%"), QT_TR_NOOP("Iniciado por"),
                nullptr, QT_TR_NOOP("Iniciado por"));
    addOperator(words, QStringLiteral("B_Contendo"), Op::Pattern, QStringLiteral("%%1%"), QT_TR_NOOP("Contendo"),
                nullptr, QT_TR_NOOP("Contendo"));
    addOperator(words, QStringLiteral("B_Finalizado"), Op::Pattern, QStringLiteral("%%1"),
                QT_TR_NOOP("Finalizado por"), nullptr, QT_TR_NOOP("Finalizado por"));
    // Has no SQL here because operatorClick writes the BETWEEN itself from two answers.
    addOperator(words, QStringLiteral("B_Periodo"), Op::Period, QString(), QT_TR_NOOP("Período"), nullptr, nullptr);
    addOperator(words, QStringLiteral("B_E"), Op::Text, QStringLiteral(" AND "), QT_TR_NOOP("E"), nullptr, nullptr);
    addOperator(words, QStringLiteral("B_OU"), Op::Text, QStringLiteral(" OR "), QT_TR_NOOP("OU"), nullptr, nullptr);
    right->addWidget(m_operatorsBox);
    columns->addLayout(right, 1);
    return tab;
}

void TF_FiltroGlobal::addOperator(QHBoxLayout *row, const QString &name, Operator kind, const QString &sql,
                                  const char *caption, const char *hint, const char *prompt)
{
    QToolButton *button = speedButton(m_operatorsBox, name);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (!caption)
        button->setText(sql.trimmed()); // the operator itself
    row->addWidget(button);
    // The texts are kept untranslated, so that retranslateUi can look them up again for the
    // current language.
    m_operators.append(OperatorButton{button, kind, sql, caption, hint, prompt});
    // The handler keeps the index and not a reference, because later appends may move the list's
    // elements in memory.
    const qsizetype index = m_operators.size() - 1;
    onClick(button, [this, index] { operatorClick(m_operators.at(index)); });
}

QWidget *TF_FiltroGlobal::buildOrderTab()
{
    auto *tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TabSheet2"));
    auto *columns = new QHBoxLayout(tab);
    ListFieldOrder = fieldColumn(tab, columns, QStringLiteral("ListFieldOrder"), m_orderFieldsLabel, true, 1);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    B_adiciona = speedButton(tab, QStringLiteral("B_adiciona"));
    B_Remove = speedButton(tab, QStringLiteral("B_Remove"));
    ckDesc = new QCheckBox(tab);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    // The casts give the braced list one element type, which two different pointer types would
    // not.
    for (QWidget *w : {static_cast<QWidget *>(B_adiciona), static_cast<QWidget *>(B_Remove)}) {
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        middle->addWidget(w);
    }
    middle->addWidget(ckDesc);
    middle->addStretch();
    columns->addLayout(middle);

    ListFieldOrderSelect
        = fieldColumn(tab, columns, QStringLiteral("ListFieldOrderSelect"), m_orderLabel, false, 1);

    onClick(B_adiciona, [this] { adiciona(); });
    onClick(B_Remove, [this] { remove(); });
    // A double click does what the button beside the lists does, in either direction.
    ui::connectGuarded(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { adiciona(); });
    ui::connectGuarded(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [this] { remove(); });
    return tab;
}

void TF_FiltroGlobal::retranslateUi()
{
    TFilter::retranslateUi();
    setWindowTitle(tr("Filtro"));
    PageControl1->setTabText(0, tr("Critério de Seleção"));
    PageControl1->setTabText(1, tr("Classificação"));
    m_fieldsLabel->setText(tr("Campos disponíveis"));
    m_orderFieldsLabel->setText(tr("Campos disponíveis"));
    m_criterionLabel->setText(tr("Critério"));
    m_orderLabel->setText(tr("Classificar por"));
    m_operatorsBox->setTitle(tr("Operadores"));
    SpeedButton1->setText(tr("&Limpar"));
    SpeedButton2->setText(tr("&Restaurar"));
    B_adiciona->setText(tr("&Adiciona >>"));
    B_Remove->setText(tr("<< &Remove"));
    ckDesc->setText(tr("Decrescente"));
    // A button without a caption keeps the sign addOperator gave it, and a missing hint clears the
    // tooltip.
    for (const OperatorButton &op : std::as_const(m_operators)) {
        if (op.caption)
            op.button->setText(tr(op.caption));
        op.button->setToolTip(op.hint ? tr(op.hint) : QString());
    }
}

void TF_FiltroGlobal::setCriterio(const QString &text)
{
    // Has to be called before Filtro, which copies this text to StrWhere as the one to restore.
    MemoWhere->setPlainText(text);
}

QString TF_FiltroGlobal::criterio() const
{
    return MemoWhere->toPlainText();
}

void TF_FiltroGlobal::setOrdem(const QString &commaText)
{
    // Replaces the whole list. The entries stay as given until fillLists renames them to the
    // captions of their fields.
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(framework::splitCommaText(commaText));
}

QString TF_FiltroGlobal::ordem() const
{
    return framework::joinCommaText(orderEntries());
}

QStringList TF_FiltroGlobal::orderEntries() const
{
    // Read from top to bottom, so the first entry is the first sort key.
    QStringList entries;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        entries << ListFieldOrderSelect->item(i)->text();
    return entries;
}

// Returns the new statement, or the query's present one when the dialog is cancelled, so that a
// caller can tell "no change" by comparing texts.
QString TF_FiltroGlobal::Filtro(db::Query &MainTable, bool Oculto)
{
    MTable = &MainTable;
    // Starts with the parameters of the present statement; a cancelled dialog reports these, and
    // B_OKClick replaces them on success.
    ParametersValues = framework::statementParams(MainTable, MainTable.sql().join(QLatin1Char('\n')));
    ParametersCount = int(ParametersValues.size());
    m_fields = framework::filterFields(MainTable);
    // Needs m_fields from the line above and the sort entries set by setOrdem.
    fillLists();
    StrWhere = MemoWhere->toPlainText();
    // Takes the same path as a click on OK. A criterion that fails throws out of B_OKClick, so
    // nothing is returned then.
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    if (exec() == QDialog::Accepted)
        return ResultCommand;
    return MainTable.sql().join(QLatin1Char('\n'));
}

void TF_FiltroGlobal::fillLists()
{
    // Used only to resolve the sort entries to fields; no criterion is compiled here.
    const framework::FilterCompiler names(m_fields);
    const QStringList captions = framework::fieldCaptions(m_fields);
    QHash<QString, QString> captionOf;
    // Captions and fields run in parallel, the same index meaning the same field.
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        captionOf.insert(m_fields[i].name, captions[i]);

    ListFieldWhere->clear();
    ListFieldWhere->addItems(captions);

    // The sort list as the field list names its fields; an entry of no field stays as it is.
    QSet<QString> chosen;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        QListWidgetItem *item = ListFieldOrderSelect->item(i);
        bool descending = false;
        if (const framework::FilterField *f = names.orderField(item->text(), &descending)) {
            // An entry whose field has the caption Nome becomes "Nome", or "Nome desc" when
            // descending. Noting the field keeps it out of the available list below, so it is not
            // offered twice.
            chosen.insert(f->name);
            item->setText(captionOf.value(f->name) + (descending ? QLatin1String(" desc") : QLatin1String("")));
        }
    }
    ListFieldOrder->clear();
    for (const framework::FilterField &f : std::as_const(m_fields))
        if (!chosen.contains(f.name))
            ListFieldOrder->addItem(captionOf.value(f.name));
}

const framework::FilterField *TF_FiltroGlobal::selectedField() const
{
    const QString caption = selectedCaption();
    // Null when nothing is selected, which the callers test before they use the field.
    return caption.isEmpty() ? nullptr : framework::findField(m_fields, caption);
}

QString TF_FiltroGlobal::selectedCaption() const
{
    return selectedText(ListFieldWhere);
}

// Adds at the end wherever the cursor stood. setPlainText puts the cursor back at the start, so it
// is moved behind the new text for further typing.
void TF_FiltroGlobal::append(const QString &text)
{
    MemoWhere->setPlainText(MemoWhere->toPlainText() + text);
    MemoWhere->moveCursor(QTextCursor::End);
}

// Turns a click into a piece of criterion text. Apart from the plain texts, each kind needs a
// selected field and typed values, and appends only once all of them have passed, so the memo
// never receives half a condition.
void TF_FiltroGlobal::operatorClick(const OperatorButton &op)
{
    using ui::MessageService;
    const QString noField = tr("Selecione um campo disponível!");
    const QString badDate = tr("Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
    switch (op.kind) {
    case Operator::Text:
        append(op.sql);
        return;
    case Operator::Comparison: {
        const ui::InputAnswer value = MessageService::inputQuery(tr(op.prompt), QString(), QString(), this);
        const framework::FilterField *field = selectedField();
        // Tested before the answer, so a missing field is reported even when the prompt was
        // cancelled.
        if (!field) {
            MessageService::error(noField);
            return;
        }
        if (!value.accepted || value.text.isEmpty())
            return;
        // An empty result means the text could not be turned into a value for this field.
        const std::optional<QString> literal = framework::criterionLiteral(*field, value.text);
        if (!literal) {
            MessageService::error(badDate);
            return;
        }
        // The leading blank separates the condition from whatever the memo already ends with.
        append(QLatin1Char(' ') + db::quoteName(selectedCaption()) + QLatin1Char(' ') + op.sql + QLatin1Char(' ')
               + *literal);
        return;
    }
    case Operator::Pattern: {
        // Checked before the prompt opens, and raised as an exception instead of a message box.
        if (!selectedField())
            throw core::Error(tr("Nenhum campo foi selecionado !"));
        const ui::InputAnswer value = MessageService::inputQuery(tr(op.prompt), QString(), QString(), this);
        // Trimmed here, so an answer of blanks alone appends nothing.
        const QString typed = value.text.trimmed();
        if (!value.accepted || typed.isEmpty())
            return;
        // The typed text goes into the pattern first and the whole is then made a literal, so the
        // wildcards end up inside it.
        append(QLatin1Char(' ') + db::quoteName(selectedCaption()) + QLatin1String(" like ")
               + framework::textLiteral(QString(op.sql).replace(QLatin1String("%1"), typed)));
        return;
    }
    case Operator::Period: {
        const framework::FilterField *field = selectedField();
        if (!field) {
            MessageService::error(noField);
            return;
        }
        const ui::InputAnswer from = MessageService::inputQuery(tr("Valor Inicial"), QString(), QString(), this);
        const ui::InputAnswer to = MessageService::inputQuery(tr("Valor Final"), QString(), QString(), this);
        // An empty end appends nothing, as the comparisons do.
        if (!from.accepted || !to.accepted || from.text.isEmpty() || to.text.isEmpty())
            return;
        // Both ends are converted before either is used; one bad end rejects the period.
        const std::optional<QString> low = framework::criterionLiteral(*field, from.text);
        const std::optional<QString> high = framework::criterionLiteral(*field, to.text);
        if (!low || !high) {
            MessageService::error(badDate);
            return;
        }
        // BETWEEN includes both ends in SQL.
        append(QLatin1Char(' ') + db::quoteName(selectedCaption()) + QLatin1String(" BETWEEN ") + *low
               + QLatin1String(" AND ") + *high);
        return;
    }
    }
}

void TF_FiltroGlobal::adiciona()
{
    const QList<QListWidgetItem *> selected = ListFieldOrder->selectedItems();
    if (selected.isEmpty())
        return;
    // Copied before the delete, which frees the item and takes it off the list.
    const QString caption = selected.first()->text();
    delete selected.first();
    // The " desc" suffix is the only record of the direction: remove() cuts it off and fillLists
    // reads it back.
    ListFieldOrderSelect->addItem(caption + (ckDesc->isChecked() ? QLatin1String(" desc") : QLatin1String("")));
}

void TF_FiltroGlobal::remove()
{
    const QList<QListWidgetItem *> selected = ListFieldOrderSelect->selectedItems();
    if (selected.isEmpty())
        return;
    QString entry = selected.first()->text();
    delete selected.first();
    // Five is the length of " desc" with its blank, so "Nome desc" goes back as "Nome".
    if (entry.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive))
        entry.chop(5);
    // The same field can stand twice in a list given to setOrdem; the test keeps the second
    // removal from listing it again.
    if (ListFieldOrder->findItems(entry, Qt::MatchExactly).isEmpty())
        ListFieldOrder->addItem(entry);
}

// Works in four steps: compile the memo and the sort list, join the criterion with the extra
// condition, try the statement, and store the results. The extra condition is scanned for
// parameters together with the list's statement, as it may carry its own.
void TF_FiltroGlobal::B_OKClick()
{
    // The list's own parameters are those of the statement the new one wraps.
    const QList<db::Param> listParams
        = framework::statementParams(*MTable, SQL_MAINTABLE + QLatin1Char('\n') + CONDICAO_EXTRA);
    // Receives the names the list's parameters already use along with the fields.
    framework::FilterCompiler compiler(m_fields, framework::paramNames(listParams));
    QString criterion;
    QString order;
    // Compiling reports a faulty criterion or sort entry as a FilterError; refuse throws in turn,
    // so both texts are complete after this block.
    try {
        criterion = compiler.criterion(MemoWhere->toPlainText());
        order = compiler.orderBy(orderEntries());
    } catch (const framework::FilterError &e) {
        refuse(e.message());
    }

    const QString extra = CONDICAO_EXTRA.trimmed();
    QString condition;
    // The brackets keep an OR on one side from reaching into the other: A = 1 OR B = 2 with the
    // extra C = 3 gives (A = 1 OR B = 2) AND (C = 3).
    if (!criterion.isEmpty() && !extra.isEmpty())
        condition = QLatin1Char('(') + criterion + QLatin1String(") AND (") + extra + QLatin1Char(')');
    else if (!criterion.isEmpty())
        condition = QLatin1Char('(') + criterion + QLatin1Char(')');
    else if (!extra.isEmpty())
        condition = QLatin1Char('(') + extra + QLatin1Char(')');

    // One part a line: a "--" comment ending the list's statement stays on its own.
    const QStringList head{QStringLiteral("SELECT * FROM ("), SQL_MAINTABLE, QStringLiteral(") X")};
    // Stays empty without sort entries, so the statement then has no order clause.
    QStringList tail;
    if (!order.isEmpty())
        tail << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral(" order by ") + order;
    const QStringList where = condition.isEmpty() ? QStringList() : QStringList{QStringLiteral(" where ") + condition};
    // The trial statement has the same text but for 1 = 0, so the database checks the names and
    // syntax while no row can match. The condition is bracketed already, so the added "and"
    // applies to all of it.
    const QString never = condition.isEmpty() ? QStringLiteral(" where 1 = 0")
                                              : QStringLiteral(" where ") + condition + QStringLiteral(" and 1 = 0");

    // The list's parameters come first and the criterion's follow; both the trial and the caller
    // receive this joined list.
    QList<db::Param> params = listParams;
    params += compiler.params();
    try {
        // Its scope is the try block, so the wait cursor has ended before refuse shows a message.
        core::WaitCursor wait;
        framework::tryStatement(*MTable, (head + QStringList{never} + tail).join(QLatin1Char('\n')), params);
    } catch (const core::Error &e) {
        refuse(ui::errorText(e));
    }
    // Built from the same parts as the trial, with the real condition in place of the one that
    // matches nothing. The results are written only from here on, so a failed attempt leaves the
    // former ones.
    ResultCommand = (head + where + tail).join(QLatin1Char('\n'));
    ParametersValues = params;
    ParametersCount = int(params.size());
    // Ends exec() when the dialog is shown; in hidden mode no exec() is running and Filtro simply
    // goes on to return ResultCommand.
    accept();
}

// The exception leaves B_OKClick before accept(), so a shown dialog stays open with the user's
// text, and in hidden mode it passes through Filtro to the caller.
void TF_FiltroGlobal::refuse(const QString &reason)
{
    ui::MessageService::error(tr("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") + reason);
    throw core::Abort();
}
