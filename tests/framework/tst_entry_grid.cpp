// The list screens, as a user drives them over a test table: the record
// buttons and their menu keys by the session user's restrictions, the later
// generation's buttons by the rows, title sorts, the filter's memory and its
// unchanged test, the grid's listing, and re-reading one row.
#include "UnitListTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "framework/TF_FiltroGlobal.h"
#include "framework/TF_FiltroGlobal2.h"
#include "framework/TitleSort.h"
#include "platform/db/PgStatement.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include <memory>

using demo::Unidades;
using demo::Unidades5;
using Criterio = TF_EntryGrid5::CriterioFiltro;

// Drives list screens of two generations, 2 and 5, with mouse and key events and checks what that
// does to the statement text, the rows and the remembered filter. The tests open a list with
// show(), which leaves it in m_list or m_list5, and then act on its buttons, titles or menu keys.
// Dialogs run inside the click that opens them, so a ModalDriver or a queued answer must be ready
// before that click. Differences in db::statementsExecuted() tell whether an action read the
// database. CountingList replaces the button handlers, so that the keys can be tested without the
// work behind the buttons.
Q_DECLARE_METATYPE(Unidades::PrintTarget)

namespace {

// The header's viewport receives mouse events, so the position is in viewport coordinates. Ten
// pixels in from the section's left edge keeps clear of the border, where a press can start a
// column resize instead of a title click.
void clickTitle(ui::DataGrid *grid, int column)
{
    QHeaderView *header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
}

// Looks the field up by name, so the checks do not depend on the order of the columns in the
// select.
QString cell(db::Query *query, int row, const char *field)
{
    return query->valueAt(row, query->fieldIndex(QLatin1String(field))).toString();
}

// Keeps the rows in the query's order, so comparing the whole list checks the sorting as well as
// which rows were found.
QStringList column(db::Query *query, const char *field)
{
    QStringList values;
    for (int row = 0; row < query->recordCount(); ++row)
        values << cell(query, row, field);
    return values;
}

// What the filter dialog hands back when the user asks for one description,
// with the order given.
TF_EntryGrid2::FilterOutcome descriptionIs(const TF_EntryGrid2::FilterRequest &request, const QString &value,
                                           const QString &order)
{
    TF_EntryGrid2::FilterOutcome outcome;
    // The list's statement becomes a subquery, so the condition can name its output columns
    // whatever the inner select looks like.
    outcome.statement = QStringLiteral("SELECT * FROM ( ") + request.startStatement
                        + QStringLiteral("\n) X\n where (\"descricao\" = :FILTRO_1)");
    if (!order.isEmpty()) // the dialog keeps the list as comma text: "sigla desc" is "sigla" descending
        outcome.statement += QStringLiteral("\n/* Clausula ORDER BY */ order by \"sigla\" desc");
    // The name must be the one behind the colon in the where clause above; the value travels only
    // in the parameter, not in the statement text.
    db::Param value1(QStringLiteral("FILTRO_1"));
    value1.setAsString(value);
    outcome.parameters << value1;
    // The criterion is the readable form that the list remembers and offers again. It holds the
    // value itself, while the statement holds only the placeholder.
    outcome.criterion = QStringLiteral("\"DESCRICAO\" = '%1'").arg(value);
    outcome.orderList = order;
    // Handed back as it came, because the list remembers the outcome's extra condition; this
    // helper does not add it to the statement.
    outcome.extraCondition = request.extraCondition;
    return outcome;
}

// A list that only counts what its buttons asked for.
class CountingList : public TF_EntryGrid2 {
public:
    // One entry for each handler run, in order. Comparing the whole list therefore also shows that
    // no second button was pressed and that none was pressed twice.
    QStringList pressed;
    ui::DataGrid *DBGrid1 = nullptr;
    QLineEdit *Edit1 = nullptr;

