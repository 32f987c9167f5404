// The error form as the user meets it: which road an error takes and what it
// shows, the technical text copied, a look-up that fails, errors inside an
// open transaction and an error while the form is up.
#include "ErrorFixtures.h"
#include "ScopeGuards.h"
#include "ScreenTest.h"
#include "TestRegistry.h"
#include "errors/TF_Erro.h"
#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Database.h"
#include "platform/db/PgStatement.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

using ui::MessageService;
using ui::ShownMessage;

namespace {

// Each value selects one branch of the switch in roads(), which raises the error in that way.
enum class Raise { ErpRoutine, DuplicateKey, LowerCaseMarker, PendingInconsistencies, MarkerNothingRecorded, SilentAbort };

const QString caption = QStringLiteral("Mensagem");

} // namespace

// Test columns store their values through Qt's meta-type system, so Raise has to be declared to
// it. The macro must stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Raise)

class ErrorFormTest : public ScreenTest {
    Q_OBJECT

    // The one message the error form recorded.
    static ShownMessage formMessage()
    {
        // Any other number of messages, or another style, gives an empty ShownMessage, so the
        // caller's comparison of the text fails. A test that raises two recorded errors has to
        // clear the list in between.
        const QList<ShownMessage> shown = MessageService::shown();
        if (shown.size() != 1 || shown[0].style != ShownMessage::Style::ErrorForm)
            return {};
        return shown[0];
    }

    // Setting the sequence with true marks the value as used and gives this session a current
    // value, which is enough for refusalRemembered() to answer true. No pending row is added, so
    // there is a refusal but nothing to list.
    static void rememberARefusalWithNothingPending()
    {
        db::TempQuery q(QStringLiteral("select setval('kavra_fis.sq_ctb_online_recusa', 999999, true)"));
        q.open();
    }

private slots:
    void init()
    {
        ScreenTest::init();
        // These are plain create statements, which fail if the objects already exist, so they rely
        // on the base class having prepared the database first.
        fixtures::makeErpObjects(database());
    }

