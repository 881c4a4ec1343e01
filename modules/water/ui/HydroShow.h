#pragma once
// The water-use module's entries behind its exports: Show with its task dispatch, the task numbers
// and years the host asks for, the change notice it sends, the prints and the calls into other
// module libraries its windows make.

#include "shared/data/MDM.h"
#include "shared/forms/ModuleShell.h"
#include "shared/forms/OpenerTable.h"

#include <QHostAddress>
#include <QStringList>

class TDataSet;

namespace hydrouse {

inline const QString ModuleCaption = QStringLiteral("Водопотребление и водоотведение");
inline const QString ReadingDataText = QStringLiteral("Подождите, идет чтение данных...");

// The module's windows and prints by opener name; each window's unit registers its own.
TOpenerTable& Openers();

// Binds the data module to the windows' layer (report engine, shared windows' view); once.
void InstallModuleHooks();

// One task: the task string is read first (a bad one is shown and nothing opens), then under the
// wait window the account is taken, the module data opened, the work context set (task 4 keeps the
// one set before), the settings read and the task dispatched. An error is shown as a database error
// and the module data closed all the same. Always 0.
int RunShow(const TShellCall& call);
// The task numbers of the task string's variant (stored as the module's variant).
QStringList RunGetTaskNumbers(const QString& task, const QString& kodp);
// During a Show, tasks 1 and 3: the distinct years of the water-use records; otherwise, and when
// there are none, the previous and the current year. Each year is followed by CR LF.
QString RunGetTaskYear(int task);

// Broadcasts "Vestra;Table;Enterprise;Region;Year" to the notice port; nothing while it is 0.
void SendChangeNotice(const QString& table, const QString& kodp, const QString& region, const QString& year,
                      const QHostAddress& address = QHostAddress(QHostAddress::Broadcast));

// A report-engine template of the templates folder, with the module's standard variables, then the
// lines of Variables and of VariablesText; the template's queries take YEAR_, KODP and REG of the
// module and any other parameter from the report variable of its name. Rows, when given, is the
// template's data set 1; such a print fails with "Отсутствует файл шаблона: " and the template's
// path, whatever the engine's error was.
void PrintTemplate(const QString& templateName, const QStringList* variables = nullptr,
                   const QString& variablesText = QString(), TDataSet* rows = nullptr);
// The same with the data sets 1, 2, ... of the template.
void PrintTemplate(const QString& templateName, const QStringList* variables, const QString& variablesText,
                   const QList<TDataSet*>& dataSets);

// Runs Task of another module library (loaded from the module folder for the call; nothing when it
// is missing) with the module's account and context.
void ShowOtherModuleTask(const QString& libraryName, const QString& task, bool readOnly,
                         const QString& extra = QString());

}   // namespace hydrouse
