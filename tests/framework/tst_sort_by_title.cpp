// The parameterised pick list (TF_PesquisaGlobal) and the shared title sort
// (OrdenarPorTitulo) it uses: the empty box lists every row whose column is
// not null, the three modes with a bound word, the picked row's columns; the
// sort found outside subqueries and marker comments, alternating ascending
// and descending, and a sort the database refuses undone.
#include "ScreenTest.h"
#include "SearchFixture.h"
#include "TestRegistry.h"
#include "framework/TF_PesquisaGlobal.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

// Covers the dialog and its title sort together, because the sort rewrites the text of the
// dialog's own Query. Each test sets the statement through prepare(), acts inside a ModalDriver
// callback while Open() is waiting, and then checks the rows, the answer and often the rewritten
// statement.
class SortByTitleTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<TF_PesquisaGlobal> m_dialog;

    // The caller's part: the statement, the result column and the search bar.
    void prepare(const QString &sql, int resultField, bool wordSearch)
    {
        // The next line appends, so without this the dialog would run any earlier text and the new
        // one together.
        m_dialog->Query->sql().clear();
        // The text is stored line by line. Joining the lines with a newline gives the same string
        // back, which refusedSortIsUndone relies on when it compares statements.
        m_dialog->Query->sql() << sql.split(QLatin1Char('\n'));
        m_dialog->ResultField = resultField;
        m_dialog->WordSearch = wordSearch;
    }

    // The word is a bound parameter, never part of the text. The fixed order by codigo lets the
    // tests compare code lists directly, whatever the search mode.
    static QString listStatement()
    {
        return QStringLiteral("select codigo \"Código\", nome \"Nome\" from kavra.teste_pesquisa\n"
                              "where upper(nome) like :WordSearch\norder by codigo");
    }

