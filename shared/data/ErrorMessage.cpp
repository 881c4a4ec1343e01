#include "shared/data/ErrorMessage.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/db/IBError.h"
#include "platform/text/Exception.h"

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

QString DatabaseErrorText(std::exception_ptr error, const QString& notUniqueText)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const EIBError& e) {
        text = GetIBErrorText(static_cast<std::int32_t>(e.IBErrorCode), notUniqueText);
        if (text.isEmpty())
            text = e.Message;
    } catch (const EAbort&) {
        text = QStringLiteral("Операция прервана");
    } catch (const Exception& e) {
        text = e.Message;
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    }
    return text;
}
