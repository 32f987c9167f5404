#pragma once

#include <QString>

#include <stdexcept>

namespace db {

// An error of the program or of the database, with the text the user's error
// handler shows. Database errors also carry the SQLSTATE and the constraint.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    Error(const QString &message, const QString &sqlState, const QString &constraint)
        : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(sqlState),
          m_constraint(constraint) {}

    QString message() const { return m_message; }
    QString sqlState() const { return m_sqlState; }
    QString constraintName() const { return m_constraint; }
    bool isDatabaseError() const { return !m_sqlState.isEmpty(); }

private:
    QString m_message;
    QString m_sqlState;
    QString m_constraint;
};

// "Stop here, the message was already shown": the error guard swallows it.
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

} // namespace db
