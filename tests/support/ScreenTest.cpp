#include "ScreenTest.h"

#include "PrivateTempFolder.h"
#include "TestDatabase.h"
#include "errors/TF_Erro.h"
#include "platform/db/Database.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString hostConnection = QStringLiteral("kavra_host");

void failTest(const QString &problem)
{
    QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
}

void strictMessages()
{
    ui::MessageService::clear();
    ui::MessageService::setTestMode(true);
    ui::MessageService::setUnansweredHandler(failTest);
    // Reports are recorded, never shown or printed.
    report::ReportOutput::clear();
    report::ReportOutput::setTestMode(true);
}

} // namespace

ScreenTest::ScreenTest(DatabaseUse use, QObject *parent) : QObject(parent), m_use(use)
{
}

ScreenTest::~ScreenTest() = default;

TestDatabase &ScreenTest::database()
{
    if (!m_database)
        qFatal("ScreenTest: no database outside a test function, or WithoutDatabase");
    return *m_database;
}

db::Database &ScreenTest::dataBase()
{
    if (!m_dataBase)
        qFatal("ScreenTest: no Data_Base alias outside a test function, or WithoutDatabase");
    return *m_dataBase;
}

void ScreenTest::connectAs(const QString &user)
{
    if (m_dataBase)
        m_dataBase->adoptHandle(QString());
    database().connect(user, hostConnection);
    if (!m_dataBase)
        m_dataBase = std::make_unique<db::Database>(db::dataBaseAlias());
    m_dataBase->adoptHandle(hostConnection);
}

void ScreenTest::checkModel(QAbstractItemModel *model)
{
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
}

void ScreenTest::verifyNoAnswersLeft()
{
    const qsizetype answers = ui::MessageService::pendingAnswers();
    const qsizetype inputs = ui::MessageService::pendingInputs();
    ui::MessageService::clear();
    if (answers || inputs)
        failTest(QStringLiteral("%1 queued answer(s) and %2 queued input(s) were left unused").arg(answers).arg(inputs));
}

bool ScreenTest::showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

QString ScreenTest::tempFolder()
{
    return PrivateTempFolder::path();
}

void ScreenTest::initTestCase()
{
    if (tempFolder().isEmpty())
        QFAIL("no private temporary folder");
    strictMessages();
}

void ScreenTest::init()
{
    strictMessages();
    // Any warning but the offscreen platform's notes on what it cannot do.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
    if (m_use == WithDatabase) {
        m_database = std::make_unique<TestDatabase>();
        connectAs(QStringLiteral("APROVADOR"));
    }
    // Escaped errors reach the error form, as after DBSync; in test mode it
    // records what it would show.
    m_errorForm = new TF_Erro();
    F_Erro = m_errorForm;
    InstalaTratamentoErros();
}

void ScreenTest::cleanup()
{
    verifyNoAnswersLeft();
    ui::setErrorHandler({});
    // LibExit frees F_Erro, when a test ran it.
    if (F_Erro == m_errorForm)
        F_Erro = nullptr;
    delete m_errorForm.data();
    // The alias lets go before its connection closes with the copy.
    m_dataBase.reset();
    m_database.reset();
}
