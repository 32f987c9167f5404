#include "ScreenTest.h"
#include "UiTests.h"

#include "platform/ui/ControlsEnabling.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/NumericEdit.h"
#include "platform/ui/TextEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

// A screen with one control of each kind, some inside panels and tab pages.
struct Screen {
    QWidget window;
    QLineEdit *plain = new QLineEdit(&window);
    ui::TextEdit *text = new ui::TextEdit(&window);
    ui::NumericEdit *numeric = new ui::NumericEdit(&window);
    ui::CurrencyEdit *currency = new ui::CurrencyEdit(&window);
    ui::DateEdit *date = new ui::DateEdit(&window);
    QPushButton *button = new QPushButton(&window);
    QToolButton *speedButton = new QToolButton(&window);
    QCheckBox *check = new QCheckBox(&window);
    QComboBox *combo = new QComboBox(&window);
    QTableView *grid = new QTableView(&window);
    QTextEdit *memo = new QTextEdit(&window);
    QLabel *label = new QLabel(&window);
    QGroupBox *radioGroup = new QGroupBox(&window);
    QRadioButton *radio1 = new QRadioButton(radioGroup);
    QRadioButton *radio2 = new QRadioButton(radioGroup);
    QWidget *panel = new QWidget(&window);
    QWidget *innerPanel = new QWidget(panel);
    QLineEdit *deepEdit = new QLineEdit(innerPanel);
    QTabWidget *tabs = new QTabWidget(&window);
    QWidget *page = new QWidget;
    QLineEdit *pageEdit = new QLineEdit(page);
    QCheckBox *pageCheck = new QCheckBox(page);
    QWidget *ignored = new QWidget(&window);
    QPushButton *ignoredButton = new QPushButton(ignored);
    QWidget *composite = new QWidget(&window);
    QLineEdit *compositePart = new QLineEdit(composite);

    Screen()
    {
        combo->setEditable(true);
        tabs->addTab(page, QStringLiteral("Página"));
        ui::setControlKind(ignored, ui::ControlKind::Ignored);
        ui::setControlKind(composite, ui::ControlKind::Enable);
    }
};

class TestControlsEnabling : public ScreenTest {
    Q_OBJECT
public:
    TestControlsEnabling() : ScreenTest(WithoutDatabase) {}

private slots:
    void disableThenEnable();
};

void TestControlsEnabling::disableThenEnable()
{
    Screen s;
    ui::setControlsEnabled(&s.window, false);

    // Edit boxes become read-only and stay enabled, at any depth.
    const QList<QLineEdit *> edits = {s.plain, s.text, s.deepEdit, s.pageEdit};
    for (QLineEdit *edit : edits) {
        QVERIFY2(edit->isReadOnly(), qPrintable(edit->metaObject()->className()));
        QVERIFY(edit->isEnabled());
    }
    // The other controls are disabled.
    const QList<QWidget *> disabled = {s.numeric, s.currency, s.date, s.button, s.speedButton,
                                       s.check, s.combo, s.grid, s.memo, s.radio1, s.radio2,
                                       s.pageCheck, s.composite};
    for (QWidget *w : disabled)
        QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));
    QVERIFY(!s.numeric->isReadOnly());
    // Containers, labels and what is marked to be left alone are not touched;
    // the inner parts of a control neither.
    for (QWidget *w : QList<QWidget *>{&s.window, s.label, static_cast<QWidget *>(s.radioGroup), s.panel,
                       s.innerPanel, static_cast<QWidget *>(s.tabs), s.page,
                       static_cast<QWidget *>(s.tabs->tabBar()), s.ignored,
                       static_cast<QWidget *>(s.ignoredButton)})
        QVERIFY2(w->isEnabled(), qPrintable(w->metaObject()->className()));
    QVERIFY(!s.combo->lineEdit()->isReadOnly());
    QVERIFY(!s.compositePart->isReadOnly());

    ui::setControlsEnabled(&s.window, true);
    for (QLineEdit *edit : edits)
        QVERIFY(!edit->isReadOnly());
    for (QWidget *w : disabled)
        QVERIFY2(w->isEnabled(), qPrintable(w->metaObject()->className()));
}

UI_TEST(TestControlsEnabling)
#include "tst_controls_enabling.moc"
