#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the program: database, file and format errors all surface as this, and the
// window layer turns it into the standard error box.
class FkError : public std::runtime_error
{
public:
    explicit FkError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