    void roads_data()
    {
        QTest::addColumn<Raise>("raise");
        QTest::addColumn<QString>("memo"); // null: the form is not shown
        QTest::addColumn<int>("listed");   // rows of the inconsistency list; 0: not shown
        // The user sees the text without its "ORA-20999: " prefix, while the technical text keeps
        // it.
        QTest::newRow("raised by an ERP routine") << Raise::ErpRoutine << QStringLiteral("Texto de teste") << 0;
        QTest::newRow("duplicate key")
            << Raise::DuplicateKey << QStringLiteral("Registro duplicado: já existe um registro com estes dados (TESTE_UNICO_PK).") << 0;
        // The marker counts only in capitals. In small letters the error takes the ordinary road
        // and its text is shown unchanged.
        QTest::newRow("marker in small letters") << Raise::LowerCaseMarker << QStringLiteral("Falha na ctb_online do lote") << 0;
        // The null memo says that the list replaces the error form; the 2 matches the two pending
        // rows added in roads().
        QTest::newRow("pending inconsistencies") << Raise::PendingInconsistencies << QString() << 2;
        QTest::newRow("marker with nothing recorded")
            << Raise::MarkerNothingRecorded << QStringLiteral("CTB_ONLINE - A contabilização on-line recusou a operação.") << 0;
        QTest::newRow("silent abort") << Raise::SilentAbort << QString() << 0;
    }
    void roads()
    {
        QFETCH(Raise, raise);
        QFETCH(QString, memo);
        QFETCH(int, listed);
        // Starts at -1 so that a list that never opened differs from one that opened empty.
        int rowsListed = -1;
        QString listCaption;
        // Set up before the error is raised, because a modal window holds its opener until it is
        // closed. The lambda writes to locals by reference, so they are declared ahead of the
        // driver and outlive it.
        ui::ModalDriver driver([&](QWidget *modal) {
            listCaption = modal->windowTitle();
            rowsListed = modal->findChild<ui::DataGrid *>(QStringLiteral("cxGrid1"))->model()->rowCount();
            modal->close();
        });
        QString raw;
        switch (raise) {
        case Raise::ErpRoutine:
            QVERIFY(fixtures::failInHandler(QStringLiteral("select kavra.teste_erro('Texto de teste')"), &raw));
            break;
        case Raise::DuplicateKey:
            // The first insert has to succeed, so that the second one meets the primary key.
            QVERIFY(!fixtures::failInHandler(QStringLiteral("insert into kavra.teste_unico values (1)")));
            QVERIFY(fixtures::failInHandler(QStringLiteral("insert into kavra.teste_unico values (1)"), &raw));
            break;
        case Raise::LowerCaseMarker:
            raw = QStringLiteral("Falha na ctb_online do lote");
            // The accounting road would forget it; the ordinary one leaves it.
            rememberARefusalWithNothingPending();
            fixtures::throwInHandler(raw);
            QVERIFY(fixtures::refusalRemembered());
            // The ordinary road has left the refusal remembered, so it is cleared by hand; the
            // check shared by all roads at the end wants none.
            db::TempQuery(QStringLiteral("select pkg_inconsistencia_contabil.zera_inconsistencia()")).execSql();
            break;
        case Raise::PendingInconsistencies:
            fixtures::addPending(database(), 123, {{QStringLiteral("2024-03-05"), QStringLiteral("NF"), QStringLiteral("Conta contábil não informada")},
                                                   {QStringLiteral("2024-03-04"), QStringLiteral("NF"), QStringLiteral("Centro de custo inativo")}});
            // The species is passed as 'nf' while the rows were stored with 'NF', so the refusal
            // also shows that the case of the letters doesn't matter.
            QVERIFY(fixtures::failInHandler(QStringLiteral("select kavra_fis.ctb_online_verifica(1, 'nf', 123)"), &raw));
            QVERIFY(raw.contains(QLatin1String("CTB_ONLINE")));
            break;
        case Raise::MarkerNothingRecorded:
            raw = QStringLiteral("ORA-20900: CTB_ONLINE - A contabilização on-line recusou a operação.");
            // A remembered refusal without pending rows leads to the accounting road with nothing
            // to list, so the form appears instead. Nothing is cleared by hand here: the road
            // itself has to forget the refusal before the checks at the end.
            rememberARefusalWithNothingPending();
            fixtures::throwInHandler(raw);
            break;
        case Raise::SilentAbort:
            ui::guard([] { throw core::Abort(); });
            break;
        }

        // The driver must have met a window exactly when a list is expected, so a list opened on
        // one of the other roads fails too.
        QCOMPARE(driver.ran(), listed > 0);
        if (listed > 0) {
            QCOMPARE(listCaption, QStringLiteral("Inconsistências Contábeis"));
            QCOMPARE(rowsListed, listed);
        }
        // A null memo means no message at all, which is different from an empty text, so isNull is
        // tested and not isEmpty.
        if (memo.isNull()) {
            QVERIFY(MessageService::shown().isEmpty());
        } else {
            const ShownMessage m = formMessage();
            QCOMPARE(m.caption, caption);
            QCOMPARE(m.kind, ui::MessageKind::Error);
            QCOMPARE(m.text, memo);
            // The detail must be the error's text untouched, including any "ORA-" prefix the memo
            // leaves out.
            QCOMPARE(m.detail, raw);
        }
        // Whatever the road, nothing stays recorded or remembered.
        QCOMPARE(fixtures::recordedInconsistencies(), 0);
        QVERIFY(!fixtures::refusalRemembered());
        QVERIFY(!F_ProcessarContabilizacaoInconsistencia);
    }

