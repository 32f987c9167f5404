#include "ScopeGuards.h"
#include "ScreenTest.h"
#include "UiTests.h"

#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using ui::Answer;
using ui::MessageButtons;
using ui::MessageKind;
using ui::MessageService;
using ui::ShownMessage;

namespace {

QAbstractButton *buttonWithText(QWidget *dialog, const QString &text)
{
    const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// A dialog that queues a call of its own as it shows, as screens do to finish
// setting themselves up.
class QueuingDialog : public QDialog {
public:
    bool queuedCallRan = false;

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        QMetaObject::invokeMethod(this, [this] { queuedCallRan = true; }, Qt::QueuedConnection);
    }
};

} // namespace

class TestMessages : public ScreenTest {
    Q_OBJECT
public:
    TestMessages() : ScreenTest(WithoutDatabase) {}

private slots:
    void queuedAnswers_data();
    void queuedAnswers();
    void okMessagesTakeNoAnswer();
    void attentionBox();
    void inputBox();
    void missingAnswer();
    void onlyATestTurnsTestModeOn();
    void realDialog();
    void realInputBox();
    void nestedModals();
    void driverActsOnTheModalsFirstTurn();
    void modalOpenAtArmingDoesNotCount();
    void dialogOpenedAgainIsTakenAgain();
    void driverTimeout();
};

void TestMessages::queuedAnswers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("queued");

    QTest::newRow("yes") << int(MessageButtons::YesNo) << int(Answer::Yes);
    QTest::newRow("no") << int(MessageButtons::YesNo) << int(Answer::No);
    QTest::newRow("cancel") << int(MessageButtons::YesNoCancel) << int(Answer::Cancel);
    QTest::newRow("yes of three") << int(MessageButtons::YesNoCancel) << int(Answer::Yes);
}

void TestMessages::queuedAnswers()
{
    QFETCH(int, buttons);
    QFETCH(int, queued);
    MessageService::queueAnswer(Answer(queued));
    const Answer answer = MessageService::messageDlg(QStringLiteral("Deseja gravar os dados?"),
                                                     MessageKind::Confirmation, MessageButtons(buttons));
    QCOMPARE(answer, Answer(queued));
    QCOMPARE(MessageService::pendingAnswers(), 0);
    const ShownMessage m = MessageService::last();
    QCOMPARE(m.style, ShownMessage::Style::Dialog);
    QCOMPARE(m.kind, MessageKind::Confirmation);
    QCOMPARE(m.caption, QStringLiteral("Confirmação"));
    QCOMPARE(m.text, QStringLiteral("Deseja gravar os dados?"));
    QCOMPARE(m.buttons, MessageButtons(buttons));
    QCOMPARE(m.answer, Answer(queued));
}

void TestMessages::okMessagesTakeNoAnswer()
{
    MessageService::queueAnswer(Answer::No);
    MessageService::error(QStringLiteral("CPF inválido !"));
    MessageService::information(QStringLiteral("Entidade Ativada com Sucesso!"));
    QCOMPARE(MessageService::pendingAnswers(), 1);
    QVERIFY(!MessageService::confirm(QStringLiteral("Confirma?")));

    const QList<ShownMessage> shown = MessageService::shown();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].kind, MessageKind::Error);
    QCOMPARE(shown[0].caption, QStringLiteral("Erro"));
    QCOMPARE(shown[0].answer, Answer::Ok);
    QCOMPARE(shown[1].kind, MessageKind::Information);
    QCOMPARE(shown[1].caption, QStringLiteral("Informação"));
    QCOMPARE(shown[2].answer, Answer::No);
}

void TestMessages::attentionBox()
{
    MessageService::messageBox(QStringLiteral("Método Calculo Informado não cadastrado!"));
    ShownMessage m = MessageService::last();
    QCOMPARE(m.style, ShownMessage::Style::Box);
    QCOMPARE(m.caption, QStringLiteral("Atenção"));
    QCOMPARE(m.kind, MessageKind::Warning);

    MessageService::queueAnswer(Answer::Cancel);
    const Answer a = MessageService::messageBox(QStringLiteral("Deseja gravar os dados?"),
                                                MessageKind::Confirmation, MessageButtons::YesNoCancel,
                                                MessageService::messageCaption());
    QCOMPARE(a, Answer::Cancel);
    m = MessageService::last();
    QCOMPARE(m.caption, QStringLiteral("Mensagem"));
    QCOMPARE(m.kind, MessageKind::Confirmation);
}

