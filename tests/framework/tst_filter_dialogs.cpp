// The two filter dialogs driven as a user drives them: the operator buttons
// write the criterion, the sort tab picks the order, "&OK" hands back a
// statement with bound values (variant 2) or rewrites and reopens the list
// (variant 5); refusals keep the list as it was.
#include "FilterFixture.h"
#include "ScopeGuards.h"
#include "ScreenTest.h"
#include "TestRegistry.h"
#include "framework/CriteriaTable.h"
#include "framework/FilterStatement.h"
#include "framework/TF_FiltroGlobal.h"
#include "framework/TF_FiltroGlobal2.h"
#include "platform/db/Database.h"
#include "platform/db/PgStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using filterfixture::rowsOf;
using framework::CriteriaModel;
using framework::CriterioFiltro;
using ui::MessageService;

namespace {

// QVERIFY2 returns from this helper alone, so after a miss the caller runs on with the failure
// recorded. The text must match whole: a sort entry such as "NOME desc" is not found by "NOME".
void clickItem(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // The click goes to the viewport because visualItemRect is in viewport coordinates. The list
    // has to be on the tab page being shown, so tests call showTab before they touch the sort
    // lists.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// Looks the button up by its Qt object name, so renaming a button in the form breaks these tests
// at run time and not at compile time.
void click(QWidget *form, const char *name)
{
    auto *button = form->findChild<QToolButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void showTab(QTabWidget *tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

QStringList itemsOf(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The editor open in a grid (a closed one is hidden until it goes).
template <class Editor>
Editor *openEditor(QAbstractItemView *grid)
{
    for (Editor *editor : grid->viewport()->findChildren<Editor *>())
        if (editor->isVisible())
            return editor;
    // Callers check for null with QVERIFY: a cell that did not go into editing fails the test
    // there instead of crashing on the next key.
    return nullptr;
}

// Common head of the refusals shown by TF_FiltroGlobal. Tests append the exact reason, or check
// the head with startsWith when the rest is the server's wording.
const QString filterError = QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");

} // namespace

// Runs both dialogs against a real table. A ModalDriver callback must be set up before Filtro is
// called, because Filtro does not return until the dialog closes; the callback clicks inside that
// modal loop, and the results are compared after it. The list query is owned here and lives for
// one test.
class FilterDialogsTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<db::Query> m_list;

    // The reference returned stays valid until the next openList or cleanup, since both replace or
    // drop the query that m_list owns.
    db::Query &openList(const QString &sql)
    {
        m_list = std::make_unique<db::Query>();
        m_list->setSql(sql);
        m_list->open();
        return *m_list;
    }

    // What the list form does with the dialog's answer.
    static void applyAsTheList(db::Query &list, const QString &sql, const QList<db::Param> &params)
    {
        // The order matters: the old result is closed first, and the values are bound after setSql
        // because their names belong to the new text.
        list.close();
        list.setSql(sql);
        framework::bindByName(list, params);
        list.open();
    }

private slots:
    void init()
    {
        // The base init has to come first: the fixture table is created through the database it
        // makes ready.
        ScreenTest::init();
        filterfixture::create(database());
    }
    void cleanup()
    {
        // The query goes before the base cleanup, so no open result outlives the set-up it was
        // opened on.
        m_list.reset();
        ScreenTest::cleanup();
    }

    // Follows one filter from the clicks to the rows. The same two values are checked in three
    // forms: quoted text in the memo, bound parameters beside the statement, and the rows they
    // select.
    void buttonsWriteTheCriterionAndTheListShowsItsRows()
    {
        db::Query &list = openList(filterfixture::listSql);
        TF_FiltroGlobal dialog;
        dialog.SQL_MAINTABLE = filterfixture::listSql;
        QString memo;
        // A check that fails in here leaves only the callback. If the dialog never opened, none of
        // these checks would run and the test could pass unnoticed, hence the driver.ran() check
        // after Filtro.
        ui::ModalDriver driver([&](QWidget *) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Filtro"));
            QCOMPARE(itemsOf(dialog.ListFieldWhere), QStringList({"CODIGO", "DATA", "MOMENTO", "NOME", "VALOR"}));
            clickItem(dialog.ListFieldWhere, QStringLiteral("NOME"));
            // The answer is queued before the click because the button asks for its value while
            // the click is still being handled.
            MessageService::queueInput(true, QStringLiteral("D'AVILA"));
            click(&dialog, "B_Igual");
            click(&dialog, "B_OU");
            MessageService::queueInput(true, QStringLiteral("x' or '1'='1"));
            click(&dialog, "B_Igual");
            memo = dialog.criterio();

            showTab(dialog.PageControl1, 1);
            clickItem(dialog.ListFieldOrder, QStringLiteral("CODIGO"));
            QTest::mouseClick(dialog.ckDesc, Qt::LeftButton);
            click(&dialog, "B_adiciona");
            // Adding a sort field moves it out of the available list, so the same field cannot be
            // picked twice.
            QVERIFY(dialog.ListFieldOrder->findItems(QStringLiteral("CODIGO"), Qt::MatchExactly).isEmpty());
            click(&dialog, "B_OK");
        });
        const QString sql = dialog.Filtro(list);
        QVERIFY(driver.ran());

        // Quotes inside a value are doubled in the memo, so D'AVILA becomes 'D''AVILA' and the
        // second value stays one literal although it contains the word or.
        QCOMPARE(memo, QStringLiteral(" \"NOME\" = 'D''AVILA' OR  \"NOME\" = 'x'' or ''1''=''1'"));
        // The list's statement is wrapped whole as subquery X, and the criterion stands in
        // parentheses outside it. Field names come out in lower case inside quotes, as PostgreSQL
        // matches quoted names exactly.
        QCOMPARE(sql, QStringLiteral("SELECT * FROM (\nselect * from kavra.teste_filtro\n) X\n"
                                     " where (\"nome\" = :FILTRO_1 OR \"nome\" = :FILTRO_2)\n"
                                     "/* Clausula ORDER BY */\n order by \"codigo\" desc"));
        // The bound values carry the text as typed, with the doubled quotes undone; the S marks a
        // string.
        QCOMPARE(filterfixture::describe(dialog.ParametersValues),
                 QStringList({"FILTRO_1=S:D'AVILA", "FILTRO_2=S:x' or '1'='1"}));
        QCOMPARE(dialog.ParametersCount, 2);
        // The sort memory quotes the whole entry, direction included, unlike the statement, where
        // desc stands outside the quotes.
        QCOMPARE(dialog.ordem(), QStringLiteral("\"CODIGO desc\""));
        for (const ui::ShownMessage &m : MessageService::shown())
            QCOMPARE(m.style, ui::ShownMessage::Style::Input); // the two values asked, nothing else

        applyAsTheList(list, sql, dialog.ParametersValues);
        // Row 1 is D'AVILA and row 4 holds the odd second text as its name. Had that text been
        // read as SQL, '1'='1' would be true for each row and all five would come back.
        QCOMPARE(filterfixture::codes(list), QStringList({"4", "1"}));
    }

    void periodAndPatternButtons()
    {
        db::Query &list = openList(filterfixture::listSql);
        TF_FiltroGlobal dialog;
        dialog.SQL_MAINTABLE = filterfixture::listSql;
        QString memo;
        ui::ModalDriver driver([&](QWidget *) {
            clickItem(dialog.ListFieldWhere, QStringLiteral("DATA"));
            // A period asks twice, so two answers are queued, and they are taken in the order
            // start, end.
            MessageService::queueInput(true, QStringLiteral("01/03/2024"));
            MessageService::queueInput(true, QStringLiteral("31/05/2024"));
            click(&dialog, "B_Periodo");
            click(&dialog, "B_E");
            click(&dialog, "B_AbreParenteses");
            clickItem(dialog.ListFieldWhere, QStringLiteral("NOME"));
            // The blanks around ILV are there to be trimmed: the pattern expected below is %ILV%,
            // not % ILV %.
            MessageService::queueInput(true, QStringLiteral(" ILV "));
            click(&dialog, "B_Contendo");
            click(&dialog, "B_OU");
            MessageService::queueInput(true, QStringLiteral("D'A"));
            click(&dialog, "B_Iniciado");
            click(&dialog, "B_FechaParenteses");
            clickItem(dialog.ListFieldWhere, QStringLiteral("VALOR"));
            click(&dialog, "B_E");
            MessageService::queueInput(true, QStringLiteral("1.000,00"));
            click(&dialog, "B_MenorIgual");
            memo = dialog.criterio();
            click(&dialog, "B_OK");
        });
        const QString sql = dialog.Filtro(list);
        QVERIFY(driver.ran());

        // The parentheses come from their own buttons and hold the OR together; without them AND
        // would bind tighter and the date and value limits would each cover one name only. The
        // typed 1.000,00 is written as 1000.00.
        QCOMPARE(memo, QStringLiteral(" \"DATA\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND "
                                      "TO_DATE('31/05/2024', 'DD-MM-YYYY') AND  (  \"NOME\" like '%ILV%' OR  "
                                      "\"NOME\" like 'D''A%' )  AND  \"VALOR\" <= 1000.00"));
        // Parameters are numbered in the order the values stand in the criterion, and each takes
        // its field's type: D for a date, S for text, N for a number.
        QCOMPARE(filterfixture::describe(dialog.ParametersValues),
                 QStringList({"FILTRO_1=D:2024-03-01", "FILTRO_2=D:2024-05-31", "FILTRO_3=S:%ILV%",
                              "FILTRO_4=S:D'A%", "FILTRO_5=N:1000.00"}));
        applyAsTheList(list, sql, dialog.ParametersValues);
        QCOMPARE(filterfixture::codes(list), QStringList({"2"}));
    }

    // An empty field means nothing is selected before the click. The typed answers are queued in
    // order, and an empty message expects the last shown text to be empty too.
    void buttonRefusals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");

        QTest::newRow("comparison without a field") << "" << "B_Igual" << QStringList{"x"}
                                                    << "Selecione um campo disponível!";
        // 31/02/2024 has the right shape but is no real day, so this row covers the calendar check
        // and not just the format.
        QTest::newRow("comparison with no date") << "DATA" << "B_Maior" << QStringList{"31/02/2024"}
                                                 << "Data Inválida!\n\rEstilo válido : DD/MM/AAAA";
        QTest::newRow("comparison left empty") << "NOME" << "B_Diferente" << QStringList{""} << "";
        QTest::newRow("pattern without a field") << "" << "B_Contendo" << QStringList{}
                                                 << "Nenhum campo foi selecionado !";
        // A value of blanks counts as empty once trimmed; otherwise the criterion would get a
        // pattern that matches nearly anything.
        QTest::newRow("pattern of blanks") << "NOME" << "B_Finalizado" << QStringList{"   "} << "";
        QTest::newRow("period without a field") << "" << "B_Periodo" << QStringList{} << "Selecione um campo disponível!";
        // The first value is good and the second is missing: nothing may be written, not even half
        // of a BETWEEN.
        QTest::newRow("period with an empty end") << "VALOR" << "B_Periodo" << QStringList{"1", ""} << "";
        QTest::newRow("period with no date") << "DATA" << "B_Periodo" << QStringList{"01/03/2024", "2024-05-31"}
                                             << "Data Inválida!\n\rEstilo válido : DD/MM/AAAA";
    }

    // After a refusal the criterion must still be empty, and cancelling must hand back the list's
    // own statement unchanged.
    void buttonRefusals()
    {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        db::Query &list = openList(filterfixture::listSql);
        TF_FiltroGlobal dialog;
        dialog.SQL_MAINTABLE = filterfixture::listSql;
        ui::ModalDriver driver([&](QWidget *) {
            if (!field.isEmpty())
                clickItem(dialog.ListFieldWhere, field);
            for (const QString &t : typed)
                MessageService::queueInput(true, t);
            click(&dialog, button.toLatin1().constData());
            QCOMPARE(dialog.criterio(), QString());
            QCOMPARE(MessageService::last().text, message);
            click(&dialog, "B_Cancela");
        });
        QCOMPARE(dialog.Filtro(list), filterfixture::listSql);
        QVERIFY(driver.ran());
    }

    // The criterion is typed by hand here, so it can hold text the buttons would not write. What
    // follows OR must start with a field name, and '1' is not one.
    void okRefusesWhatItCannotReadAndStaysOpen()
    {
        db::Query &list = openList(filterfixture::listSql);
        TF_FiltroGlobal dialog;
        dialog.SQL_MAINTABLE = filterfixture::listSql;
        ui::ModalDriver driver([&](QWidget *) {
            QTest::keyClicks(dialog.MemoWhere, QStringLiteral("\"NOME\" = 'x' or '1'='1'"));
            // The counter is read just before OK: an equal count afterwards shows that the
            // criterion was refused before any statement went to the server.
            const quint64 statements = db::statementsExecuted();
            click(&dialog, "B_OK");
            QCOMPARE(db::statementsExecuted(), statements);
            QCOMPARE(MessageService::last().kind, ui::MessageKind::Error);
            // Positions count from 1. In "NOME" = 'x' or '1'='1' the name fills 1 to 6, 'x' fills
            // 10 to 12, or fills 14 and 15, so the second '1' starts at 17.
            QCOMPARE(MessageService::last().text, filterError + QStringLiteral("Posição 17: esperado o nome de um campo."));
            QVERIFY(dialog.isVisible());
            click(&dialog, "B_Cancela");
        });
        // Cancelled: the query's own text, which the list takes as unchanged.
        QCOMPARE(dialog.Filtro(list), filterfixture::listSql);
        QVERIFY(driver.ran());
        QCOMPARE(filterfixture::describe(dialog.ParametersValues), QStringList());
        QCOMPARE(list.recordCount(), 5);
    }

    void aFailedTryShowsTheServersReasonAndKeepsTheTransaction()
    {
        db::Query &list = openList(filterfixture::listSql);
        // PostgreSQL refuses further statements in a transaction after an error until it is rolled
        // back. The failing OK must happen inside an open transaction for the transactionAborted
        // check below to mean anything.
        dataBase().startTransaction();
        TF_FiltroGlobal dialog;
        dialog.SQL_MAINTABLE = filterfixture::listSql;
        // The extra condition names a column that does not exist, so the failure comes from
        // running the statement and not from reading the criterion.
        dialog.CONDICAO_EXTRA = QStringLiteral("nao_existe = 1");
        ui::ModalDriver driver([&](QWidget *) {
            click(&dialog, "B_OK");
            QVERIFY(MessageService::last().text.startsWith(filterError));
            QVERIFY(MessageService::last().text.contains(QLatin1String("nao_existe")));
            QVERIFY(dialog.isVisible());
            click(&dialog, "B_Cancela");
        });
        QCOMPARE(dialog.Filtro(list), filterfixture::listSql);
        QVERIFY(driver.ran());
        QVERIFY(!dataBase().transactionAborted());
        dataBase().rollback();
    }

    // The list already has parameters of its own, one of them named like the filter's. Their
    // values must travel with the new statement, because the list's text is repeated inside the
    // subquery.
    void listParametersComeFirstAndKeepTheirNames()
    {
        const QString sql = QStringLiteral("select * from kavra.teste_filtro where valor >= :minimo and codigo <> :filtro_1");
        m_list = std::make_unique<db::Query>();
        m_list->setSql(sql);
        m_list->paramByName(QStringLiteral("minimo")).setAsDecimal(core::Decimal(100));
        m_list->paramByName(QStringLiteral("filtro_1")).setAsDecimal(core::Decimal(3));
        m_list->open();
        TF_FiltroGlobal dialog;
        dialog.SQL_MAINTABLE = sql;
        dialog.setCriterio(QStringLiteral("\"NOME\" like '%A%'"));
        // With true as second argument Filtro runs without showing the dialog, so no driver is
        // needed.
        const QString filtered = dialog.Filtro(*m_list, true);
        // The filter's first parameter is FILTRO_2 because filtro_1 is taken; the two names would
        // differ in case alone.
        QCOMPARE(filtered, QStringLiteral("SELECT * FROM (\n%1\n) X\n where (\"nome\" LIKE :FILTRO_2)").arg(sql));
        QCOMPARE(filterfixture::describe(dialog.ParametersValues),
                 QStringList({"minimo=N:100", "filtro_1=N:3", "FILTRO_2=S:%A%"}));
        applyAsTheList(*m_list, filtered, dialog.ParametersValues);
        // Rows 1 and 3 have a valor of at least 100, codigo <> 3 drops the second of them, and
        // D'AVILA in row 1 contains an A.
        QCOMPARE(filterfixture::codes(*m_list), QStringList({"1"}));
    }

    void hiddenRunJoinsTheExtraConditionAndStopsOnARefusal()
    {
        db::Query &list = openList(filterfixture::listSql);
        TF_FiltroGlobal dialog;
        dialog.SQL_MAINTABLE = filterfixture::listSql;
        dialog.CONDICAO_EXTRA = QStringLiteral("codigo > 2");
        // With no criterion the extra condition stands alone in the where part, in its own
        // parentheses so that an OR inside it could not spill over.
        QCOMPARE(dialog.Filtro(list, true),
                 QStringLiteral("SELECT * FROM (\nselect * from kavra.teste_filtro\n) X\n where (codigo > 2)"));
        dialog.setCriterio(QStringLiteral("\"DATA\" = '31/02/2024'"));
        // A hidden run has no dialog to keep open, so a refusal throws Abort and the caller never
        // gets a statement to apply.
        QVERIFY_THROWS_EXCEPTION(core::Abort, dialog.Filtro(list, true));
        QCOMPARE(MessageService::last().text,
                 filterError + QStringLiteral("Posição 10: 31/02/2024 não é uma data válida (DD/MM/AAAA)."));
    }

    void emptyCriterionKeepsTheSortAndTheMemory()
    {
        db::Query &list = openList(filterfixture::listSql);
        TF_FiltroGlobal dialog;
        dialog.SQL_MAINTABLE = filterfixture::listSql;
        dialog.setCriterio(QStringLiteral("\"NOME\" like 'S%'"));
        // The order is given in lower case and shown in upper case; both fields are then missing
        // from the available list.
        dialog.setOrdem(QStringLiteral("\"nome desc\",\"codigo\"")); // the codigo entry as a title sort writes it
        ui::ModalDriver driver([&](QWidget *) {
            QCOMPARE(itemsOf(dialog.ListFieldOrderSelect), QStringList({"NOME desc", "CODIGO"}));
            QCOMPARE(itemsOf(dialog.ListFieldOrder), QStringList({"DATA", "MOMENTO", "VALOR"}));
            // SpeedButton1 empties the criterion and SpeedButton2 brings the emptied text back. In
            // TF_FiltroGlobal2 the same names belong to cancel and confirm.
            click(&dialog, "SpeedButton1");
            QCOMPARE(dialog.criterio(), QString());
            click(&dialog, "SpeedButton2");
            QCOMPARE(dialog.criterio(), QStringLiteral("\"NOME\" like 'S%'"));
            click(&dialog, "SpeedButton1");
            showTab(dialog.PageControl1, 1);
            clickItem(dialog.ListFieldOrderSelect, QStringLiteral("CODIGO"));
            click(&dialog, "B_Remove");
            // A removed sort field returns to its alphabetical place, not to the end of the list.
            QCOMPARE(itemsOf(dialog.ListFieldOrder), QStringList({"CODIGO", "DATA", "MOMENTO", "VALOR"}));
            click(&dialog, "B_OK");
        });
        const QString sql = dialog.Filtro(list);
        QVERIFY(driver.ran());
        // An empty criterion leaves out the where line altogether, while the sort is still
        // written.
        QCOMPARE(sql, QStringLiteral("SELECT * FROM (\nselect * from kavra.teste_filtro\n) X\n"
                                     "/* Clausula ORDER BY */\n order by \"nome\" desc"));
        QCOMPARE(dialog.ordem(), QStringLiteral("\"NOME desc\""));
        applyAsTheList(list, sql, dialog.ParametersValues);
        QCOMPARE(filterfixture::codes(list), QStringList({"5", "4", "3", "2", "1"})); // nulls first, descending
    }

    // The text between the two marker comments belongs to the dialog and is replaced whole. The
    // list starts with codigo > 100 and no rows, so getting rows back shows that the old condition
    // is gone.
    void criterionRowsRewriteTheListsWherePart()
    {
        db::Query &list = openList(QStringLiteral("select * from kavra.teste_filtro\n/* Clausula WHERE */\n"
                                                  "where codigo > 100\n/* Clausula ORDER BY */\norder by codigo"));
        QCOMPARE(list.recordCount(), 0);
        TF_FiltroGlobal2 dialog;
        // A row reads joiner, field, operator, first value, second value. The joiner of the first
        // row is not written, as nothing stands before it in the where part.
        const QList<CriterioFiltro> rows = rowsOf({"E|NOME|CONTENDO|ILV|", "OU|NOME|IGUAL|D'AVILA|"});
        dialog.setCriterios(rows);
        ui::ModalDriver driver([&](QWidget *) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Filtro"));
            click(&dialog, "SpeedButton2");
        });
        dialog.Filtro(list);
        QVERIFY(driver.ran());
        QVERIFY(dialog.OK);
        QCOMPARE(dialog.criterios(), rows);
        QCOMPARE(list.sql(), QStringList({"select * from kavra.teste_filtro", "/* Clausula WHERE */", "WHERE ",
                                          "  \"nome\" LIKE :FILTRO_1", "OR  \"nome\" = :FILTRO_2",
                                          "/* Clausula ORDER BY */", "order by codigo"}));
        QCOMPARE(filterfixture::codes(list), QStringList({"1", "2", "3"}));
    }

