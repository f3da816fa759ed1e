#pragma once

#include <QString>
#include <stdexcept>

// An error whose French message is shown to the user as it stands. Thrown by the conversion
// routines on input they cannot read; each event-handler boundary catches it and shows the message
// in an error box, so it never ends the program.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A text that should hold a number, a date or a colour and does not.
class ConversionError : public UserError {
public:
    using UserError::UserError;
};
