#include "outside/host/HostFirstStart.h"

#include "outside/host/HostDocumentStore.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/files/Folders.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>

QString MakeDemoDatabaseShowingProgress(const THostSettings& settings)
{
    const QString path = DemoDatabasePath();
    QString error;
    if (!QFileInfo::exists(path)) {
        QProgressDialog progress(QStringLiteral("Создание демонстрационной базы данных..."), QString(), 0, 1);
        progress.setWindowTitle(QStringLiteral("Первый запуск"));
        progress.setObjectName(QStringLiteral("DemoDatabaseProgress"));
        progress.setCancelButton(nullptr);
        progress.setMinimumDuration(0);
        progress.setMinimumWidth(420);
        progress.show();
        QApplication::processEvents();
        error = EnsureDemoDatabase(path, settings.DBUser, settings.DBPassword, ProgramDatabaseFolder(),
                                   [&progress](int done, int total, const QString& script) {
                                       progress.setMaximum(total);
                                       progress.setValue(done);
                                       progress.setLabelText(
                                           script.isEmpty()
                                               ? QStringLiteral("Демонстрационная база данных создана")
                                               : QStringLiteral("Создание демонстрационной базы данных: %1").arg(script));
                                       QApplication::processEvents();
                                   });
    }
    if (!error.isEmpty())
        return error;
    return EnsureDemoDocumentStore(path, settings.DBUser, settings.DBPassword, ProgramDatabaseFolder(),
                                   HostProgramFolder());
}