    void noRowsRemoveTheWherePartAndKeepTheListsParameter()
    {
        db::Query &list = openList(QStringLiteral("select * from kavra.teste_filtro\nwhere valor >= :minimo\n"
                                                  "/* Clausula WHERE */\nAND (\n  \"nome\" = :FILTRO_1\n)\n"
                                                  "/* Clausula ORDER BY */\norder by codigo"));
        list.close();
        list.paramByName(QStringLiteral("minimo")).setAsDecimal(core::Decimal(100));
        list.paramByName(QStringLiteral("FILTRO_1")).setAsString(QStringLiteral("SILVA"));
        list.open();
        QCOMPARE(list.recordCount(), 0);

        // A fixed condition before the marker stays; the rows join it with AND.
        TF_FiltroGlobal2 dialog;
        dialog.setCriterios(rowsOf({"E|NOME|INICIADO|SIL|"}));
        ui::ModalDriver::onNextModal([&](QWidget *) { click(&dialog, "SpeedButton2"); });
        dialog.Filtro(list);
        QVERIFY(dialog.OK);
        // The where before the marker makes the dialog open its part with AND ( and close it with
        // ), so an OR among the rows could not undo the fixed condition.
        QCOMPARE(list.sql().mid(1, 5), QStringList({"where valor >= :minimo", "/* Clausula WHERE */", "AND (",
                                                    "  \"nome\" LIKE :FILTRO_1", ")"}));
        QCOMPARE(filterfixture::codes(list), QStringList({"3"}));

        dialog.setCriterios({});
        ui::ModalDriver::onNextModal([&](QWidget *) { click(&dialog, "SpeedButton2"); });
        dialog.Filtro(list);
        QVERIFY(dialog.OK);
        QCOMPARE(list.sql(), QStringList({"select * from kavra.teste_filtro", "where valor >= :minimo",
                                          "/* Clausula ORDER BY */", "order by codigo"}));
        // Rows 1 and 3 are those with valor of at least 100, so the value bound to minimo before
        // the dialog ran is still in force after two rewrites.
        QCOMPARE(filterfixture::codes(list), QStringList({"1", "3"}));
    }

