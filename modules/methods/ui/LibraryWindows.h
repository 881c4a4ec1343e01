#pragma once
// The windows of the library that the calculation lists and the enterprise window open but that
// stand apart from them: the export and import of method data and the method registry. The import
// and the registry are installed by the parts of the library that build them; until then the user
// is told that they are missing.

#include <QString>
#include <functional>

class QWidget;

namespace methodbook {

// The export of the method data of the export blocks (comma-separated EXPDATA block numbers), modal.
void ShowExportWindow(QWidget* owner, const QString& caption, const QString& blocks);

// Runs the import window modally.
using TImportWindow = std::function<void(QWidget* owner)>;
void SetImportWindow(TImportWindow window);
void ShowImportWindow(QWidget* owner);

// Shows the registry modally; the KOD of the method chosen there, 0 when none was.
using TRegistryChoice = std::function<int(QWidget* owner)>;
void SetRegistryChoice(TRegistryChoice choice);
int ChooseFromRegistry(QWidget* owner);

}   // namespace methodbook
