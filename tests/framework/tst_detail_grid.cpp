// The record forms, opened from the test lists as a user opens them: the
// view-only lock on a reused form, saving what is being typed (its exit
// handler once), the close question by every way out, a failed save inside a
// transaction the form did not open, deleting, the hook inside the
// transaction, and the sub-grids' keys and title sort.
#include "UnitListTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

#include <memory>

using demo::UnidadeDetalhe;
using demo::UnidadeDetalhe5;
using demo::Unidades;
using demo::Unidades5;
using framework::DetailGridForm;

namespace {

// Works the record forms through the lists that open them and compares three places afterwards:
// the form on screen, the list's dataset and the row in the database. The forms are modal, so what
// a test does inside one is handed to a ModalDriver before the click that opens it, and its
// findings come out through captured variables. Answers to questions are queued in advance, before
// the key or click that makes the form ask. The generation number, 2 or 5, picks which pair of
// list and form is driven.
const QString question = QStringLiteral("Dados alterados. Deseja gravar o registro?");

// The window must be one of the two record forms. The second cast is not checked, so any other
// window would lead to a null dereference.
demo::UnitFields &fieldsOf(QWidget *modal)
{
    if (auto *two = qobject_cast<UnidadeDetalhe *>(modal))
        return two->fields;
    return qobject_cast<UnidadeDetalhe5 *>(modal)->fields;
}

// Makes the record form the active window, as a user's click on it would.
void activate(QWidget *modal)
{
    QApplication::setActiveWindow(modal);
    // Just a warning, because the caller goes on to run the action, and it is the action that
    // closes the modal form.
    if (!QTest::qWaitForWindowActive(modal))
        qWarning("the record form did not become active");
}

// Types over what the editor shows, with the focus in it.
void type(ui::DBEdit *edit, const QString &text)
{
    edit->setFocus();
    // With everything selected the first key replaces the old text. Without this, typing QUILO
    // would add to QUILOGRAMA. The focus stays in the box afterwards, so the exit handler has not
    // run yet.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Matches the whole text and goes through all the messages in shown(), so a question put twice in
// one test counts as 2.
int asked(const QString &text)
{
    int count = 0;
    for (const ui::ShownMessage &m : ui::MessageService::shown())
        count += m.text == text ? 1 : 0;
    return count;
}

// Goes by the kind of message and not its text, so an unexpected error is counted as well.
int errorsShown()
{
    int count = 0;
    for (const ui::ShownMessage &m : ui::MessageService::shown())
        count += m.kind == ui::MessageKind::Error ? 1 : 0;
    return count;
}

} // namespace

class DetailGridTest : public UnitListTest {
    Q_OBJECT

    QVariant stored(const QString &sigla, const char *column = "descricao")
    {
        // A column name cannot be a bound parameter, so it is put into the text and has to be a
        // plain identifier from the test itself. The key is bound. A missing row gives a null
        // value, which reads as an empty string, and the tests use both to say that the row is
        // gone.
        return database().valueAdmin(QStringLiteral("select %1 from kavra.teste_unidade where sigla = ?").arg(QLatin1String(column)),
                                     {sigla});
    }

