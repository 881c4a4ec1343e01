#pragma once
// The import of a version 3.6 project package into the project the window was opened for: the path
// of the package, the sections to copy, the log of the load steps; one import a window.

#include "modules/waste/core/imports/OldPackage.h"

#include "shared/forms/VestraForm.h"

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace waste {

class TOldLoaderAct final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TOldLoaderAct(const QString& project);

    const QString Project;
    TOldPackage Package;
    bool Done = false;

    QLineEdit* FolderEdit;
    QLabel* PackageLabel;
    QCheckBox* Sections[6];
    QPlainTextEdit* Log;
    QAction* FolderAct;
    QAction* ExpAct;
    QAction* CloseAct;
    QAction* HelpAct;

    // The file chosen in the dialog; empty when none is. A dialog by default.
    std::function<QString(const QString& initialFile)> ChooseFile;

    // Reads the package of the path in the edit when the edit was changed since the last read.
    void UpdateTableList();
    void FolderActExecute();
    bool ImportAllowed() const;
    void ExpActExecute();
    void SectionClicked();

private:
    void buildWindow();
    void updateActions();
    bool modified_ = true;
};

void ShowOldLoader(const QString& project);

void RegisterOldLoaderWindows();

}   // namespace waste
