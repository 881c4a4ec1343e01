#pragma once
// The window "Удаление": whether to delete the databases, "Удалить", and the progress of the removal.

#include "deploy/remover/Uninstall.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace remover {

class TUnInstallForm : public QDialog
{
public:
    TUnInstallForm(const QString& programFolder, TShortcutFolders shortcuts, QWidget* owner = nullptr);

    // Set once the removal has run: the remover's file goes when the program ends.
    bool Removed = false;

    QCheckBox* DelDbBox;
    QPushButton* DeleteButton;
    QLabel* FileLabel;
    QLabel* PercentLabel;
    QProgressBar* ProgressBar;

private:
    void remove();

    TUninstall uninstall_;
    TShortcutFolders shortcuts_;
};

}
