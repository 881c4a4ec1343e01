#pragma once
// The module's face to its callers behind the exports: a task number turned into a window or a
// print, the Java forms, and the entry points of the calculation exchange.

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace emissionfee {

// The window the running Show is showing; none otherwise.
extern QPointer<QWidget> CurrentTaskWindow;
// The conversion of older calculations that the stationary-sources tasks run first and the import of
// older packages runs after it; a failure is shown in a box.
extern std::function<void()> ConvertOlderCalculations;

int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);
// Stores enterprise, region and year as given; the task list of the variant in item 2.
QString RunGetTaskNumbers(const QString& kodp, const QString& year, const QString& region, const QString& task);
// The task tree for task 3080 with an enterprise, else empty.
QString RunGetTaskTree(const QString& kodp, const QString& year, const QString& region, int task);
int RunNewExport(const QString& user, const QString& password, const QString& database, const QString& kodp,
                 const QString& year, const QString& region, const QString& task);
int RunNewImport(const QString& user, const QString& password, const QString& database, const QString& fileName);
int RunAfterImportData(const QString& user, const QString& password, const QString& database, const QString& kindAndPath);
// "ТАРВИК 5.6" for variant 2, else "Вестра 5.6".
QString ApplicationTitle();
// Frees what the module holds when the library goes.
void ReleaseEmissionFee();

}   // namespace emissionfee