    explicit CountingList(db::Query *query)
    {
        // The query is borrowed. Both tests that use this class declare the query before the list,
        // so the list is destroyed first and does not outlive it.
        MainTable = query;
        DBGrid1 = demo::addGrid(clientArea(), query, demo::unitColumns(), QStringLiteral("DBGrid1"));
        // Created after the grid, which also puts it after the grid in Qt's default focus order;
        // altF4AndEnter expects Enter to lead from the grid to this field.
        clientArea()->layout()->addWidget(Edit1 = new QLineEdit(clientArea()));
        Edit1->setObjectName(QStringLiteral("Edit1"));
        // The Ctrl+P case expects the print handler to run, and a disabled button would not run
        // it.
        B_Print->setEnabled(true);
        resize(480, 320);
    }

protected:
    // None of these overrides calls the base handler, so pressing a key here opens no dialog and
    // changes no record.
    void B_NovoClick() override { pressed << QStringLiteral("novo"); }
    void B_AlteraClick() override { pressed << QStringLiteral("altera"); }
    void B_ExcluiClick() override { pressed << QStringLiteral("exclui"); }
    void B_FiltroClick() override { pressed << QStringLiteral("filtro"); }
    void B_PrintClick() override { pressed << QStringLiteral("imprime"); }
};

} // namespace

// The expected values rest on the fixture's five units CX, KG, LT, TON and UN, with CAIXA the
// first description and UNIDADE the last. A change to those rows has to be followed through the
// tests below.
class EntryGridTest : public UnitListTest {
    Q_OBJECT

private slots:
    // Two generations times five combinations give ten rows: no restriction, each restriction
    // alone, and all three together. The single ones show that a restriction touches only its own
    // button.
    void buttonsFollowTheRestrictions_data()
    {
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("noInsert");
        QTest::addColumn<bool>("noUpdate");
        QTest::addColumn<bool>("noDelete");
        QTest::addColumn<QString>("alteraCaption");
        for (int generation : {2, 5}) {
            for (const auto &[ni, nu, nd] : {std::tuple{false, false, false}, std::tuple{true, false, false},
                                             std::tuple{false, true, false}, std::tuple{false, false, true},
                                             std::tuple{true, true, true}}) {
                // Only the first generation says "&Visualiza".
                const QString caption = nu && generation == 2 ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera");
                // The row name states rights, not restrictions, hence the negations: generation 2
                // with only noUpdate set is named "2: insert 1, update 0, delete 1".
                QTest::addRow("%d: insert %d, update %d, delete %d", generation, !ni, !nu, !nd)
                    << generation << ni << nu << nd << caption;
            }
        }
    }

    void buttonsFollowTheRestrictions()
    {
        QFETCH(int, generation);
        QFETCH(bool, noInsert);
        QFETCH(bool, noUpdate);
        QFETCH(bool, noDelete);
        QFETCH(QString, alteraCaption);
        // Set before the list opens, so the test covers how a list starts under the restrictions
        // and not a change while it is on screen.
        demo::setRestrictions(noInsert, noUpdate, noDelete);

        framework::EntryGridForm *list = show(generation);

        // The rows matter for the checks that follow: a generation 5 list without rows disables
        // Altera and Exclui whatever the restrictions say.
        QCOMPARE(list->MainTable->recordCount(), 5);
        QCOMPARE(list->B_Novo->isEnabled(), !noInsert);
        QCOMPARE(item(list, "Novo1")->isEnabled(), !noInsert);
        QCOMPARE(list->B_Altera->text(), alteraCaption);
        // Missing update rights do not disable this button or its menu item, since the record can
        // still be opened to look at. Generation 2 shows the difference in the caption alone.
        QVERIFY(list->B_Altera->isEnabled());
        QVERIFY(item(list, "Altera1")->isEnabled());
        QCOMPARE(list->B_Exclui->isEnabled(), !noDelete);
        QCOMPARE(item(list, "Exclui1")->isEnabled(), !noDelete);
        // The pointer belongs to the common form type, but it stays null in generation 2, so code
        // that handles both generations has to test it before use.
        QCOMPARE(list->B_Localiza != nullptr, generation == 5);
    }

