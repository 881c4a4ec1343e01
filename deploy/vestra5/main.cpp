// The launcher a user starts: the host program `vestra` beside it, one copy per launcher file.

#include "deploy/vestra5/Launcher.h"

#include "platform/ui/QtTranslations.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallQtTranslations();
    const QString self = QApplication::applicationFilePath();
    vestra5::TSingleInstance instance(self);
    if (!instance.Acquire()) {
        QMessageBox box(QMessageBox::Warning, QDir::toNativeSeparators(self), QStringLiteral("Приложение уже запущено"));
        box.activateWindow();
        box.exec();
        return 0;
    }
    QString reason;
    const QString host = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("vestra"));
    if (!vestra5::RunHost(host, vestra5::HostArguments(QApplication::arguments().mid(1)), reason))
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), reason);
    return 0;
}
