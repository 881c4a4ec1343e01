// The update installer: brings the installed suite in the chosen folder to the version it comes with.

#include "deploy/upgrader/ui/MainUpdateForm.h"

#include "platform/ui/QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallQtTranslations();
    const QStringList arguments = QApplication::arguments();
    upgrader::TMainUpdateForm form(upgrader::ReadInstallSettings(QApplication::applicationDirPath(), arguments.value(1)),
                                   QApplication::applicationFilePath());
    form.exec();
    return 0;
}
