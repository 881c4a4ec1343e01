#pragma once
// The window "Обновления" for a manual run of the folder "updates": what is pending, "Принять" and "Отмена".

#include "deploy/patchkit/UpdateFolder.h"

#include <QDialog>
#include <memory>

class QAction;
class QListWidget;
class QPushButton;

namespace patchkit {

class TUpdateForm : public QDialog
{
public:
    // Connects and lists the pending updates; the connection's error goes on to the caller.
    TUpdateForm(const TDatabaseLogin& settings, const QString& baseFolder, QWidget* owner = nullptr);

    TUpdateFolder& Folder() { return *folder_; }

    QListWidget* UpdateList;
    QAction* ApplyAct;
    QPushButton* ApplyButton;
    QPushButton* CancelButton;

private:
    void apply();

    std::unique_ptr<TUpdateFolder> folder_;
};

}
