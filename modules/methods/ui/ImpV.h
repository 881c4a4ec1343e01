#pragma once
// The import of method data from another installation: the user picks a TableList.inf or an archive
// of packets (zip, zlb); each packet is merged into its table by the table's update rule, all of it
// in the library's transaction, committed at the end.

#include "shared/data/PackageMerge.h"
#include "shared/data/PackageSource.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace methodbook {

class TImpVForm final : public QDialog
{
public:
    explicit TImpVForm(QWidget* owner);

    QLabel* Label1;
    QLineEdit* FolderEdit;
    QToolButton* SpeedButton1;
    QLabel* PredprLabel;   // the package's Label
    QLabel* TableLabel;    // the table being merged
    QProgressBar* ProgressBar1;
    QPushButton* Button1;
    QPushButton* Button2;
    QAction* FolderAct;
    QAction* ExpAct;       // "Импорт"

    TPackageSource Source;   // the package's index and, for a run, its packets
    TPackageMerge Merge;

    void FolderActExecute();
    // Puts the file into the field and reads it, as browsing does.
    void SetSource(const QString& fileName);
    // Reads the chosen index when the field changed since the last reading; an unreadable source
    // leaves the lines empty and tells the user.
    void ReadSource();
    // The import run; a failed table raises its error after the run was rolled back.
    void ExpActExecute();
    void ExpActUpdate();

private:
    void runImport();

    bool changed_ = false;
};

// Makes this window the import of the calculation lists and the enterprise window.
void InstallImportWindow();

}   // namespace methodbook
