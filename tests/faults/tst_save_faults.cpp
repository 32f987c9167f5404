// A record save whose session dies between writing and committing, one the
// administrator cancels, and one that meets a row another session holds: the
// user gets one clear message, the form keeps the typed values and still
// closes, and the database holds either the whole change or none of it.
#include "FaultInjection.h"
#include "RecordForms.h"
#include "ScopeGuards.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "platform/db/Database.h"
#include "platform/db/PgStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageService.h"
#include "tables/TF_Tipo_Tabela.h"
#include "tables/TF_Tipo_Tabela_Detalhe.h"

#include <QRegularExpression>
#include <QToolButton>

#include <memory>

using namespace tables_test;
using ui::MessageService;
using ui::ShownMessage;

namespace {
using Form = TF_Tipo_Tabela_Detalhe;
const QString lost = QStringLiteral("A conexão com o banco de dados foi perdida.");
} // namespace

class SaveFaultsTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<TF_Tipo_Tabela> m_list;

    QString stored(int id)
    {
        return database()
            .valueAdmin(QStringLiteral("select concat_ws('|', descricao, tabela_custo) from kavra_ven.tipo_tabela"
                                       " where id_tipo_tabela = ?"),
                        {id})
            .toString();
    }

    // A check that failed inside the form leaves it open: "Não" lets it go.
    static void discard(Form *form)
    {
        if (!form->isVisible())
            return;
        MessageService::clear();
        MessageService::queueAnswer(ui::Answer::No);
        form->close();
        MessageService::clear();
    }