    // Opens the record with the list's button, runs the action in it, and
    // says whether a record form showed at all.
    static bool openWith(QToolButton *button, const ui::ModalDriver::Action &action)
    {
        // The driver has to exist before the click, because the click runs the form's modal loop
        // and comes back after the form has closed.
        ui::ModalDriver driver([action](QWidget *modal) {
            activate(modal);
            action(modal);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // False when no modal window appeared, so a caller's QVERIFY also catches an action that
        // was skipped altogether.
        return driver.ran();
    }

private slots:
    void viewOnlyLockOnAReusedForm_data()
    {
        QTest::addColumn<QStringList>("openings"); // A: change, N: new; "-": without update rights, "i": without insert rights
        QTest::addColumn<QList<bool>>("last");     // B_Grava, Grava1, B_Novo, Novo1, b_busca, DBGrid2 editable, B_Sair, Sair1
        const QList<bool> locked{false, false, false, false, false, false, true, true};
        // Parentheses make eight entries that are all true, where braces would list the entries
        // themselves.
        const QList<bool> free(8, true);
        QTest::newRow("view only") << QStringList{"A-"} << locked;
        QTest::newRow("view only, then new") << QStringList{"A-", "N"} << free;
        QTest::newRow("view only twice, then new") << QStringList{"A-", "A-", "N"} << free;
        QTest::newRow("view only, then change") << QStringList{"A-", "A"} << free;
        // The lock of the first opening must be gone while the missing insert right still holds,
        // so just B_Novo and Novo1, the third and fourth entries, stay off.
        QTest::newRow("view only, then new without insert rights")
            << QStringList{"A-", "Ni"} << QList<bool>{true, true, false, false, true, true, true, true};
        QTest::newRow("new without insert rights, then change")
            << QStringList{"Ni", "A"} << free;
    }

    void viewOnlyLockOnAReusedForm()
    {
        QFETCH(QStringList, openings);
        QFETCH(QList<bool>, last);
        show(2);
        // Overwritten by each opening, so what is compared is the state in the last one, after the
        // earlier ones had their chance to leave something locked.
        QList<bool> seen;
        for (const QString &opening : openings) {
            const bool viewOnly = opening.endsWith(QLatin1Char('-'));
            // Set again before each opening. For "A-" then "A" the second call lifts the update
            // restriction, and anything still locked then comes from the reused form.
            demo::setRestrictions(opening.endsWith(QLatin1Char('i')), viewOnly, false);
            const bool isNew = opening.startsWith(QLatin1Char('N'));
            QVERIFY(openWith(isNew ? m_list->B_Novo : m_list->B_Altera, [&](QWidget *modal) {
                auto *form = qobject_cast<UnidadeDetalhe *>(modal);
                seen = {form->B_Grava->isEnabled(), item(form, "Grava1")->isEnabled(), form->B_Novo->isEnabled(),
                        item(form, "Novo1")->isEnabled(), form->fields.b_busca->isEnabled(), form->fields.DBGrid2->editable(),
                        form->B_Sair->isEnabled(), item(form, "Sair1")->isEnabled()};
                if (viewOnly) {
                    // Nothing can be saved, and leaving asks nothing.
                    type(form->fields.DBEdit2, QStringLiteral("ALTERADA"));
                    // Tab makes the box write to the record. The record is then truly modified,
                    // and leaving without a question shows that the lock decides, not a lack of
                    // changes.
                    QTest::keyClick(form->fields.DBEdit2, Qt::Key_Tab);
                    QVERIFY(form->MainTable->modified());
                } else if (isNew) {
                    ui::MessageService::queueAnswer(ui::Answer::No); // the new row has its defaults
                }
                QTest::keyClick(form->fields.DBEdit1, Qt::Key_Escape);
                QVERIFY(!form->isVisible());
            }));
        }
        QCOMPARE(seen, last);
        QCOMPARE(stored(QStringLiteral("CX")).toString(), QStringLiteral("CAIXA"));
        // The five rows of the test table: new rows that were refused must not linger in the list.
        QCOMPARE(m_list->Q_Unidade->recordCount(), 5);
        QVERIFY(!m_list->Q_Unidade->updatesPending());
    }

    void savingWritesWhatIsBeingTyped_data()
    {
        addGenerations();
    }

    void savingWritesWhatIsBeingTyped()
    {
        QFETCH(int, generation);
        framework::EntryGridForm *list = show(generation);
        // The change button opens the current row, so the list has to stand on KG first.
        QVERIFY(list->MainTable->locate(QStringLiteral("sigla"), QStringLiteral("KG")));
        // Neither 0 nor 1, so an action that did not get this far is not mistaken for a handler
        // that did not run.
        int exits = -1;
        QVERIFY(openWith(list->B_Altera, [&](QWidget *modal) {
            demo::UnitFields &f = fieldsOf(modal);
            type(f.DBEdit2, QStringLiteral("QUILO"));
            // Ctrl+S at once, the focus still in the box.
            QTest::keyClick(f.DBEdit2, Qt::Key_S, Qt::ControlModifier);
            // Read after the save, which had to make the box write its value first. Closing the
            // form takes the focus away too, and that must not run the handler a second time.
            exits = f.descricaoExits;
            QVERIFY(!modal->isVisible());
        }));
        QCOMPARE(exits, 1);
        QCOMPARE(stored(QStringLiteral("KG")).toString(), QStringLiteral("QUILO"));
        QVERIFY(!list->MainTable->updatesPending());
        // The list's own row must show the new text as well, not just the database.
        QCOMPARE(list->MainTable->fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("QUILO"));
    }

    void closeQuestion_data()
    {
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("sigla");     // typed into DBEdit1 (empty: nothing)
        QTest::addColumn<QString>("descricao"); // typed into DBEdit2 (empty: nothing)
        QTest::addColumn<bool>("leave");        // Tab out of the box before closing
        QTest::addColumn<QString>("how");       // esc, box, sair
        QTest::addColumn<int>("answer");        // -1: none queued
        QTest::addColumn<bool>("stays");        // the form is still open
        QTest::addColumn<QString>("expected");  // descricao of the row in the database afterwards ("" none)
        // Held as plain numbers so that -1 can stand beside the real answers as a sign that no
        // question is expected.
        const int none = -1, yes = int(ui::Answer::Yes), no = int(ui::Answer::No), cancel = int(ui::Answer::Cancel);
        // The row opened for a change is KG (QUILOGRAMA); a new row is typed as M3.
        QTest::newRow("new, defaults only, No") << 2 << true << "" << "" << false << "esc" << no << false << "";
        QTest::newRow("new, typed, Yes") << 2 << true << "M3" << "METRO" << true << "sair" << yes << false << "METRO";
        QTest::newRow("change, nothing typed") << 2 << false << "" << "" << false << "esc" << none << false << "QUILOGRAMA";
        QTest::newRow("change, typed, Cancel") << 2 << false << "" << "QUILO" << true << "box" << cancel << true << "QUILOGRAMA";
        QTest::newRow("change, typed, No") << 2 << false << "" << "QUILO" << true << "esc" << no << false << "QUILOGRAMA";
        QTest::newRow("change, typed, Yes") << 2 << false << "" << "QUILO" << true << "box" << yes << false << "QUILO";
        // UN already exists, so the save that Yes starts fails: one error is shown, the form stays
        // open and the database keeps KG as it was.
        QTest::newRow("change to a used key, Yes") << 2 << false << "UN" << "" << true << "sair" << yes << true << "QUILOGRAMA";
        // The first generation asks by what reached the record; the later one
        // first makes the box being typed in write its value.
        QTest::newRow("first, typing in the box") << 2 << false << "" << "QUILO" << false << "esc" << none << false << "QUILOGRAMA";
        QTest::newRow("later, typing in the box, Yes") << 5 << false << "" << "QUILO" << false << "esc" << yes << false << "QUILO";
        QTest::newRow("later, new, defaults only, No") << 5 << true << "" << "" << false << "box" << no << false << "";
    }

    void closeQuestion()
    {
        QFETCH(int, generation);
        QFETCH(bool, isNew);
        QFETCH(QString, sigla);
        QFETCH(QString, descricao);
        QFETCH(bool, leave);
        QFETCH(QString, how);
        QFETCH(int, answer);
        QFETCH(bool, stays);
        QFETCH(QString, expected);
        framework::EntryGridForm *list = show(generation);
        QVERIFY(list->MainTable->locate(QStringLiteral("sigla"), QStringLiteral("KG")));
        // The row looked up at the end. When a new row is dropped there is no M3, and the lookup
        // gives the empty text the data row expects.
        const QString key = isNew ? QStringLiteral("M3") : QStringLiteral("KG");
        bool stayed = false;
        QVERIFY(openWith(isNew ? list->B_Novo : list->B_Altera, [&](QWidget *modal) {
            auto *form = static_cast<DetailGridForm *>(modal);
            demo::UnitFields &f = fieldsOf(modal);
            if (!sigla.isEmpty())
                type(f.DBEdit1, sigla);
            if (!descricao.isEmpty())
                type(f.DBEdit2, descricao);
            // Leaving the box moves its text into the record. Without the Tab the text is in the
            // editor alone, which is the case the two generations treat differently.
            if (leave)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Queued before the form is told to close, because the question is put during that
            // very call.
            if (answer >= 0)
                ui::MessageService::queueAnswer(ui::Answer(answer));
            if (how == QLatin1String("esc"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else if (how == QLatin1String("box"))
                form->close();
            else
                QTest::mouseClick(form->B_Sair, Qt::LeftButton);
            stayed = form->isVisible();
            if (stayed) {
                // Still editable: nothing lost, the row back in edit.
                QCOMPARE(form->MainTable->state(), db::DataSetState::Edit);
                // A form that stayed must still be closed, or the list's click would not return.
                // Its changes are still there, so it asks again and gets No.
                ui::MessageService::queueAnswer(ui::Answer::No);
                form->close();
                QVERIFY(!form->isVisible());
            }
        }));
        QCOMPARE(stayed, stays);
        // One question for the queued answer and one more if the form stayed. The Cancel row gives
        // 1 + 1 = 2, and the row with nothing typed gives 0.
        QCOMPARE(asked(question), (answer >= 0 ? 1 : 0) + (stays ? 1 : 0));
        QCOMPARE(errorsShown(), sigla == QLatin1String("UN") ? 1 : 0);
        QCOMPARE(stored(key).toString(), expected);
        QVERIFY(!list->MainTable->updatesPending());
        QCOMPARE(list->MainTable->state(), db::DataSetState::Browse);
        // Five rows to begin with, and a sixth only when a new row was saved, as with METRO. A
        // change or a dropped new row leaves five.
        QCOMPARE(list->MainTable->recordCount(), expected.isEmpty() || !isNew ? 5 : 6);
    }

    void failedSaveKeepsWhatWasDoneBefore_data()
    {
        QTest::addColumn<bool>("outer");     // the caller opened a transaction and wrote in it first
        QTest::addColumn<bool>("corrected"); // the user corrects the key and saves again
        QTest::newRow("own transaction, corrected") << false << true;
        QTest::newRow("own transaction, abandoned") << false << false;
        QTest::newRow("caller's transaction, corrected") << true << true;
        QTest::newRow("caller's transaction, abandoned") << true << false;
    }

    void failedSaveKeepsWhatWasDoneBefore()
    {
        QFETCH(bool, outer);
        QFETCH(bool, corrected);
        show(2);
        if (outer) {
            dataBase().startTransaction();
            // This row marks the caller's earlier work. Whether it is there at the end tells if a
            // failed save rolled back more than its own part.
            db::TempQuery(QStringLiteral("insert into kavra.teste_registro values ('antes')")).execSql();
        }
        QVERIFY(openWith(m_list->B_Novo, [&](QWidget *modal) {
            auto *form = qobject_cast<UnidadeDetalhe *>(modal);
            // A key that is already taken, so the insert is refused by the database.
            type(form->fields.DBEdit1, QStringLiteral("UN"));
            type(form->fields.DBEdit2, QStringLiteral("METRO"));
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QVERIFY(form->isVisible());
            QCOMPARE(errorsShown(), 1);
            // Edit and not Insert, although the row is new: after the failed save the typed row is
            // still held and can be corrected.
            QCOMPARE(form->MainTable->state(), db::DataSetState::Edit);
            // A transaction the form opened itself must be gone after the failure, and the
            // caller's must still be open.
            QCOMPARE(dataBase().inTransaction(), outer);
            // Being open is not enough. An aborted transaction could take neither the corrected
            // save nor the commit further down.
            QVERIFY(!dataBase().transactionAborted());
            if (corrected) {
                // The key alone is typed again. METRO must have outlived the failure, which the
                // last checks confirm.
                type(form->fields.DBEdit1, QStringLiteral("M3"));
                QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            } else {
                ui::MessageService::queueAnswer(ui::Answer::No);
                QTest::mouseClick(form->B_Sair, Qt::LeftButton);
            }
            QVERIFY(!form->isVisible());
        }));
        // A successful save commits the transaction it found open too.
        QCOMPARE(dataBase().inTransaction(), outer && !corrected);
        // This happens when the caller's transaction was there and the user gave up. Committing it
        // now must still bring in the row written before the form opened, so the count below is 1.
        if (dataBase().inTransaction())
            dataBase().commit();
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra.teste_registro")).toInt(), outer ? 1 : 0);
        QCOMPARE(stored(QStringLiteral("M3")).toString(), corrected ? QStringLiteral("METRO") : QString());
        QCOMPARE(stored(QStringLiteral("UN")).toString(), QStringLiteral("UNIDADE"));
        QCOMPARE(m_list->Q_Unidade->recordCount(), corrected ? 6 : 5);
    }

    void deleting_data()
    {
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("sigla");
        QTest::addColumn<int>("answer");     // queued, or -1 for none
        QTest::addColumn<int>("retorno");    // the later form's answer without asking, -1 to ask
        QTest::addColumn<bool>("gone");
        QTest::addColumn<bool>("refused");
        const int yes = int(ui::Answer::Yes), no = int(ui::Answer::No);
        QTest::newRow("No") << 2 << "CX" << no << -1 << false << false;
        QTest::newRow("Yes") << 2 << "CX" << yes << -1 << true << false;
        // KG is used by another row, so the deletion is confirmed and then refused with one error.
        // The list must still have the row.
        QTest::newRow("Yes, the row is in use") << 2 << "KG" << yes << -1 << false << true;
        QTest::newRow("later, Yes") << 5 << "CX" << yes << -1 << true << false;
        QTest::newRow("later, Yes given") << 5 << "CX" << -1 << TF_DetailGrid5::mrYes << true << false;
        // An answer given in advance suppresses the question, and any value but mrYes has to leave
        // the row alone. The 0 here stands for such a value.
        QTest::newRow("later, another answer given") << 5 << "CX" << -1 << 0 << false << false;
    }

    void deleting()
    {
        QFETCH(int, generation);
        QFETCH(QString, sigla);
        QFETCH(int, answer);
        QFETCH(int, retorno);
        QFETCH(bool, gone);
        QFETCH(bool, refused);
        framework::EntryGridForm *list = show(generation);
        // Only the rows of generation 5 give a value here, so m_list5 is the list that show() has
        // just opened.
        if (retorno >= 0)
            m_list5->deleteAnswer = retorno;
        QVERIFY(list->MainTable->locate(QStringLiteral("sigla"), sigla));
        if (answer >= 0)
            ui::MessageService::queueAnswer(ui::Answer(answer));
        QTest::keyClick(list, Qt::Key_Delete, Qt::ControlModifier);

        QCOMPARE(asked(QStringLiteral("Deseja excluir registro?")), answer >= 0 ? 1 : 0);
        QCOMPARE(errorsShown(), refused ? 1 : 0);
        QCOMPARE(stored(sigla).isNull(), gone);
        // A refused or declined deletion must leave the row in the list's dataset as well, so the
        // list and the database are checked against the same flag.
        QCOMPARE(list->MainTable->locate(QStringLiteral("sigla"), sigla), !gone);
        QCOMPARE(list->MainTable->recordCount(), gone ? 4 : 5);
        QVERIFY(!list->MainTable->updatesPending());
        QVERIFY(!dataBase().inTransaction());
        // The session goes on.
        db::TempQuery count(QStringLiteral("select count(*) n from kavra.teste_unidade"));
        count.open();
        QCOMPARE(count.fieldByName(QStringLiteral("n")).asInteger(), gone ? 4 : 5);
    }

    void anEmptyListOpensNothing_data()
    {
        addGenerations();
    }

    void anEmptyListOpensNothing()
    {
        QFETCH(int, generation);
        // The uses go first, because a unit in use cannot be deleted. Both go before the list is
        // shown, so that it opens empty.
        database().execAdmin(QStringLiteral("delete from kavra.teste_uso; delete from kavra.teste_unidade"));
        framework::EntryGridForm *list = show(generation);
        bool opened = false;
        for (QToolButton *button : {list->B_Altera, list->B_Exclui}) {
            // A disabled button would ignore the click, and the test would pass without trying
            // anything.
            button->setEnabled(true); // the later list disables them itself
            // If a form did open, its modal loop would hold up the click. The timer fires inside
            // that loop, notes the form and closes it, so the test fails instead of hanging.
            QTimer::singleShot(0, this, [&opened] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    opened = true;
                    modal->close();
                }
            });
            QTest::mouseClick(button, Qt::LeftButton);
            // With no form open, this is where the timer gets to run, before the next button is
            // tried and before the flag it writes to goes out of scope.
            QTest::qWait(0);
        }
        QVERIFY(!opened);
        // Not even the delete question may appear, as there is no row to ask about.
        QVERIFY(ui::MessageService::shown().isEmpty());
        QVERIFY(list->MainTable->isEmpty());
        QCOMPARE(list->MainTable->state(), db::DataSetState::Browse);
    }

    void novoSavesAndStartsAFreshRow_data()
    {
        addGenerations();
    }

    void novoSavesAndStartsAFreshRow()
    {
        QFETCH(int, generation);
        framework::EntryGridForm *list = show(generation);
        QVERIFY(openWith(list->B_Novo, [&](QWidget *modal) {
            auto *form = static_cast<DetailGridForm *>(modal);
            demo::UnitFields &f = fieldsOf(modal);
            // The form places its first focus itself, so the test waits for that before typing, or
            // the focus could move away in the middle.
            QTRY_COMPARE(QApplication::focusWidget(), f.DBEdit1);
            type(f.DBEdit1, QStringLiteral("M3"));
            type(f.DBEdit2, QStringLiteral("METRO"));
            // Sent with the focus still in DBEdit2, so the save has to take in the text of that
            // box before the new row begins.
            QTest::keyClick(f.DBEdit2, Qt::Key_Insert);
            QVERIFY(form->isVisible());
            QCOMPARE(form->MainTable->state(), db::DataSetState::Insert);
            QVERIFY(form->MainTable->fieldByName(QStringLiteral("sigla")).isNull());
            // The defaults are filled in again for the second row, while the key is null and does
            // not carry over M3.
            QCOMPARE(form->MainTable->fieldByName(QStringLiteral("fator")).asString(), QStringLiteral("D"));
            QCOMPARE(QApplication::focusWidget(), f.DBEdit1);
            QCOMPARE(f.DBEdit1->text(), QString());
            // The fresh row holds defaults only but still asks on closing. No drops it, so the
            // list ends with six rows: the first five and M3.
            ui::MessageService::queueAnswer(ui::Answer::No);
            QTest::keyClick(f.DBEdit1, Qt::Key_Escape);
        }));
        QCOMPARE(stored(QStringLiteral("M3")).toString(), QStringLiteral("METRO"));
        QCOMPARE(list->MainTable->recordCount(), 6);
        QCOMPARE(list->MainTable->state(), db::DataSetState::Browse);
    }

    void onCommitRunsInTheTransaction_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<bool>("hookFails");
        QTest::newRow("save") << false << false;
        QTest::newRow("delete") << true << false;
        QTest::newRow("save, the hook fails") << false << true;
        QTest::newRow("delete, the hook fails") << true << true;
    }

    void onCommitRunsInTheTransaction()
    {
        QFETCH(bool, deleting);
        QFETCH(bool, hookFails);
        show(2);
        QList<bool> calls;
        m_list->F_Detalhe->OnCommit = [&](bool deletes) {
            // Keeps the flag of each call, so the comparison at the end proves one call and the
            // right flag together.
            calls << deletes;
            // A failed check here returns from the hook alone and not from the test, so the insert
            // below would be skipped and the form would carry on.
            QVERIFY(dataBase().inTransaction());
            // Written in the same transaction as the record. Afterwards it counts 1 if that was
            // committed and 0 if it was rolled back.
            db::TempQuery(QStringLiteral("insert into kavra.teste_registro values ('hook')")).execSql();
            // Thrown after the insert, so undoing the work has to cover both the hook's row and
            // the record's own change.
            if (hookFails)
                throw core::Error(QStringLiteral("Falha no registro dependente"));
        };
        QVERIFY(m_list->Q_Unidade->locate(QStringLiteral("sigla"), QStringLiteral("CX")));
        if (deleting) {
            ui::MessageService::queueAnswer(ui::Answer::Yes);
            QTest::mouseClick(m_list->B_Exclui, Qt::LeftButton);
        } else {
            QVERIFY(openWith(m_list->B_Altera, [&](QWidget *modal) {
                auto *form = qobject_cast<UnidadeDetalhe *>(modal);
                type(form->fields.DBEdit2, QStringLiteral("CAIXOTE"));
                QTest::mouseClick(form->B_Grava, Qt::LeftButton);
                // A failing hook has to be treated like a failed save: the form stays open with
                // the change, and leaving it asks again.
                QCOMPARE(form->isVisible(), hookFails);
                if (form->isVisible()) {
                    ui::MessageService::queueAnswer(ui::Answer::No);
                    form->close();
                }
            }));
        }
        QCOMPARE(calls, QList<bool>{deleting});
        QCOMPARE(errorsShown(), hookFails ? 1 : 0);
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra.teste_registro")).toInt(), hookFails ? 0 : 1);
        // A failed hook leaves CAIXA whichever action was tried. Otherwise a deletion leaves no
        // row and a save leaves CAIXOTE.
        const QString expected = hookFails ? QStringLiteral("CAIXA") : deleting ? QString() : QStringLiteral("CAIXOTE");
        QCOMPARE(stored(QStringLiteral("CX")).toString(), expected);
        // After a failed deletion the row must be back in the list too, not just kept in the
        // database.
        QCOMPARE(m_list->Q_Unidade->locate(QStringLiteral("sigla"), QStringLiteral("CX")), !expected.isEmpty());
        QVERIFY(!dataBase().inTransaction());
    }

    void consultaShowsWithoutSaving_data()
    {
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("grava"); // B_Grava and Grava1 afterwards
        QTest::addColumn<bool>("novo");  // B_Novo and Novo1 afterwards
        QTest::newRow("first generation enables all four") << 2 << true << true;
        QTest::newRow("later generation restores the items' states") << 5 << true << false;
    }

    void consultaShowsWithoutSaving()
    {
        QFETCH(int, generation);
        QFETCH(bool, grava);
        QFETCH(bool, novo);
        framework::EntryGridForm *list = show(generation);
        // Made on the list's own table, and the form is created directly on it, so the list's
        // buttons and their restrictions play no part. It is declared before the form and so
        // outlives it.
        db::DataSource source(nullptr, list->MainTable);
        std::unique_ptr<DetailGridForm> form;
        if (generation == 2)
            form = std::make_unique<UnidadeDetalhe>(list, &source);
        else
            form = std::make_unique<UnidadeDetalhe5>(list, &source);
        // Without insert rights, as an earlier opening left it.
        form->B_Novo->setEnabled(false);
        item(form.get(), "Novo1")->setEnabled(false);
        QList<bool> inside;
        ui::ModalDriver driver([&](QWidget *modal) {
            inside = {form->B_Grava->isEnabled(), item(modal, "Grava1")->isEnabled(), form->B_Novo->isEnabled(),
                      item(modal, "Novo1")->isEnabled(), form->B_Sair->isEnabled()};
            modal->close();
        });
        // Comes back once the driver has closed the window, so the checks below see the states the
        // form left behind.
        form->ConsultaRegistro(list->MainTable);
        QVERIFY(driver.ran());
        QCOMPARE(inside, (QList<bool>{false, false, false, false, true}));
        // The save items were on before the call, so both generations end with them on. The items
        // for a new row were off: the first generation turns them on regardless, and the later one
        // puts them back to off.
        QCOMPARE(form->B_Grava->isEnabled(), grava);
        QCOMPARE(item(form.get(), "Grava1")->isEnabled(), grava);
        QCOMPARE(form->B_Novo->isEnabled(), novo);
        QCOMPARE(item(form.get(), "Novo1")->isEnabled(), novo);
    }

    void savingWithoutATableIsAnError()
    {
        // A source with no dataset, so the form has nothing to save to. Saving must show one error
        // and keep the form open, and Esc must still close it with no answer queued.
        db::DataSource source;
        UnidadeDetalhe form(nullptr, &source);
        QVERIFY(showActive(&form));
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(errorsShown(), 1);
        QVERIFY(form.isVisible());
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    void subGridKeysAndTitleSort()
    {
        show(5);
        QVERIFY(openWith(m_list5->B_Altera, [&](QWidget *modal) {
            auto *form = qobject_cast<UnidadeDetalhe5 *>(modal);
            ui::DataGrid *grid = form->fields.DBGrid2;
            // The sub-grid has to hold the focus, since the same keys mean something else to the
            // form around it.
            grid->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), grid);
            QTest::keyClick(grid, Qt::Key_Insert);
            QTest::keyClick(grid, Qt::Key_Return);
            QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
            // One key for each counter, so a key that reached the wrong item or ran twice would
            // show in one of the three.
            QCOMPARE(form->adds, 1);
            QCOMPARE(form->changes, 1);
            QCOMPARE(form->removals, 1);
            // The form's own Insert ("&Novo") did not run.
            QCOMPARE(form->MainTable->state(), db::DataSetState::Edit);
            QVERIFY(!form->MainTable->updatesPending());
            // A disabled item leaves its key to the form: Insert is "&Novo" there.
            item(form, "Adiciona1")->setEnabled(false);
            QTest::keyClick(grid, Qt::Key_Insert);
            QCOMPARE(form->adds, 1);
            // The add counter stayed at 1 and the record went from Edit to Insert, so the key
            // passed by the disabled item and ran the form's own command.
            QCOMPARE(form->MainTable->state(), db::DataSetState::Insert);

            QHeaderView *header = grid->horizontalHeader();
            // Clicks inside the title of the second column: 10 pixels in from its left edge and
            // halfway down. The position is relative to the viewport, so it allows for scrolling.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
            // Column 1 is sigla, so the sort clause names that field and follows the marker line,
            // with the select itself left unchanged.
            QCOMPARE(form->fields.Q_Uso->sql(),
                     (QStringList{QStringLiteral("select id, sigla from kavra.teste_uso"), QStringLiteral("/* Clausula ORDER BY */"),
                                  QStringLiteral("ORDER BY \"sigla\"")}));
            // The query has to be open again with its row after its text was changed.
            QCOMPARE(form->fields.Q_Uso->recordCount(), 1);
            ui::MessageService::queueAnswer(ui::Answer::No); // the new row has its defaults
            modal->close();
        }));
    }
};

static RegisterTest<DetailGridTest> registerDetailGrid;

#include "tst_detail_grid.moc"
