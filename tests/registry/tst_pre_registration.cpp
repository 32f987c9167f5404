// The pending pre-registrations: who sees which, the search by a grid column,
// making one effective (the entity and its customer role made, the detail
// opened on it), a failure reported with the database's reason, and the
// cancellation with its reason.
#include "RegistryTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/TextEdit.h"
#include "registry/TF_ConsultaPreCadastroEntidade.h"
#include "registry/TF_PreCadastroEntidadeMotivoCancelamento.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

// Works the list of pending pre-registrations through its buttons and checks the table rows behind
// it. A test calls open(), clicks B_Localiza to fill the list, places the grid on a row with
// locate() and then makes it effective or cancels it. The cancellation runs in a modal dialog, so
// cancelWith() hands the test's steps to a driver that acts while the click is still waiting.
// m_form is shared by the helpers, which need open() first; init() connects as CADASTRO and
// cleanup() destroys the form.
class PreRegistrationTest : public RegistryTest {
    Q_OBJECT

    std::unique_ptr<TF_ConsultaPreCadastroEntidade> m_form;

    // Replaces any form opened before, so an earlier reference becomes invalid. A window that does
    // not become active gives only a warning here; a later step that needs the focus may then
    // fail.
    TF_ConsultaPreCadastroEntidade &open()
    {
        m_form = std::make_unique<TF_ConsultaPreCadastroEntidade>();
        if (!showActive(m_form.get()))
            qWarning("the pre-registrations did not become active");
        return *m_form;
    }

