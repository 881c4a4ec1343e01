// The launcher a user starts: one copy per launcher file, the Java host run in this process.

#include "deploy/vestra5/JavaUtils.h"
#include "deploy/vestra5/Launcher.h"

#include "platform/ui/QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallQtTranslations();
    if (!vestra5::CheckSingleInstance(QApplication::applicationFilePath()))
        return 0;
    vestra5::RunJavaMain(QApplication::applicationDirPath(), {QStringLiteral("apps"), QStringLiteral("lib")},
                         vestra5::HostMainClass, {QStringLiteral("-log")}, QApplication::arguments().mid(1), QString(),
                         QString());
    return 0;
}