void TestMessages::inputBox()
{
    MessageService::queueInput(true, QStringLiteral("fornecedor em atraso"));
    MessageService::queueInput(false);
    ui::InputAnswer a = MessageService::inputQuery(QStringLiteral("Motivo"), QStringLiteral("Motivo: "));
    QVERIFY(a.accepted);
    QCOMPARE(a.text, QStringLiteral("fornecedor em atraso"));
    const ShownMessage m = MessageService::last();
    QCOMPARE(m.style, ShownMessage::Style::Input);
    QCOMPARE(m.caption, QStringLiteral("Motivo"));
    QCOMPARE(m.text, QStringLiteral("Motivo: "));
    QCOMPARE(m.value, QStringLiteral("fornecedor em atraso"));

    a = MessageService::inputQuery(QStringLiteral("Motivo"), QStringLiteral("Motivo: "),
                                   QStringLiteral("inicial"));
    QVERIFY(!a.accepted);
    QCOMPARE(a.text, QStringLiteral("inicial"));
    QCOMPARE(MessageService::last().answer, Answer::Cancel);
}

// A question nobody answered is closed as with Esc, and the test is told.
void TestMessages::missingAnswer()
{
    QStringList problems;
    MessageService::setUnansweredHandler([&](const QString &problem) { problems << problem; });
    ScopeExit restore([] { MessageService::setUnansweredHandler({}); });

    QCOMPARE(MessageService::messageDlg(QStringLiteral("Exclui?"), MessageKind::Confirmation,
                                        MessageButtons::YesNoCancel),
             Answer::Cancel);
    MessageService::queueAnswer(Answer::Cancel);
    QCOMPARE(MessageService::messageDlg(QStringLiteral("Exclui?"), MessageKind::Confirmation,
                                        MessageButtons::YesNo),
             Answer::No);
    const ui::InputAnswer input = MessageService::inputQuery(QStringLiteral("Motivo"), QStringLiteral("Motivo: "),
                                                             QStringLiteral("inicial"));
    QVERIFY(!input.accepted);
    QCOMPARE(input.text, QStringLiteral("inicial"));
    QCOMPARE(problems.size(), 3);
    QVERIFY(problems[0].contains(QStringLiteral("no answer queued for the question \"Exclui?\"")));
    QVERIFY(problems[1].contains(QStringLiteral("not offered")));
    QVERIFY(problems[2].contains(QStringLiteral("no input queued for \"Motivo: \"")));
    // Every one is on record, with the answer it got.
    QCOMPARE(MessageService::shown().size(), 3);
    QCOMPARE(MessageService::last().answer, Answer::Cancel);
}

// Test mode never comes from the platform (this program runs offscreen) nor
// from queueing an answer: a user's offscreen session gets the real dialogs.
void TestMessages::onlyATestTurnsTestModeOn()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    MessageService::setTestMode(false);
    MessageService::queueAnswer(Answer::Yes);
    MessageService::queueInput(true, QStringLiteral("x"));
    QVERIFY(!MessageService::testMode());

    ui::ModalDriver driver([](QWidget *modal) { buttonWithText(modal, QStringLiteral("&Não"))->click(); });
    QCOMPARE(MessageService::messageDlg(QStringLiteral("Confirma?"), MessageKind::Confirmation, MessageButtons::YesNo),
             Answer::No);
    QVERIFY(driver.ran());
    QCOMPARE(MessageService::pendingAnswers(), 1);
    QCOMPARE(MessageService::pendingInputs(), 1);
    MessageService::clear();
}

// Out of test mode the real dialog opens; a modal driver answers it.
void TestMessages::realDialog()
{
    MessageService::setTestMode(false);
    QString title;
    QStringList texts;
    ui::ModalDriver driver([&](QWidget *modal) {
        title = modal->windowTitle();
        for (QAbstractButton *b : modal->findChildren<QAbstractButton *>())
            texts << b->text();
        if (QAbstractButton *no = buttonWithText(modal, QStringLiteral("&Não")))
            no->click();
        else
            modal->close();
    });
    const Answer answer = MessageService::messageDlg(QStringLiteral("Confirma a exclusão?"),
                                                     MessageKind::Confirmation, MessageButtons::YesNo);
    QVERIFY(driver.ran());
    QCOMPARE(title, QStringLiteral("Confirmação"));
    QVERIFY(texts.contains(QStringLiteral("&Sim")));
    QVERIFY(texts.contains(QStringLiteral("&Não")));
    QCOMPARE(answer, Answer::No);
    // Out of test mode nothing is recorded.
    QVERIFY(MessageService::shown().isEmpty());
}

void TestMessages::realInputBox()
{
    MessageService::setTestMode(false);
    ui::ModalDriver driver([](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Motivo"));
        QLineEdit *edit = dialog->findChild<QLineEdit *>();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, "sem estoque");
        QAbstractButton *ok = buttonWithText(dialog, QStringLiteral("OK"));
        QVERIFY(ok);
        QVERIFY(buttonWithText(dialog, QStringLiteral("Cancelar")));
        ok->click();
    });
    const ui::InputAnswer a = MessageService::inputQuery(QStringLiteral("Motivo"),
                                                         QStringLiteral("Motivo: "), QStringLiteral("x"));
    QVERIFY(driver.ran());
    QVERIFY(a.accepted);
    QCOMPARE(a.text, QStringLiteral("sem estoque"));
}

