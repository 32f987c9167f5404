// The module's entry points in process: session rows and language, the
// server-clock check of the approval screen, modeless screens and release.
#include "ScopeGuards.h"
#include "ScreenTest.h"
#include "TestFiles.h"
#include "TestDatabase.h"
#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
#include "errors/TF_Erro.h"
#include "framework/TF_PesquisaGlobal.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TF_PesquisaGlobal5Report.h"
#include "platform/ui/GridLocalizer.h"
#include "module/Module.h"
#include "module/TDataModule_Library.h"
#include "platform/core/Error.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QApplication>
#include <QPointer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

// The module keeps its screens, data module and clock in process-wide state, so the tests share
// them and cleanup() has to undo what a test set up. A test usually writes session rows, calls
// dbSync, triggers an entry point and reads the effect back through the module's globals or a
// query.
class ModuleEntryTest : public ScreenTest {
    Q_OBJECT

    static void writeRows(const QList<QPair<QString, QString>> &rows)
    {
        // The rows go in through the connection whose name the tests hand to dbSync.
        TestDatabase::writeSessionRows(QSqlDatabase::database(QStringLiteral("kavra_host")), rows);
    }

    // Fixes the server's clock at local + offset seconds.
    void setServerClock(const QDateTime &local, int offsetSeconds)
    {
        // The last argument, false, makes the setting last for the session; with true it would end
        // with the transaction, before the approval screen asks for the time.
        db::TempQuery q(QStringLiteral("select set_config('kavra.sysdate', :t, false)"));
        q.paramByName(QStringLiteral("t")).setAsString(local.addSecs(offsetSeconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        q.open();
        // The lambda holds its own copy of the time, so it outlives this call. With both clocks
        // fixed the difference is exactly offsetSeconds, however slowly the test runs, which the
        // one-second cases need.
        module::setLocalClock([local] { return local; });
    }

    QList<QWidget *> approvalWindows()
    {
        // Windows are found by object name because the global points to the newest one only. A
        // closed window still exists but is hidden, so the visibility test leaves it out of the
        // count.
        QList<QWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Aprovar_Compra_Detalhes_Novo") && w->isVisible())
                out << w;
        return out;
    }

private slots:
    void cleanup()
    {
        // Modeless screens live until the module unloads; this process keeps it loaded.
        qDeleteAll(approvalWindows());
        // An empty function takes the place of the fixed clock, so the next test does not inherit
        // it.
        module::setLocalClock({});
        // Frees the search dialogs and the error form, so the next test's dbSync or startUp has to
        // build them again.
        module::libExit();
        ScreenTest::cleanup();
    }

    void sessionRowsBecomeTheParameterListAndLanguage()
    {
        // Three rows carry the *BDE* prefix and one does not. The prefix is cut and the rest
        // joined to the value: "*BDE*SERVER NAME" with "servidor" becomes "SERVER NAME=servidor".
        writeRows({{QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("servidor")},
                   {QStringLiteral("*BDE*USER NAME"), QStringLiteral("APROVADOR")},
                   {QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3")},
                   {QStringLiteral("OUTRA"), QStringLiteral("fica")}});
        module::dbSync(QStringLiteral("kavra_host"));
        QCOMPARE(DataModule_Library->Database1.params(),
                 (QStringList{"SERVER NAME=servidor", "USER NAME=APROVADOR", "LANGUAGE=3"}));
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 3);
        // In LIKE the asterisk is an ordinary character and only % is a wildcard. The prefixed
        // rows must be gone, while the one row left is OUTRA, which dbSync must not touch.
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra.kavra_session_row where name like '*BDE*%'")).toInt(), 0);
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra.kavra_session_row")).toInt(), 1);

        // Consumed: a second DBSync finds nothing and falls back to Portuguese.
        module::dbSync(QStringLiteral("kavra_host"));
        // The earlier parameters must not linger: the list is rebuilt from the rows found, here
        // none, and the database is connected all the same.
        QVERIFY(DataModule_Library->Database1.params().isEmpty());
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
        QVERIFY(DataModule_Library->Database1.connected());
    }

    void languageThatIsNotANumberIsPortuguese()
    {
        // Text that is no number ends at language 1, the same as having no language row.
        writeRows({{QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("inglês")}});
        module::dbSync(QStringLiteral("kavra_host"));
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
    }

    void englishRowTranslatesTheOpenScreens()
    {
        // With no language row the first dbSync gives the Portuguese starting point. The screen is
        // opened modeless so that it is still there when the language changes.
        module::dbSync(QStringLiteral("kavra_host"));
        module::executaAprovacao(false);
        QWidget *form = F_Aprovar_Compra_Detalhes_Novo;
        QCOMPARE(form->windowTitle(), QStringLiteral("Aprovação de Compra"));
        writeRows({{QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3")}});
        module::dbSync(QStringLiteral("kavra_host"));
        // The same widget is asked again: an open screen is retitled in place, not rebuilt.
        QCOMPARE(form->windowTitle(), QStringLiteral("Purchase Approval"));
    }

    // The search dialogs' design caption follows the language; a caller's stays.
    void searchDialogsFollowTheLanguage()
    {
        module::dbSync(QStringLiteral("kavra_host"));
        // The trailing blank is part of the caption, here and in the English one.
        QCOMPARE(F_PesquisaGlobal2->windowTitle(), QStringLiteral("Pesquisa "));
        // A title set by a caller before the switch must survive it.
        F_PesquisaGlobal5->setWindowTitle(QStringLiteral("Pesquisa Cultura"));
        writeRows({{QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3")}});
        module::dbSync(QStringLiteral("kavra_host"));
        QCOMPARE(F_PesquisaGlobal2->windowTitle(), QStringLiteral("Search "));
        QCOMPARE(F_PesquisaGlobal5->windowTitle(), QStringLiteral("Pesquisa Cultura"));
        // The button of the same dialog is translated, so the switch did reach it and only the
        // caller's title was spared.
        QCOMPARE(F_PesquisaGlobal5->B_Localiza->text(), QStringLiteral("&Find"));
    }

    // The four search dialogs come first, in order, owned by the application
    // object; LibExit frees three of them, and the report pick list stays with
    // its owner, to serve the next start-up.
    void searchDialogsLiveFromStartUpToLibExit()
    {
        module::startUp();
        // Qt appends a child when it gets its parent, so positions in this list stand for the
        // order of creation.
        const QObjectList made = module::application()->children();
        const qsizetype first = made.indexOf(F_PesquisaGlobal);
        // indexOf gives -1 for a missing object, which would make the next comparison look for
        // index 0.
        QVERIFY(first >= 0);
        QCOMPARE(made.indexOf(F_PesquisaGlobal2), first + 1);
        QCOMPARE(made.indexOf(F_PesquisaGlobal5), first + 2);
        // The report's place is checked loosely: if it survived an earlier start-up it is older
        // than the other three and comes before them.
        QVERIFY(made.contains(F_PesquisaGlobal5Report));
        QVERIFY(made.indexOf(F_PesquisaGlobal5Report) < made.indexOf(DataModule_Library));
        // The error form comes after the search dialogs and before the data module.
        QVERIFY(made.indexOf(F_PesquisaGlobal5) < made.indexOf(F_Erro));
        QVERIFY(made.indexOf(F_Erro) < made.indexOf(DataModule_Library));

        // A QPointer turns null when its object is destroyed. This tells a real deletion from a
        // global that was merely reset, and both are checked below.
        const QPointer<QObject> freed[] = {F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5};
        TF_PesquisaGlobal5Report *report = F_PesquisaGlobal5Report;
        module::libExit();
        QVERIFY(!F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5);
        for (const QPointer<QObject> &object : freed)
            QVERIFY(!object);
        QCOMPARE(F_PesquisaGlobal5Report, report);
        QCOMPARE(report->parent(), module::application());

        // The second start-up must take up the surviving report, at the same address, and make the
        // other three anew.
        module::startUp();
        QCOMPARE(F_PesquisaGlobal5Report, report);
        QVERIFY(F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5);
    }

    void serverClockCheck_data()
    {
        // The limit of 0.125 day is three hours, 10800 seconds, and it is inclusive in both
        // directions: 10800 still opens the screen, 10801 does not.
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<bool>("shown");
        QTest::newRow("same time") << 0 << true;
        QTest::newRow("exactly 0.125 day ahead") << 3 * 3600 << true;
        QTest::newRow("exactly 0.125 day behind") << -3 * 3600 << true;
        QTest::newRow("one second more ahead") << 3 * 3600 + 1 << false;
        QTest::newRow("one second more behind") << -3 * 3600 - 1 << false;
    }
    void serverClockCheck()
    {
        QFETCH(int, offsetSeconds);
        QFETCH(bool, shown);
        // dbSync comes first because setServerClock runs its query over the module's connection.
        module::dbSync(QStringLiteral("kavra_host"));
        setServerClock(QDateTime(QDate(2026, 3, 10), QTime(9, 30, 0)), offsetSeconds);
        // The modal call returns only after the screen closes, so the driver that closes it must
        // be in place beforehand. When the clock check refuses, no screen opens and ran() stays
        // false.
        ui::ModalDriver driver([](QWidget *w) { w->close(); });
        module::executaAprovacao(true);
        QCOMPARE(driver.ran(), shown);
        if (shown) {
            QVERIFY(ui::MessageService::shown().isEmpty());
        } else {
            QCOMPARE(ui::MessageService::last().text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Warning);
        }
        QVERIFY(!F_Aprovar_Compra_Detalhes_Novo); // freed in both cases
        QVERIFY(approvalWindows().isEmpty());
    }

    void modelessTwiceGivesTwoWindows()
    {
        module::dbSync(QStringLiteral("kavra_host"));
        // No clock check in this mode.
        setServerClock(QDateTime(QDate(2026, 3, 10), QTime(9, 30, 0)), 10 * 3600);
        // Ten hours is far beyond the three-hour limit, yet the screen opens and no message
        // appears.
        module::executaAprovacao(false);
        // Kept because the next call moves the global on to the second window.
        QWidget *first = F_Aprovar_Compra_Detalhes_Novo;
        module::executaAprovacao(false);
        QVERIFY(F_Aprovar_Compra_Detalhes_Novo != first);
        QCOMPARE(approvalWindows().size(), 2);
        QVERIFY(ui::MessageService::shown().isEmpty());
        // Closing only hides it; the application object frees it on unload.
        first->close();
        QCOMPARE(approvalWindows().size(), 1);
    }

    void gridTranslationsFileReplacesCaptions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("traducaodevexpress.ini"));
        // Both sections hold the same key, so the caption found tells which section was read:
        // language 1 takes the Portuguese one.
        QVERIFY(writeTestFile(path, "[English]\nGridNoData=No data\n[Portuguese]\nGridNoData=Sem dados\n"));
        GridLocalizer &l = GridLocalizer::instance();
        // The captions are process-wide: none stay behind for the next test.
        ScopeExit forget([&l] { l.clear(); });
        QVERIFY(l.load(path, 1));
        QCOMPARE(l.caption(QStringLiteral("GridNoData"), QStringLiteral("<nenhum>")), QStringLiteral("Sem dados"));
        // A key the file lacks gives back the caller's own default.
        QCOMPARE(l.caption(QStringLiteral("Outro"), QStringLiteral("padrão")), QStringLiteral("padrão"));
        // Cleared before the failing load, so the default that comes back next shows that a
        // missing file adds no captions.
        l.clear();
        QVERIFY(!l.load(dir.filePath(QStringLiteral("ausente.ini")), 1));
        QCOMPARE(l.caption(QStringLiteral("GridNoData"), QStringLiteral("<nenhum>")), QStringLiteral("<nenhum>"));
    }

    void connectingByItselfEnablesTheRoleAndTheDefaultCompany()
    {
        module::dbSync(QStringLiteral("kavra_host"));
        db::Database &database1 = DataModule_Library->Database1;
        database1.adoptHandle(QString());
        // The server is given as host:port/database. These parameters, not the host's connection,
        // are what connectItself must use.
        database1.setParams({QStringLiteral("SERVER NAME=%1:%2/%3").arg(TestDatabase::host()).arg(TestDatabase::port()).arg(database().name()),
                            QStringLiteral("USER NAME=CADASTRO"), QStringLiteral("DEFAULT COMPANY=3")});
        // A named object, not a temporary, so that it still exists when connectItself runs.
        const EnvironmentVariable rolePassword("KAVRA_DB_ROLE_PASSWORD",
                                               TestDatabase::demoSetting(QStringLiteral("kavra_user_role_password")));
        DataModule_Library->connectItself(TestDatabase::demoPassword(QStringLiteral("CADASTRO")));
        // One query reads back the three effects: the user, the default company and the role. With
        // true as its second argument current_setting gives null for an unknown setting, so a role
        // left disabled fails the comparison instead of raising an SQL error.
        db::TempQuery q(QStringLiteral("select user u, pkg_kavra.get_empresa() e, current_setting('kavra.role_kavra_user', true) r from dual"));
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("u")).asString(), QStringLiteral("CADASTRO"));
        QCOMPARE(q.fieldByName(QStringLiteral("e")).asInteger(), 3);
        QCOMPARE(q.fieldByName(QStringLiteral("r")).asString(), QStringLiteral("S"));
    }

    void aWrongRolePasswordIsRefused()
    {
        module::dbSync(QStringLiteral("kavra_host"));
        db::Database &database1 = DataModule_Library->Database1;
        database1.adoptHandle(QString());
        database1.setParams({QStringLiteral("SERVER NAME=%1:%2/%3").arg(TestDatabase::host()).arg(TestDatabase::port()).arg(database().name()),
                            QStringLiteral("USER NAME=CADASTRO")});
        // The login password below is the right one, so the exception comes from the role
        // password.
        const EnvironmentVariable rolePassword("KAVRA_DB_ROLE_PASSWORD", QStringLiteral("ERRADA"));
        QVERIFY_THROWS_EXCEPTION(core::Error, DataModule_Library->connectItself(TestDatabase::demoPassword(QStringLiteral("CADASTRO"))));
    }

    void theErrorFormLivesFromStartUpToLibExit()
    {
        // The same failure is raised with and without the form. The guard catches the exception
        // and turns it into a message, so it does not end the test.
        const auto raise = [] { ui::guard([] { throw core::Error(QStringLiteral("Falha no módulo")); }); };
        module::dbSync(QStringLiteral("kavra_host"));
        QVERIFY(F_Erro);
        QCOMPARE(F_Erro->parentWidget(), module::application());
        raise();
        QCOMPARE(ui::MessageService::last().style, ui::ShownMessage::Style::ErrorForm);
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("Falha no módulo"));

        module::libExit();
        QVERIFY(!F_Erro);
        // Without the form the screen layer's own message shows it.
        raise();
        QCOMPARE(ui::MessageService::last().style, ui::ShownMessage::Style::Dialog);
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("Falha no módulo"));
    }

    void setEmpresaMakesTheCompanyCurrent()
    {
        module::dbSync(QStringLiteral("kavra_host"));
        DataModule_Library->SetEmpresa(2);
        QCOMPARE(database().valueAdmin(QStringLiteral("select 1")).toInt(), 1);
        // The company is read back by a query of its own, which shows that it stays set after
        // SetEmpresa returns.
        db::TempQuery q(QStringLiteral("select pkg_kavra.get_empresa() e from dual"));
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("e")).asInteger(), 2);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included here for its Q_OBJECT
// to link.
QTEST_MAIN(ModuleEntryTest)
#include "tst_module_entry.moc"
