#include "shared/data/ErrorMessage.h"

#include "shared/data/debugUnit.h"

namespace {
TErrorMessageHandler errorMessageHandler;
}

void SetErrorMessageHandler(TErrorMessageHandler handler)
{
    errorMessageHandler = std::move(handler);
}

void ShowErrorMessage(const QString& text, const QString& caption)
{
    if (errorMessageHandler)
        errorMessageHandler(text, caption);
    else
        TraceLog(caption + QStringLiteral(": ") + text);
}
