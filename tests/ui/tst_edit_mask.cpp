#include "ScreenTest.h"
#include "UiTests.h"

#include "platform/ui/EditMask.h"
#include "platform/ui/TextEdit.h"

#include <QSignalSpy>
#include <QTest>

class TestEditMask : public ScreenTest {
    Q_OBJECT
public:
    TestEditMask() : ScreenTest(WithoutDatabase) {}

private slots:
    void translate_data();
    void translate();
    void value_data();
    void value();
    void typing_data();
    void typing();
    void maxLengthAndCase();
};

void TestEditMask::translate_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("qtMask");
    QTest::addColumn<bool>("keepLiterals");
    QTest::addColumn<QChar>("blank");

    QTest::newRow("postal code") << "00000\\-000;1;_" << "99999-999" << true << QChar(u'_');
    QTest::newRow("state") << ">ll" << ">aa" << true << QChar(u'_');
    QTest::newRow("cpf") << "000.000.000-00;0;_" << "999.999.999-99" << false << QChar(u'_');
    QTest::newRow("cnpj") << "00.000.000/0000-00;0;_" << "99.999.999/9999-99" << false << QChar(u'_');
    QTest::newRow("optional digits") << "999.99999.99-9;0;_" << "000.00000.00-0" << false << QChar(u'_');
    QTest::newRow("blank is space") << "99/99/9999;1; " << "00/00/0000" << true << QChar(u' ');
    QTest::newRow("other blank") << "LLaa;0;*" << "AAnn" << false << QChar(u'*');
    QTest::newRow("case off, any char") << "<>CcAa" << "!XxNn" << true << QChar(u'_');
    QTest::newRow("lower") << "<l" << "<a" << true << QChar(u'_');
    QTest::newRow("bang ignored") << "!9999" << "0000" << true << QChar(u'_');
    QTest::newRow("digit or sign") << "#00" << "#99" << true << QChar(u'_');
    QTest::newRow("escaped special") << "\\A00" << "\\A99" << true << QChar(u'_');
    QTest::newRow("literal special") << "X-00" << "\\X-99" << true << QChar(u'_');
    QTest::newRow("underscore is space") << "_00" << " 99" << true << QChar(u'_');
    QTest::newRow("phone") << "(00) 0000-0000;0;_" << "(99) 9999-9999" << false << QChar(u'_');
    QTest::newRow("separators") << "00:00" << "99:99" << true << QChar(u'_');
    QTest::newRow("empty") << "" << "" << true << QChar(u'_');
    QTest::newRow("case only") << ">" << "" << true << QChar(u'_');
    QTest::newRow("empty blank field") << "00;0;" << "99" << false << QChar(u'_');
}

void TestEditMask::translate()
{
    QFETCH(QString, platform);
    QFETCH(QString, qtMask);
    QFETCH(bool, keepLiterals);
    QFETCH(QChar, blank);
    const ui::EditMask mask = ui::translateEditMask(platform);
    QCOMPARE(mask.qtMask, qtMask);
    QCOMPARE(mask.keepLiterals, keepLiterals);
    QCOMPARE(mask.blank, blank);
}

void TestEditMask::value_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");

    QTest::newRow("postal code") << "00000\\-000;1;_" << "12345-678" << "12345-678";
    QTest::newRow("postal code empty") << "00000\\-000;1;_" << "_____-___" << "";
    QTest::newRow("postal code partial") << "00000\\-000;1;_" << "123__-___" << "123-";
    QTest::newRow("cpf") << "000.000.000-00;0;_" << "123.456.789-09" << "12345678909";
    QTest::newRow("cpf empty") << "000.000.000-00;0;_" << "___.___.___-__" << "";
    QTest::newRow("state") << ">ll" << "SP" << "SP";
    QTest::newRow("state partial") << ">ll" << "S_" << "S";
    QTest::newRow("escaped literal") << "\\A00;0;_" << "A12" << "12";
    QTest::newRow("no mask") << "" << "texto livre" << "texto livre";
}

void TestEditMask::value()
{
    QFETCH(QString, platform);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    QCOMPARE(ui::maskedValue(ui::translateEditMask(platform), shown), value);
}

// What a user gets typing into a masked edit box.
void TestEditMask::typing_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("cpf") << "000.000.000-00;0;_" << "11144477735" << "11144477735" << "111.444.777-35";
    QTest::newRow("cpf letters refused") << "000.000.000-00;0;_" << "1a1b1" << "111" << "111.___.___-__";
    QTest::newRow("cnpj") << "00.000.000/0000-00;0;_" << "44038188000132" << "44038188000132"
                          << "44.038.188/0001-32";
    QTest::newRow("postal code keeps literal") << "00000\\-000;1;_" << "87020000" << "87020-000"
                                               << "87020-000";
    QTest::newRow("state upper") << ">ll" << "sp" << "SP" << "SP";
    QTest::newRow("state digits refused") << ">ll" << "1p2r" << "PR" << "PR";
}

void TestEditMask::typing()
{
    QFETCH(QString, platform);
    QFETCH(QString, keys);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    ui::TextEdit edit;
    edit.setEditMask(platform);
    QSignalSpy edited(&edit, &ui::TextEdit::valueEdited);
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, keys);
    QCOMPARE(edit.value(), value);
    QCOMPARE(edit.displayText(), shown);
    QVERIFY(edited.count() > 0);

    // A value set by the program shows through the same mask, and emits nothing.
    ui::TextEdit other;
    other.setEditMask(platform);
    QSignalSpy otherEdited(&other, &ui::TextEdit::valueEdited);
    other.setValue(value);
    QCOMPARE(other.value(), value);
    QCOMPARE(other.displayText(), shown);
    QCOMPARE(otherEdited.count(), 0);
}

void TestEditMask::maxLengthAndCase()
{
    ui::TextEdit edit;
    edit.setCharCase(ui::TextEdit::CharCase::Upper);
    edit.setMaxLength(5);
    QTest::keyClicks(&edit, "abcdefg");
    QCOMPARE(edit.value(), QStringLiteral("ABCDE"));

    edit.setValue(QStringLiteral("minúsculas"));
    QCOMPARE(edit.value(), QStringLiteral("MINÚS"));

    ui::TextEdit lower;
    lower.setCharCase(ui::TextEdit::CharCase::Lower);
    QTest::keyClicks(&lower, "MiXeD");
    QCOMPARE(lower.value(), QStringLiteral("mixed"));

    // Taking the mask away leaves the typed value as plain text.
    ui::TextEdit masked;
    masked.setEditMask(QStringLiteral("000.000.000-00;0;_"));
    masked.setValue(QStringLiteral("11144477735"));
    masked.setEditMask(QString());
    QCOMPARE(masked.value(), QStringLiteral("11144477735"));
}

UI_TEST(TestEditMask)
#include "tst_edit_mask.moc"