private slots:
    void init()
    {
        ScreenTest::init();
        m_list = std::make_unique<TF_Tipo_Tabela>();
        QVERIFY(showActive(m_list.get()));
        QVERIFY(m_list->Q_Tipo_Tabela->locate(QStringLiteral("ID_TIPO_TABELA"), 2));
    }

    void cleanup()
    {
        m_list.reset();
        ScreenTest::cleanup();
    }

    // The session is ended by the administrator after the change was written
    // and before the commit. Saving again on the dead session fails at once,
    // without a statement; "Não" to the close question lets the form go.
    void sessionEndedBetweenApplyAndCommit()
    {
        const QString before = stored(2);
        FaultInjection faults(database());
        const int pid = FaultInjection::backendPid();
        bool written = false;
        QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
            const ScopeExit giveUp([form] { discard(form); });
            type(form->DBEdit1, QStringLiteral("TABELA PROMOCIONAL DE INVERNO"));
            tick(form->chk_tabelaCusto);
            form->OnCommit = [&](bool) {
                written = database().valueAdmin(QStringLiteral("select count(*) from pg_locks where pid = ? and mode = 'RowExclusiveLock'"),
                                                {pid}).toInt() > 0;
                QVERIFY(faults.terminate(pid));
            };
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QVERIFY(form->isVisible());
            QCOMPARE(form->DBEdit1->text(), QStringLiteral("TABELA PROMOCIONAL DE INVERNO"));
            QVERIFY(form->chk_tabelaCusto->isChecked());
            QCOMPARE(MessageService::shown().size(), 1);
            const ShownMessage m = MessageService::last();
            QCOMPARE(m.style, ShownMessage::Style::ErrorForm);
            QCOMPARE(m.text, lost);
            // The driver's own words, whichever it had time to read.
        QVERIFY2(m.detail.contains(QRegularExpression(QStringLiteral("terminating connection|server closed the connection"))),
                 qPrintable(m.detail));

            MessageService::clear();
            const quint64 sent = db::statementsExecuted();
            MessageService::queueAnswer(ui::Answer::Yes); // "Dados alterados. Deseja gravar o registro?"
            form->close();
            QVERIFY(form->isVisible());
            QCOMPARE(MessageService::last().text, lost);
            QCOMPARE(db::statementsExecuted(), sent);

            MessageService::queueAnswer(ui::Answer::No);
            form->close();
            QVERIFY(!form->isVisible());
        }));
        QVERIFY(written);
        QCOMPARE(stored(2), before);
        // The module does not connect again: the session is the host's.
        QVERIFY(dataBase().connectionLost());
    }

    // The administrator cancels a save that stalls after writing: nothing of
    // it stays, the session goes on, and the form keeps the typed values.
    void aStalledSaveCancelled()
    {
        const QString before = stored(2);
        FaultInjection faults(database());
        faults.stallAfter(QStringLiteral("kavra_ven.tipo_tabela"), 30);
        faults.whenBackend(FaultInjection::backendPid(), QStringLiteral("wait_event = 'PgSleep'"), FaultInjection::Action::Cancel);
        QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
            const ScopeExit giveUp([form] { discard(form); });
            type(form->DBEdit1, QStringLiteral("TABELA PROMOCIONAL DE INVERNO"));
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QVERIFY(form->isVisible());
            QCOMPARE(form->DBEdit1->text(), QStringLiteral("TABELA PROMOCIONAL DE INVERNO"));
            const ShownMessage m = MessageService::last();
            QCOMPARE(m.style, ShownMessage::Style::ErrorForm);
            QCOMPARE(m.text, QStringLiteral("A operação foi interrompida antes de terminar: nada foi gravado."));
            QVERIFY2(m.detail.contains(QStringLiteral("canceling statement due to user request")), qPrintable(m.detail));
        }));
        QCOMPARE(faults.stopWatchers(), 1);
        QCOMPARE(stored(2), before);
        QVERIFY(!dataBase().connectionLost());
        QVERIFY(!dataBase().inTransaction());
    }

    // Another session holds the row: the save waits at most the configured
    // limit, says the record is in use, and succeeds once the row is free.
    void aLockedRowIsWaitedForABoundedTime()
    {
        const EnvironmentVariable limit("KAVRA_DB_LOCK_TIMEOUT", QStringLiteral("1"));
        FaultInjection faults(database());
        faults.holdRowLock(QStringLiteral("kavra_ven.tipo_tabela"), QStringLiteral("id_tipo_tabela = 2"));
        // A wait far past the limit would be a frozen screen: the watcher ends it and counts.
        faults.whenBackend(FaultInjection::backendPid(), QStringLiteral("wait_event_type = 'Lock' and now() - state_change > interval '8 seconds'"),
                           FaultInjection::Action::Cancel);
        const QString before = stored(2);
        QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
            const ScopeExit giveUp([form] { discard(form); });
            type(form->DBEdit1, QStringLiteral("TABELA PROMOCIONAL DE INVERNO"));
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QVERIFY(form->isVisible());
            const ShownMessage m = MessageService::last();
            QCOMPARE(m.style, ShownMessage::Style::ErrorForm);
            QCOMPARE(m.text, QStringLiteral("O registro está em uso por outro usuário. Tente novamente em instantes."));
            QVERIFY2(m.detail.contains(QStringLiteral("lock timeout")), qPrintable(m.detail));
            QCOMPARE(stored(2), before);

            faults.releaseLocks();
            MessageService::clear();
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QVERIFY(!form->isVisible());
            QVERIFY(MessageService::shown().isEmpty());
        }));
        QCOMPARE(faults.stopWatchers(), 0);
        QCOMPARE(stored(2), QStringLiteral("TABELA PROMOCIONAL DE INVERNO|0"));
        // The limit is the save's own: the session's is as it was.
        QCOMPARE(database().valueAdmin(QStringLiteral("select 1")).toInt(), 1);
        db::TempQuery setting(QStringLiteral("select current_setting('lock_timeout') t from dual"));
        setting.open();
        QCOMPARE(setting.fieldByName(QStringLiteral("t")).asString(), QStringLiteral("0"));
    }
};

static RegisterTest<SaveFaultsTest> registerSaveFaults;
#include "tst_save_faults.moc"
