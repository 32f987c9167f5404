#pragma once

#include "DemoUnits.h"
#include "ScreenTest.h"

#include <memory>

class QAction;

// The base of the tests that open the unit lists: the test tables on every
// test function's database, and one list of either generation shown at a time.
class UnitListTest : public ScreenTest {
    Q_OBJECT
protected:
    std::unique_ptr<demo::Unidades> m_list;
    std::unique_ptr<demo::Unidades5> m_list5;

    // Shows the list of that generation (2 or 5) as the active window.
    framework::EntryGridForm *show(int generation);
    static QAction *item(QWidget *form, const char *name);
    // The data of a test run once per generation: the column "generation".
    static void addGenerations();

protected slots:
    void init();
    void cleanup();
};
