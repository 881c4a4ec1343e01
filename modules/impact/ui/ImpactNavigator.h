#pragma once
// The navigator component of a docked window of the module, set from the window's task.

class QWidget;
class TRFormObj;

namespace impactreg {

struct TImpactTask;

// A navigator owned by the window on the data module's transaction, with the task's enterprise,
// region, users, region filter, list limit and help, and the module's work year.
TRFormObj* CreateTaskNavigator(QWidget* owner, const TImpactTask& task);

}   // namespace impactreg
