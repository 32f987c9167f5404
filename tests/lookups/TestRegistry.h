#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// The test classes of this area register themselves here; one program runs them all.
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