    void aFailingAccountingRoadStillClearsAndShowsTheRefusal()
    {
        fixtures::addPending(database(), 31, {{QStringLiteral("2024-03-05"), QStringLiteral("NF"), QStringLiteral("Sem conta")}});
        // PostgreSQL lets everyone execute a function by default, so the right has to be taken
        // from public as well as from kavra_user. The refusal itself still works; recording the
        // inconsistencies is what now fails.
        database().execAdmin(QStringLiteral("revoke execute on function pkg_inconsistencia_contabil.grava_inconsistencia() from public, kavra_user"));
        QString raw;
        QVERIFY(fixtures::failInHandler(QStringLiteral("select kavra_fis.ctb_online_verifica(1, 'NF', 31)"), &raw));
        const ShownMessage m = formMessage();
        QCOMPARE(m.text, QStringLiteral("CTB_ONLINE - A contabilização on-line recusou a operação: 1 inconsistência(s) no documento NF 31."));
        // The technical text holds the original error first, then a blank line, then the error met
        // while handling it.
        QVERIFY2(m.detail.startsWith(raw + QStringLiteral("\n\n")), qPrintable(m.detail));
        QVERIFY2(m.detail.contains(QLatin1String("permission denied for function grava_inconsistencia")), qPrintable(m.detail));
        QVERIFY(!fixtures::refusalRemembered());
        QVERIFY(!F_ProcessarContabilizacaoInconsistencia);
    }

    void theSecondOfTwoErrorsIsCopied()
    {
        QVERIFY(fixtures::failInHandler(QStringLiteral("select kavra.teste_erro('Primeiro erro')")));
        QVERIFY(!fixtures::failInHandler(QStringLiteral("insert into kavra.teste_unico values (1)")));
        QString raw;
        QVERIFY(fixtures::failInHandler(QStringLiteral("insert into kavra.teste_unico values (1)"), &raw));
        // Makes sure there is a line break to convert; otherwise the expectation below would say
        // nothing about line ends inside the technical text.
        QVERIFY(raw.contains(QLatin1Char('\n'))); // the server's detail line

        // The form is still there after the handler has ended. The action is looked up by its
        // object name, which therefore has to stay as it is.
        F_Erro->findChild<QAction *>(QStringLiteral("Copiarinformaestcnicas1"))->trigger();
        // The copied text uses Windows line ends, so each "\n" of the raw text becomes "\r\n". The
        // replacement works on a copy because it changes the string in place.
        const QString expected = QStringLiteral("****** Mensagem Exibida ******\r\n"
                                                "Registro duplicado: já existe um registro com estes dados (TESTE_UNICO_PK).\r\n"
                                                "\r\n"
                                                "****** Mensagem Técnica ******\r\n")
                                 + QString(raw).replace(QLatin1String("\n"), QLatin1String("\r\n")) + QStringLiteral("\r\n");
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QVERIFY(!QApplication::clipboard()->text().contains(QLatin1String("Primeiro erro")));
    }

    void aLookupThatFailsShowsTheRawText_data()
    {
        QTest::addColumn<QString>("breakLookup"); // run by the administrator
        QTest::addColumn<QString>("lookupError"); // in the technical text
        QTest::addColumn<bool>("inTransaction");
        // The server names the argument's type "unknown" because the text is passed without a
        // cast, and the message quoted here depends on that.
        QTest::newRow("function missing") << QStringLiteral("drop function pkg_erro.mensagem_erro(text)")
                                          << QStringLiteral("pkg_erro.mensagem_erro(unknown) does not exist") << false;
        QTest::newRow("no permission, in a transaction")
            << QStringLiteral("revoke execute on function pkg_erro.mensagem_erro(text) from public, kavra_user")
            << QStringLiteral("permission denied for function mensagem_erro") << true;
    }
    void aLookupThatFailsShowsTheRawText()
    {
        QFETCH(QString, breakLookup);
        QFETCH(QString, lookupError);
        QFETCH(bool, inTransaction);
        database().execAdmin(breakLookup);
        db::Database &dataBase = this->dataBase();
        if (inTransaction)
            dataBase.startTransaction();
        // Runs even when a failed check leaves the function early, so no transaction stays open.
        // The test for one is needed because the first data row starts none.
        const ScopeExit rollback([&dataBase] {
            if (dataBase.inTransaction())
                dataBase.rollback();
        });
        const QString raw = QStringLiteral("Falha ao gravar o lote");
        fixtures::throwInHandler(raw);
        const ShownMessage m = formMessage();
        QCOMPARE(m.text, raw);
        QVERIFY2(m.detail.startsWith(raw + QStringLiteral("\n\n")), qPrintable(m.detail));
        QVERIFY2(m.detail.contains(lookupError), qPrintable(m.detail));
        // The caller's transaction goes on.
        QCOMPARE(dataBase.inTransaction(), inTransaction);
        // In PostgreSQL a failed statement aborts its transaction, and the look-up has just failed
        // inside this one. The form therefore has to undo that effect without ending the
        // transaction.
        QVERIFY(!dataBase.transactionAborted());
    }