    QList<qlonglong> listed() { return ids(*m_form->MainTable, QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")); }

    // Field and operator are chosen by their visible text, not by position, and the old content is
    // cleared before typing. Needs a form from open().
    void localiza(const QString &campo, const QString &op, const QString &text)
    {
        TF_ConsultaPreCadastroEntidade &f = *m_form;
        f.cmbCampo->setCurrentIndex(f.cmbCampo->findText(campo));
        f.cmbOperador->setCurrentIndex(f.cmbOperador->findText(op));
        f.edtConteudo->setFocus();
        f.edtConteudo->clear();
        QTest::keyClicks(f.edtConteudo, text);
        QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
    }

    // Sums up one record in a string such as P|null|null or C|CLIENTE DESISTIU|true. concat_ws
    // leaves out nulls, so each coalesce keeps its place filled. The date is reduced to whether it
    // is today, which spares the tests a fixed date.
    QString row(int id)
    {
        return database()
            .valueAdmin(QStringLiteral("select concat_ws('|', situacao, coalesce(motivo_cancelamento, 'null'),"
                                       " coalesce((data_cancelamento = current_date)::text, 'null'))"
                                       " from kavra_ven.entidade_pre_cadastro where id_entidade_pre_cadastro = ?"),
                        {id})
            .toString();
    }

    // Clicks "&Cancelar" and acts in the reason dialog.
    bool cancelWith(const std::function<void(TF_PreCadastroEntidadeMotivoCancelamento *)> &action)
    {
        // The driver has to exist before the click: the click opens a modal dialog and does not
        // return until that has closed.
        ui::ModalDriver driver([&](QWidget *modal) {
            // Made active so that the keys typed by the action reach the dialog's edit.
            QApplication::setActiveWindow(modal);
            action(qobject_cast<TF_PreCadastroEntidadeMotivoCancelamento *>(modal));
            // A refused reason leaves the dialog open. It is closed here, or the click below would
            // never return.
            if (modal->isVisible())
                modal->close();
        });
        QTest::mouseClick(m_form->B_Cancelar, Qt::LeftButton);
        // False when no dialog appeared. The callers verify it, because otherwise the checks
        // inside the action would be skipped without notice.
        return driver.ran();
    }

private slots:
    void init()
    {
        // Qt Test calls the init of this class in place of the base's, so the base set-up must be
        // called by hand, and before the user is changed.
        RegistryTest::init();
        connectAs(QStringLiteral("CADASTRO"));
    }

    void cleanup()
    {
        // The form goes first, so that it no longer exists when the base class cleans up.
        m_form.reset();
        RegistryTest::cleanup();
    }

    void whoSeesWhich_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QList<qlonglong>>("expected");
        using L = QList<qlonglong>;
        QTest::newRow("allowed: every user's") << "CADASTRO" << "" << L{1, 2, 3};
        QTest::newRow("not allowed: the user's own") << "APROVADOR" << "" << L{2};
        // Gives CADASTRO one more employee record. A plain join on the user name could then list
        // each pre-registration twice; the expected list still has each once.
        QTest::newRow("several records: once each")
            << "CADASTRO"
            << "insert into kavra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, username,"
               " permite_efetivar_pre_cad_entid) values (1040, 1021, 2, 'PR', 'CADASTRO', 1)"
            << L{1, 2, 3};
        // Without an employee record even the user's own pre-registration, number 2, is no longer
        // listed.
        QTest::newRow("no employee record: none") << "APROVADOR"
                                                  << "delete from kavra_rh.funcionario where username = 'APROVADOR'" << L{};
    }

    void whoSeesWhich()
    {
        QFETCH(QString, user);
        QFETCH(QString, setup);
        QFETCH(QList<qlonglong>, expected);
        // The set-up changes employee records, so it runs before the user connects and the form
        // opens.
        if (!setup.isEmpty())
            database().execAdmin(setup);
        connectAs(user);
        TF_ConsultaPreCadastroEntidade &f = open();
        // Empty until the first search.
        QVERIFY(f.MainTable->active());
        QCOMPARE(f.MainTable->recordCount(), 0);
        QCOMPARE(f.cmbCampo->currentText(), QStringLiteral("Entidade"));
        QCOMPARE(f.cmbOperador->currentText(), QStringLiteral("Contendo"));
        QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
        // Compared without sorting, so the grid's order counts: the expected ids are given in
        // ascending order.
        QCOMPARE(listed(), expected);
    }

    void searchByColumn_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qlonglong>>("expected");
        using L = QList<qlonglong>;
        QTest::newRow("name with an apostrophe, typed small") << "Razão Social" << "Contendo" << "d'avila" << L{3};
        // Contains works on the digits of a number: 101 is found in 1013.
        QTest::newRow("entity, a number, contains") << "Entidade" << "Contendo" << "101" << L{3};
        QTest::newRow("entity equal") << "Entidade" << "=" << "1013" << L{3};
        QTest::newRow("pre-registration above") << "Pré Cadastro" << ">" << "1" << L{2, 3};
        // The text is matched against the document as the grid shows it, with its point, not
        // against bare digits.
        QTest::newRow("document, formatted") << "CPF/CNPJ" << "Iniciado" << "35.718" << L{1};
        QTest::newRow("agent") << "Agente" << "Contendo" << "norte" << L{1, 3};
        QTest::newRow("shaped like SQL") << "Razão Social" << "=" << "X' OR '1'='1" << L{};
    }

    void searchByColumn()
    {
        QFETCH(QString, campo);
        QFETCH(QString, op);
        QFETCH(QString, text);
        QFETCH(QList<qlonglong>, expected);
        open();
        localiza(campo, op, text);
        // The edit turns typing into capitals, which is why d'avila finds a name stored as
        // D'AVILA.
        QCOMPARE(m_form->edtConteudo->text(), text.toUpper());
        QCOMPARE(ui::MessageService::shown().size(), 0);
        QCOMPARE(listed(), expected);
    }

