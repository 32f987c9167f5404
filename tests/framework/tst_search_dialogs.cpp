// The wrapped pick lists (TF_PesquisaGlobal2 and TF_PesquisaGlobal5) driven as
// a user drives them: each operator on text, number and date columns in each
// case mode, values with apostrophes or shaped like SQL (bound, never
// written into the statement), cancel and OK, the single match accepted by
// itself, the search and the title sort kept together, the hidden ROWID.
#include "ScreenTest.h"
#include "SearchFixture.h"
#include "TestRegistry.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace {

// Drives the two pick lists from inside their own modal loop. Apart from the broken statement, a
// test builds a ui::ModalDriver whose lambda acts as the user, then calls Open(), which returns
// once the dialog has closed. The lambda copies what it sees into local variables, and most checks
// follow after Open() has returned. Opened hides the differences between the dialogs so that a
// test can loop over both, reaching the shared controls through framework::WrappedSearch. init()
// creates the search table for every test, and the expected lists name its rows by their codes, 1
// to 5.
enum class Dialog { Two, Five };

// One dialog of either kind, opened on the fixture's list.
struct Opened {
    // One of the two is set and the other stays null; the methods below choose by testing two.
    std::unique_ptr<TF_PesquisaGlobal2> two;
    std::unique_ptr<TF_PesquisaGlobal5> five;

    explicit Opened(Dialog kind)
    {
        if (kind == Dialog::Two)
            two = std::make_unique<TF_PesquisaGlobal2>();
        else
            five = std::make_unique<TF_PesquisaGlobal5>();
    }
    framework::WrappedSearch *dialog() const
    {
        // The two classes do not convert to each other, so one arm is cast to the common base to
        // give the conditional a type. Opened keeps the ownership.
        return two ? static_cast<framework::WrappedSearch *>(two.get()) : five.get();
    }
    QToolButton *searchButton() const { return two ? two->B_Pesquisa : five->B_Localiza; }
    // The three numbers count from 1: with 1, 2, 1 on the fixture's list the result is the code,
    // the preselected column is "Nome" and the operator is the first in the dialog's list. Dialog
    // 2's call takes no order field, so orderField is dropped for it.
    QVariant open(const QString &sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                  const QString &orderField = QString())
    {
        return two ? two->Open(sql, resultField, defaultField, defaultOperator, style)
                   : five->Open(sql, resultField, defaultField, defaultOperator, style, orderField);
    }
};

QRadioButton *caseRadio(framework::WrappedSearch *d, const QString &mode)
{
    if (mode == QLatin1String("upper"))
        return d->RadioMaiuscula;
    if (mode == QLatin1String("lower"))
        return d->RadioMinuscula;
    // Reached for every word but the two above; the test tables write "exact".
    return d->RadioIdentico;
}

} // namespace

// QtTest calls a function whose name ends in _data first, then runs its partner once for every row
// added there, with init() and cleanup() around each run.
class SearchDialogsTest : public ScreenTest {
    Q_OBJECT

