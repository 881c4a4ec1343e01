#pragma once
// Error boxes asked for by code without windows (a missing outside library, a missing export).
// A GUI layer installs the box that shows them; until it does, the text goes to the trace.

#include <QString>
#include <exception>
#include <functional>

using TErrorMessageHandler = std::function<void(const QString& text, const QString& caption)>;

// An empty handler restores the trace.
void SetErrorMessageHandler(TErrorMessageHandler handler);
void ShowErrorMessage(const QString& text, const QString& caption = QStringLiteral("Ошибка"));

// The text of an error box for a failed database operation: the fixed Russian text of an engine
// error code (NotUniqueText for a value that is not unique), "Операция прервана" for the silent
// abort, otherwise the error's message.
QString DatabaseErrorText(std::exception_ptr error, const QString& notUniqueText);
