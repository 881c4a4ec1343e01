#pragma once
// The data sets' error: raised for misuse of a data set or a field and by database access.

#include "platform/text/Exception.h"

#include <QString>

class TDataSet;

class EDatabaseError : public Exception
{
public:
    using Exception::Exception;
};

// Raises EDatabaseError with the message, prefixed by "Name: " when a named data set is given.
[[noreturn]] void DatabaseError(const QString& message, const TDataSet* dataSet = nullptr);