    // Types a search into the open dialog and presses its button.
    static void searchFor(framework::WrappedSearch *d, QToolButton *button, const QString &column, const QString &op,
                          const QString &mode, const QString &value)
    {
        chooseText(d->ComboBox1, column);
        chooseText(d->ComboBox2, op);
        caseRadio(d, mode)->setChecked(true);
        // The box may still hold an earlier text, and typed keys would be added to it.
        d->Word_Search->clear();
        QTest::keyClicks(d->Word_Search, value);
        // Dialog 5's button waits for a value; Enter searches anyway.
        if (value.isEmpty())
            QTest::keyClick(d->Word_Search, Qt::Key_Return);
        else
            QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    void init()
    {
        ScreenTest::init();
        createSearchTable(database());
    }

    // The expected codes rest on the fixture: 1 is D'AVILA with 10.50 on 05/03/2024, 4 is CASA DO
    // PRODUTOR with 100 on 05/01/2024, and 5 has no name, value or date. A comparison with null is
    // not true, so 5 is missing even from the "<>" results, except on its code.
    void operatorsFindRows_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("codes");
        // The literals hold accents, so they are decoded as UTF-8 to match titles such as
        // "Código".
        auto row = [](const char *name, const char *column, const char *op, const char *mode, const char *value,
                      const QStringList &codes) {
            QTest::newRow(name) << QString::fromUtf8(column) << QString::fromUtf8(op) << QString::fromUtf8(mode)
                                << QString::fromUtf8(value) << codes;
        };
        // Text.
        row("text contains, capitals", "Nome", "Contendo", "upper", "avila", {"1", "2"});
        row("text contains an apostrophe", "Nome", "Contendo", "upper", "d'a", {"1"});
        row("text equals with an apostrophe", "Nome", "=", "exact", "D'AVILA", {"1"});
        // Pasted between quotes, this value would close the text and make the condition true for
        // every row; bound, it is a name that no row has.
        row("text shaped like SQL, equals", "Nome", "=", "exact", "x' or '1'='1", {});
        row("text shaped like SQL, contains", "Nome", "Contendo", "upper", "x' or '1'='1", {});
        // Small-letters mode folds both sides: "SIL" finds the stored "Silva", while in the
        // as-typed row further down "silva" does not.
        row("text starts, small letters", "Nome", "Iniciado", "lower", "SIL", {"3"});
        row("text ends, as typed", "Nome", "Finalizado", "exact", "NETO", {"2"});
        row("text as typed keeps the case", "Nome", "Iniciado", "exact", "silva", {});
        row("text greater, capitals", "Nome", ">", "upper", "d", {"1", "2", "3"});
        row("text different", "Nome", "<>", "upper", "silva", {"1", "2", "4"});
        row("text less or equal", "Nome", "<=", "exact", "D'AVILA", {"1", "4"});
        // Numbers: patterns on the text the grid shows, comparisons on values.
        row("number contains a digit", "Código", "Contendo", "upper", "4", {"4"});
        // Row 2's value is shown ending in "4,50"; row 1's "10,50" has no 4 before the comma.
        row("number contains the decimal comma", "Valor", "Contendo", "upper", "4,5", {"2"});
        row("number starts", "Valor", "Iniciado", "exact", "10", {"1", "4"});
        row("number ends", "Valor", "Finalizado", "lower", ",50", {"1", "2"});
        // A lone point is the decimal mark here, so "10.5" equals 10.50; in "1.234,50" below the
        // comma is, and the point only groups thousands.
        row("number equals with a point", "Valor", "=", "exact", "10.5", {"1"});
        row("number equals with a comma", "Valor", "=", "upper", "10,50", {"1"});
        row("number greater compares values", "Valor", ">", "upper", "100", {"2"});
        row("number greater or equal", "Valor", ">=", "exact", "100", {"2", "4"});
        row("number less", "Valor", "<", "exact", "10", {"3"});
        row("number less or equal with thousands", "Valor", "<=", "upper", "1.234,50", {"1", "2", "3", "4"});
        row("number different", "Código", "<>", "upper", "1", {"2", "3", "4", "5"});
        // Dates: patterns on dd/mm/yyyy, comparisons on dates.
        row("date equals", "Emissão", "=", "upper", "05/03/2024", {"1"});
        row("date contains the year", "Emissão", "Contendo", "upper", "/2024", {"1", "2", "4"});
        row("date starts with the day", "Emissão", "Iniciado", "exact", "05/", {"1", "4"});
        row("date ends", "Emissão", "Finalizado", "lower", "2023", {"3"});
        row("date less compares dates", "Emissão", "<", "upper", "01/01/2024", {"3"});
        row("date less or equal", "Emissão", "<=", "exact", "05/01/2024", {"3", "4"});
        row("date greater", "Emissão", ">", "exact", "05/01/2024", {"1", "2"});
        row("date greater or equal", "Emissão", ">=", "upper", "05/03/2024", {"1", "2"});
        row("date different", "Emissão", "<>", "upper", "05/03/2024", {"2", "3", "4"});
        // An empty value finds nothing by a comparison.
        row("number equals nothing", "Valor", "=", "upper", "", {});
    }

