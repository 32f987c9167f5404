#include "UiTests.h"

#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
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

} // namespace

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void queuedAnswers_data();
    void queuedAnswers();
    void okMessagesTakeNoAnswer();
    void attentionBox();
    void inputBox();
    void missingAnswer();
    void realDialog();
    void realInputBox();
    void nestedModals();
};

void TestMessages::init()
{
    MessageService::clear();
    MessageService::setTestMode(true);
}

void TestMessages::cleanup()
{
    MessageService::clear();
    MessageService::setTestMode(true);
}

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
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no answer queued"));
    QCOMPARE(MessageService::messageDlg(QStringLiteral("Exclui?"), MessageKind::Confirmation,
                                        MessageButtons::YesNoCancel),
             Answer::Cancel);
    MessageService::queueAnswer(Answer::Cancel);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not offered"));
    QCOMPARE(MessageService::messageDlg(QStringLiteral("Exclui?"), MessageKind::Confirmation,
                                        MessageButtons::YesNo),
             Answer::No);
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
    QCOMPARE(MessageService::last().answer, Answer::No);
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

UI_TEST(TestMessages)
#include "tst_messages.moc"
