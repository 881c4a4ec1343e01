#pragma once
// Error boxes asked for by code without windows (a missing outside library, a missing export).
// A GUI layer installs the box that shows them; until it does, the text goes to the trace.

#include <QString>
#include <functional>

using TErrorMessageHandler = std::function<void(const QString& text, const QString& caption)>;

// An empty handler restores the trace.
void SetErrorMessageHandler(TErrorMessageHandler handler);
void ShowErrorMessage(const QString& text, const QString& caption = QStringLiteral("Ошибка"));