    // Every row runs in both dialogs; the statement never holds the value.
    void operatorsFindRows()
    {
        QFETCH(QString, column);
        QFETCH(QString, op);
        QFETCH(QString, mode);
        QFETCH(QString, value);
        QFETCH(QStringList, codes);
        for (Dialog kind : {Dialog::Two, Dialog::Five}) {
            // A fresh dialog for each kind, so no search or sort is carried over.
            Opened opened(kind);
            framework::WrappedSearch *d = opened.dialog();
            QStringList found;
            QString statement;
            ui::ModalDriver driver([&](QWidget *modal) {
                searchFor(d, opened.searchButton(), column, op, mode, value);
                // Read before Open() returns, while the query still holds the rows found.
                found = columnTexts(d->DBGrid1);
                statement = d->Query->sql().join(QLatin1Char('\n'));
                // Dialog 5 closes itself on a single match, so the window may be gone already.
                if (modal->isVisible())
                    modal->close();
            });
            opened.open(searchStatement(), 1, 2, 1, pgWordSearch);
            QVERIFY(driver.ran());
            QCOMPARE(found, codes);
            QVERIFY2(statement.contains(QLatin1String(":PESQUISA_VALOR")), qPrintable(statement));
            if (!value.isEmpty())
                QVERIFY2(!holdsLiteral(statement, value), qPrintable(statement));
            QCOMPARE(ui::MessageService::shown().size(), 0);
        }
    }

