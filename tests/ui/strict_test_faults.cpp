// Breaks the screen-test base's rules on purpose, one test function each;
// tst_ui runs this program and reads what it reports. Not a test of its own.
#include "ScreenTest.h"

#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using ui::Answer;
using ui::MessageService;

class StrictTestFaults : public ScreenTest {
    Q_OBJECT
public:
    StrictTestFaults() : ScreenTest(WithoutDatabase), m_testModeAtStart(MessageService::testMode()) {}

private slots:
    void testModeStartsOff()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QVERIFY(!m_testModeAtStart);
    }
    void unansweredQuestion()
    {
        // Closed as with Esc, and the test goes on to its end.
        QVERIFY(!MessageService::confirm(QStringLiteral("Grava?")));
        m_reachedTheEnd = true;
    }
    void unofferedAnswer()
    {
        MessageService::queueAnswer(Answer::Cancel);
        QVERIFY(!MessageService::confirm(QStringLiteral("Grava?")));
    }
    void missingInput()
    {
        QVERIFY(!MessageService::inputQuery(QStringLiteral("Motivo"), QStringLiteral("Motivo: ")).accepted);
    }
    void leftoverAnswer() { MessageService::queueAnswer(Answer::Yes); }
    void leftoverInput() { MessageService::queueInput(true, QStringLiteral("sobrou")); }
    void modalNeverOpens()
    {
        ui::ModalDriver driver([](QWidget *modal) { modal->close(); }, 50);
        QSignalSpy(&driver, &ui::ModalDriver::finished).wait(5000);
    }
    void unexpectedWarning() { qWarning("a warning nobody expected"); }
    // Run after unansweredQuestion and leftoverAnswer.
    void cleanAfterFailures()
    {
        QVERIFY(m_reachedTheEnd);
        QCOMPARE(MessageService::pendingAnswers(), 0);
        MessageService::queueAnswer(Answer::Yes);
        QVERIFY(MessageService::confirm(QStringLiteral("Grava?")));
        QCOMPARE(MessageService::shown().size(), 1);
    }

private:
    bool m_testModeAtStart;
    bool m_reachedTheEnd = false;
};

QTEST_MAIN(StrictTestFaults)
#include "strict_test_faults.moc"
