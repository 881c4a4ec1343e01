#pragma once
// The openers of the waste module's windows by name ("ShowF2tpForm", "ShowDockWnd", ...): Show and
// ShowKl reach every window through this table. Each window's unit registers its opener; a task
// whose opener is not registered tells the user that its window is not available.

#include <QString>
#include <QVariantList>
#include <functional>
#include <initializer_list>

class TVestraForm;

// Receives the opener's arguments as the task table gives them; shows the window modally and
// returns when it closes. A picker's answer is the opener's result (empty: nothing chosen).
using TOpener = std::function<QString(const QVariantList& args)>;

void RegisterOpener(const QString& name, TOpener opener);
void UnregisterOpener(const QString& name);
bool HasOpener(const QString& name);
// Closes the wait window, then runs the opener; without one shows that the window is not available.
QString RunOpener(const QString& name, const QVariantList& args = {});

// The windows that other windows place in a panel of their own (the sections of a project's main
// window) by class name ("TTitleFormWnd", "TInv1Wnd", ...): each window's unit registers how it is
// created from its arguments (the project id first). The caller docks or shows the window and frees it.
using TWindowFactory = std::function<TVestraForm*(const QVariantList& args)>;
void RegisterWindowFactory(const QString& name, TWindowFactory factory);
void UnregisterWindowFactory(const QString& name);
// None when no unit has registered the window.
TVestraForm* CreateRegisteredWindow(const QString& name, const QVariantList& args = {});

// Registers the openers and window factories of the module's own windows; the tables call it once
// before their first use. Each window unit's registration is listed in its body.
void RegisterModuleWindows();

// The module's windows that can be open while the host calls again; the exports keep the data
// module (and the libraries) while one of those they name is open. Each such window sets its flag
// while it is shown.
enum class TCallbackWindow { Main, PlacementByCapacity, IssuedLimits, SummaryLimits, InitialWasteData, StorageSites, Registers };
void SetCallbackWindowOpen(TCallbackWindow window, bool open);
bool AnyCallbackWindowOpen(std::initializer_list<TCallbackWindow> windows);
