// The host program: reads the settings, makes sure the demo database exists when no database is
// configured, and shows the module libraries found beside it.
//   vestra [--check-start]   with --check-start the program ends once its window is shown: 0, or 1
//                            with the reason on standard error when the start failed (for CI)

#include "outside/host/HostDatabase.h"
#include "outside/host/HostFirstStart.h"
#include "outside/host/HostSettings.h"
#include "outside/host/HostWindow.h"
#include "outside/host/ModuleCatalog.h"

#include "platform/files/Folders.h"
#include "platform/host/TerminationSignals.h"
#include "platform/ui/QtTranslations.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vestra"));
    QuitOnTerminationSignals();
    InstallQtTranslations();
    const bool checkStart = QApplication::arguments().contains(QStringLiteral("--check-start"));

    const THostSettings settings = ReadHostSettings(HostIniFileName(), UserConfigFileName());
    if (settings.DBName.isEmpty()) {
        const QString error = MakeDemoDatabaseShowingProgress(settings);
        if (!error.isEmpty()) {
            if (checkStart) {
                std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
                return 1;
            }
            QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), error);
        }
    }

    const QString database = DatabaseOf(settings);
    const QString enterpriseName = ReadEnterpriseName(database, settings.DBUser, settings.DBPassword, settings.KODP);
    THostWindow window(settings, enterpriseName, FindModules(HostProgramFolder()), HostProgramFolder());
    window.show();
    if (checkStart)
        QTimer::singleShot(0, &app, [&window] {
            const bool shown = window.isVisible() && window.ModuleList->count() > 0;
            if (!shown)
                std::fprintf(stderr, "Окно программы не показано или в нем нет модулей\n");
            QApplication::exit(shown ? 0 : 1);
        });
    return app.exec();
}