// A modal screen whose button opens a message: two drivers armed in order
// take the two modals in the order they open.
void TestMessages::nestedModals()
{
    MessageService::setTestMode(false);
    QDialog screen;
    screen.setWindowTitle(QStringLiteral("Tela"));
    auto *layout = new QVBoxLayout(&screen);
    auto *ask = new QPushButton(QStringLiteral("Pergunta"), &screen);
    auto *answerLabel = new QLabel(&screen);
    layout->addWidget(ask);
    layout->addWidget(answerLabel);
    QObject::connect(ask, &QPushButton::clicked, &screen, [&] {
        const Answer a = MessageService::messageDlg(QStringLiteral("Continua?"), MessageKind::Confirmation,
                                                    MessageButtons::YesNo, &screen);
        answerLabel->setText(a == Answer::Yes ? QStringLiteral("sim") : QStringLiteral("não"));
    });

    QStringList order;
    ui::ModalDriver first([&](QWidget *modal) {
        order << modal->windowTitle();
        QTest::mouseClick(ask, Qt::LeftButton); // opens the message, answered by `second`
        QCOMPARE(answerLabel->text(), QStringLiteral("sim"));
        qobject_cast<QDialog *>(modal)->accept();
    });
    ui::ModalDriver second([&](QWidget *modal) {
        order << modal->windowTitle();
        buttonWithText(modal, QStringLiteral("&Sim"))->click();
    });
    QCOMPARE(screen.exec(), int(QDialog::Accepted));
    QVERIFY(first.ran());
    QVERIFY(second.ran());
    QCOMPARE(order, QStringList({QStringLiteral("Tela"), QStringLiteral("Confirmação")}));
}

// The driver notices the modal showing and acts on the first turn of its
// event loop, before anything the modal queued as it showed: no polling.
void TestMessages::driverActsOnTheModalsFirstTurn()
{
    QueuingDialog dialog;
    bool queuedCallRanFirst = true;
    ui::ModalDriver driver([&](QWidget *modal) {
        queuedCallRanFirst = dialog.queuedCallRan;
        qobject_cast<QDialog *>(modal)->accept();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(driver.ran());
    QCOMPARE(driver.modal(), &dialog);
    QVERIFY(!queuedCallRanFirst);
    QVERIFY(dialog.queuedCallRan);
}

// A modal already open when the driver is armed is left alone until it
// closes and opens again.
void TestMessages::modalOpenAtArmingDoesNotCount()
{
    QDialog open;
    open.setWindowTitle(QStringLiteral("Aberta"));
    open.open();
    QVERIFY(QTest::qWaitForWindowExposed(&open));
    QCOMPARE(QApplication::activeModalWidget(), &open);

    QStringList taken;
    ui::ModalDriver driver([&](QWidget *modal) {
        taken << modal->windowTitle();
        modal->close();
    });
    // Another window showing makes the driver look again.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCoreApplication::processEvents();
    QVERIFY(!driver.ran());

    open.close();
    // Should the driver miss it, the dialog still closes and the test fails
    // instead of hanging.
    QTimer::singleShot(5000, &open, &QDialog::reject);
    QCOMPARE(open.exec(), int(QDialog::Rejected));
    QVERIFY(driver.ran());
    QCOMPARE(taken, QStringList{QStringLiteral("Aberta")});
}

// A screen that opens the same dialog twice: each time a driver takes it.
void TestMessages::dialogOpenedAgainIsTakenAgain()
{
    QDialog dialog;
    for (int time = 1; time <= 2; ++time) {
        ui::ModalDriver driver([](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); });
        // Should the driver miss it, the dialog still closes and the test fails
        // instead of hanging.
        QTimer::singleShot(5000, &dialog, &QDialog::reject);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(driver.ran());
    }
}

// A driver whose modal never opens gives up and says so through the same
// hook as an unanswered question (which fails the test: tst_strict_tests).
void TestMessages::driverTimeout()
{
    QStringList problems;
    MessageService::setUnansweredHandler([&](const QString &problem) { problems << problem; });
    ScopeExit restore([] { MessageService::setUnansweredHandler({}); });
    ui::ModalDriver driver([](QWidget *modal) { modal->close(); }, 50);
    QSignalSpy finished(&driver, &ui::ModalDriver::finished);
    QVERIFY(finished.wait(5000));
    QVERIFY(!driver.ran());
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(problems, QStringList{QStringLiteral("ModalDriver: no modal widget opened within 50 ms")});
}

UI_TEST(TestMessages)
#include "tst_messages.moc"
