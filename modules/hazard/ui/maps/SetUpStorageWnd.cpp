/*
 * Edits Heldra.MapFolder, the setting that says where map pictures are kept. The constructor
 * remembers the value found on opening, and OkExecute creates the entered folder if needed, stores
 * it and offers to copy the pictures over. CopyMaps does that copy with the controls locked and
 * the progress shown in a label. Cancel leaves the setting untouched.
 */
#include "modules/hazard/ui/maps/SetUpStorageWnd.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/MapStorage.h"
#include "modules/hazard/ui/FormParts.h"
#include "modules/hazard/ui/HelpTopics.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

TSetUpStorageWnd::TSetUpStorageWnd(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("SetUpStorageWnd"));
    setWindowTitle(QStringLiteral("Настройка"));
    // Kept apart from the edit field and the global setting, because OkExecute overwrites the
    // setting before it needs the old folder as the copy source.
    OldFolder = Heldra.MapFolder;
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Папка для хранения карт-схем:"), this));
    auto* folderRow = new QHBoxLayout;
    StoreFolderEdit = new QLineEdit(Heldra.MapFolder, this);
    StoreFolderEdit->setObjectName(QStringLiteral("StoreFolderEdit"));
    StoreFolderEdit->setMinimumWidth(380);
    folderRow->addWidget(StoreFolderEdit, 1);
    SelectFolderAct = new QAction(QStringLiteral("..."), this);
    SelectFolderAct->setToolTip(QStringLiteral("Выбор папки"));
    auto* folderButton = new QToolButton(this);
    folderButton->setDefaultAction(SelectFolderAct);
    folderRow->addWidget(folderButton);
    column->addLayout(folderRow);
    ProgressLabel = new QLabel(this);
    ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    column->addWidget(ProgressLabel);
    column->addLayout(DialogButtonRow(this, HelpAct, OkAct, QStringLiteral("Ok"), CancelAct, QStringLiteral("Отмена")));

    OnTriggered(SelectFolderAct, this, [this] {
        // The dialog opens at the folder now typed in the field, not at the stored one.
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка для хранения карт-схем"),
                                                                 StoreFolderEdit->text());
        if (!folder.isEmpty())
            StoreFolderEdit->setText(QDir::toNativeSeparators(folder));
        raise();
    });
    OnTriggered(HelpAct, this, [] { OpenModuleHelp(QStringLiteral("heldra_um"), QStringLiteral("um05.htm#p01")); });
    OnTriggered(OkAct, this, [this] { OkExecute(); });
    OnTriggered(CancelAct, this, [this] { reject(); });
}

void TSetUpStorageWnd::OkExecute()
{
    const QString folder = StoreFolderEdit->text();
    // An empty field passes this check and is stored as an empty setting. If the folder cannot be
    // created, the window closes with the setting unchanged.
    if (!folder.isEmpty() && !QDir(folder).exists() && !QDir().mkpath(folder)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                        QStringLiteral("Папка ") + folder + QStringLiteral(" не может быть создана"), QMessageBox::Ok, this);
        box.exec();
        accept();
        return;
    }
    // Assigned before the question, so answering No or Cancel skips just the copy; the new folder
    // stays in force.
    Heldra.MapFolder = folder;
    // The copy is offered when there is a real source and a real target. The paths are compared as
    // text, so two spellings of one folder count as different.
    if (folder != OldFolder && !folder.isEmpty() && !OldFolder.isEmpty() && QDir(folder).exists()
        && QDir(OldFolder).exists()) {
        QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."),
                             QStringLiteral("Скопировать ранее загруженные карты-схемы в новую папку?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        if (question.exec() == QMessageBox::Yes)
            CopyMaps(OldFolder, folder);
    }
    accept();
}

void TSetUpStorageWnd::CopyMaps(const QString& from, const QString& to)
{
    // The actions are disabled while the copy runs, so it cannot be started twice or the dialog
    // left through them halfway. All four are enabled again afterwards.
    const QList<QAction*> actions{SelectFolderAct, HelpAct, OkAct, CancelAct};
    for (QAction* action : actions)
        action->setEnabled(false);
    StoreFolderEdit->setEnabled(false);
    ProgressLabel->setText(QStringLiteral("Подготовка процесса копирования..."));
    // Painted at once, as the copy below starts before control returns to the event loop; the same
    // holds for each progress text.
    ProgressLabel->repaint();
    // The callback receives the number of files copied so far and captures this, which is valid
    // because the dialog stays alive during the copy.
    CopyMapFiles(from, to, [this](int copied) {
        ProgressLabel->setText(CopiedMapsText(copied));
        ProgressLabel->repaint();
    });
    for (QAction* action : actions)
        action->setEnabled(true);
    StoreFolderEdit->setEnabled(true);
    ProgressLabel->setText(QStringLiteral("Копирование завершено"));
}

void ShowMapStorageSetup(QWidget* parent)
{
    TSetUpStorageWnd window(parent);
    window.exec();
}

}   // namespace heldra
