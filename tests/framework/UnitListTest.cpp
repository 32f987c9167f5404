/*
 * Shows either demo unit list for a test, creating the tables before each test function and
 * destroying the lists after it.
 */
#include "UnitListTest.h"

#include <QAction>
#include <QTest>

framework::EntryGridForm *UnitListTest::show(int generation)
{
    framework::EntryGridForm *form = nullptr;
    // Any number other than 2 opens the later list.
    if (generation == 2)
        form = (m_list = std::make_unique<demo::Unidades>()).get();
    else
        form = (m_list5 = std::make_unique<demo::Unidades5>()).get();
    if (!showActive(form))
        qWarning("the list did not become active");
    return form;
}

QAction *UnitListTest::item(QWidget *form, const char *name)
{
    return form->findChild<QAction *>(QLatin1String(name));
}

void UnitListTest::addGenerations()
{
    QTest::addColumn<int>("generation");
    QTest::newRow("first generation") << 2;
    QTest::newRow("later generation") << 5;
}

void UnitListTest::init()
{
    ScreenTest::init();
    demo::createTables(database());
}

void UnitListTest::cleanup()
{
    // The lists own queries, so they go before the base class cleans up.
    m_list.reset();
    m_list5.reset();
    ScreenTest::cleanup();
}