    // A value that is no number or date of the column is refused; the list stays.
    void typedValuesAreChecked_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // 31 February has the right shape but is no day of the calendar, so a check of the pattern
        // alone would let it pass.
        QTest::newRow("date") << "Emissão" << "31/02/2024" << "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
        QTest::newRow("date in another style") << "Emissão" << "2024-03-05" << "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
        // The second character is the letter O, not a zero.
        QTest::newRow("number") << "Valor" << "1O" << "Número Inválido!";
    }
    void typedValuesAreChecked()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, message);
        TF_PesquisaGlobal2 dialog;
        QStringList found;
        ui::ModalDriver driver([&](QWidget *modal) {
            // A comparison is used because a pattern such as "Contendo" works on text and takes
            // partial values like "/2024".
            searchFor(&dialog, dialog.B_Pesquisa, column, QStringLiteral(">"), QStringLiteral("upper"), value);
            found = columnTexts(dialog.DBGrid1);
            modal->close();
        });
        dialog.Open(searchStatement(), 1, 2, 1, pgWordSearch);
        QCOMPARE(ui::MessageService::shown().size(), 1);
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
        QCOMPARE(ui::MessageService::last().text, message);
        // All five codes: the refused value has filtered nothing.
        QCOMPARE(found, (QStringList{"1", "2", "3", "4", "5"}));
    }

    // Cancel, Esc and closing give null; OK, Enter in the grid and a double
    // click give the result column of the current row.
    void answers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QVariant>("result");
        QTest::newRow("cancel") << "cancel" << QVariant();
        QTest::newRow("escape") << "escape" << QVariant();
        QTest::newRow("ok") << "ok" << QVariant(QStringLiteral("Silva"));
        QTest::newRow("enter in the grid") << "enter" << QVariant(QStringLiteral("Silva"));
        QTest::newRow("double click") << "double" << QVariant(QStringLiteral("Silva"));
    }
    // The list opens on its first row, so two presses of Down reach the third, "Silva". Cancel and
    // Esc come after the same moves, so their null shows that the chosen row is ignored.
    void answers()
    {
        QFETCH(QString, how);
        QFETCH(QVariant, result);
        TF_PesquisaGlobal2 dialog;
        ui::ModalDriver driver([&](QWidget *) {
            ui::DataGrid *grid = dialog.DBGrid1;
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(grid, Qt::Key_Down);
            if (how == QLatin1String("cancel"))
                QTest::mouseClick(dialog.B_Cancela, Qt::LeftButton);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(grid, Qt::Key_Escape);
            else if (how == QLatin1String("ok"))
                QTest::mouseClick(dialog.B_OK, Qt::LeftButton);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(grid, Qt::Key_Return);
            else {
                // Index 2 is the row the Down keys have reached.
                const QRect cell = grid->visualRect(grid->model()->index(2, 0));
                // The view takes a double click on the item it was pressed on.
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            }
        });
        // The order by makes code 3 the third row; result field 2 is its name.
        const QVariant value = dialog.Open(searchStatement() + QStringLiteral(" order by codigo"), 2, 2, 1, pgWordSearch);
        QVERIFY(driver.ran());
        QCOMPARE(value, result);
        // Checked for every way of leaving: Open() has to close its query whether or not a row was
        // chosen.
        QVERIFY(!dialog.Query->active());
    }

    // Column, operator and case mode are left as Open() set them, the first two being "Nome" and
    // "Contendo". The small letters must still find DAVILA NETO, so the mode it starts in cannot
    // be as typed.
    void enterInTheSearchBoxSearches()
    {
        TF_PesquisaGlobal2 dialog;
        QStringList found;
        bool gridFocused = false;
        ui::ModalDriver driver([&](QWidget *modal) {
            QTest::keyClicks(dialog.Word_Search, QStringLiteral("neto"));
            QTest::keyClick(dialog.Word_Search, Qt::Key_Return);
            found = columnTexts(dialog.DBGrid1);
            // The dialog's own focus widget is known even when its window is not active.
            gridFocused = dialog.focusWidget() == dialog.DBGrid1;
            modal->close();
        });
        QVERIFY(dialog.Open(searchStatement(), 1, 2, 1, pgWordSearch).isNull());
        QCOMPARE(found, QStringList{"2"});
        QVERIFY(gridFocused);
    }

    // In dialog 5 one match is the answer; none or several leave the list
    // open, on its first row.
    void singleMatchIsAccepted_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<bool>("stayedOpen");
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << "ZZZ" << QVariant() << true << 0;
        QTest::newRow("one") << "Sil" << QVariant(3) << false << 1;
        QTest::newRow("two") << "D" << QVariant() << true << 2;
    }
    void singleMatchIsAccepted()
    {
        QFETCH(QString, value);
        QFETCH(QVariant, result);
        QFETCH(bool, stayedOpen);
        QFETCH(int, rows);
        TF_PesquisaGlobal5 dialog;
        bool open = false;
        // A count of -1 and a current row of -2 are values no data row expects, so a lambda that
        // never ran fails the checks.
        int shown = -1;
        int current = -2;
        ui::ModalDriver driver([&](QWidget *modal) {
            QTest::keyClicks(dialog.Word_Search, value);
            QTest::mouseClick(dialog.B_Localiza, Qt::LeftButton);
            // Looked at straight after the click, before the lambda closes anything itself: false
            // means dialog 5 accepted its single match.
            open = modal->isVisible();
            shown = dialog.DBGrid1->model()->rowCount();
            current = dialog.Query->currentRow();
            if (open)
                modal->close();
        });
        // Column 2 ("Nome"), "Iniciado", in capitals.
        const QVariant value5 = dialog.Open(searchStatement() + QStringLiteral(" order by codigo"), 1, 2, 1, pgWordSearch, QString());
        QCOMPARE(open, stayedOpen);
        QCOMPARE(shown, rows);
        // An empty result has no current row, which the query gives as -1.
        QCOMPARE(current, rows == 0 ? -1 : 0);
        // Compared as null or not and then as numbers, so the type the database gives the code
        // does not matter.
        QCOMPARE(value5.isNull(), result.isNull());
        if (!result.isNull())
            QCOMPARE(value5.toInt(), result.toInt());
    }

    // The defaults count in each dialog's own list: its first operator.
    void defaultOperatorCountsInTheDialogsList()
    {
        TF_PesquisaGlobal2 two;
        TF_PesquisaGlobal5 five;
        QString twoFirst, fiveFirst, fiveThird;
        ui::ModalDriver first([&](QWidget *modal) {
            twoFirst = two.ComboBox2->currentText();
            modal->close();
        });
        two.Open(searchStatement(), 1, 2, 1, pgWordSearch);
        ui::ModalDriver second([&](QWidget *modal) {
            fiveFirst = five.ComboBox2->currentText();
            // The combo box counts from 0, unlike Open(), so index 2 is the third operator.
            five.ComboBox2->setCurrentIndex(2);
            fiveThird = five.ComboBox2->currentText();
            modal->close();
        });
        five.Open(searchStatement(), 1, 2, 1, pgWordSearch, QString());
        QCOMPARE(twoFirst, QStringLiteral("Contendo"));
        QCOMPARE(fiveFirst, QStringLiteral("Iniciado"));
        QCOMPARE(fiveThird, QStringLiteral("Contendo"));
    }

    // A new search keeps the sort, a new sort keeps the search; always ascending.
    void searchAndSortStayTogether()
    {
        for (Dialog kind : {Dialog::Two, Dialog::Five}) {
            Opened opened(kind);
            framework::WrappedSearch *d = opened.dialog();
            QStringList afterSort, afterSearch, afterSecondSort, afterSameSort;
            QString statement;
            ui::ModalDriver driver([&](QWidget *modal) {
                clickTitle(d->DBGrid1, 1); // "Nome"
                afterSort = columnTexts(d->DBGrid1);
                // "2024" leaves out code 3, from 2023, and code 5, without a date. Three rows
                // remain, so dialog 5 does not close itself.
                searchFor(d, opened.searchButton(), QStringLiteral("Emissão"), QStringLiteral("Contendo"),
                          QStringLiteral("upper"), QStringLiteral("2024"));
                afterSearch = columnTexts(d->DBGrid1);
                clickTitle(d->DBGrid1, 2); // "Valor"
                afterSecondSort = columnTexts(d->DBGrid1);
                // A second click on the same title must not turn the order round.
                clickTitle(d->DBGrid1, 2);
                afterSameSort = columnTexts(d->DBGrid1);
                statement = d->Query->sql().join(QLatin1Char('\n'));
                modal->close();
            });
            // The caller's own descending order sits inside the wrapped statement; the title's
            // sort outside has to win over it.
            opened.open(searchStatement() + QStringLiteral(" order by codigo desc"), 1, 2, 1, pgWordSearch);
            QVERIFY(driver.ran());
            // Nulls last, as PostgreSQL sorts ascending.
            QCOMPARE(afterSort, (QStringList{"4", "1", "2", "3", "5"}));
            QCOMPARE(afterSearch, (QStringList{"4", "1", "2"}));
            // By value: 10.50, then 100, then row 2, the only one above 100.
            QCOMPARE(afterSecondSort, (QStringList{"1", "4", "2"}));
            QCOMPARE(afterSameSort, afterSecondSort);
            // The two later sorts must neither drop the search clause nor add it again.
            QCOMPARE(statement.count(QLatin1String("\nWHERE ")), 1);
            QVERIFY2(statement.endsWith(QLatin1String("/* Clausula ORDER BY */\nORDER BY \"Valor\"")), qPrintable(statement));
        }
    }

    // The wrapped statement: the caller's own WHERE and ORDER BY inside, and
    // the dialog's clauses after the markers.
    void statementLayout()
    {
        TF_PesquisaGlobal2 dialog;
        QStringList lines;
        ui::ModalDriver driver([&](QWidget *modal) {
            // Read before any search or title sort, so both markers stand with nothing after them.
            lines = dialog.Query->sql();
            modal->close();
        });
        const QString caller = QStringLiteral("select nome \"Nome\" from kavra.teste_pesquisa where ativo = 1 order by nome");
        dialog.Open(caller, 1, 1, 1, pgWordSearch);
        QCOMPARE(lines, (QStringList{"SELECT * FROM (", caller, ") X", "/* Clausula WHERE */", "/* Clausula ORDER BY */"}));
    }

    // Dialog 5: a first sort by the named field, ROWID neither shown nor offered.
    void firstOrderAndHiddenRowId()
    {
        TF_PesquisaGlobal5 dialog;
        QStringList names, offered;
        QList<bool> hidden;
        ui::ModalDriver driver([&](QWidget *modal) {
            // The hidden column stays in the model at index 0, which is why the names are read
            // from column 1.
            names = columnTexts(dialog.DBGrid1, 1);
            for (int c = 0; c < dialog.DBGrid1->model()->columnCount(); ++c)
                hidden << dialog.DBGrid1->isColumnHidden(c);
            for (int i = 0; i < dialog.ComboBox1->count(); ++i)
                offered << dialog.ComboBox1->itemText(i);
            modal->close();
        });
        // The statement has no order by of its own, so the sorted names must come from the order
        // field given to Open().
        const QString sql = QStringLiteral("select codigo as \"ROWID\", nome \"Nome\", valor \"Valor\" from kavra.teste_pesquisa");
        // Field 2 ("Nome") preselected: it stays chosen after ROWID leaves the list.
        dialog.Open(sql, 1, 2, 1, pgWordSearch, QStringLiteral(" Nome "));
        QCOMPARE(names, (QStringList{"CASA DO PRODUTOR", "D'AVILA", "DAVILA NETO", "Silva", ""}));
        QCOMPARE(hidden, (QList<bool>{true, false, false}));
        QCOMPARE(offered, (QStringList{"Nome", "Valor"}));
        QCOMPARE(dialog.ComboBox1->currentText(), QStringLiteral("Nome"));
    }

    void plainListHasNoSearchBar()
    {
        TF_PesquisaGlobal5 dialog;
        // Each flag starts as the opposite of what is checked, so a lambda that never ran fails
        // the test.
        bool barShown = true, buttonShown = true, itemEnabled = true, gridFocused = false;
        ui::ModalDriver driver([&](QWidget *modal) {
            barShown = dialog.Panel_Pesquisa->isVisible();
            buttonShown = dialog.B_Localiza->isVisible();
            itemEnabled = dialog.searchItem->isEnabled();
            gridFocused = dialog.focusWidget() == dialog.DBGrid1;
            // Enter in the grid accepts the current row and must close the dialog, which lets
            // Open() return.
            QTest::keyClick(dialog.DBGrid1, Qt::Key_Return);
            QVERIFY(!modal->isVisible());
        });
        const QVariant value = dialog.Open(QStringLiteral("select nome \"Descrição\", codigo \"Cultura\" from kavra.teste_pesquisa"),
                                           2, 1, 1, pgSingle, QStringLiteral("Descrição"));
        QVERIFY(!barShown);
        QVERIFY(!buttonShown);
        QVERIFY(!itemEnabled);
        QVERIFY(gridFocused);
        QCOMPARE(value.toInt(), 4); // "CASA DO PRODUTOR" comes first
    }

    // Dialog 5's search button works only with something to look for; F3 searches.
    void searchButtonFollowsTheBox()
    {
        TF_PesquisaGlobal5 dialog;
        bool before = true, typed = false;
        QStringList found;
        ui::ModalDriver driver([&](QWidget *modal) {
            before = dialog.B_Localiza->isEnabled();
            chooseText(dialog.ComboBox2, QStringLiteral("Contendo"));
            QTest::keyClicks(dialog.Word_Search, QStringLiteral("avila"));
            typed = dialog.B_Localiza->isEnabled();
            // Shortcuts reach the active window only.
            modal->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(modal));
            QTest::keyClick(dialog.Word_Search, Qt::Key_F3);
            found = columnTexts(dialog.DBGrid1);
            // Two rows match, so the dialog does not accept one and close itself; without this
            // call Open() would keep waiting.
            modal->close();
        });
        dialog.Open(searchStatement(), 1, 2, 1, pgWordSearch, QString());
        QVERIFY(!before);
        QVERIFY(typed);
        QCOMPARE(found, (QStringList{"1", "2"}));
    }

    // A caller's broken statement reaches the caller; the dialog never shows.
    void brokenStatementFails()
    {
        TF_PesquisaGlobal2 dialog;
        // No driver is needed, because the error has to come before the dialog blocks; were it
        // shown, Open() would wait here for a user.
        QVERIFY_THROWS_EXCEPTION(core::Error, dialog.Open(QStringLiteral("select nada from kavra.nao_existe"), 1, 1, 1, pgWordSearch));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.Query->active());
    }
};

static RegisterTest<SearchDialogsTest> registerSearchDialogs;

#include "tst_search_dialogs.moc"
