#pragma once
// The navigator component of a docked window of the module, set from the window's task.

#include <QString>
#include <functional>

class QMenu;
class TRFormObj;
class TVestraForm;

namespace impactreg {

struct TImpactTask;

// A navigator owned by the window on the data module's transaction, with the task's enterprise,
// region, users, region filter, list limit and help, and the module's work year; the window docks
// into its frame when it shows, and the module's wait window closes then.
TRFormObj* CreateTaskNavigator(TVestraForm* owner, const TImpactTask& task);
// The enterprise and region the navigator chose become the module's (nothing without a navigator).
void TakeNavigatorChoice(const TRFormObj* navigator);
// The navigator of an application window: the user's marks of the group's units in
// ZAYA_FACTORYLIST (its user column named UserField), the window's "Сервис" menu, tree and
// enterprise list shown; OpenBase runs on every choice while the window lives, and the window takes
// the size of the dock panel.
TRFormObj* CreateApplicationNavigator(TVestraForm* owner, const TImpactTask& task, QMenu* menu, const QString& userField,
                                      std::function<void()> openBase);

}   // namespace impactreg
