#pragma once
// Running a window of the module inside the navigator frame: the navigator shows with the window
// docked in it and returns when the frame closes; the window hears of each enterprise chosen.

#include <QString>

#include <functional>

class TKvForm;

// Frees the window afterwards.
void RunInNavigator(TKvForm* form, const std::function<void(const QString& enterprise)>& openEnterprise);
