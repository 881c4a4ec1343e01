// The exports of the update library: the update folders "updates" and "beforeupd" for the update
// installer, the version of the libraries, and the manual run in a window. An error that ends a call
// is shown to the user (no exception crosses to the caller) and the call answers false.

#include "deploy/patchkit/ui/ImportDataForm.h"
#include "deploy/patchkit/ui/UpdateForm.h"

#include "shared/data/ExportGuard.h"

#include "platform/files/FileNames.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#define PATCHKIT_EXPORT extern "C" __attribute__((visibility("default")))

using namespace patchkit;

namespace {

bool missingDatabase(const QString& dbName)
{
    if (!dbName.isEmpty())
        return false;
    QMessageBox::critical(nullptr, QStringLiteral("Обновления"), QStringLiteral("Не определено имя базы данных"));
    return true;
}

std::uint8_t runFolder(const char* iniFile, const QString& folderName, const QString& defaultUser)
{
    return GuardedExport<std::uint8_t>([&]() -> std::uint8_t {
        const QString ini = ExportText(iniFile);
        const TDatabaseLogin login = ReadDatabaseLogin(ini, defaultUser);
        if (missingDatabase(login.DbName))
            return 0;
        TUpdateFolder folder(login, folderName, QString());
        TImportDataForm importWindow;
        return folder.RunUpdates(IncludeTrailingPathDelimiter(ExtractFilePath(ini)) + QStringLiteral("update.log"), false,
                                 importWindow.Prompts());
    }, 0, [] { ShowCurrentException(); });
}

}   // namespace

PATCHKIT_EXPORT std::uint8_t RunUpdate(const char* iniFile)
{
    return runFolder(iniFile, QStringLiteral("updates"), QStringLiteral("sysdba"));
}

PATCHKIT_EXPORT std::uint8_t RunBeforeUpdate(const char* iniFile)
{
    return runFolder(iniFile, QStringLiteral("beforeupd"), QString());
}

PATCHKIT_EXPORT void WriteVersion(const char* iniFile, const char* version)
{
    GuardedExport<int>([&] {
        const TDatabaseLogin login = ReadDatabaseLogin(ExportText(iniFile), QString());
        if (missingDatabase(login.DbName))
            return 0;
        TUpdateFolder(login, QStringLiteral("updates"), QString()).WriteLibraryVersion(ExportText(version));
        return 1;
    }, 0, [] { ShowCurrentException(); });
}

PATCHKIT_EXPORT std::uint8_t ShowUpdate(const char* database, const char* user, const char* password, const char* baseFolder)
{
    return GuardedExport<std::uint8_t>([&]() -> std::uint8_t {
        const TDatabaseLogin login{ExportText(database), ExportText(user), ExportText(password), QString()};
        if (missingDatabase(login.DbName))
            return 0;
        TUpdateForm form(login, ExportText(baseFolder));
        return form.exec() == QDialog::Accepted ? 1 : 0;
    }, 0, [] { ShowCurrentException(); });
}
