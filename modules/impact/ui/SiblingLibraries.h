#pragma once
// The libraries the impact register calls: the classifier library catlib (bound while the data
// module lives), sibling module libraries and outside libraries loaded for one call (their pickers
// and tasks), and the host's Java forms through the Java bridge.

#include "shared/data/CatlibBinding.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace impactreg {

// catlib's entries; each is null when the library or the export is missing.
using TCatlib = TCatlibEntries;
extern TCatlib Catlib;

// Loads catlib (from the module folder, else by its bare name) unless it is bound, hands it the
// application window and binds its entries; a missing library leaves them null.
void BindCatlib();
// Hands catlib no window, frees it and forgets its entries.
void FreeCatlib();

// The pickers' second flag: the classifier may be edited unless the module runs read-only.
bool PickersMayEdit();

// One value from a catlib classifier (empty when nothing was chosen or catlib is missing).
QString SelectFromClassifier(const QString& tableName, const QString& filter, const QString& initialCode, bool flag6,
                             bool flag7, bool closeAfter);
// Several values; the enterprise, region and year are restored afterwards.
QStringList SelectManyFromClassifier(const QString& tableName, const QString& filter, const QString& initialCode,
                                     bool flag6, bool flag7, bool closeAfter);

// catlib's multiple pick that starts with Selected chosen (ShowKlMs), for the enterprise Kodp;
// CloseKl afterwards in every case. Empty when nothing was chosen or catlib is missing.
QStringList SelectManyWithSelection(const QString& kodp, const QString& tableName, const QStringList& selected,
                                    bool editable, const QString& filter);

// One value from a sibling library's ShowKl; none when the library does not load, an empty code
// (after "Ошибка в DLL") when it has no ShowKl.
std::optional<QString> SelectFromModule(const QString& libraryName, const QString& tableName, const QString& filter,
                                        const QString& initialCode, bool flag6, bool flag7);
// Several values from a sibling library's ShowKlM, with the pickers' settings passed on.
QStringList SelectManyFromModule(const QString& libraryName, const QString& tableName, const QString& filter,
                                 const QString& initialCode, bool flag6, bool flag7);
// Runs a task of a sibling library with the module's connection, enterprise, year and region; the
// task string is the task, the variant and the read-only flag.
void ShowOtherModuleTask(const QString& libraryName, const QString& task);
// A Java form of the host for the enterprise, region and year.
void ShowJavaTaskForm(const QString& task);
// Tells the host through the Java bridge that the enterprise's data changed.
void NotifyNatureUserChanged(const QString& enterpriseCode, const QString& region);

}   // namespace impactreg
