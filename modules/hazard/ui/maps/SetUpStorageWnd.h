#pragma once
// "Настройка": the folder the maps of the calculations are kept in, with the copy of the maps
// stored so far into a newly chosen folder.

#include "shared/forms/VestraForm.h"

class QAction;
class QLabel;
class QLineEdit;

namespace heldra {

class TSetUpStorageWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSetUpStorageWnd(QWidget* parent = nullptr);

    QString OldFolder;   // the setting when the window opened
    QLineEdit* StoreFolderEdit = nullptr;
    QLabel* ProgressLabel = nullptr;
    QAction *SelectFolderAct = nullptr, *HelpAct = nullptr, *OkAct = nullptr, *CancelAct = nullptr;

    void OkExecute();
    // Copies the maps of the old folder into the new one, showing the progress.
    void CopyMaps(const QString& from, const QString& to);
};

void ShowMapStorageSetup(QWidget* parent = nullptr);

}   // namespace heldra
