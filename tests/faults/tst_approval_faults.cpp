// An approval whose session dies inside the approval routine, and one on an
// order another session holds: the order is decided completely or not at
// all, as another session sees it, the list stays as it was, and the screen
// still closes.
#include "ApprovalScreen.h"
#include "FaultInjection.h"
#include "TestRegistry.h"

#include "platform/db/Database.h"
#include "platform/ui/MessageService.h"

#include <QRegularExpression>

using ui::MessageService;
using ui::ShownMessage;

class ApprovalFaultsTest : public ApprovalScreenBase {
    Q_OBJECT

    // Order 15 of company 2 needs one signature: approving it completes it.
    static constexpr int numero = 15;

    int decidedItems()
    {
        return database()
            .valueAdmin(QStringLiteral("select count(*) from kavra_mat.item_compra where ano_ordem_compra = 2025"
                                       " and numero_ordem_compra = ? and aprovado is not null"),
                        {numero})
            .toInt();
    }

private slots:
    // The routine has written the order's approval and is approving its items
    // when the administrator ends the session.
    void sessionEndedInsideTheRoutine()
    {
        QVERIFY(openScreen(2));
        clickOrder(numero);
        const QStringList before = orders();
        const int itemsBefore = decidedItems();
        FaultInjection faults(database());
        faults.stallAfter(QStringLiteral("kavra_mat.item_compra"), 30);
        faults.whenBackend(FaultInjection::backendPid(), QStringLiteral("wait_event = 'PgSleep'"), FaultInjection::Action::Terminate);

        decide(m_screen->B_AP_ORDEM, password());
        QCOMPARE(faults.stopWatchers(), 1);
        const ShownMessage m = MessageService::last();
        QCOMPARE(m.style, ShownMessage::Style::ErrorForm);
        QCOMPARE(m.text, QStringLiteral("A conexão com o banco de dados foi perdida."));
        // The driver's own words, whichever it had time to read.
        QVERIFY2(m.detail.contains(QRegularExpression(QStringLiteral("terminating connection|server closed the connection"))),
                 qPrintable(m.detail));
        QCOMPARE(orders(), before);
        QCOMPARE(currentOrder(), numero);

        // Not decided at all: no signature, no approval, no item.
        QCOMPARE(orderValue(numero, QStringLiteral("coalesce(aprovado, '')")).toString(), QString());
        QCOMPARE(steps(numero, QStringLiteral("APROVADOR")), 0);
        QCOMPARE(decidedItems(), itemsBefore);

        QVERIFY(m_screen->close());
        QVERIFY(!m_screen->isVisible());
    }

    // Another session has the order: refused at once with the routine's
    // message, never waiting; once it is free the same approval completes.
    void aLockedOrderIsRefusedAtOnce()
    {
        QVERIFY(openScreen(2));
        clickOrder(numero);
        const QStringList before = orders();
        FaultInjection faults(database());
        faults.holdRowLock(QStringLiteral("kavra_mat.ordem_compra"),
                           QStringLiteral("ano_ordem_compra = 2025 and numero_ordem_compra = ?"), {numero});
        // Had the screen waited for the lock, the watcher would have cancelled the wait.
        faults.whenBackend(FaultInjection::backendPid(), QStringLiteral("wait_event_type = 'Lock'"), FaultInjection::Action::Cancel);

        decide(m_screen->B_AP_ORDEM, password());
        QCOMPARE(faults.stopWatchers(), 0);
        const ShownMessage m = MessageService::last();
        QCOMPARE(m.style, ShownMessage::Style::ErrorForm);
        QCOMPARE(m.text, QStringLiteral("A ordem de compra 2025/15 está em uso por outro usuário. Tente novamente em instantes."));
        QCOMPARE(orders(), before);
        QCOMPARE(orderValue(numero, QStringLiteral("coalesce(aprovado, '')")).toString(), QString());
        QCOMPARE(steps(numero, QStringLiteral("APROVADOR")), 0);
        QVERIFY(!dataBase().inTransaction());

        faults.releaseLocks();
        MessageService::clear();
        decide(m_screen->B_AP_ORDEM, password());
        QVERIFY(MessageService::shown().isEmpty());
        QCOMPARE(orderValue(numero, QStringLiteral("coalesce(aprovado, '')")).toString(), QStringLiteral("S"));
        QVERIFY(!orders().contains(QString::number(numero)));
    }
};

static RegisterTest<ApprovalFaultsTest> registerApprovalFaults;
#include "tst_approval_faults.moc"
