// The password confirmation driven with the keyboard and its buttons: what
// confirms, what gives up, what the user is told, and that the second
// connection it makes never stays behind on the server.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "framework/TF_Login_Confirmacao.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextEdit.h"

#include <QTest>
#include <QToolButton>

#include <memory>

// Opens the password confirmation once for each data row, types a user and a password, ends with
// one button or key, and compares the state the form is left in. The rows of keys_data() describe
// input and outcome together, and keys() plays them all through the same steps. backends() is
// asked before the form exists and again at the end, so a connection left open by the form shows
// as a difference. That last comparison is repeated for a while, because the server takes a moment
// to drop a closed session from its list. The permission test uses the form without confirming
// anything.
class LoginConfirmationTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<TF_Login_Confirmacao> m_login;

    // The user's sessions on the test's database.
    int backends(const QString &user)
    {
        // PostgreSQL compares usename with regard to case, so the name is passed in capitals as
        // the role is written. Sessions of the same user on other databases of the server aren't
        // counted.
        return database()
            .valueAdmin(QStringLiteral("select count(*) from pg_stat_activity where usename = ? and datname = current_database()"),
                        {user})
            .toInt();
    }

private slots:
    // Runs after each data row too, so each one starts with a new form. The form is destroyed
    // before the base tidies up.
    void cleanup()
    {
        m_login.reset();
        ScreenTest::cleanup();
    }

    void keys_data()
    {
        QTest::addColumn<QString>("user");     // typed over the session's user; empty: left as shown
        QTest::addColumn<QString>("password"); // as typed
        QTest::addColumn<QString>("action");
        // 1 after a successful confirmation, 0 both when it was refused and when the user gave up.
        // The closed column tells those two apart: a refusal leaves the form open, giving up
        // closes it.
        QTest::addColumn<int>("conectou");
        QTest::addColumn<bool>("closed");
        // Empty means that no message at all may be shown, not one without text.
        QTest::addColumn<QString>("message");
        const QString wrong = QStringLiteral("Senha e usuário não combinam !");
        const QString own = TestDatabase::demoPassword(QStringLiteral("APROVADOR"));
        QTest::newRow("correct password, OK") << "" << own << "ok" << 1 << true << "";
        // Confirms although the password is typed in capitals, because the box turns what is typed
        // into small letters; keys() checks that on the box itself.
        QTest::newRow("password typed in capitals") << "" << own.toUpper() << "ok" << 1 << true << "";
        QTest::newRow("Enter in the password box") << "" << own << "enter-senha" << 1 << true << "";
        // The right password is already in its box, so this row would confirm if Enter in the user
        // box counted as OK. It must neither close the form nor show a message.
        QTest::newRow("Enter in the user box does nothing") << "" << own << "enter-usuario" << 0 << false << "";
        QTest::newRow("wrong password") << "" << "errada" << "ok" << 0 << false << wrong;
        QTest::newRow("no password") << "" << "" << "ok" << 0 << false << wrong;
        QTest::newRow("unknown user") << "NINGUEM" << own << "ok" << 0 << false << wrong;
        QTest::newRow("another user with his password")
            << "ADMIN" << TestDatabase::demoPassword(QStringLiteral("ADMIN")) << "ok" << 1 << true << "";
        QTest::newRow("Cancela") << "" << own << "cancel" << 0 << true << "";
        QTest::newRow("Esc in the user box") << "" << own << "esc-usuario" << 0 << true << "";
        QTest::newRow("Esc in the password box") << "" << own << "esc-senha" << 0 << true << "";
    }
    void keys()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, action);
        QFETCH(int, conectou);
        QFETCH(bool, closed);
        QFETCH(QString, message);
        // The user whose sessions are counted and whose name current_user must hold after a
        // success. For the unknown user the count is 0 both before and after.
        const QString confirming = user.isEmpty() ? QStringLiteral("APROVADOR") : user;
        // Taken before the form is created. The user may have sessions of his own already, so the
        // test compares with this number and not with 0.
        const int before = backends(confirming);

        m_login = std::make_unique<TF_Login_Confirmacao>();
        QVERIFY(showActive(m_login.get()));
        // The session's user is offered.
        QCOMPARE(m_login->Usuario->text(), QStringLiteral("APROVADOR"));
        if (!user.isEmpty()) {
            // The offered name is removed first, or the typed one would be added to it. Typing in
            // small letters shows that the box makes capitals of them: ninguem becomes NINGUEM.
            m_login->Usuario->clear();
            QTest::keyClicks(m_login->Usuario, user.toLower());
            QCOMPARE(m_login->Usuario->text(), user);
        }
        QTest::keyClicks(m_login->Senha, password);
        QCOMPARE(m_login->Senha->text(), password.toLower());
        QCOMPARE(m_login->Senha->echoMode(), QLineEdit::Password);

        if (action == QLatin1String("ok"))
            QTest::mouseClick(m_login->B_OK, Qt::LeftButton);
        else if (action == QLatin1String("cancel"))
            QTest::mouseClick(m_login->B_Cancela, Qt::LeftButton);
        else if (action == QLatin1String("enter-senha"))
            QTest::keyClick(m_login->Senha, Qt::Key_Return);
        else if (action == QLatin1String("enter-usuario"))
            QTest::keyClick(m_login->Usuario, Qt::Key_Return);
        else if (action == QLatin1String("esc-usuario"))
            QTest::keyClick(m_login->Usuario, Qt::Key_Escape);
        else if (action == QLatin1String("esc-senha"))
            QTest::keyClick(m_login->Senha, Qt::Key_Escape);

        // Read without waiting: the attempt to connect runs inside the click or key press and is
        // decided when that returns. The closed form can still be read because m_login owns it.
        QCOMPARE(m_login->conectou, conectou);
        QCOMPARE(!m_login->isVisible(), closed);
        // Filled on success alone; after a refusal or a cancel it stays empty, whatever name
        // stands in the box.
        QCOMPARE(m_login->current_user, conectou == 1 ? confirming : QString());
        if (message.isEmpty()) {
            QVERIFY(ui::MessageService::shown().isEmpty());
        } else {
            QCOMPARE(ui::MessageService::shown().size(), 1);
            QCOMPARE(ui::MessageService::last().text, message);
            QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
            // After the message the session's user is offered again, and the
            // password is there to be typed over.
            QCOMPARE(m_login->Usuario->text(), QStringLiteral("APROVADOR"));
            // Holds for the row without a password as well, where both texts are empty.
            QCOMPARE(m_login->Senha->selectedText(), m_login->Senha->text());
        }
        // The second connection is gone as soon as it answered.
        QTRY_COMPARE(backends(confirming), before);
    }

    void permissionOfTheUserInTheBox()
    {
        m_login = std::make_unique<TF_Login_Confirmacao>();
        QVERIFY(showActive(m_login.get()));
        // No password is typed and nothing is confirmed; the answer depends on the name in the
        // box, here the session's user as offered.
        QVERIFY(!m_login->permiteClienteDevRomaneio());
        database().execAdmin(QStringLiteral("update kavra_rh.funcionario set permite_cliente_dev_romaneio = 1"
                                            " where username = 'APROVADOR'"));
        // The same form now answers differently, so the permission has to be read from the
        // database at each call and not kept from the first one.
        QVERIFY(m_login->permiteClienteDevRomaneio());
    }
};

static RegisterTest<LoginConfirmationTest> registerLoginConfirmation;

#include "tst_login_confirmacao.moc"