    void laterListButtonsFollowTheRows()
    {
        // Leaves UN as the only unit, so that one deletion empties the list. This runs before
        // show(5), so the list opens with just that row.
        database().execAdmin(QStringLiteral("delete from kavra.teste_uso; delete from kavra.teste_unidade where sigla <> 'UN'"));
        show(5);
        // Reads the six states afresh at each call, the three buttons first and then their menu
        // items. B_Novo is left out because it must also work on an empty list, as the click
        // further down shows.
        const auto rowButtons = [this] {
            return QList<bool>{m_list5->B_Altera->isEnabled(), m_list5->B_Exclui->isEnabled(),
                               m_list5->B_Print->isEnabled(), item(m_list5.get(), "Altera1")->isEnabled(),
                               item(m_list5.get(), "Exclui1")->isEnabled(), item(m_list5.get(), "Imprime1")->isEnabled()};
        };
        QCOMPARE(rowButtons(), QList<bool>(6, true));

        // The question is asked and answered inside the click on the next line, so the answer has
        // to be waiting already.
        ui::MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(m_list5->B_Exclui, Qt::LeftButton);
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("Deseja excluir registro?"));
        QVERIFY(m_list5->MainTable->isEmpty());
        // The buttons must follow the deletion at once, without the list being reopened.
        QCOMPARE(rowButtons(), QList<bool>(6, false));

