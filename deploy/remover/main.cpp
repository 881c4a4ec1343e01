// The uninstaller: lies in the program folder and removes the installation recorded in install.log.

#include "deploy/remover/ui/UnInstallForm.h"

#include "platform/ui/QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallQtTranslations();
    remover::TUnInstallForm form(QApplication::applicationDirPath(), remover::TShortcutFolders::OfUser());
    form.exec();
    if (form.Removed)
        remover::TUninstall::DeleteSelf(QApplication::applicationFilePath());
    return 0;
}
