#include "ScreenTest.h"
#include "UiTests.h"

#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/NumericEdit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// A window with the editor under test and a second edit to take the focus.
class EditorWindow : public QWidget {
public:
    explicit EditorWindow(QWidget *editor)
    {
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(editor);
        layout->addWidget(next);
        show();
        activateWindow();
    }
    QLineEdit *next = new QLineEdit(this);
};

class TestEditors : public ScreenTest {
    Q_OBJECT
public:
    TestEditors() : ScreenTest(WithoutDatabase) {}

private slots:
    void numericTyping_data();
    void numericTyping();
    void numericDisplay_data();
    void numericDisplay();
    void numericSignals();
    void currency();
    void dateTyping();
    void dateRefused_data();
    void dateRefused();
    void dateEmptied();

private:
    static bool focus(QWidget *editor);
};

bool TestEditors::focus(QWidget *editor)
{
    if (!QTest::qWaitForWindowActive(editor->window()))
        return false;
    editor->setFocus(Qt::TabFocusReason);
    return editor->hasFocus();
}

// Keystrokes into an edit that holds 0 and has just got the focus.
void TestEditors::numericTyping_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("digits") << 2 << "1234" << "1234" << 1234.0;
    QTest::newRow("comma") << 2 << "12,5" << "12,5" << 12.5;
    QTest::newRow("point becomes comma") << 2 << "12.5" << "12,5" << 12.5;
    QTest::newRow("leading minus") << 2 << "-3,25" << "-3,25" << -3.25;
    QTest::newRow("minus alone") << 2 << "-" << "-" << 0.0;
    QTest::newRow("letters refused") << 2 << "1a2b" << "12" << 12.0;
    QTest::newRow("only letters") << 2 << "abc" << "0,00" << 0.0;
    QTest::newRow("second comma refused") << 2 << "1,2,3" << "1,23" << 1.23;
    QTest::newRow("second point refused") << 2 << "1.2.3" << "1,23" << 1.23;
    QTest::newRow("point after comma refused") << 2 << "1,2.3" << "1,23" << 1.23;
    QTest::newRow("third decimal refused") << 2 << "1,234" << "1,23" << 1.23;
    QTest::newRow("minus inside refused") << 2 << "12-3" << "123" << 123.0;
    QTest::newRow("second minus refused") << 2 << "--5" << "-5" << -5.0;
    QTest::newRow("no separator without decimals") << 0 << "12,5" << "125" << 125.0;
    QTest::newRow("no point without decimals") << 0 << "7.0" << "70" << 70.0;
    QTest::newRow("three decimals") << 3 << "0,1234" << "0,123" << 0.123;
    QTest::newRow("blank and symbols refused") << 2 << "1 2%3" << "123" << 123.0;
}

void TestEditors::numericTyping()
{
    QFETCH(int, decimals);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(double, value);

    auto *edit = new ui::NumericEdit;
    EditorWindow window(edit);
    edit->setDecimals(decimals);
    QVERIFY(focus(edit));
    QVERIFY(edit->isEditing());
    QCOMPARE(edit->selectedText(), edit->text()); // typing replaces what was there
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->Value(), value);
}

// What the edit shows for a value, focused and not.
void TestEditors::numericDisplay_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<QString>("unfocused");
    QTest::addColumn<QString>("focused");

    QTest::newRow("default") << 1234567.891 << 2 << true << "1.234.567,89" << "1234567,89";
    QTest::newRow("no separator") << 1234567.891 << 2 << false << "1234567,89" << "1234567,89";
    QTest::newRow("no decimals") << 1234567.5 << 0 << true << "1.234.568" << "1234568";
    QTest::newRow("negative") << -1234.5 << 2 << true << "-1.234,50" << "-1234,50";
    QTest::newRow("zero") << 0.0 << 2 << true << "0,00" << "0,00";
}

void TestEditors::numericDisplay()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, separator);
    QFETCH(QString, unfocused);
    QFETCH(QString, focused);

    auto *edit = new ui::NumericEdit;
    QCOMPARE(edit->Decimals(), 2);
    QVERIFY(edit->ShowSeparator());
    QVERIFY(edit->alignment() & Qt::AlignRight);
    EditorWindow window(edit);
    edit->setDecimals(decimals);
    edit->setShowSeparator(separator);
    edit->setValue(value);
    QCOMPARE(edit->text(), unfocused);
    QVERIFY(focus(edit));
    QCOMPARE(edit->text(), focused);
    window.next->setFocus();
    QCOMPARE(edit->text(), unfocused);
    // Showing does not change the value.
    QCOMPARE(edit->Value(), value);
}

