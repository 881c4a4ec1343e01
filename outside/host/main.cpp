// The host program: reads the settings, makes sure the demo database exists when no database is
// configured, and shows the module libraries found beside it.

#include "outside/host/HostDatabase.h"
#include "outside/host/HostDocumentStore.h"
#include "outside/host/HostSettings.h"
#include "outside/host/HostWindow.h"
#include "outside/host/ModuleCatalog.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/files/Folders.h"
#include "platform/host/TerminationSignals.h"
#include "platform/ui/QtTranslations.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vestra"));
    QuitOnTerminationSignals();
    InstallQtTranslations();

    const THostSettings settings = ReadHostSettings(HostIniFileName(), UserConfigFileName());
    if (settings.DBName.isEmpty()) {
        const QString error = EnsureDemoDatabase(DemoDatabasePath(), settings.DBUser, settings.DBPassword,
                                                 ProgramDatabaseFolder());
        const QString storeError = error.isEmpty() ? EnsureDemoDocumentStore(DemoDatabasePath(), settings.DBUser,
                                                                             settings.DBPassword, ProgramDatabaseFolder(),
                                                                             HostProgramFolder())
                                                   : QString();
        if (!error.isEmpty() || !storeError.isEmpty())
            QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), error.isEmpty() ? storeError : error);
    }

    const QString database = DatabaseOf(settings);
    const QString enterpriseName = ReadEnterpriseName(database, settings.DBUser, settings.DBPassword, settings.KODP);
    THostWindow window(settings, enterpriseName, FindModules(HostProgramFolder()), HostProgramFolder());
    window.show();
    return app.exec();
}