    void makeEffective()
    {
        TF_ConsultaPreCadastroEntidade &f = open();
        QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
        // B_Efetivar acts on the current row, so the grid is placed on record 1 first.
        QVERIFY(f.MainTable->locate(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), 1));
        QTest::mouseClick(f.B_Efetivar, Qt::LeftButton);
        QCOMPARE(ui::MessageService::shown().size(), 0);
        // The condition on situacao makes this serve two purposes: without the change to E no row
        // is found, the value converts to 0 and the next check fails.
        const qlonglong entidade =
            database().valueAdmin(QStringLiteral("select id_entidade from kavra_ven.entidade_pre_cadastro"
                                                 " where id_entidade_pre_cadastro = 1 and situacao = 'E'"))
                .toLongLong();
        QVERIFY(entidade > 0);
        QCOMPARE(database().valueAdmin(QStringLiteral("select nome from kavra_ven.entidade where id_entidade = ?"), {entidade}).toString(),
                 QStringLiteral("CEREALISTA TRES RIOS LTDA"));
        // Exactly one role of type code 1: neither forgotten nor made twice.
        QCOMPARE(database()
                     .valueAdmin(QStringLiteral("select count(*) from kavra_ven.relacionamento_entidade r join kavra_ven.tipo_entidade t"
                                                " using (id_tipo_entidade) where r.id_entidade = ? and t.codigo_tipo_entidade = 1"),
                                 {entidade})
                     .toInt(),
                 1);
        // The base class records in m_opened which detail was asked for, so the test can check the
        // id and mode that were passed.
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened[0].id, entidade);
        QCOMPARE(m_opened[0].mode, registry::DetailMode::Altera);
        QCOMPARE(m_opened[0].situacao, QStringLiteral("A"));
        // Record 1 has left the list without another click on B_Localiza, so the form reads its
        // list again by itself.
        QCOMPARE(listed(), (QList<qlonglong>{2, 3}));
        // The work must have been committed or rolled back by now; a transaction left open would
        // hold its locks.
        QVERIFY(!dataBase().inTransaction());
    }

    void makeEffectiveFails()
    {
        TF_ConsultaPreCadastroEntidade &f = open();
        QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
        QVERIFY(f.MainTable->locate(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), 2));
        // Another user cancels it meanwhile.
        database().execAdmin(QStringLiteral("update kavra_ven.entidade_pre_cadastro set situacao = 'C' where id_entidade_pre_cadastro = 2"));
        QTest::mouseClick(f.B_Efetivar, Qt::LeftButton);
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
        // Only the start is fixed. After the line break follows the database's own reason, which
        // is looked for separately.
        QVERIFY2(ui::MessageService::last().text.startsWith(QStringLiteral("Falha ao efetivar Pré Cadastro de Cliente.\n")),
                 qPrintable(ui::MessageService::last().text));
        QVERIFY(ui::MessageService::last().text.contains(QStringLiteral("não está pendente")));
        QVERIFY(m_opened.isEmpty());
        // The list is read again after a failure too, so the record that is no longer pending
        // disappears.
        QCOMPARE(listed(), (QList<qlonglong>{1, 3}));
    }

    void cancelWithAReason()
    {
        TF_ConsultaPreCadastroEntidade &f = open();
        QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
        QVERIFY(f.MainTable->locate(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), 3));
        // Queued before the dialog opens, because the confirmation is asked during the click on
        // B_Confirmar, when the test can no longer step in.
        ui::MessageService::queueAnswer(ui::Answer::Ok);
        QVERIFY(cancelWith([](TF_PreCadastroEntidadeMotivoCancelamento *d) {
            QVERIFY(d->mmMotivoCancelamento->toPlainText().isEmpty());
            QTest::keyClicks(d->mmMotivoCancelamento, QStringLiteral("cliente desistiu"));
            QCOMPARE(d->mmMotivoCancelamento->toPlainText(), QStringLiteral("CLIENTE DESISTIU"));
            QTest::mouseClick(d->B_Confirmar, Qt::LeftButton);
            // On success the dialog closes by itself; the close in cancelWith() is not what ends
            // it.
            QVERIFY(!d->isVisible());
        }));
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?"));
        QCOMPARE(row(3), QStringLiteral("C|CLIENTE DESISTIU|true"));
        QCOMPARE(listed(), (QList<qlonglong>{1, 2}));
    }

    void reasonLength_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("refusal");
        // Three blanks count as empty, so the reason is trimmed before it is judged.
        QTest::newRow("empty") << "   " << "ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique.";
        // Eleven characters are typed, but nine remain without the outer blanks, one short of the
        // minimum.
        QTest::newRow("nine characters")
            << " 123456789 " << "ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor verifique.";
        QTest::newRow("ten characters") << "1234567890" << "";
    }

    void reasonLength()
    {
        QFETCH(QString, reason);
        QFETCH(QString, refusal);
        TF_ConsultaPreCadastroEntidade &f = open();
        QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
        QVERIFY(f.MainTable->locate(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), 2));
        // A refused reason never reaches the confirmation, so an answer is queued only for the row
        // that does.
        if (refusal.isEmpty())
            ui::MessageService::queueAnswer(ui::Answer::Ok);
        QVERIFY(cancelWith([&](TF_PreCadastroEntidadeMotivoCancelamento *d) {
            QTest::keyClicks(d->mmMotivoCancelamento, reason);
            QTest::mouseClick(d->B_Confirmar, Qt::LeftButton);
            // After a refusal the dialog stays open for another try; this is checked here, before
            // cancelWith() closes it.
            QCOMPARE(d->isVisible(), !refusal.isEmpty());
        }));
        if (refusal.isEmpty()) {
            QCOMPARE(row(2), QStringLiteral("C|1234567890|true"));
        } else {
            QCOMPARE(ui::MessageService::shown().first().text, refusal);
            QCOMPARE(ui::MessageService::shown().first().kind, ui::MessageKind::Error);
            // Still pending, with neither a reason nor a date written.
            QCOMPARE(row(2), QStringLiteral("P|null|null"));
        }
    }

    void confirmationCancelled()
    {
        TF_ConsultaPreCadastroEntidade &f = open();
        QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
        QVERIFY(f.MainTable->locate(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), 2));
        // The reason is long enough, so the confirmation is reached, and it is this answer that
        // stops the cancellation.
        ui::MessageService::queueAnswer(ui::Answer::Cancel);
        QVERIFY(cancelWith([](TF_PreCadastroEntidadeMotivoCancelamento *d) {
            QTest::keyClicks(d->mmMotivoCancelamento, QStringLiteral("MOTIVO SUFICIENTE"));
            QTest::mouseClick(d->B_Confirmar, Qt::LeftButton);
            QVERIFY(!d->isVisible());
            // Declining closes the dialog and also empties the reason. This is examined inside the
            // action, while the click is still waiting.
            QVERIFY(d->mmMotivoCancelamento->toPlainText().isEmpty());
        }));
        QCOMPARE(row(2), QStringLiteral("P|null|null"));
    }

    // Made effective by another user after the list was read: not cancelled.
    void cancelOnlyWhilePending()
    {
        TF_ConsultaPreCadastroEntidade &f = open();
        QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
        QVERIFY(f.MainTable->locate(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), 2));
        // The list was read while record 2 was pending, so the form's own copy is out of date and
        // the state has to be checked again in the table.
        database().execAdmin(QStringLiteral("update kavra_ven.entidade_pre_cadastro set situacao = 'E' where id_entidade_pre_cadastro = 2"));
        ui::MessageService::queueAnswer(ui::Answer::Ok);
        QVERIFY(cancelWith([](TF_PreCadastroEntidadeMotivoCancelamento *d) {
            QTest::keyClicks(d->mmMotivoCancelamento, QStringLiteral("MOTIVO SUFICIENTE"));
            QTest::mouseClick(d->B_Confirmar, Qt::LeftButton);
        }));
        // The confirmation is asked first and accepted; this refusal comes after it and is
        // therefore the last message.
        QCOMPARE(ui::MessageService::last().text,
                 QStringLiteral("ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação Pendente. "
                                "Por favor verifique."));
        // The other user's E stays, and no reason or date is left behind.
        QCOMPARE(row(2), QStringLiteral("E|null|null"));
    }

    void reasonTypedInCapitals()
    {
        // The dialog is shown on its own here, without the list form or a driver, since only
        // typing is tested.
        TF_PreCadastroEntidadeMotivoCancelamento d;
        QVERIFY(showActive(&d));
        QTest::keyClicks(d.mmMotivoCancelamento, QStringLiteral("abc d'x "));
        // Sent as a key event with its text given outright, so that the edit receives exactly a
        // small é.
        QTest::sendKeyEvent(QTest::Click, d.mmMotivoCancelamento, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
        QTest::keyClicks(d.mmMotivoCancelamento, QStringLiteral("1"));
        // The plain letters become capitals while the é stays small; apostrophe, blank and digit
        // pass unchanged.
        QCOMPARE(d.mmMotivoCancelamento->toPlainText(), QStringLiteral("ABC D'X é1"));
    }
};

static RegisterTest<PreRegistrationTest> registerPreRegistration;

#include "tst_pre_registration.moc"
