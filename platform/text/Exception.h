#pragma once
// Base of the exceptions the suite raises where the original raised: a message users may be shown.

#include <QString>
#include <QByteArray>
#include <exception>

class Exception : public std::exception
{
public:
    explicit Exception(QString message) : Message(std::move(message)) {}
    // The message as it stands now: handlers may word it anew before they pass the error on.
    const char* what() const noexcept override
    {
        utf8_ = Message.toUtf8();
        return utf8_.constData();
    }

    QString Message;

private:
    mutable QByteArray utf8_;
};

// The silent abort: an operation refused on purpose; callers stop without showing anything.
class EAbort : public Exception
{
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

// Raised by the text conversions (StrToInt, StrToFloat, StrToDate, ...) on input they cannot read.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// An index outside the range of a list or array.
class ERangeError : public Exception
{
public:
    using Exception::Exception;
};

// The message of an error caught as a pointer: Exception's Message, another standard exception's
// text, empty for anything else.
inline QString ExceptionMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}
