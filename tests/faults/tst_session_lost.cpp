// The host's session ends under an open approval screen, as when the server
// restarts: every backend of the database is ended (the shared test server
// itself keeps running). The next action says the connection was lost,
// nothing more is sent on it, and the screen, LibExit and the unload still
// work.
#include "FaultInjection.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
#include "errors/TF_Erro.h"
#include "module/Module.h"
#include "platform/db/Database.h"
#include "platform/db/PgStatement.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QTest>

using ui::MessageService;
using ui::ShownMessage;

class SessionLostTest : public ScreenTest {
    Q_OBJECT

    static void clickRow(ui::DataGrid *grid, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
    }

private slots:
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Aprovar_Compra_Detalhes_Novo"))
                delete w;
        module::libExit();
        ScreenTest::cleanup();
    }

    void sessionEndsUnderAnOpenScreen()
    {
        module::dbSync(QStringLiteral("kavra_host"));
        module::executaAprovacao(false);
        TF_Aprovar_Compra_Detalhes_Novo *screen = F_Aprovar_Compra_Detalhes_Novo;
        QVERIFY(screen && screen->isVisible());
        ui::DataGrid *orders = screen->DBGrid1;
        QVERIFY(orders->model()->rowCount() >= 2);
        const int rows = orders->model()->rowCount();
        QVERIFY(MessageService::shown().isEmpty());

        FaultInjection faults(database());
        QVERIFY(faults.endEverySession() >= 1);

        clickRow(orders, 1);
        QCOMPARE(MessageService::shown().size(), 1);
        const ShownMessage m = MessageService::last();
        QCOMPARE(m.style, ShownMessage::Style::ErrorForm);
        QCOMPARE(m.text, QStringLiteral("A conexão com o banco de dados foi perdida."));
        QVERIFY2(!m.detail.isEmpty() && m.detail != m.text, qPrintable(m.detail));
        QVERIFY(dataBase().connectionLost());

        // Further actions say the same without sending anything.
        MessageService::clear();
        const quint64 sent = db::statementsExecuted();
        clickRow(orders, 0);
        QCOMPARE(MessageService::last().text, QStringLiteral("A conexão com o banco de dados foi perdida."));
        QCOMPARE(db::statementsExecuted(), sent);
        QCOMPARE(orders->model()->rowCount(), rows);

        QVERIFY(screen->close());
        module::libExit();
        QVERIFY(!F_Erro);
        // The unload: the application object frees the screens it still owns.
        F_Aprovar_Compra_Detalhes_Novo = nullptr;
        delete screen;
    }
};

static RegisterTest<SessionLostTest> registerSessionLost;
#include "tst_session_lost.moc"