private slots:
    void init()
    {
        ScreenTest::init();
        createSearchTable(database());
        m_dialog = std::make_unique<TF_PesquisaGlobal>();
    }
    void cleanup()
    {
        // The dialog and its query are destroyed while the base's set-up still stands.
        m_dialog.reset();
        ScreenTest::cleanup();
    }

    // The box starts empty: every row whose column is not null.
    void emptyBoxListsEveryNamedRow()
    {
        prepare(listStatement(), 1, true);
        QStringList found;
        bool barShown = false;
        ui::ModalDriver driver([&](QWidget *modal) {
            found = columnTexts(m_dialog->DBGrid1);
            barShown = m_dialog->Panel_Pesquisa->isVisible() && m_dialog->B_Pesquisa->isVisible();
            modal->close();
        });
        QVERIFY(m_dialog->Open().isNull());
        // Code 5 is missing because its name is null, and a null is not matched by LIKE, not even
        // with a pattern that fits any text.
        QCOMPARE(found, (QStringList{"1", "2", "3", "4"}));
        QVERIFY(barShown);
        // An empty word between the two percent signs of the content mode gives "%%". The
        // parameter can still be read after the dialog has closed.
        QCOMPARE(m_dialog->Query->paramByName(QStringLiteral("WordSearch")).value().toString(), QStringLiteral("%%"));
    }

    void modes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("codes");
        // The spaces around the word must be dropped, and since the statement compares
        // upper(nome), the word has to be bound in capitals: "%AVILA%" finds codes 1 and 2.
        QTest::newRow("content") << "RadioButton1" << " avila " << QStringList{"1", "2"};
        QTest::newRow("start") << "RadioButton2" << "d" << QStringList{"1", "2"};
        QTest::newRow("end") << "RadioButton3" << "neto" << QStringList{"2"};
        // The apostrophe counts as a character of the name: code 2, DAVILA NETO, has none and is
        // not found.
        QTest::newRow("apostrophe") << "RadioButton1" << "d'a" << QStringList{"1"};
        // As a bound value this is just text that no name contains, so the list is empty.
        QTest::newRow("shaped like SQL") << "RadioButton1" << "x' or '1'='1" << QStringList{};
    }
    void modes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, word);
        QFETCH(QStringList, codes);
        prepare(listStatement(), 2, true);
        QStringList found;
        ui::ModalDriver driver([&](QWidget *modal) {
            m_dialog->findChild<QRadioButton *>(mode)->setChecked(true);
            QTest::keyClicks(m_dialog->Word_Search, word);
            // Return in the search box runs the search and does not accept a row, so the grid can
            // still be read on the next line.
            QTest::keyClick(m_dialog->Word_Search, Qt::Key_Return);
            found = columnTexts(m_dialog->DBGrid1);
            modal->close();
        });
        m_dialog->Open();
        QCOMPARE(found, codes);
        // The word must not appear as a literal in the statement, only in the parameter. It is
        // trimmed here because the dialog searches without the outer spaces.
        QVERIFY(!holdsLiteral(m_dialog->Query->sql().join(QLatin1Char('\n')), word.trimmed()));
    }

    // OK gives the result column; every column of the row stays for GetResults.
    void pickedRowsColumns()
    {
        prepare(listStatement(), 2, true);
        ui::ModalDriver driver([&](QWidget *) {
            QTest::keyClicks(m_dialog->Word_Search, QStringLiteral("neto"));
            QTest::mouseClick(m_dialog->B_Pesquisa, Qt::LeftButton);
            QTest::mouseClick(m_dialog->B_OK, Qt::LeftButton);
        });
        QCOMPARE(m_dialog->Open(), QVariant(QStringLiteral("DAVILA NETO")));
        // Columns are counted from 1, and their values outlive the query, which is already closed
        // at this point.
        QCOMPARE(m_dialog->GetResults(1).toInt(), 2);
        QCOMPARE(m_dialog->GetResults(2).toString(), QStringLiteral("DAVILA NETO"));
        // The list has two columns, so 3 is past the end and gives a null value, not an error.
        QVERIFY(m_dialog->GetResults(3).isNull());
        QVERIFY(!m_dialog->Query->active());
    }

    // Without the word search the bar is hidden and no parameter is touched.
    void plainList()
    {
        // The statement has no WordSearch parameter, so it can only be opened with the word search
        // off. With no LIKE in it, code 5 is listed as well.
        prepare(QStringLiteral("select codigo \"Código\" from kavra.teste_pesquisa order by codigo"), 1, false);
        QStringList found;
        bool barShown = true, itemEnabled = true;
        ui::ModalDriver driver([&](QWidget *modal) {
            found = columnTexts(m_dialog->DBGrid1);
            barShown = m_dialog->Panel_Pesquisa->isVisible();
            itemEnabled = m_dialog->searchItem->isEnabled();
            // Moving to the last row first makes the expected answer 5, which differs from the
            // first row's code.
            QTest::keyClick(m_dialog->DBGrid1, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(m_dialog->DBGrid1, Qt::Key_Return);
            // Return in the grid accepts the row and closes the dialog at once. A failed check
            // here leaves only the lambda, but the test is still marked as failed.
            QVERIFY(!modal->isVisible());
        });
        QCOMPARE(m_dialog->Open().toInt(), 5);
        QCOMPARE(found, (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY(!barShown);
        QVERIFY(!itemEnabled);
    }

    // The statement's own clauses are found past a scalar subquery, a marker
    // comment and a literal holding the key words; clicks on one title
    // alternate, another title starts ascending, the search stays.
    void titleClicksAlternate()
    {
        // Three places hold the key words without being the statement's own clauses: the subquery
        // with its where and order by, the quoted text of "Texto", and the marker comments. Only
        // the last order by may be replaced.
        prepare(QStringLiteral(
                    "select t.codigo \"Código\", t.nome \"Nome\",\n"
                    " (select count(*) from kavra.teste_pesquisa u where u.valor <= t.valor order by 1) \"Ordem\",\n"
                    " 'where x order by y' \"Texto\"\n"
                    "from kavra.teste_pesquisa t\n"
                    "/* Clausula WHERE */\n"
                    "where upper(t.nome) like :WordSearch\n"
                    "/* Clausula ORDER BY */\n"
                    "order by t.codigo"),
                1, true);
        QList<QStringList> orders;
        QStringList statements;
        ui::ModalDriver driver([&](QWidget *modal) {
            QTest::keyClicks(m_dialog->Word_Search, QStringLiteral("a"));
            QTest::mouseClick(m_dialog->B_Pesquisa, Qt::LeftButton);
            // Three clicks on "Nome" give ascending, descending and ascending again. The click on
            // "Código" then has to start ascending, although it follows another column's sort.
            for (int column : {1, 1, 1, 0}) {
                clickTitle(m_dialog->DBGrid1, column);
                orders << columnTexts(m_dialog->DBGrid1);
                // Copied after every click, because the next one rewrites the same text.
                statements << m_dialog->Query->sql().join(QLatin1Char('\n'));
            }
            modal->close();
        });
        m_dialog->Open();
        QCOMPARE(ui::MessageService::shown().size(), 0);
        // These are codes in the order of their names. The second list is the exact reverse, so a
        // click that did not change the direction cannot pass.
        const QStringList byName{"4", "1", "2", "3"};
        const QStringList byNameDown{"3", "2", "1", "4"};
        QCOMPARE(orders, (QList<QStringList>{byName, byNameDown, byName, {"1", "2", "3", "4"}}));
        // The new clause replaces "order by t.codigo" at the end, names the column by its quoted
        // title and carries the direction in a comment.
        QVERIFY2(statements[0].endsWith(QLatin1String("order by \"Nome\" ASC /* ORDER ASC */")), qPrintable(statements[0]));
        QVERIFY2(statements[1].endsWith(QLatin1String("order by \"Nome\" DESC /* ORDER DESC */")), qPrintable(statements[1]));
        QVERIFY2(statements[3].endsWith(QStringLiteral("order by \"Código\" ASC /* ORDER ASC */")), qPrintable(statements[3]));
        for (const QString &s : statements) {
            QVERIFY(s.contains(QLatin1String("where upper(t.nome) like :WordSearch")));
            // The closing parenthesis is part of the text looked for, so nothing may have been
            // added to the subquery's own order by.
            QVERIFY(s.contains(QLatin1String("where u.valor <= t.valor order by 1)")));
            // The marker stays in place and is not repeated, even after four sorts.
            QCOMPARE(s.count(QLatin1String("/* Clausula ORDER BY */")), 1);
        }
    }

    // A sort the database refuses: "Erro no filtro!", and the list as it was;
    // inside a transaction the transaction goes on.
    void refusedSortIsUndone_data()
    {
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("outside a transaction") << false;
        QTest::newRow("inside a transaction") << true;
    }
    void refusedSortIsUndone()
    {
        QFETCH(bool, inTransaction);
        // The descending order makes the undo visible: 5 to 1 can only come from this statement,
        // not from a plain ascending list.
        const QString sql = QStringLiteral("select codigo \"Código\", extra \"Extra\" from kavra.teste_pesquisa order by codigo desc");
        prepare(sql, 1, false);
        // Started before Open(), so the listing and the refused sort both run inside the
        // transaction.
        if (inTransaction)
            dataBase().startTransaction();
        QStringList after;
        QString statement;
        ui::ModalDriver driver([&](QWidget *modal) {
            clickTitle(m_dialog->DBGrid1, 1); // json has no order
            after = columnTexts(m_dialog->DBGrid1);
            statement = m_dialog->Query->sql().join(QLatin1Char('\n'));
            modal->close();
        });
        m_dialog->Open();
        QCOMPARE(ui::MessageService::shown().size(), 1);
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("Erro no filtro!"));
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
        QCOMPARE(after, (QStringList{"5", "4", "3", "2", "1"}));
        // The text must be exactly the original, with no ORDER comment left from the attempt.
        QCOMPARE(statement, sql);
        if (inTransaction) {
            QVERIFY(!dataBase().transactionAborted());
            // A failed statement can make a transaction refuse all later ones. That this count
            // runs, and finds all five rows, shows that the transaction is still usable.
            db::TempQuery count(QStringLiteral("select count(*) from kavra.teste_pesquisa"));
            count.open();
            QCOMPARE(count.field(0).asInteger(), 5);
            // The test opened the transaction, so it ends it here, before cleanup.
            dataBase().rollback();
        }
    }
};

static RegisterTest<SortByTitleTest> registerSortByTitle;

#include "tst_sort_by_title.moc"
