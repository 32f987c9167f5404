#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QAbstractItemModel;
class QWidget;
class TestDatabase;
class TF_Erro;

namespace db {
class Database;
}

// The base of a test that shows screens or works on the database as the
// module does. For every test function it gives
//  - a fresh copy of the ERP database, connected as the host connects (as
//    APROVADOR unless told otherwise) and adopted by the Data_Base alias;
//  - strict messages: test mode on, and a question with no queued answer, an
//    input box with no queued input, a modal driver that times out, or an
//    answer still queued at cleanup fails the test;
//  - reports in test mode: previewed, printed and saved reports are recorded
//    (report::ReportOutput::captured()) and no preview or printer dialog opens;
//  - the error form (F_Erro) as the handler of escaped errors: it records
//    what it would show among the messages (style ErrorForm, the user's text
//    and the technical detail) and does not wait;
//  - a failure for any warning the test function logs (expect one with
//    QTest::ignoreMessage; Qt 6.4 checks the function's body, not cleanup);
// and, for the whole process, a private temporary folder (PrivateTempFolder).
// A test with its own init() or cleanup() calls the base's init() first and
// its cleanup() last; WithoutDatabase leaves the database out.
//
//     class ApprovalScreenTest : public ScreenTest {
//         Q_OBJECT
//     private slots:
//         void init() { ScreenTest::init(); connectAs(QStringLiteral("CADASTRO")); }
//         void deletingAsks()
//         {
//             checkModel(grid->model());
//             ui::MessageService::queueAnswer(ui::Answer::Yes);
//             ui::ModalDriver driver([](QWidget *modal) { modal->close(); });
//             QTest::mouseClick(screen->findChild<QPushButton *>("B_Exclui"), Qt::LeftButton);
//             QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from ...")).toInt(), 0);
//         }
//     };
//     QTEST_MAIN(ApprovalScreenTest)
class ScreenTest : public QObject {
    Q_OBJECT
public:
    enum DatabaseUse { WithDatabase, WithoutDatabase };
    explicit ScreenTest(DatabaseUse use = WithDatabase, QObject *parent = nullptr);
    ~ScreenTest() override;

protected:
    // This test function's copy, and the Data_Base alias on it; only WithDatabase.
    TestDatabase &database();
    db::Database &dataBase();
    // Connects the host's connection again as another ERP user, under the alias.
    void connectAs(const QString &user);
    // Checks every rule of Qt's item models on the model while it lives; a
    // broken rule stops the program with the reason.
    static void checkModel(QAbstractItemModel *model);
    // Fails the running test when answers or inputs are still queued, then
    // forgets them; cleanup() does it for every test.
    static void verifyNoAnswersLeft();
    // The process's private temporary folder.
    static QString tempFolder();
    // Shows a screen and makes it the active window, as a user's click would;
    // false when it did not become active.
    [[nodiscard]] static bool showActive(QWidget *window);

protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    DatabaseUse m_use;
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<db::Database> m_dataBase;
    QPointer<TF_Erro> m_errorForm;
};
