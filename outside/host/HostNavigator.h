#pragma once
// The enterprise navigator over the host's database, with a small form docked in it that names
// the enterprise and region chosen.

#include "outside/host/HostSettings.h"

#include <functional>

class QWidget;
class TRFormObj;

// Shows the navigator modally; beforeShow, when given, runs once it is up (tests and pictures use
// it). A database that cannot be opened is reported in a message box.
void ShowHostNavigator(const THostSettings& settings, QWidget* parent,
                       const std::function<void(TRFormObj* navigator)>& beforeShow = {});
