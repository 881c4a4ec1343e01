#pragma once
// The window that exports a module's data of the current enterprise, region and year as a package
// for another installation: the user picks a folder, the window writes the tables of its EXPDATA
// blocks and packs them.

#include "shared/data/PackageExport.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

class TExpVForm : public QDialog
{
    Q_OBJECT

public:
    // Blocks: comma-separated EXPDATA block numbers; Caption names the export (window caption,
    // index and package name). Frees itself when it closes: create it with new.
    TExpVForm(QWidget* Owner, TIBDatabase* database, TIBTransaction* transaction, const QString& Blocks,
              const QString& Caption);

    TPackageExport PackageExport;   // kvDataSet, SaveDS and IBSQL1

    QLabel* Label1;
    QLineEdit* FolderEdit;
    QToolButton* SpeedButton1;
    QCheckBox* PackBox;          // hidden, ticked
    QGroupBox* FormatGroup;      // hidden; "Windows-1251" (0) or "UTF-8" (1)
    QRadioButton* FormatWin1251;
    QRadioButton* FormatUtf8;
    QPushButton* Button1;
    QPushButton* Button2;
    QProgressBar* ProgressBar1;
    QLabel* Label2;              // the table being written
    QAction* FolderAct;
    QAction* ExpAct;

    void FolderActExecute();
    // Raises what stops the export; the action shows it to the user.
    void ExpActExecute();
    void ExpActUpdate();
    void Button2Click();

private:
    void runExport();

    QString caption_;
};
