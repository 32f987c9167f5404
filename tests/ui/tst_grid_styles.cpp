#include "ScreenTest.h"
#include "UiTests.h"

#include "platform/ui/GridStyles.h"

#include <QTest>

class TestGridStyles : public ScreenTest {
    Q_OBJECT
public:
    TestGridStyles() : ScreenTest(WithoutDatabase) {}

private slots:
    void colorFromBgr_data();
    void colorFromBgr();
    void styleSheets();
};

void TestGridStyles::colorFromBgr_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QColor>("color");

    QTest::newRow("even rows") << qint64(15593713) << QColor(241, 240, 237);
    QTest::newRow("selection") << qint64(6956042) << QColor(10, 36, 106);
    QTest::newRow("footer") << qint64(13160660) << QColor(212, 208, 200);
    QTest::newRow("group box") << qint64(10841658) << QColor(58, 110, 165);
    QTest::newRow("header") << qint64(12377822) << QColor(222, 222, 188);
    QTest::newRow("red is the low byte") << qint64(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("blue is the high byte") << qint64(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("black") << qint64(0) << QColor(0, 0, 0);
    QTest::newRow("white") << qint64(0xFFFFFF) << QColor(255, 255, 255);
    QTest::newRow("system colour") << qint64(-16777201) << QColor();
    QTest::newRow("too big") << qint64(0x1000000) << QColor();
}

void TestGridStyles::colorFromBgr()
{
    QFETCH(qint64, value);
    QFETCH(QColor, color);
    QCOMPARE(ui::colorFromBgr(value), color);
}

void TestGridStyles::styleSheets()
{
    const ui::GridStyleSheet &plain = ui::defaultStyleSheet();
    const ui::GridStyleSheet &banded = ui::default2StyleSheet();
    QCOMPARE(plain.name, QStringLiteral("Default"));
    QCOMPARE(banded.name, QStringLiteral("Default2"));
    QCOMPARE(plain.caption, QStringLiteral("Windows Standard"));
    QCOMPARE(banded.caption, QStringLiteral("Windows Standard"));

    QCOMPARE(plain.content.color, ui::color::white());
    QCOMPARE(plain.contentEven.color, QColor(241, 240, 237));
    QCOMPARE(plain.contentOdd.color, ui::color::white());
    QCOMPARE(plain.selection.color, QColor(10, 36, 106));
    QCOMPARE(plain.selection.textColor, ui::color::white());
    QCOMPARE(plain.inactive.color, plain.selection.color);
    QCOMPARE(plain.group.color, ui::color::gray());
    QCOMPARE(plain.group.textColor, QColor(212, 208, 200));
    QCOMPARE(plain.preview.textColor, QColor(10, 36, 106));
    QVERIFY(!plain.header.textColor.isValid());
    QCOMPARE(plain.header.color, QColor(222, 222, 188));

    QVERIFY(!plain.bandHeader.has_value());
    QVERIFY(banded.bandHeader.has_value());
    QCOMPARE(banded.bandHeader->color, QColor(212, 208, 200));
    QCOMPARE(banded.bandHeader->textColor, ui::color::black());
    QCOMPARE(ui::color::gray(), QColor(128, 128, 128));
}

UI_TEST(TestGridStyles)
#include "tst_grid_styles.moc"