    // The look-up finds the session ended: the error's own text, and that
    // the connection is gone.
    void aLookupOnAnEndedSessionShowsTheRawTextAndTheLoss()
    {
        db::TempQuery pid(QStringLiteral("select pg_backend_pid() p from dual"));
        pid.open();
        // The administrator ends the session by its process id. The 10000 is a wait in
        // milliseconds for the process to be gone, so the next statement meets a session that has
        // really ended.
        database().valueAdmin(QStringLiteral("select pg_terminate_backend(?::int, 10000)"), {pid.fieldByName(QStringLiteral("p")).asInteger()});
        fixtures::throwInHandler(QStringLiteral("Falha ao gravar"));
        const ShownMessage m = formMessage();
        QCOMPARE(m.text, QStringLiteral("Falha ao gravar\n\nA conexão com o banco de dados foi perdida."));
        // The expected start is 17 characters long, so a size above 20 proves that further text
        // follows it while leaving its wording open.
        QVERIFY2(m.detail.startsWith(QStringLiteral("Falha ao gravar\n\n")) && m.detail.size() > 20, qPrintable(m.detail));
    }

    // A statement meets the ended session: the one text that says so, the
    // driver's text as the technical one, and nothing more is sent on it.
    void aLostSessionIsSaidPlainly()
    {
        db::TempQuery pid(QStringLiteral("select pg_backend_pid() p from dual"));
        pid.open();
        database().valueAdmin(QStringLiteral("select pg_terminate_backend(?::int, 10000)"), {pid.fieldByName(QStringLiteral("p")).asInteger()});
        QString raw;
        QVERIFY(fixtures::failInHandler(QStringLiteral("select 1 from dual"), &raw));
        const ShownMessage m = formMessage();
        QCOMPARE(m.text, QStringLiteral("A conexão com o banco de dados foi perdida."));
        QCOMPARE(m.detail, raw);
        // The driver's wording depends on how it notices the loss, so either of the two texts is
        // accepted.
        QVERIFY2(raw.contains(QRegularExpression(QStringLiteral("terminating connection|server closed the connection"))), qPrintable(raw));

        MessageService::clear();
        // The loss is known by now, so the next attempt must fail with the same message and leave
        // the counter unchanged. The messages were cleared first because formMessage() accepts
        // only a single one.
        const quint64 before = db::statementsExecuted();
        QVERIFY(fixtures::failInHandler(QStringLiteral("select 1 from dual"), &raw));
        QCOMPARE(db::statementsExecuted(), before);
        QCOMPARE(formMessage().text, QStringLiteral("A conexão com o banco de dados foi perdida."));
    }

    void anOrdinaryErrorInAnAbortedTransactionRunsNoStatement()
    {
        db::Database &dataBase = this->dataBase();
        dataBase.startTransaction();
        const ScopeExit rollback([&dataBase] { dataBase.rollback(); });
        // Taken after the transaction has started, so its opening isn't counted and only the
        // failing statement may be added.
        const quint64 before = db::statementsExecuted();
        QString raw;
        QVERIFY(fixtures::failInHandler(QStringLiteral("select kavra.teste_erro('Dentro da transação')"), &raw));
        QCOMPARE(db::statementsExecuted(), before + 1); // the failing one alone
        const ShownMessage m = formMessage();
        // The prefix "ORA-20999: " stays in the memo here: the look-up that would give the
        // friendlier text is itself a statement, and an aborted transaction would refuse it.
        QCOMPARE(m.text, raw);
        QCOMPARE(m.detail, raw);
        // The caller's transaction is the caller's to end.
        QVERIFY(dataBase.transactionAborted());
    }

