#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// The test classes of this program register themselves; main() runs them all,
// or the one named first on the command line.
using UiTestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<std::pair<const char *, UiTestFactory>> &uiTests();

struct UiTestRegistration {
    UiTestRegistration(const char *name, UiTestFactory factory)
    {
        uiTests().emplace_back(name, std::move(factory));
    }
};

#define UI_TEST(Class) \
    static const UiTestRegistration registration_##Class(#Class, [] { return std::make_unique<Class>(); });
