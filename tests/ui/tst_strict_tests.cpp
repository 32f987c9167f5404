// The screen-test base's rules, seen from outside: a program that breaks one
// reports the test function that broke it as failed, and nothing else.
#include "ScreenTest.h"
#include "UiTests.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

class TestStrictTests : public ScreenTest {
    Q_OBJECT
public:
    TestStrictTests() : ScreenTest(WithoutDatabase) {}

private slots:
    void faults_data();
    void faults();
};

void TestStrictTests::faults_data()
{
    QTest::addColumn<QStringList>("functions");
    QTest::addColumn<QString>("failure"); // empty: the last function passes

    const QString unanswered = QStringLiteral("MessageService: no answer queued for the question \"Grava?\"");
    QTest::newRow("test mode is off until asked") << QStringList{"testModeStartsOff"} << QString();
    QTest::newRow("unanswered question") << QStringList{"unansweredQuestion"} << unanswered;
    QTest::newRow("answer the question does not offer")
        << QStringList{"unofferedAnswer"} << QStringLiteral("MessageService: the queued answer is not offered by \"Grava?\"");
    QTest::newRow("input box with no input") << QStringList{"missingInput"}
                                             << QStringLiteral("MessageService: no input queued for \"Motivo: \"");
    QTest::newRow("answer left at cleanup") << QStringList{"leftoverAnswer"}
                                            << QStringLiteral("1 queued answer(s) and 0 queued input(s) were left unused");
    QTest::newRow("input left at cleanup") << QStringList{"leftoverInput"}
                                           << QStringLiteral("0 queued answer(s) and 1 queued input(s) were left unused");
    QTest::newRow("modal driver times out") << QStringList{"modalNeverOpens"}
                                            << QStringLiteral("ModalDriver: no modal widget opened within 50 ms");
    QTest::newRow("warning") << QStringList{"unexpectedWarning"}
                             << QStringLiteral("Received a warning that resulted in a failure:\na warning nobody expected");
    QTest::newRow("next function starts clean")
        << QStringList{"unansweredQuestion", "leftoverAnswer", "cleanAfterFailures"} << QString();
}

void TestStrictTests::faults()
{
    QFETCH(QStringList, functions);
    QFETCH(QString, failure);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/strict_test_faults"), functions);
    QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
    const QString output = QString::fromUtf8(program.readAll());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    const QString last = QStringLiteral("StrictTestFaults::%1()").arg(functions.last());
    if (failure.isEmpty()) {
        QVERIFY2(output.contains(QStringLiteral("PASS   : ") + last), qPrintable(output));
        QCOMPARE(program.exitCode(), int(functions.size()) - 1);
    } else {
        QVERIFY2(output.contains(QStringLiteral("FAIL!  : %1 %2").arg(last, failure)), qPrintable(output));
        QCOMPARE(program.exitCode(), 1);
    }
}

UI_TEST(TestStrictTests)
#include "tst_strict_tests.moc"
