#pragma once
// Services the waste module's windows share: a task of another module library of the suite, and the
// unit of measure of a waste chosen in the classifier library.

#include <QString>

// Runs the task in the library of the module folder with the module's connection, year and region
// (the enterprise defaults to the current one); returns 0, also when the library is missing.
int ShowOtherModuleTask(const QString& libraryFile, const QString& value, int taskNumber, int secondNumber,
                        const QString& kodp);
// The unit chosen for the waste (stored in B1001OT.KEI); 0 when nothing was chosen.
int SelectWasteUnit(const QString& wasteId, const QString& columnName, const QString& pickerName,
                    const QString& filter, const QString& current);
