#include "ScreenTest.h"
#include "UiTests.h"

#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Retranslatable.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// A tiny screen with captions in the message service's translation context,
// and a part of it that re-translates itself too.
class ProbePart : public ui::Retranslatable<QGroupBox> {
    Q_DECLARE_TR_FUNCTIONS(MessageService)
public:
    explicit ProbePart(QWidget *parent) : Retranslatable(parent) { retranslateUi(); }
    int translations = 0;

protected:
    void retranslateUi() override
    {
        ++translations;
        setTitle(tr("Mensagem"));
    }
};

class ProbeScreen : public ui::Retranslatable<QWidget> {
    Q_DECLARE_TR_FUNCTIONS(MessageService)
public:
    ProbeScreen()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(yes);
        layout->addWidget(part);
        retranslateUi();
    }
    QPushButton *yes = new QPushButton(this);
    ProbePart *part = new ProbePart(this);

protected:
    void retranslateUi() override
    {
        setWindowTitle(tr("Atenção"));
        yes->setText(tr("&Sim"));
    }
};

class TestLanguage : public ScreenTest {
    Q_OBJECT
public:
    TestLanguage() : ScreenTest(WithoutDatabase) {}

private slots:
    void translationsAreInTheLibrary();
    void switchRetranslatesOpenScreens_data();
    void switchRetranslatesOpenScreens();
    void messageTexts();
    void qtStandardTexts();
    void unknownLanguage();
};

void TestLanguage::translationsAreInTheLibrary()
{
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/kavra_es.qm")));
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/kavra_en.qm")));
}

void TestLanguage::switchRetranslatesOpenScreens_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("partTitle");

    QTest::newRow("spanish") << 2 << "Atención" << "&Sí" << "Mensaje";
    QTest::newRow("english") << 3 << "Attention" << "&Yes" << "Message";
}

void TestLanguage::switchRetranslatesOpenScreens()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, button);
    QFETCH(QString, partTitle);

    ui::LanguageDispatcher dispatcher;
    ProbeScreen open;
    open.show();
    ProbeScreen hidden;
    QCOMPARE(open.windowTitle(), QStringLiteral("Atenção"));
    QSignalSpy changed(&dispatcher, &ui::LanguageDispatcher::languageChanged);

    dispatcher.setActiveLanguage(language);
    // At once, without running the event loop.
    QCOMPARE(dispatcher.activeLanguage(), language);
    QCOMPARE(open.windowTitle(), title);
    QCOMPARE(open.yes->text(), button);
    QCOMPARE(open.part->title(), partTitle);
    QCOMPARE(hidden.windowTitle(), title);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), language);

    // A screen opened afterwards starts in the active language.
    ProbeScreen later;
    QCOMPARE(later.windowTitle(), title);

    dispatcher.setActiveLanguage(1);
    QCOMPARE(open.windowTitle(), QStringLiteral("Atenção"));
    QCOMPARE(open.yes->text(), QStringLiteral("&Sim"));
    QCOMPARE(open.part->title(), QStringLiteral("Mensagem"));
}

void TestLanguage::messageTexts()
{
    ui::LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(ui::LanguageDispatcher::Spanish);
    QCOMPARE(ui::MessageService::attentionCaption(), QStringLiteral("Atención"));
    QCOMPARE(ui::MessageService::captionFor(ui::MessageKind::Warning), QStringLiteral("Advertencia"));
    QCOMPARE(ui::MessageService::buttonText(ui::Answer::No), QStringLiteral("&No"));
    QCOMPARE(ui::MessageService::buttonText(ui::Answer::Ok), QStringLiteral("Aceptar"));
    dispatcher.setActiveLanguage(ui::LanguageDispatcher::English);
    QCOMPARE(ui::MessageService::captionFor(ui::MessageKind::Confirmation), QStringLiteral("Confirm"));
    QCOMPARE(ui::MessageService::buttonText(ui::Answer::Cancel), QStringLiteral("Cancel"));
    dispatcher.setActiveLanguage(ui::LanguageDispatcher::Portuguese);
    QCOMPARE(ui::MessageService::captionFor(ui::MessageKind::Information), QStringLiteral("Informação"));
}

// Qt's standard texts follow too, when the system has Qt's translations.
void TestLanguage::qtStandardTexts()
{
    ui::LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(ui::LanguageDispatcher::Spanish);
    if (!dispatcher.qtTranslationLoaded())
        QSKIP("Qt's own Spanish translation is not installed on this system");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sí"));
}

void TestLanguage::unknownLanguage()
{
    ui::LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(3);
    dispatcher.setActiveLanguage(7);
    QCOMPARE(dispatcher.activeLanguage(), 1);
    QCOMPARE(ui::MessageService::attentionCaption(), QStringLiteral("Atenção"));
    QCOMPARE(ui::LanguageDispatcher::languageName(2), QStringLiteral("Spanish"));
    QCOMPARE(ui::LanguageDispatcher::languageName(0), QString());
}

UI_TEST(TestLanguage)
#include "tst_language.moc"
