// The registry's list as a clerk uses it: the role boxes and active or
// inactive entities, the session's restrictions, the detail opened for a new
// or a current entity, deleting (refused while other records refer to the
// entity), the locator the approval screen uses, the saved role boxes, the
// title sort and the list read in batches.
#include "RegistryTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "registry/TF_Entidade2.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// Takes its own copy, so the caller's list keeps its order.
QList<qlonglong> sorted(QList<qlonglong> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Finds a role box by its object name. An unknown name gives null, and the callers use the result
// without a check.
QCheckBox *box(TF_Entidade2 &f, const char *name)
{
    return f.findChild<QCheckBox *>(QLatin1String(name));
}

} // namespace

// The cases click in a browser opened by openBrowser and then compare three things: the rows of
// qryEntidades, the detail requests recorded in m_opened, and the messages shown. Changes in the
// database are checked through the administrator's own session, which sees committed data only.
// Some cases build the form themselves, because the locator works without showing it.
class EntityBrowserTest : public RegistryTest {
    Q_OBJECT

    QList<qlonglong> listed() { return ids(*m_browser->qryEntidades); }

private slots:
    // "present" and "absent" are samples that must or must not be listed, not the whole list. No
    // ticked box means that "Todas" stays on.
    void roleBoxes_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<bool>("inativas");
        QTest::addColumn<QList<qlonglong>>("present");
        QTest::addColumn<QList<qlonglong>>("absent");
        using L = QList<qlonglong>;
        // 1003, 1012 and 902 are inactive: they are missing here and turn up in the row for
        // inactive suppliers.
        QTest::newRow("every role, active") << QStringList{} << false << L{1001, 1002, 1004, 1005, 1010, 1011, 1013, 1020}
                                            << L{1003, 1012, 902};
        // 901 is listed under the supplier box and 1004 is not, so an entity with no role passes
        // the filter while one with other roles does not.
        QTest::newRow("supplier, active: suppliers and entities without a role")
            << QStringList{"CheckBox3"} << false << L{1001, 1002, 1013, 901} << L{1003, 1004, 1005, 1006, 1012};
        QTest::newRow("supplier, inactive") << QStringList{"CheckBox3"} << true << L{1003, 1012, 902} << L{1001, 1002};
        QTest::newRow("customer and carrier") << QStringList{"CheckBox2", "CheckBox7"} << false
                                              << L{1001, 1004, 1005, 1011, 1013} << L{1002, 1006, 1008};
        QTest::newRow("third party") << QStringList{"cbxTerceiro"} << false << L{1010} << L{1006, 1001};
    }

    void roleBoxes()
    {
        QFETCH(QStringList, ticked);
        QFETCH(bool, inativas);
        QFETCH(QList<qlonglong>, present);
        QFETCH(QList<qlonglong>, absent);
        TF_Entidade2 &f = openBrowser();
        // A new browser without saved preferences starts with "Todas" ticked.
        QVERIFY(f.ckTodas->isChecked());
        // The boxes are clicked one after another, and each click may read the list again; the
        // check waits until the last one.
        for (const QString &name : ticked)
            QTest::mouseClick(box(f, qPrintable(name)), Qt::LeftButton);
        if (inativas)
            QTest::mouseClick(f.rbInativas, Qt::LeftButton);
        // Ticking a role must clear "Todas" without a click on it.
        QCOMPARE(f.ckTodas->isChecked(), ticked.isEmpty());
        // Read once, to the end, so rows beyond the first batch count too.
        const QList<qlonglong> shown = listed();
        for (qlonglong id : present)
            QVERIFY2(shown.contains(id), qPrintable(QStringLiteral("%1 is not listed").arg(id)));
        for (qlonglong id : absent)
            QVERIFY2(!shown.contains(id), qPrintable(QStringLiteral("%1 is listed").arg(id)));
        // Exactly the inactive entities with "Inativas" and every role.
        if (inativas && ticked.isEmpty())
            QCOMPARE(sorted(shown), sorted(idsAdmin(QStringLiteral("select id_entidade from kavra_ven.entidade where ativa = 0"))));
    }

    // 1004 shows which filter is in force: it is not a supplier, so it disappears when CheckBox3
    // is ticked and comes back with "Todas".
    void untickingEveryRoleReturnsToTodas()
    {
        TF_Entidade2 &f = openBrowser();
        QTest::mouseClick(box(f, "CheckBox3"), Qt::LeftButton);
        QVERIFY(!f.ckTodas->isChecked());
        QVERIFY(!listed().contains(1004));
        // The second click unticks the only role box. An empty choice would list nothing useful,
        // so the form has to go back to "Todas" by itself.
        QTest::mouseClick(box(f, "CheckBox3"), Qt::LeftButton);
        QVERIFY(f.ckTodas->isChecked());
        QVERIFY(listed().contains(1004));
        // "Todas" clicked clears the boxes.
        QTest::mouseClick(box(f, "CheckBox2"), Qt::LeftButton);
        QTest::mouseClick(f.ckTodas, Qt::LeftButton);
        QVERIFY(f.ckTodas->isChecked());
        QVERIFY(!box(f, "CheckBox2")->isChecked());
        QVERIFY(listed().contains(1004));
    }

    void roleNotInUseHidesItsBox()
    {
        // Must happen before the browser is opened, so that the form finds the type switched off.
        // Type code 5 belongs to CheckBox5; CheckBox3 is the control that stays.
        database().execAdmin(QStringLiteral("update kavra_ven.tipo_entidade set ativado = 0 where codigo_tipo_entidade = 5"));
        TF_Entidade2 &f = openBrowser();
        QVERIFY(box(f, "CheckBox5")->isHidden());
        QVERIFY(!box(f, "CheckBox3")->isHidden());
    }

    // In these columns 1 forbids the operation and 0 allows it.
    void restrictions_data()
    {
        QTest::addColumn<int>("noInsert");
        QTest::addColumn<int>("noUpdate");
        QTest::addColumn<int>("noDelete");
        QTest::newRow("none") << 0 << 0 << 0;
        QTest::newRow("no insert") << 1 << 0 << 0;
        QTest::newRow("no update") << 0 << 1 << 0;
        QTest::newRow("no delete") << 0 << 0 << 1;
        QTest::newRow("all") << 1 << 1 << 1;
    }

    void restrictions()
    {
        QFETCH(int, noInsert);
        QFETCH(int, noUpdate);
        QFETCH(int, noDelete);
        // The restrictions belong to the session and are set before the form is opened, so that
        // the form finds them when it shows its buttons.
        restrict(noInsert, noUpdate, noDelete);
        TF_Entidade2 &f = openBrowser();
        QCOMPARE(f.B_Novo->isEnabled(), noInsert == 0);
        QCOMPARE(f.B_Exclui->isEnabled(), noDelete == 0);
        // Without the right to update, the button stays but changes its caption, since viewing is
        // still allowed.
        QCOMPARE(f.B_Altera->text(), noUpdate ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
        // The menu entries have to follow the buttons, or a barred user could still reach the
        // command there.
        QCOMPARE(f.findChild<QAction *>(QStringLiteral("Novo1"))->isEnabled(), noInsert == 0);
        QCOMPARE(f.findChild<QAction *>(QStringLiteral("Exclui1"))->isEnabled(), noDelete == 0);

        // The delete shortcut of a user barred from deleting asks nothing and deletes nothing.
        f.ListaEntidades->setFocus();
        // The answer is queued before the key is pressed, because the question is asked while the
        // key is handled. No keeps the entity for the steps that follow.
        if (!noDelete)
            ui::MessageService::queueAnswer(ui::Answer::No);
        QTest::keyClick(f.ListaEntidades, Qt::Key_Delete, Qt::ControlModifier);
        if (noDelete)
            QCOMPARE(ui::MessageService::shown().size(), 0);
        else
            QVERIFY(ui::MessageService::last().text.startsWith(QStringLiteral("Deseja excluir a entidade \"")));

        // The detail opens for changes, or for viewing only.
        QTest::mouseClick(f.B_Altera, Qt::LeftButton);
        // The delete question opened no detail, so the click on B_Altera gives the first request.
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened[0].mode, noUpdate ? registry::DetailMode::Visualiza : registry::DetailMode::Altera);
        QTest::mouseClick(f.B_Novo, Qt::LeftButton);
        // A disabled button ignores the click, so a user barred from inserting stays at one
        // request; the others reach two.
        QCOMPARE(m_opened.size(), noInsert ? 1 : 2);
    }

    void detailOpensWithIdAndMode()
    {
        TF_Entidade2 &f = openBrowser();
        QTest::mouseClick(f.B_Novo, Qt::LeftButton);
        QCOMPARE(m_opened.size(), 1);
        // A new entity has no id yet, which the recorder stores as 0.
        QCOMPARE(m_opened[0].id, 0);
        QCOMPARE(m_opened[0].mode, registry::DetailMode::Novo);
        // The detail is told "N" for a new entity and "A" for a change, along with the mode.
        QCOMPARE(m_opened[0].situacao, QStringLiteral("N"));
        QVERIFY(f.isNovoCliente);

        // Rows count from 0, so this is the third one. Its id is noted before the click, to
        // compare with the one the detail receives.
        f.qryEntidades->setCurrentRow(2);
        const qlonglong third = f.qryEntidades->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
        QTest::mouseClick(f.B_Altera, Qt::LeftButton);
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened[1].id, third);
        QCOMPARE(m_opened[1].mode, registry::DetailMode::Altera);
        QCOMPARE(m_opened[1].situacao, QStringLiteral("A"));
        QVERIFY(f.alterandoCliente);
        // Coming back from the detail must leave the user on the row that was opened.
        QCOMPARE(f.qryEntidades->currentRow(), 2);

        // A double click on a row opens it the same way.
        const QRect cell = f.ListaEntidades->visualRect(f.ListaEntidades->model()->index(1, 1));
        // Cell (1, 1) is on the second row, not the current third one, so the click also has to
        // move the current row. The events go to the viewport, whose coordinates visualRect uses.
        QTest::mouseClick(f.ListaEntidades->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(f.ListaEntidades->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_opened.size(), 3);
        QCOMPARE(m_opened[2].id, f.qryEntidades->valueAt(1, f.qryEntidades->fieldIndex(QStringLiteral("ID_ENTIDADE"))).toLongLong());

        // A second show clears the flags.
        f.hide();
        // The same form is shown again, not a new one, so the flags must be cleared on showing and
        // not just on creation.
        QVERIFY(showActive(&f));
        QVERIFY(!f.isNovoCliente);
        QVERIFY(!f.alterandoCliente);
    }

    void nothingOpensOnAnEmptyList()
    {
        TF_Entidade2 &f = openBrowser();
        f.Word_Search->setText(QStringLiteral("NO SUCH ENTITY AT ALL"));
        // The search text matches no name, which leaves the query open but without a row.
        QTest::mouseClick(f.B_Pesquisa, Qt::LeftButton);
        QVERIFY(f.qryEntidades->isEmpty());
        QTest::mouseClick(f.B_Altera, Qt::LeftButton);
        // No answer is queued, because with no current row there must be no question to answer.
        QTest::mouseClick(f.B_Exclui, Qt::LeftButton);
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(ui::MessageService::shown().size(), 0);
    }

    void deleteRefusedWhileReferredTo()
    {
        TF_Entidade2 &f = openBrowser();
        QVERIFY(f.qryEntidades->locate(QStringLiteral("ID_ENTIDADE"), 1001));
        // The count is taken before the attempt, so that a reload or a lost row shows afterwards.
        const int rows = f.qryEntidades->recordCount();
        ui::MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.B_Exclui, Qt::LeftButton);
        const QList<ui::ShownMessage> shown = ui::MessageService::shown();
        // The question comes first and the refusal second. The user has agreed, so it is the
        // references that stop the deletion.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].text, QStringLiteral("Deseja excluir a entidade \"AGROPECUARIA BOA SAFRA LTDA\" (código 1001)?"));
        QCOMPARE(shown[0].caption, QStringLiteral("Mensagem"));
        QCOMPARE(shown[1].text, QStringLiteral("A entidade \"AGROPECUARIA BOA SAFRA LTDA\" não pode ser excluída porque "
                                               "está relacionada a outras informações no sistema."));
        QCOMPARE(shown[1].kind, ui::MessageKind::Error);
        QCOMPARE(shown[1].caption, QStringLiteral("Mensagem"));
        // Asked through the administrator's session, so it tells what the database really holds
        // and not what the list shows.
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra_ven.entidade where id_entidade = 1001")).toInt(), 1);
        QCOMPARE(f.qryEntidades->recordCount(), rows);
        // The refused entity stays current; the list does not jump to another row.
        QCOMPARE(f.qryEntidades->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger(), 1001);
    }

    // Inside a transaction the host opened, the refusal leaves its work usable.
    void deleteRefusedInsideTheHostsTransaction()
    {
        TF_Entidade2 &f = openBrowser();
        // Opened after the browser, so the browser has to delete inside a transaction that it did
        // not start.
        dataBase().startTransaction();
        QVERIFY(f.qryEntidades->locate(QStringLiteral("ID_ENTIDADE"), 1001));
        ui::MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.B_Exclui, Qt::LeftButton);
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
        QVERIFY(dataBase().inTransaction());
        // In PostgreSQL a failed delete would make the rest of the transaction unusable. The
        // refusal must leave it open and able to run further statements.
        QVERIFY(!dataBase().transactionAborted());
        // The test started the transaction, so the test ends it.
        dataBase().rollback();
    }

    void deleteWithoutReferences()
    {
        // A fresh entity with no role and no other record that refers to it, so nothing stands in
        // the way of deleting it.
        database().execAdmin(QStringLiteral(
            "insert into kavra_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa)"
            " values (7001, 7001, 'J', '00000000000191', 'AAA ENTIDADE SEM VINCULOS', 1)"));
        TF_Entidade2 &f = openBrowser();
        QVERIFY(f.qryEntidades->locate(QStringLiteral("ID_ENTIDADE"), 7001));
        // First a No, which must leave the row in place, then a Yes on the same row. Nothing moves
        // the current row in between.
        ui::MessageService::queueAnswer(ui::Answer::No);
        QTest::mouseClick(f.B_Exclui, Qt::LeftButton);
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra_ven.entidade where id_entidade = 7001")).toInt(), 1);
        ui::MessageService::queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(f.B_Exclui, Qt::LeftButton);
        QCOMPARE(ui::MessageService::shown().size(), 2); // the two questions
        // The count comes from another session, so 0 means that the deletion was committed.
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra_ven.entidade where id_entidade = 7001")).toInt(), 0);
        QVERIFY(!listed().contains(7001));
        // The browser started this transaction itself and must not leave it open.
        QVERIFY(!dataBase().inTransaction());
    }

    void locatorFindsAnInactiveEntity()
    {
        // The form is built directly and not shown, as a caller that wants just the current entity
        // would use it.
        TF_Entidade2 f;
        QVERIFY(f.locate(1003));
        QVERIFY(!f.isVisible());
        // The locator narrows the list to the one entity, and 1003 is found although it is
        // inactive.
        QCOMPARE(f.qryEntidades->recordCount(), 1);
        QCOMPARE(f.qryEntidades->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger(), 1003);
        QCOMPARE(ui::MessageService::shown().size(), 0);
        // An active one, whatever role boxes the user saved.
        database().execAdmin(QStringLiteral(
            "insert into kavra.preferencia_usuario (id_preferencia_usuario, username, form, preferencia)"
            " values (nextval('kavra.sq_preferencia_usuario'), 'APROVADOR', 'F_Entidade2',"
            " convert_to(E'[CheckBox7]\\r\\nChecked=True\\r\\n', 'LATIN1'))"));
        // A second form is needed because the preference was inserted after the first was built.
        // The saved CheckBox7 must not narrow what the locator finds.
        TF_Entidade2 g;
        QVERIFY(g.locate(1001));
        QCOMPARE(ids(*g.qryEntidades), QList<qlonglong>{1001});
    }

    void locatorOpensNothingWhenNoneHasTheId()
    {
        {
            TF_Entidade2 f;
            // A missing id gives false and a warning that names the number, so the caller can stop
            // without a message of its own.
            QVERIFY(!f.locate(999999));
            QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Warning);
            QCOMPARE(ui::MessageService::last().text,
                     QStringLiteral("Entidade 999999 não encontrada no Cadastro de Entidades!"));
        }
        // The locator saves no preferences.
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra.preferencia_usuario where form = 'F_Entidade2'")).toInt(), 0);
    }

    void roleBoxesSavedAndRestored()
    {
        {
            TF_Entidade2 &f = openBrowser();
            QTest::mouseClick(box(f, "CheckBox7"), Qt::LeftButton);
            // Freeing the browser saves its boxes. This is done by hand because openBrowser would
            // build the new form before it frees the old one.
            m_browser.reset();
        }
        TF_Entidade2 &g = openBrowser();
        QVERIFY(box(g, "CheckBox7")->isChecked());
        // A restored role box must also clear "Todas", as a click does.
        QVERIFY(!g.ckTodas->isChecked());
        const QList<qlonglong> shown = listed();
        // The list must follow the restored box at once, without a click: the carrier 1004 is in
        // and 1002 is out.
        QVERIFY(shown.contains(1004));
        QVERIFY(!shown.contains(1002));
    }

    void preRegistrationsForAllowedUsersOnly_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << QStringLiteral("CADASTRO") << true;
        QTest::newRow("not allowed") << QStringLiteral("APROVADOR") << false;
    }

    void preRegistrationsForAllowedUsersOnly()
    {
        QFETCH(QString, user);
        QFETCH(bool, allowed);
        // The user is changed before the browser is opened, since the form decides on the button
        // for the user it finds.
        connectAs(user);
        TF_Entidade2 &f = openBrowser();
        QCOMPARE(f.B_PreCadastro->isVisible(), allowed);
        QCOMPARE(f.B_PreCadastro->isEnabled(), allowed);
        // The menu entry follows the same permission as the button.
        QCOMPARE(f.PreCadastro1->isVisible(), allowed);
        if (allowed) {
            // After "&Exclui", before "&Imprime".
            QVERIFY(f.B_PreCadastro->x() > f.B_Exclui->x());
            QVERIFY(f.B_PreCadastro->x() < f.B_Print->x());
        }
        // Holds for both users: the filter button does not depend on the permission.
        QVERIFY(f.B_Filtro->isHidden());
    }

    void titleSortThenSearchDropsTheSort()
    {
        TF_Entidade2 &f = openBrowser();
        // Emits the header's own signal, as a click on the title of the second column would.
        f.ListaEntidades->horizontalHeader()->sectionClicked(1);
        // The sort is added to the statement with the column name in quotes, and the quote is what
        // tells it from an ORDER BY the statement may have of its own.
        QVERIFY(f.qryEntidades->sql().join(QLatin1Char('\n')).contains(QStringLiteral("ORDER BY \"nome\"")));
        const QList<qlonglong> byName = listed();
        // The database gives the expected first name, so both sides sort by the same collation.
        QCOMPARE(byName.first(), idsAdmin(QStringLiteral(
            "select id_entidade from kavra_ven.entidade where ativa = 1 order by nome limit 1")).first());
        f.Word_Search->setText(QStringLiteral("LTDA"));
        QTest::mouseClick(f.B_Pesquisa, Qt::LeftButton);
        // A new search builds the statement again without the title's sort. Looking for the quoted
        // form leaves an ORDER BY of the statement itself out of the check.
        QVERIFY(!f.qryEntidades->sql().join(QLatin1Char('\n')).contains(QStringLiteral("ORDER BY \"")));
    }

    void listIsReadInBatches()
    {
        // The 450 extra entities make the list longer than one batch. They are active, so the
        // browser lists them when it opens.
        database().execAdmin(QStringLiteral(
            "insert into kavra_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa)"
            " select 50000 + g, 50000 + g, 'F', lpad(g::text, 11, '0'), 'LOTE ' || g, 1 from generate_series(1, 450) g"));
        TF_Entidade2 &f = openBrowser();
        // recordCount counts the rows fetched so far. listed() must not be used here, because it
        // reads to the end and would hide the batches.
        QCOMPARE(f.qryEntidades->recordCount(), TF_Entidade2::fetchBatch);
        QVERIFY(!f.qryEntidades->allFetched());
        f.ListaEntidades->scrollToBottom();
        // The next batch may arrive after the scroll has been handled, so the check is repeated
        // until it succeeds or times out.
        QTRY_VERIFY(f.qryEntidades->recordCount() > TF_Entidade2::fetchBatch);
    }

    void printListsTheGrid()
    {
        TF_Entidade2 &f = openBrowser();
        QTest::mouseClick(f.B_Print, Qt::LeftButton);
        // The report is captured instead of being shown, so the test can look at what was asked
        // for: one preview with at least one page.
        QCOMPARE(report::ReportOutput::captured().size(), 1);
        QCOMPARE(report::ReportOutput::last().action, report::CapturedReport::Action::Preview);
        QVERIFY(!report::ReportOutput::last().document.pages.isEmpty());
    }
};

static RegisterTest<EntityBrowserTest> registerEntityBrowser;

#include "tst_entity_browser.moc"