void TestEditors::numericSignals()
{
    auto *edit = new ui::NumericEdit;
    EditorWindow window(edit);
    QSignalSpy edited(edit, &ui::NumericEdit::valueEdited);
    edit->setValue(5);
    QCOMPARE(edited.count(), 0);
    QVERIFY(focus(edit));
    QTest::keyClicks(edit, "42,7");
    QCOMPARE(edited.count(), 4);
    QTest::keyClick(edit, Qt::Key_A); // refused: no change, no signal
    QCOMPARE(edited.count(), 4);
    window.next->setFocus();
    QCOMPARE(edit->Value(), 42.7);
    QCOMPARE(edit->text(), QStringLiteral("42,70"));
}

void TestEditors::currency()
{
    auto *edit = new ui::CurrencyEdit;
    EditorWindow window(edit);
    edit->setValue(1234.5);
    QCOMPARE(edit->text(), QStringLiteral("1.234,50"));
    edit->setValue(-0.5);
    QCOMPARE(edit->text(), QStringLiteral("-0,50"));
    QVERIFY(focus(edit));
    QTest::keyClicks(edit, "1000.25");
    window.next->setFocus();
    QCOMPARE(edit->Value(), 1000.25);
    QCOMPARE(edit->text(), QStringLiteral("1.000,25"));
}

void TestEditors::dateTyping()
{
    auto *edit = new ui::DateEdit;
    EditorWindow window(edit);
    QVERIFY(edit->isEmpty());
    QCOMPARE(edit->displayText(), QStringLiteral("  /  /    "));
    QSignalSpy edited(edit, &ui::DateEdit::valueEdited);
    QVERIFY(focus(edit));
    edit->selectAll();
    QTest::keyClicks(edit, "1501x2024"); // the letter is refused by the mask
    QCOMPARE(edit->date(), QDate(2024, 1, 15));
    QCOMPARE(edit->displayText(), QStringLiteral("15/01/2024"));
    QCOMPARE(edited.count(), 1);
    window.next->setFocus();
    QCOMPARE(edit->displayText(), QStringLiteral("15/01/2024"));

    edit->setDate(QDate(2023, 5, 10));
    QCOMPARE(edit->displayText(), QStringLiteral("10/05/2023"));
    QCOMPARE(edited.count(), 1);
}

// Text that is not a whole real date never becomes the value; leaving the
// edit shows the value again.
void TestEditors::dateRefused_data()
{
    QTest::addColumn<QDate>("before");
    QTest::addColumn<QString>("keys");

    QTest::newRow("31 february, empty before") << QDate() << "31022025";
    QTest::newRow("31 february") << QDate(2023, 5, 10) << "31022025";
    QTest::newRow("29 february of a common year") << QDate(2023, 5, 10) << "29022025";
    QTest::newRow("month 13") << QDate(2023, 5, 10) << "01132025";
    QTest::newRow("day 00") << QDate(2023, 5, 10) << "00012025";
    QTest::newRow("partial") << QDate(2023, 5, 10) << "1501";
}

void TestEditors::dateRefused()
{
    QFETCH(QDate, before);
    QFETCH(QString, keys);

    auto *edit = new ui::DateEdit;
    EditorWindow window(edit);
    edit->setDate(before);
    const QString shown = edit->displayText();
    QSignalSpy edited(edit, &ui::DateEdit::valueEdited);
    QVERIFY(focus(edit));
    edit->selectAll();
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->date(), before);
    window.next->setFocus();
    QCOMPARE(edit->date(), before);
    QCOMPARE(edit->displayText(), shown);
    QCOMPARE(edited.count(), 0);
}

void TestEditors::dateEmptied()
{
    auto *edit = new ui::DateEdit;
    EditorWindow window(edit);
    edit->setDate(QDate(2024, 2, 29));
    QSignalSpy edited(edit, &ui::DateEdit::valueEdited);
    QVERIFY(focus(edit));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QVERIFY(edit->isEmpty());
    QCOMPARE(edited.count(), 1);
    window.next->setFocus();
    QVERIFY(edit->isEmpty());
    QCOMPARE(edit->displayText(), QStringLiteral("  /  /    "));
}

UI_TEST(TestEditors)
#include "tst_editors.moc"
