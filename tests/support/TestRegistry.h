#pragma once

#include <QApplication>
#include <QObject>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// The test classes of one program register themselves here, each in its own
// file; one main() runs them all:
//
//     static RegisterTest<ListingTest> registerListing;   // in each file
//     KAVRA_TEST_CLASSES_MAIN()                           // in one file
using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestFactory> &testClasses()
{
    static std::vector<TestFactory> all;
    return all;
}

template <class T>
struct RegisterTest {
    RegisterTest() { testClasses().push_back([] { return std::make_unique<T>(); }); }
};

// Runs every registered class, or only the one named first on the command
// line (program [TestClass] [Qt Test options and functions]); fails when any
// of them failed.
inline int runTestClasses()
{
    QStringList args = QCoreApplication::arguments();
    QString only;
    if (args.size() > 1 && !args.at(1).startsWith(u'-'))
        only = args.takeAt(1);
    int failed = 0;
    bool found = false;
    for (const TestFactory &make : testClasses()) {
        const std::unique_ptr<QObject> test = make();
        if (!only.isEmpty() && only != QLatin1String(test->metaObject()->className()))
            continue;
        found = true;
        failed += QTest::qExec(test.get(), args) != 0 ? 1 : 0;
    }
    return found && failed == 0 ? 0 : 1;
}

#define KAVRA_TEST_CLASSES_MAIN()                                                                                     \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        return runTestClasses();                                                                                       \
    }
