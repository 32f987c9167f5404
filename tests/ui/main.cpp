#include "UiTests.h"

#include <QApplication>
#include <QTest>

std::vector<std::pair<const char *, UiTestFactory>> &uiTests()
{
    static std::vector<std::pair<const char *, UiTestFactory>> tests;
    return tests;
}

// tst_ui [TestClass [Qt Test options and functions]]
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    QString only;
    if (args.size() > 1 && !args.at(1).startsWith(u'-')) {
        only = args.takeAt(1);
    }
    int failures = 0;
    bool found = false;
    for (const auto &[name, make] : uiTests()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        found = true;
        std::unique_ptr<QObject> test = make();
        failures += QTest::qExec(test.get(), args);
    }
    if (!found) {
        qWarning("No test class named %s", qUtf8Printable(only));
        return 1;
    }
    return failures;
}
