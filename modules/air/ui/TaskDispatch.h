#pragma once
// From the task number of a Show to the window, print or routine the air module offers for it.
// The table maps a task group (the task number without its variant digit) to an entry; an entry
// may decline a task number of its group, and a group without an entry shows nothing. Each part of
// the module adds its entries in its own Add...Tasks function, called where the table is built.

#include <QPointer>
#include <QString>
#include <functional>
#include <map>

class QWidget;

// Runs the task TaskNumber; false when the entry has nothing for this number. An entry that makes
// a window for the dispatcher to show sets CurrentTaskWindow.
using TTaskEntry = std::function<bool(int taskNumber)>;
using TTaskTable = std::map<int, TTaskEntry>;

// The window the dispatcher shows modally; none outside a dispatched Show.
extern QPointer<QWidget> CurrentTaskWindow;

// The entries of the module's shell: fee module, prints of templates, emissions by years.
void AddShellTasks(TTaskTable& table);
// The entries of the release sources: norms (305), correction cards (321), norms print (333).
void AddSourceTasks(TTaskTable& table);

// The entries of the 2-TP (air): its entry window, deletion and prints.
void AddF2tpTasks(TTaskTable& table);

// The entries of the statements' small dialogs: the lists of main polluters (507, 508).
void AddStatementTasks(TTaskTable& table);

// The entries of the accounting journals: the journal of gas-cleaning units (303, 347).
void AddJournalTasks(TTaskTable& table);

// The entries of the vehicle cards (340, 341), the measurements at sources (304) and the plan and
// journal of air-protection measures (345, 346, 3450).
void AddVehicleTasks(TTaskTable& table);
// The entries of the emission source card and its windows: the card (302, 3020, 3021, 312), the
// sources on perspective (310), the plan of measures (3110), the five-year emissions (314) and the
// emission charts (372, 375).
void AddSourceCardTasks(TTaskTable& table);
// The entries of the project data of the sources (306) and of the exchange with the dispersion
// program (317).
void AddRegionTasks(TTaskTable& table);
// The entries of the permissible-emission project: norms (3120), adverse-weather measures (3130),
// the volume (3230) and the norms by years (3260); the groups' other tasks stay as they were.
void AddPermissibleNormTasks(TTaskTable& table);

// The entries of the volume's sections (323 but 3230), the register of projects (343), the
// rationing workspace (3240, 3250) and the statements: monthly (322), measures (324), the
// polluter's summary (344), stationary sources (348) and pollutants (349). Added after the
// permissible-emission project's entries, whose tasks of these groups they keep.
void AddVolumeStatementTasks(TTaskTable& table);

// Task of group Group runs Entry; the group's other tasks go to the entry that was there.
void TakeTask(TTaskTable& table, int group, int task, const TTaskEntry& entry);

// Runs the entry of group G and shows the window it made; always 1.
int DispatchTask(int group);

// PrintTemplate with "KV=" and the variant digit (0 for the digits from 5 on).
void PrintVariantTemplate(const QString& templateName);
// The permissible-emission project's year, or ShowYear when given; a box when neither is set.
void OpenEmissionsByYearsWindow();
