#pragma once

#include <QString>

#include <stdexcept>

// The errors of the module. A core::Error carries a text for the user, in the
// active language; the database layer's errors add the server's details
// (db::DatabaseError). The error guard shows every one of them.
namespace core {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};

// "Stop here, the message was already shown": the error guard swallows it.
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

} // namespace core
