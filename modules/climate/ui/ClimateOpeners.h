#pragma once
// The climate module's windows by opener name: Show and ShowKl reach every window through this
// table, and each window's unit registers its opener. A task whose opener is not registered says
// that its window is not available.

#include "shared/forms/OpenerTable.h"

namespace climate {

// The openers of the module's tasks and of its picker.
inline const QString MainWindowOpener = QStringLiteral("ShowClimateMainWindow");        // (section command)
inline const QString JournalOpener = QStringLiteral("ShowMonitoringJournal");           // (day text)
inline const QString JournalPickerOpener = QStringLiteral("ShowMonitoringPicker");      // (read-only, keep size, day, id)
inline const QString BatchProcessingOpener = QStringLiteral("RunBatchProcessing");      // (parameter text)

// Filled with the module's own windows before its first use.
TOpenerTable& ClimateOpeners();

// Registers the openers of the windows built so far; ClimateOpeners calls it once.
void RegisterClimateWindows();

}   // namespace climate
