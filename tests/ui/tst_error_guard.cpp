#include "ScreenTest.h"
#include "UiTests.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// A small screen whose buttons fail in the ways handlers fail.
class FailingScreen : public QWidget {
public:
    FailingScreen()
    {
        auto *layout = new QVBoxLayout(this);
        for (QPushButton *b : {dbError, programError, abort, unknown, works})
            layout->addWidget(b);
        layout->addWidget(edit);
        ui::connectGuarded(dbError, &QPushButton::clicked, this, [] {
            throw db::DatabaseError(QStringLiteral("ORA-00001: restrição exclusiva violada"),
                            QStringLiteral("23505"), QStringLiteral("MAT0148_0005"));
        });
        ui::connectGuarded(programError, &QPushButton::clicked, this,
                           [] { throw std::runtime_error("Operação inválida"); });
        ui::connectGuarded(abort, &QPushButton::clicked, this, [] { throw core::Abort(); });
        ui::connectGuarded(unknown, &QPushButton::clicked, this, [] { throw 42; });
        ui::connectGuarded(works, &QPushButton::clicked, this, [this](bool) { ++clicks; });
        ui::connectGuarded(edit, &QLineEdit::textEdited, this, [this](const QString &text) {
            if (text == QStringLiteral("x"))
                throw core::Error(QStringLiteral("x não"));
            lastText = text;
        });
    }

    QPushButton *dbError = new QPushButton(QStringLiteral("banco"), this);
    QPushButton *programError = new QPushButton(QStringLiteral("programa"), this);
    QPushButton *abort = new QPushButton(QStringLiteral("aborta"), this);
    QPushButton *unknown = new QPushButton(QStringLiteral("desconhecido"), this);
    QPushButton *works = new QPushButton(QStringLiteral("funciona"), this);
    QLineEdit *edit = new QLineEdit(this);
    int clicks = 0;
    QString lastText;
};

class TestErrorGuard : public ScreenTest {
    Q_OBJECT
public:
    TestErrorGuard() : ScreenTest(WithoutDatabase) {}

private slots:
    void installedHandler();
    void defaultHandlerShowsError();
    void silentAbort();
    void handlerThatFails();
    void signalArguments();
    void guardResult();
};

void TestErrorGuard::installedHandler()
{
    QStringList reported;
    QStringList states;
    ui::setErrorHandler([&](const std::exception &e) {
        reported << ui::errorText(e);
        if (const auto *dbe = dynamic_cast<const db::DatabaseError *>(&e))
            states << dbe->sqlState();
    });
    FailingScreen screen;
    screen.show();
    QTest::mouseClick(screen.dbError, Qt::LeftButton);
    QTest::mouseClick(screen.programError, Qt::LeftButton);
    QTest::mouseClick(screen.unknown, Qt::LeftButton);
    QCOMPARE(reported, QStringList({QStringLiteral("ORA-00001: restrição exclusiva violada"),
                                    QStringLiteral("Operação inválida"), QStringLiteral("Erro desconhecido")}));
    QCOMPARE(states, QStringList({QStringLiteral("23505")}));

    // The screen goes on working, the failing button too.
    QTest::mouseClick(screen.works, Qt::LeftButton);
    QCOMPARE(screen.clicks, 1);
    QTest::mouseClick(screen.dbError, Qt::LeftButton);
    QCOMPARE(reported.size(), 4);
    QVERIFY(screen.isVisible());
    QVERIFY(ui::MessageService::shown().isEmpty());
}

void TestErrorGuard::defaultHandlerShowsError()
{
    // The screen layer's own default, without the error form.
    ui::setErrorHandler({});
    FailingScreen screen;
    screen.show();
    QTest::mouseClick(screen.programError, Qt::LeftButton);
    const ui::ShownMessage m = ui::MessageService::last();
    QCOMPARE(m.kind, ui::MessageKind::Error);
    QCOMPARE(m.caption, QStringLiteral("Erro"));
    QCOMPARE(m.text, QStringLiteral("Operação inválida"));
    QCOMPARE(m.buttons, ui::MessageButtons::Ok);
}

void TestErrorGuard::silentAbort()
{
    int reported = 0;
    ui::setErrorHandler([&](const std::exception &) { ++reported; });
    FailingScreen screen;
    screen.show();
    QTest::mouseClick(screen.abort, Qt::LeftButton);
    QCOMPARE(reported, 0);
    ui::setErrorHandler({});
    QTest::mouseClick(screen.abort, Qt::LeftButton);
    QVERIFY(ui::MessageService::shown().isEmpty());
}

void TestErrorGuard::handlerThatFails()
{
    ui::setErrorHandler([](const std::exception &) { throw std::runtime_error("handler broke"); });
    FailingScreen screen;
    screen.show();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error handler failed: handler broke"));
    QTest::mouseClick(screen.dbError, Qt::LeftButton);
    QTest::mouseClick(screen.works, Qt::LeftButton);
    QCOMPARE(screen.clicks, 1);
}

void TestErrorGuard::signalArguments()
{
    QStringList reported;
    ui::setErrorHandler([&](const std::exception &e) { reported << ui::errorText(e); });
    FailingScreen screen;
    screen.show();
    QTest::keyClicks(screen.edit, "ab");
    QCOMPARE(screen.lastText, QStringLiteral("ab"));
    screen.edit->clear();
    QTest::keyClicks(screen.edit, "x");
    QCOMPARE(reported, QStringList({QStringLiteral("x não")}));
}

void TestErrorGuard::guardResult()
{
    ui::setErrorHandler([](const std::exception &) {});
    int ran = 0;
    QVERIFY(ui::guard([&] { ++ran; }));
    QVERIFY(!ui::guard([] { throw core::Abort(); }));
    QVERIFY(!ui::guard([] { throw core::Error(QStringLiteral("falha")); }));
    QCOMPARE(ran, 1);
}

UI_TEST(TestErrorGuard)
#include "tst_error_guard.moc"
