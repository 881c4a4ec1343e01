#pragma once
// The tasks of the energy passport module and the window each opens.

#include <QString>
#include <QStringList>

namespace powerdoc {

inline const QString ModuleCaption = QStringLiteral("Блок \"Энергетический паспорт зданий\"");
// The caption of ExportData's error box.
inline const QString ExportCaption = QStringLiteral("Блок \"Энергопаспорт здания\"");
// The data package block the module prepares before the host exports it.
inline constexpr int ExportBlock = 820;

// The registries always; the passport windows too for an enterprise (a code not blank).
QStringList TaskNumbers(const QString& kodp);

// The window of a task code (its opener's name and arguments); an empty name for a code the module
// does not serve. Field1 and Field2 are the task string's fields, Task the whole string.
struct TTaskWindow
{
    QString Opener;
    QStringList Args;
};
TTaskWindow WindowOfTask(int code, const QString& task, const QString& field1, const QString& field2,
                         const QString& kodp, const QString& region, int year);

}   // namespace powerdoc