    void anAccountingRefusalInAnAbortedTransactionRollsBackFirst()
    {
        fixtures::addPending(database(), 77, {{QStringLiteral("2024-03-05"), QStringLiteral("NF"), QStringLiteral("Sem conta de receita")}});
        db::Database &dataBase = this->dataBase();
        dataBase.startTransaction();
        // This row exists only to show the rollback: it is written in the transaction that the
        // refusal then aborts.
        QVERIFY(!fixtures::failInHandler(QStringLiteral("insert into kavra.teste_unico values (5)")));
        int rowsListed = -1;
        ui::ModalDriver driver([&](QWidget *modal) {
            rowsListed = modal->findChild<ui::DataGrid *>(QStringLiteral("cxGrid1"))->model()->rowCount();
            modal->close();
        });
        // An aborted transaction accepts no further queries, so the pending rows can be read for
        // the list only after a rollback.
        QVERIFY(fixtures::failInHandler(QStringLiteral("select kavra_fis.ctb_online_verifica(1, 'NF', 77)")));
        QVERIFY(driver.ran());
        QCOMPARE(rowsListed, 1);
        QVERIFY(MessageService::shown().isEmpty());
        // Unlike an ordinary error, an accounting refusal ends the caller's transaction. The count
        // that follows is 0 because the inserted row 5 went with it.
        QVERIFY(!dataBase.inTransaction());
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra.teste_unico")).toInt(), 0);
        QCOMPARE(fixtures::recordedInconsistencies(), 0);
        QVERIFY(!fixtures::refusalRemembered());
    }

    void anErrorWhileTheFormIsUpDoesNotOpenItAgain()
    {
        // The form waits for the user here: out of test mode until it is up.
        MessageService::setTestMode(false);
        const ScopeExit testMode([] { MessageService::setTestMode(true); });
        QString memo;
        bool closed = false;
        ui::ModalDriver driver([&](QWidget *form) {
            // Closes the form however the lambda ends: a failed check returns from the lambda
            // alone, and the form would otherwise go on waiting.
            const ScopeExit close([form] { form->close(); });
            // Test mode is back on before the second error, so its message is recorded instead of
            // waiting for a user.
            MessageService::setTestMode(true);
            QCOMPARE(form, F_Erro);
            memo = F_Erro->Memo1->toPlainText();
            QVERIFY(fixtures::failInHandler(QStringLiteral("select kavra.teste_erro('Segundo')")));
            QApplication::setActiveWindow(form);
            QTest::keyClick(form, Qt::Key_Return);
            // Read before the scope guard closes the form, so it tells whether the Enter key did
            // it.
            closed = !form->isVisible();
        });
        QVERIFY(fixtures::failInHandler(QStringLiteral("select kavra.teste_erro('Primeiro')")));
        QVERIFY(driver.ran());
        QVERIFY(closed); // Enter closes it
        QCOMPARE(memo, QStringLiteral("Primeiro"));
        // The second error came as the platform's message, the form kept the first.
        const QList<ShownMessage> shown = MessageService::shown();
        // Only the second error is in the list, since the first was shown while test mode was off.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].style, ShownMessage::Style::Dialog);
        QCOMPARE(shown[0].kind, ui::MessageKind::Error);
        QCOMPARE(shown[0].text, QStringLiteral("Segundo"));
        QCOMPARE(F_Erro->Memo1->toPlainText(), QStringLiteral("Primeiro"));
    }
};

// Registers the class during static initialisation; this file has no main() of its own.
static RegisterTest<ErrorFormTest> registerErrorForm;
#include "tst_error_form.moc"