    void criterionRefusalsLeaveTheList_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");

        // Both markers with nothing between them: the dialog has a place to write, so these
        // refusals come from the values alone.
        const QString marked = QStringLiteral("select * from kavra.teste_filtro\n/* Clausula WHERE */\n"
                                              "/* Clausula ORDER BY */\norder by codigo");
        QTest::newRow("no such day") << marked << QStringList{"E|DATA|IGUAL|31/02/2024|"}
                                     << "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
        // CONTENDO would accept a fragment on a text field, but on a date field the value must be
        // a full date, which /2024 is not.
        QTest::newRow("a pattern on a date") << marked << QStringList{"E|DATA|CONTENDO|/2024|"}
                                             << "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
        QTest::newRow("text for a number") << marked << QStringList{"E|VALOR|MAIOR|dez|"}
                                           << "Erro no Critério de Seleção!";
        // There is no marker to show where the rows go, and the text already ends in an order by,
        // after which a where part would be invalid SQL.
        QTest::newRow("statement the rows cannot follow")
            << "select * from kavra.teste_filtro order by codigo" << QStringList{"E|NOME|IGUAL|SILVA|"}
            << "Erro no Critério de Seleção!";
    }

    void criterionRefusalsLeaveTheList()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        db::Query &list = openList(sql);
        TF_FiltroGlobal2 dialog;
        dialog.setCriterios(rowsOf(rows));
        ui::ModalDriver driver([&](QWidget *) { click(&dialog, "SpeedButton2"); });
        dialog.Filtro(list);
        QVERIFY(driver.ran());
        QVERIFY(!dialog.OK);
        QCOMPARE(MessageService::last().text, message);
        // sql() returns the text as lines, so they are joined again before comparing with the
        // original.
        QCOMPARE(list.sql().join(QLatin1Char('\n')), sql);
        QCOMPARE(list.recordCount(), 5);
    }

    void cancelLeavesTheList()
    {
        db::Query &list = openList(filterfixture::listSql);
        TF_FiltroGlobal2 dialog;
        dialog.setCriterios(rowsOf({"E|NOME|IGUAL|SILVA|"}));
        ui::ModalDriver driver([&](QWidget *) { click(&dialog, "SpeedButton1"); });
        // Counted from before Filtro, so neither opening the dialog nor cancelling it may send a
        // statement.
        const quint64 statements = db::statementsExecuted();
        dialog.Filtro(list);
        QVERIFY(driver.ran());
        QVERIFY(!dialog.OK);
        QCOMPARE(db::statementsExecuted(), statements);
        QCOMPARE(list.sql(), QStringList({filterfixture::listSql}));
    }

    void rowsAreTypedAsTheUserDoes()
    {
        db::Query &list = openList(filterfixture::listSql);
        TF_FiltroGlobal2 dialog;
        ui::ModalDriver driver([&](QWidget *) {
            ScopeExit closed([&dialog] { dialog.reject(); }); // also when a check fails half-way
            QTableView *grid = dialog.DBCtrlGrid1;
            // Row 0 is enough because the test edits the first criterion row alone.
            const auto cell = [grid](int column) { return grid->model()->index(0, column); };
            const auto clickCell = [grid](const QModelIndex &index) {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
            };
            // One click must open the combo; typing then selects the entry and Tab commits it and
            // moves to the next cell.
            const auto chooseIn = [grid, &clickCell](const QModelIndex &index, const QString &typed) {
                clickCell(index);
                auto *combo = openEditor<QComboBox>(grid);
                QVERIFY(combo);
                QTest::keyClicks(combo, typed);
                QTest::keyClick(combo, Qt::Key_Tab);
            };
            // Does not click a cell: it relies on the previous Tab having opened the editor of the
            // next one, and so checks that path as well.
            const auto type = [grid](const QString &typed) {
                auto *edit = openEditor<QLineEdit>(grid);
                QVERIFY(edit);
                QTest::keyClicks(edit, typed);
                QTest::keyClick(edit, Qt::Key_Tab);
            };

            click(&dialog, "nbInsert");
            // A new row starts with defaults: joined by E, the first field, IGUAL and two empty
            // values.
            QCOMPARE(dialog.criterios(), rowsOf({"E|CODIGO|IGUAL||"}));
            chooseIn(cell(CriteriaModel::Campo), QStringLiteral("NOME"));
            chooseIn(cell(CriteriaModel::Operador), QStringLiteral("NULO"));
            // NULO needs no value, so the value cell is locked and the forbidden cursor tells the
            // user so. Changing to ENTRE must unlock it.
            QVERIFY(!(cell(CriteriaModel::Valor1).flags() & Qt::ItemIsEditable));
            QTest::mouseMove(grid->viewport(), grid->visualRect(cell(CriteriaModel::Valor1)).center());
            QCOMPARE(grid->viewport()->cursor().shape(), Qt::ForbiddenCursor);

            chooseIn(cell(CriteriaModel::Operador), QStringLiteral("ENTRE"));
            // Tab went on to the first value, which now takes text.
            type(QStringLiteral("D"));
            type(QStringLiteral("SZ"));
            QCOMPARE(dialog.criterios(), rowsOf({"E|NOME|ENTRE|D|SZ"}));

            click(&dialog, "nbInsert");
            click(&dialog, "nbDelete");
            QCOMPARE(dialog.criterios().size(), 1);
            // The guard is dismissed before confirming, otherwise it would still reject the dialog
            // when the callback ends.
            closed.dismiss();
            click(&dialog, "SpeedButton2");
        });
        dialog.Filtro(list);
        QVERIFY(driver.ran());
        QVERIFY(dialog.OK);
        // Names from D to SZ: D'AVILA and the two with ILV fall inside, row 4 starts with x and
        // lies beyond, and the null name in row 5 matches no comparison.
        QCOMPARE(filterfixture::codes(list), QStringList({"1", "2", "3"}));
    }
};

// The constructor of this static object enters the class in the test registry before main runs.
static RegisterTest<FilterDialogsTest> registerFilterDialogs;

#include "tst_filter_dialogs.moc"
