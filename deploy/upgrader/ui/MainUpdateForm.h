#pragma once
// The window "Обновление": the program folder to update, the steps to take, the progress, and
// "Обновить" once the installed version may be updated.

#include "deploy/upgrader/UpdateRun.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace upgrader {

class TMainUpdateForm : public QDialog
{
public:
    // InstallerFile: the file whose FileVersion the update brings (the installer's own).
    TMainUpdateForm(TInstallSettings settings, QString installerFile, QWidget* owner = nullptr);

    // Runs the version check for the folder in the edit.
    void CheckVersions();
    void Update();

    QLabel* HeadLabel;
    QLabel* WarningLabel;
    QLineEdit* PathEdit;
    QToolButton* PathButton;
    QCheckBox* FirebirdBox;
    QCheckBox* DBBox;
    QLabel* StatusLabel;
    QLabel* FileLabel;
    QLabel* PercentLabel;
    QProgressBar* ProgressBar;
    QLabel* UpdateInfoLabel;
    QPushButton* UpdateButton;
    QPushButton* CancelButton;

private:
    TUpdatePrompts prompts();

    TInstallSettings settings_;
    QString installerFile_;
    TVersionCheck check_;
    bool edited_ = false;
};

}