        // The click on B_Novo does not return until the modal form closes, so the typing and
        // saving are handed over in advance and run while the form is open.
        ui::ModalDriver driver([](QWidget *modal) {
            auto *form = qobject_cast<demo::UnidadeDetalhe5 *>(modal);
            QTest::keyClicks(form->fields.DBEdit1, QStringLiteral("M3"));
            QTest::keyClicks(form->fields.DBEdit2, QStringLiteral("METRO CUBICO"));
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        });
        QTest::mouseClick(m_list5->B_Novo, Qt::LeftButton);
        // Shows that a modal form did open; without this the steps in the driver could be skipped
        // unnoticed.
        QVERIFY(driver.ran());
        QCOMPARE(rowButtons(), QList<bool>(6, true));
        // Reads the table through the test database and not through the list's query, so a row
        // that existed only on screen would not pass.
        QCOMPARE(database().valueAdmin(QStringLiteral("select descricao from kavra.teste_unidade where sigla = 'M3'")).toString(),
                 QStringLiteral("METRO CUBICO"));
    }

    void titleClicksSortAscendingThenDescending()
    {
        show(2);
        db::Query *q = m_list->Q_Unidade;
        // Must match the fixture's statement letter for letter, because the comparisons below are
        // on the statement's text.
        const QString plain = QStringLiteral("select sigla, descricao, fator from kavra.teste_unidade");
        // The five lines that a sorted statement must have. There is one wrapper however many
        // clicks came before, so a sort that wrapped its own result again would fail at the second
        // click.
        const auto sortedBy = [&](const QString &order) {
            return QStringList{QStringLiteral("SELECT * FROM ("), plain, QStringLiteral(") X"),
                               QStringLiteral("/* Clausula ORDER BY */"), order};
        };

        clickTitle(m_list->DBGrid1, 1);
        QCOMPARE(q->sql(), sortedBy(QStringLiteral("ORDER BY \"descricao\" ASC /* ORDER ASC */")));
        QCOMPARE(column(q, "descricao").first(), QStringLiteral("CAIXA"));
        // The memory holds the quoted field name alone, without the direction or the trailing
        // comment.
        QCOMPARE(m_list->ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"descricao\""));

        clickTitle(m_list->DBGrid1, 1);
        QCOMPARE(q->sql(), sortedBy(QStringLiteral("ORDER BY \"descricao\" DESC /* ORDER DESC */")));
        QCOMPARE(column(q, "descricao").first(), QStringLiteral("UNIDADE"));

        // The third click goes back to ascending, so the title switches between two states and has
        // no unsorted third one.
        clickTitle(m_list->DBGrid1, 1);
        QCOMPARE(q->sql(), sortedBy(QStringLiteral("ORDER BY \"descricao\" ASC /* ORDER ASC */")));

        // Another title starts ascending; the next filter starts with its order.
        clickTitle(m_list->DBGrid1, 0);
        QCOMPARE(q->sql(), sortedBy(QStringLiteral("ORDER BY \"sigla\" ASC /* ORDER ASC */")));
        QCOMPARE(column(q, "sigla"), (QStringList{"CX", "KG", "LT", "TON", "UN"}));
        // The driver closes the dialog with Escape, because only the request that the list hands
        // to the dialog is of interest here.
        ui::ModalDriver cancel([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QTest::mouseClick(m_list->B_Filtro, Qt::LeftButton);
        QVERIFY(cancel.ran());
        QCOMPARE(m_list->filterRequests.last().orderList, QStringLiteral("\"sigla\""));
        // The filter starts from the statement without the sort wrapper; the order travels
        // separately in orderList.
        QCOMPARE(m_list->filterRequests.last().startStatement, plain);
    }

    void orderByColumnAlwaysAscends()
    {
        show(2);
        db::Query *q = m_list->Q_Unidade;
        // Called twice on the same column on purpose: unlike a title click in generation 2, the
        // second call neither turns the order round nor writes a direction.
        OrdenarPorColuna(m_list->DBGrid1, 1);
        OrdenarPorColuna(m_list->DBGrid1, 1);
        // mid(3) skips the opening wrapper line, the plain statement and the ") X" line, leaving
        // only what the sort adds at the end.
        QCOMPARE(q->sql().mid(3), (QStringList{QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"descricao\"")}));
        // Two sorts still leave a single wrapper, since the second call replaces the order of the
        // first.
        QCOMPARE(q->sql().count(QStringLiteral("SELECT * FROM (")), 1);
        QCOMPARE(column(q, "descricao").first(), QStringLiteral("CAIXA"));
        QCOMPARE(m_list->ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"descricao\""));
    }

    // Each row gives one statement and the three results expected when it is ordered by "a": first
    // generation, later list, later record form. The cases differ in which marker comments the
    // statement already carries.
    void sortedStatements_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("first");        // the first generation's
        QTest::addColumn<QStringList>("laterList");    // the later list's
        QTest::addColumn<QStringList>("laterRecord");  // the later record form's
        const QString where = QStringLiteral("/* Clausula WHERE */"), orderBy = QStringLiteral("/* Clausula ORDER BY */");
        const QString line1 = QStringLiteral("select a from t"), order = QStringLiteral("ORDER BY \"a\"");
        const QStringList wrapped{QStringLiteral("SELECT * FROM ("), line1, QStringLiteral(") X"), orderBy, order};

        // Without markers the first generation wraps the statement as a subquery, while both later
        // rules leave it unwrapped and append the two marker lines and the order.
        QTest::newRow("no markers") << QStringList{line1} << wrapped << QStringList{line1, where, orderBy, order}
                                    << QStringList{line1, where, orderBy, order};
        // With both markers present all three agree: the where part stays, and the text after the
        // order marker, here "order by b", gives way to the new order.
        QTest::newRow("both markers")
            << QStringList{line1, where, QStringLiteral("where a > :a"), orderBy, QStringLiteral("order by b")}
            << QStringList{line1, where, QStringLiteral("where a > :a"), orderBy, order}
            << QStringList{line1, where, QStringLiteral("where a > :a"), orderBy, order}
            << QStringList{line1, where, QStringLiteral("where a > :a"), orderBy, order};
        // The row that separates the two later rules. WhenNoWhereMarker misses the where marker
        // and puts it in before the order marker; WhenNoOrderByMarker finds the order marker and
        // adds nothing but the order.
        QTest::newRow("order marker only")
            << QStringList{line1, orderBy, QStringLiteral("order by b")} << QStringList{line1, orderBy, order}
            << QStringList{line1, where, orderBy, order} << QStringList{line1, orderBy, order};
        // The first generation cuts the line at the marker and keeps the blank in front of it. The
        // later rules do not take a marker inside a line as theirs, so the line stays whole and
        // their own lines follow.
        QTest::newRow("marker within a line") << QStringList{line1 + QStringLiteral(" ") + orderBy + QStringLiteral(" order by b")}
                                              << QStringList{line1 + QStringLiteral(" "), orderBy, order}
                                              << QStringList{line1 + QStringLiteral(" ") + orderBy + QStringLiteral(" order by b"),
                                                             where, orderBy, order}
                                              << QStringList{line1 + QStringLiteral(" ") + orderBy + QStringLiteral(" order by b"),
                                                             where, orderBy, order};
        // A marker in a literal or a subquery is not the statement's.
        const QStringList inner{QStringLiteral("select a, '/* Clausula ORDER BY */' b from t"),
                                QStringLiteral("where a in (select c from u"), orderBy, QStringLiteral("order by c)")};
        // Here the order marker even stands on a line by itself, but within the parentheses of the
        // subquery. All three must pass over it: the first generation wraps the statement and the
        // later ones append.
        QTest::newRow("marker only inside") << inner
                                            << (QStringList{QStringLiteral("SELECT * FROM (")} << inner << QStringLiteral(") X")
                                                                                             << orderBy << order)
                                            << (QStringList(inner) << where << orderBy << order)
                                            << (QStringList(inner) << where << orderBy << order);
    }

    void sortedStatements()
    {
        QFETCH(QStringList, sql);
        QFETCH(QStringList, first);
        QFETCH(QStringList, laterList);
        QFETCH(QStringList, laterRecord);
        const QString order = QStringLiteral("ORDER BY \"a\"");
        QCOMPARE(framework::orderedStatement(sql, order), first);
        // The two later callers share one function and differ only in the rule that decides when
        // the where marker is added.
        QCOMPARE(framework::orderedStatement5(sql, order, framework::WhereMarkerRule::WhenNoWhereMarker), laterList);
        QCOMPARE(framework::orderedStatement5(sql, order, framework::WhereMarkerRule::WhenNoOrderByMarker), laterRecord);
        // A second sort replaces only what the first one added.
        QCOMPARE(framework::orderedStatement(first, order), first);
        // Feeding a result back in must return it unchanged, or statements would grow with each
        // click on a title.
        QCOMPARE(framework::orderedStatement5(laterList, order, framework::WhereMarkerRule::WhenNoWhereMarker), laterList);
        QCOMPARE(framework::orderedStatement5(laterRecord, order, framework::WhereMarkerRule::WhenNoOrderByMarker), laterRecord);
    }

    void laterTitleClicksSortAscending()
    {
        show(5);
        db::Query *q = m_list5->MainTable;
        // Both rounds expect the same text and the same first row: a title click in generation 5
        // does not switch to descending.
        for (int click = 0; click < 2; ++click) {
            clickTitle(m_list5->DBGrid1, 1);
            // mid(1) skips the statement itself, which stays unwrapped on its one line; only the
            // markers and the order come after it.
            QCOMPARE(q->sql().mid(1), (QStringList{QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                                   QStringLiteral("ORDER BY \"descricao\"")}));
            QCOMPARE(column(q, "descricao").first(), QStringLiteral("CAIXA"));
        }
    }

    void cancelledFilterChangesNothing()
    {
        show(2);
        const QStringList sql = m_list->Q_Unidade->sql();
        // Taken after the list has opened and read its rows, so any later difference comes from
        // the filter key alone.
        const quint64 before = db::statementsExecuted();
        ui::ModalDriver cancel([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QTest::keyClick(m_list.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(cancel.ran());
        // The request proves that Ctrl+F reached the dialog, so the unchanged state below is due
        // to the cancelling and not to a key that did nothing.
        QCOMPARE(m_list->filterRequests.size(), 1);
        QCOMPARE(db::statementsExecuted(), before);
        QCOMPARE(m_list->Q_Unidade->sql(), sql);
        QVERIFY(m_list->ULTIMO_CRITERIO_Filtro.isEmpty());
    }

    void filterIsAppliedAndRemembered()
    {
        show(2);
        QString value = QStringLiteral("QUILOGRAMA");
        m_list->filterDialog = [&value](const TF_EntryGrid2::FilterRequest &request, db::Query &, bool) {
            return descriptionIs(request, value, QStringLiteral("\"sigla desc\""));
        };
        QTest::mouseClick(m_list->B_Filtro, Qt::LeftButton);
        QCOMPARE(column(m_list->Q_Unidade, "sigla"), QStringList{"KG"});
        QCOMPARE(m_list->GetCriterioFiltro(), QStringLiteral("\"DESCRICAO\" = 'QUILOGRAMA'"));
        QCOMPARE(m_list->ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"sigla desc\""));

        // The dialog starts from the list's first statement and the memory.
        quint64 before = db::statementsExecuted();
        QTest::mouseClick(m_list->B_Filtro, Qt::LeftButton);
        // Refers to an entry inside filterRequests, so it is read before the next click adds
        // another entry to that list.
        const TF_EntryGrid2::FilterRequest &again = m_list->filterRequests.last();
        // The dialog gets the list's own first statement and not the filtered one; otherwise each
        // filter would be nested in the one before and could only narrow it.
        QCOMPARE(again.startStatement, m_list->GetSQLPrincipal());
        QCOMPARE(again.criterion, QStringLiteral("\"DESCRICAO\" = 'QUILOGRAMA'"));
        QCOMPARE(again.orderList, QStringLiteral("\"sigla desc\""));
        // Same statement and same value: the list is not read again.
        QCOMPARE(db::statementsExecuted(), before);

        // Only the case of the value differs: a new filter.
        value = QStringLiteral("quilograma");
        QTest::mouseClick(m_list->B_Filtro, Qt::LeftButton);
        // The statement text is the same as before and only the parameter differs, so the
        // unchanged test has to compare values too, with regard to case. The earlier count still
        // serves, because the second click executed nothing.
        QVERIFY(db::statementsExecuted() > before);
        // The comparison in the database respects case, so the lower-case text finds no unit.
        QVERIFY(m_list->Q_Unidade->isEmpty());
        QCOMPARE(m_list->GetCriterioFiltro(), QStringLiteral("\"DESCRICAO\" = 'quilograma'"));
    }

    void aplicaFiltroRunsTheDialogHidden()
    {
        show(2);
        // Writes the extra condition straight into the where clause, so the rows found show
        // whether AplicaFiltro passed its argument on.
        m_list->filterDialog = [](const TF_EntryGrid2::FilterRequest &request, db::Query &, bool) {
            TF_EntryGrid2::FilterOutcome outcome;
            outcome.statement = QStringLiteral("SELECT * FROM ( ") + request.startStatement + QStringLiteral("\n) X\n where (")
                                + request.extraCondition + QStringLiteral(")");
            outcome.extraCondition = request.extraCondition;
            return outcome;
        };
        const QString condition = QStringLiteral("\"fator\" = 'I'");
        m_list->AplicaFiltro(condition);
        // Exactly one run of the dialog, flagged as hidden: the filter is applied without asking
        // the user.
        QCOMPARE(m_list->filterHidden, QList<bool>{true});
        // The condition must outlive the call, because the next visible filter takes it from here.
        QCOMPARE(m_list->ULTIMA_CONDICAO_EXTRA, condition);
        QCOMPARE(column(m_list->Q_Unidade, "sigla"), (QStringList{"UN", "CX"}));
        // The visible filter joins the same condition.
        QTest::mouseClick(m_list->B_Filtro, Qt::LeftButton);
        QCOMPARE(m_list->filterHidden.last(), false);
        // If the visible filter dropped the condition, the user could widen the list beyond what
        // AplicaFiltro had set.
        QCOMPARE(m_list->filterRequests.last().extraCondition, condition);
    }

    // Without a stand-in the lists run the real filter dialogs: what the user
    // writes there filters the rows, and is offered again next time.
    void realFilterDialogsFilterTheList()
    {
        show(2);
        ui::ModalDriver driver([](QWidget *modal) {
            auto *dialog = qobject_cast<TF_FiltroGlobal *>(modal);
            // Inside the lambda QVERIFY returns from the lambda only: a dialog of another type is
            // recorded as a failure and the steps below it are skipped.
            QVERIFY(dialog);
            QTest::keyClicks(dialog->MemoWhere, QStringLiteral("\"DESCRICAO\" = 'QUILOGRAMA'"));
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("B_OK")), Qt::LeftButton);
        });
        QTest::mouseClick(m_list->B_Filtro, Qt::LeftButton);
        QVERIFY(driver.ran());
        QCOMPARE(column(m_list->Q_Unidade, "sigla"), QStringList{"KG"});
        // What is remembered is the text as the user wrote it, so the same words can be offered
        // again.
        QCOMPARE(m_list->GetCriterioFiltro(), QStringLiteral("\"DESCRICAO\" = 'QUILOGRAMA'"));
    }

    void realCriteriaTableFiltersTheLaterList()
    {
        show(5);
        // In order: the connector, the field, the operator, the value and the second value, which
        // is empty here because only a period needs one.
        const Criterio caixa{QStringLiteral("E"), QStringLiteral("DESCRICAO"), QStringLiteral("IGUAL"), QStringLiteral("CAIXA"), {}};
        // Filling the memory beforehand spares building the row by hand: the dialog opens with it,
        // and the driver only has to press SpeedButton2.
        m_list5->Q_Criterio_Filtro2 = {caixa};
        ui::ModalDriver driver([](QWidget *modal) {
            auto *dialog = qobject_cast<TF_FiltroGlobal2 *>(modal);
            QVERIFY(dialog);
            QTest::mouseClick(dialog->SpeedButton2, Qt::LeftButton);
        });
        QTest::mouseClick(m_list5->B_Filtro, Qt::LeftButton);
        QVERIFY(driver.ran());
        QCOMPARE(column(m_list5->MainTable, "sigla"), QStringList{"CX"});
        // The criterion must come back from the dialog unchanged, or it would drift each time the
        // filter is reopened.
        QCOMPARE(m_list5->Q_Criterio_Filtro2, QList<Criterio>{caixa});
    }

    void laterFilterOffersTheLastCriteria()
    {
        show(5);
        const Criterio kept{QStringLiteral("E"), QStringLiteral("DESCRICAO"), QStringLiteral("IGUAL"), QStringLiteral("CAIXA"), {}};
        bool ok = true;
        m_list5->filterDialog = [&](QList<Criterio> &criteria, db::Query &) {
            // The cancelled run alters the criteria on purpose, to two rows, and then returns
            // false. The list must therefore not take over what the dialog left behind: the memory
            // stays at one row.
            criteria = ok ? QList<Criterio>{kept} : QList<Criterio>{kept, kept};
            return ok;
        };
        QTest::mouseClick(m_list5->B_Filtro, Qt::LeftButton);
        QCOMPARE(m_list5->criteriaOffered.last(), QList<Criterio>{});
        QCOMPARE(m_list5->Q_Criterio_Filtro2, QList<Criterio>{kept});
        // A cancelled dialog keeps what was remembered.
        ok = false;
        QTest::mouseClick(m_list5->B_Filtro, Qt::LeftButton);
        QCOMPARE(m_list5->criteriaOffered.last(), QList<Criterio>{kept});
        QCOMPARE(m_list5->Q_Criterio_Filtro2, QList<Criterio>{kept});
    }

    void printsTheGridsListing_data()
    {
        QTest::addColumn<int>("generation");
        // The enum can be a test column because of the Q_DECLARE_METATYPE at the top.
        QTest::addColumn<Unidades::PrintTarget>("target");
        QTest::addColumn<QString>("base"); // the report base's footer text; empty: nothing printed
        // The two texts differ only in the leading blank, and that blank is what tells the two
        // report bases apart; do not trim it.
        const QString first = QStringLiteral("KAVRA - Sistemas Corporativos"), second = QStringLiteral(" KAVRA - Sistemas Corporativos");
        QTest::newRow("grid") << 2 << Unidades::PrintTarget::Grid << first;
        QTest::newRow("table view") << 2 << Unidades::PrintTarget::TableView << second;
        QTest::newRow("banded view") << 2 << Unidades::PrintTarget::BandedView << second;
        QTest::newRow("none set") << 2 << Unidades::PrintTarget::None << QString();
        // Generation 5 has no print target to set, so the value in this row is only a filler.
        QTest::newRow("later list") << 5 << Unidades::PrintTarget::Grid << second;
    }

    void printsTheGridsListing()
    {
        QFETCH(int, generation);
        QFETCH(Unidades::PrintTarget, target);
        QFETCH(QString, base);
        framework::EntryGridForm *list = show(generation);
        // m_list is set only for generation 2; in the later list's row it is null and the target
        // is left alone.
        if (m_list)
            m_list->printTarget = target;
        QTest::keyClick(list, Qt::Key_P, Qt::ControlModifier);
        // Nothing was captured in this case, so the test must end before last() asks for a report.
        if (base.isEmpty()) {
            QVERIFY(report::ReportOutput::captured().isEmpty());
            return;
        }
        QCOMPARE(report::ReportOutput::captured().size(), 1);
        const report::CapturedReport printed = report::ReportOutput::last();
        QCOMPARE(printed.action, report::CapturedReport::Action::Preview);
        const report::ReportPage &page = printed.document.pages[0];
        QCOMPARE(page.find(QStringLiteral("QRLabel1"))->text, QStringLiteral("Listagem Unidades"));
        QCOMPARE(page.find(QStringLiteral("QRLabel4"))->text, base);
        QCOMPARE(page.find(QStringLiteral("Titulo_descricao"))->text, QStringLiteral("Descrição"));
        // One "sigla" item for each of the five units, so no row is missing from the first page.
        QCOMPARE(page.findAll(QStringLiteral("sigla")).size(), 5);
    }

    void atualizaValueFieldsRereadsTheRow()
    {
        show(2);
        db::Query *q = m_list->Q_Unidade;
        QVERIFY(q->locate(QStringLiteral("sigla"), QStringLiteral("KG")));
        const int row = q->currentRow();
        // Changes two rows behind the list's back. KG is the one to be read again; UN is the
        // control that must keep its old text on screen.
        database().execAdmin(QStringLiteral("update kavra.teste_unidade set descricao = 'QUILO', fator = 'I' where sigla = 'KG';"
                                            "update kavra.teste_unidade set descricao = 'OUTRA' where sigla = 'UN'"));
        // Counted from after the two updates, so that only what AtualizaValueFields executes is
        // measured.
        const quint64 before = db::statementsExecuted();

        // The key field is given in upper case although the query names it in lower case; the
        // lookup must not depend on that.
        m_list->AtualizaValueFields(QStringLiteral("SIGLA"));

        QCOMPARE(db::statementsExecuted() - before, quint64(1)); // the one read, nothing written
        QCOMPARE(q->currentRow(), row);
        QCOMPARE(cell(q, row, "descricao"), QStringLiteral("QUILO"));
        QCOMPARE(cell(q, row, "fator"), QStringLiteral("I"));
        // Column 1 of the grid is the description, so this checks that the new value is also what
        // the screen shows.
        QCOMPARE(m_list->DBGrid1->model()->index(row, 1).data().toString(), QStringLiteral("QUILO"));
        // Values read from the database must not pass for edits by the user, or a later save would
        // write them back.
        QVERIFY(!q->updatesPending());
        QCOMPARE(q->updateStatus(), db::UpdateStatus::Unmodified);
        // Only that row.
        QVERIFY(column(q, "descricao").contains(QStringLiteral("UNIDADE")));
    }

    void menuKeysPressTheButtons_data()
    {
        QTest::addColumn<int>("key");
        // Stored as a plain number and turned back into keyboard modifiers where the key is
        // pressed.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("noInsert");
        QTest::addColumn<QStringList>("pressed");
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << false << QStringList{"novo"};
        // The same key as the row above, but without insert rights: the shortcut must not get
        // round the disabled button.
        QTest::newRow("Insert without insert rights") << int(Qt::Key_Insert) << 0 << true << QStringList{};
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << false << QStringList{"altera"};
        QTest::newRow("Ctrl+Del") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << false << QStringList{"exclui"};
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << int(Qt::ControlModifier) << false << QStringList{"filtro"};
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier) << false << QStringList{"imprime"};
    }

    void menuKeysPressTheButtons()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, noInsert);
        QFETCH(QStringList, pressed);
        demo::setRestrictions(noInsert, false, false);
        db::Query query;
        query.setSql(QStringLiteral("select sigla, descricao, fator from kavra.teste_unidade"));
        CountingList list(&query);
        // Qt delivers shortcuts to the active window only, so the list has to be active before the
        // key is sent.
        QVERIFY(showActive(&list));
        list.DBGrid1->setFocus();
        // Sent to the grid and not to the form, because that is where the focus is in use; the
        // grid must not swallow the menu's keys.
        QTest::keyClick(list.DBGrid1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(list.pressed, pressed);
        QVERIFY(list.isVisible());
    }

    void altF4AndEnter()
    {
        db::Query query;
        query.setSql(QStringLiteral("select sigla, descricao, fator from kavra.teste_unidade"));
        CountingList list(&query);
        QVERIFY(showActive(&list));
        // Enter moves on from the grid too.
        list.DBGrid1->setFocus();
        // Focus can arrive a little after the window becomes active, so this waits for it instead
        // of testing once.
        QTRY_COMPARE(QApplication::focusWidget(), list.DBGrid1);
        QTest::keyClick(list.DBGrid1, Qt::Key_Return);
        // Plain Enter only moves the focus, whereas Alt+Enter opens the record.
        QCOMPARE(QApplication::focusWidget(), list.Edit1);
        QTest::keyClick(list.Edit1, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!list.isVisible());
        // Neither the Enter in the grid nor the closing may have run a button's handler.
        QVERIFY(list.pressed.isEmpty());
    }
};

// A static object, so the class is registered while the program starts, with no call from
// elsewhere in this file.
static RegisterTest<EntryGridTest> registerEntryGrid;

#include "tst_entry_grid.moc"
