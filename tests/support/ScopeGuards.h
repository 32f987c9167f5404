#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// Guards that undo what a test changed outside itself, also when it fails
// half-way (a failed QVERIFY returns from the test function at once).

// Runs the action when the scope ends.
class ScopeExit {
public:
    explicit ScopeExit(std::function<void()> action) : m_action(std::move(action)) {}
    ~ScopeExit()
    {
        if (m_action)
            m_action();
    }
    ScopeExit(const ScopeExit &) = delete;
    ScopeExit &operator=(const ScopeExit &) = delete;
    // Keeps what was done.
    void dismiss() { m_action = nullptr; }

private:
    std::function<void()> m_action;
};

// Sets (or, with no value, removes) an environment variable for the scope and
// restores its earlier state afterwards.
class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char *name, std::optional<QString> value = std::nullopt) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_previous = qgetenv(name);
        set(std::move(value));
    }
    ~EnvironmentVariable()
    {
        if (m_previous)
            qputenv(m_name.constData(), *m_previous);
        else
            qunsetenv(m_name.constData());
    }
    EnvironmentVariable(const EnvironmentVariable &) = delete;
    EnvironmentVariable &operator=(const EnvironmentVariable &) = delete;

    void set(std::optional<QString> value)
    {
        if (value)
            qputenv(m_name.constData(), value->toUtf8());
        else
            qunsetenv(m_name.constData());
    }

private:
    QByteArray m_name;
    std::optional<QByteArray> m_previous;
};
