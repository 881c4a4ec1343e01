#include "deploy/upgrader/UpdateRun.h"

#include "platform/files/DatabaseLogin.h"
#include "platform/files/FileNames.h"
#include "platform/files/FileVersion.h"
#include "platform/files/IniFile.h"
#include "platform/host/Library.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdint>

namespace upgrader {

namespace {

const QString PatchkitName = QStringLiteral("patchkit");
const QString PatchkitMissing = QStringLiteral("Библиотека patchkit.dll не найдена. Обновление не установлено");

using RunUpdateFunc = std::uint8_t (*)(const char* iniFile);
using WriteVersionFunc = void (*)(const char* iniFile, const char* version);
using AfterInstallFunc = std::int32_t (*)(const char* user, const char* password, const char* dbName);
using GetFileListFunc = const char* (*)(const char* programFolder);

// A library loaded for one use and freed afterwards.
class TLoaded
{
public:
    TLoaded(const QString& folder, const QString& name) : handle_(LoadLibraryFile(folder + PlatformLibraryName(name))) {}
    ~TLoaded() { FreeLibraryHandle(handle_); }
    TLoaded(const TLoaded&) = delete;
    TLoaded& operator=(const TLoaded&) = delete;
    bool Loaded() const { return handle_ != nullptr; }
    template <class F>
    F Export(const char* name) const { return reinterpret_cast<F>(LibraryExport(handle_, name)); }

private:
    LibraryHandle handle_;
};

}   // namespace

TInstallSettings ReadInstallSettings(const QString& installerFolder, const QString& toolsArgument)
{
    TInstallSettings settings;
    settings.InstallerFolder = IncludeTrailingPathDelimiter(installerFolder);
    settings.ToolsFolder = toolsArgument.isEmpty() ? settings.InstallerFolder + QStringLiteral("Tools/")
                                                   : IncludeTrailingPathDelimiter(toolsArgument);
    const TIniFile ini(settings.InstallerFolder + QStringLiteral("install.ini"));
    settings.ProgramFolder = ExtractFilePath(ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), QString()));
    settings.ProductName = ini.ReadString(QStringLiteral("DEFPARAMS"), QStringLiteral("PRNAME"), QString());
    settings.ExeName = ini.ReadString(QStringLiteral("DEFPARAMS"), QStringLiteral("EXENAME"), QString());
    settings.OfferServer = ini.ReadInteger(QStringLiteral("DEFPARAMS"), QStringLiteral("INTERBASE"), 0) != 0;
    TStringList mandatory;
    ini.ReadSection(QStringLiteral("MANDATORY"), mandatory);
    for (int i = 0; i < mandatory.Count(); ++i)
        settings.Mandatory << mandatory[i];
    return settings;
}

TUpdateRun::TUpdateRun(TInstallSettings settings, TUpdatePrompts prompts)
    : settings_(std::move(settings)), prompts_(std::move(prompts))
{
    settings_.ProgramFolder = IncludeTrailingPathDelimiter(settings_.ProgramFolder);
}

TVersionCheck TUpdateRun::CheckVersions(const QString& installerFile) const
{
    const QString program = settings_.ProgramFolder + settings_.ExeName;
    return upgrader::CheckVersions(!settings_.ExeName.isEmpty() && FileExists(program), ReadFileVersion(program),
                                   ReadFileVersion(installerFile));
}

QString TUpdateRun::ProgramIni() const
{
    return settings_.ProgramFolder
           + (settings_.ExeName == QLatin1String("tarvik.exe") ? QStringLiteral("tarvik.ini")
                                                               : ExtractFileName(ChangeFileExt(settings_.ExeName, QStringLiteral(".ini"))));
}

void TUpdateRun::WriteLog(const QString& text)
{
    if (logPath_.isEmpty())
        return;
    QFile file(logPath_);
    if (!file.open(QIODevice::Append))
        return;
    const TFormatSettings& format = FormatSettings();
    file.write(ToWin1251(FormatDateTime(format.ShortDateFormat + QLatin1Char(' ') + format.LongTimeFormat, Now())
                         + QStringLiteral(" - ") + text + QStringLiteral("\r\n")));
}

bool TUpdateRun::Perform(const TVersionCheck& check)
{
    logPath_ = settings_.ProgramFolder + QStringLiteral("update.log");
    WriteLog(QStringLiteral("Начало обновления. Старая версия - ") + check.Installed + QStringLiteral(". Новая версия  - ") + check.Update);
    WriteLog(QStringLiteral("Обновление в папке - ") + settings_.ProgramFolder);
    WriteLog(QStringLiteral("Обновление структуры базы данных - ") + (StructureBox ? QStringLiteral("вкл.") : QStringLiteral("выкл."))
             + QStringLiteral("\r\nУстановка Firebird - ") + (ServerBox ? QStringLiteral("вкл.") : QStringLiteral("выкл."))
             + QStringLiteral("\r\nУстановка Java - выкл."));
    if (check.Refused || !check.Found) {
        WriteLog(QStringLiteral("Невозможно обновление данной версии"));
        WriteLog(QStringLiteral("Обновление закончено"));
        return false;
    }
    if (const QString refusal = CheckUpdateSet(settings_.InstallerFolder, UpdateKey); !refusal.isEmpty()) {
        WriteLog(refusal);
        if (prompts_.ShowError)
            prompts_.ShowError(QStringLiteral("Обновление не установлено"), refusal);
        WriteLog(QStringLiteral("Обновление закончено"));
        return false;
    }
    bool done = true;
    try {
        checkUpdateTools();
        if (ServerBox)
            checkServer();
        // The Java runtime, the server's function files and the runtime library have no counterpart here.
        WriteLog(QStringLiteral("Установка Java, копирование UDF и библиотек среды выполнения не требуются"));
        updateProgramFiles(check);
        loadDocumentDesigner();
        WriteLog(QStringLiteral("Обновление успешно завершено"));
    } catch (const Exception& error) {
        const QString message = error.Message.isEmpty() ? QStringLiteral("Ошибка при установке обновления") : error.Message;
        WriteLog(message);
        if (prompts_.ShowError)
            prompts_.ShowError(QStringLiteral("Ошибка"), message);
        done = false;
    }
    WriteLog(QStringLiteral("Обновление закончено"));
    return done;
}

QString TUpdateRun::FindServerEngine()
{
    for (const QString& folder : {QStringLiteral("/usr/lib/x86_64-linux-gnu"), QStringLiteral("/usr/lib/aarch64-linux-gnu"),
                                  QStringLiteral("/usr/lib")}) {
        const QString engine = folder + QStringLiteral("/firebird/3.0/plugins/libEngine12.so");
        if (FileExists(engine))
            return engine;
    }
    return QString();
}

// The tools the chosen steps need are checked before anything is run or copied, so a missing one
// leaves the installed copy as it was.
void TUpdateRun::checkUpdateTools() const
{
    if (StructureBox && !FileExists(settings_.InstallerFolder + QStringLiteral("SchemaSync")))
        throw Exception(QStringLiteral("Файл SchemaSync.exe не найден: структура базы данных не может быть обновлена. "
                                       "Обновление не установлено"));
    if (!FileExists(settings_.InstallerFolder + PlatformLibraryName(PatchkitName)))
        throw Exception(PatchkitMissing);
}

// Nothing is installed here: a missing engine is named by its package, and the update goes on.
void TUpdateRun::checkServer()
{
    if (!FindServerEngine().isEmpty()) {
        WriteLog(QStringLiteral("Сервер баз данных Firebird установлен."));
        return;
    }
    const QString message = QStringLiteral("Не установлен сервер баз данных Firebird 3. Установите пакет firebird3.0-server-core.");
    WriteLog(QStringLiteral("Ошибка при установке Firebird - ") + message);
    if (prompts_.ShowError)
        prompts_.ShowError(QStringLiteral("Ошибка установки FireBird"), message);
}

std::optional<TUpdaterList> TUpdateRun::askUpdater()
{
    const QString folder = settings_.InstallerFolder + QStringLiteral("Tools/updater/");
    TLoaded updater(folder, QStringLiteral("updater"));
    const auto getFileList = updater.Export<GetFileListFunc>("getFileList");
    if (!getFileList) {
        WriteLog(QStringLiteral("Start FileController failed - ") + QStringLiteral("не найдена библиотека ") + folder
                 + PlatformLibraryName(QStringLiteral("updater")));
        return std::nullopt;
    }
    const char* answer = getFileList(ToWin1251(settings_.ProgramFolder).constData());
    if (!answer)
        return std::nullopt;
    return TUpdaterList::Parse(FromWin1251(answer));
}

void TUpdateRun::updateProgramFiles(const TVersionCheck& check)
{
    TInstallCopy copy;
    copy.Mandatory = settings_.Mandatory;
    copy.Updater = askUpdater();
    copy.ConfirmReplace = prompts_.Ask;
    copy.OnProgress = prompts_.OnProgress;
    if (StructureBox) {
        runBeforeScripts();
        runSchemaSync();
    }
    if (prompts_.Status)
        prompts_.Status(QStringLiteral("Копирование файлов"));
    const QString install = settings_.InstallerFolder + QStringLiteral("Install/");
    copy.MeasureInstallTree(install);
    WriteLog(QStringLiteral("Копирование Install..."));
    copy.InstallFolderTree(settings_.ProgramFolder, install);
    {
        TLoaded patchkit(settings_.InstallerFolder, PatchkitName);
        if (const auto writeVersion = patchkit.Export<WriteVersionFunc>("WriteVersion")) {
            writeVersion(ToWin1251(ProgramIni()).constData(), ToWin1251(check.RecordedVersion).constData());
            WriteLog(QStringLiteral("Записана версия обновления - ") + check.RecordedVersion);
        }
    }
    WriteLog(QStringLiteral("Копирование Install успешно выполнено."));
    if (StructureBox)
        runUpdateScripts();
    if (prompts_.Status)
        prompts_.Status(QStringLiteral("Обновление завершено"));
}

void TUpdateRun::runBeforeScripts()
{
    WriteLog(QStringLiteral("Выполнение SQL скриптов beforeupdate..."));
    TLoaded patchkit(settings_.InstallerFolder, PatchkitName);
    if (!patchkit.Loaded())
        throw Exception(PatchkitMissing);
    if (const auto run = patchkit.Export<RunUpdateFunc>("RunBeforeUpdate")) {
        if (prompts_.Status)
            prompts_.Status(QStringLiteral("Подождите идет подготовка базы данных..."));
        if (!run(ToWin1251(ProgramIni()).constData())) {
            WriteLog(QStringLiteral("Обновление не установлено  Обновление не установлено"));
            throw Exception(QStringLiteral("Обновление не установлено\r\nОбновление не установлено"));
        }
    }
    WriteLog(QStringLiteral("Выполнение SQL скриптов beforeupdate выполнено."));
}

void TUpdateRun::runUpdateScripts()
{
    WriteLog(QStringLiteral("Выполнение SQL скриптов updates..."));
    TLoaded patchkit(settings_.InstallerFolder, PatchkitName);
    if (!patchkit.Loaded())
        throw Exception(PatchkitMissing);
    if (const auto run = patchkit.Export<RunUpdateFunc>("RunUpdate")) {
        if (prompts_.Status)
            prompts_.Status(QStringLiteral("Обновление базы данных..."));
        if (!run(ToWin1251(ProgramIni()).constData()))
            throw Exception(QStringLiteral("Обновление не установлено"));
    }
    WriteLog(QStringLiteral("Выполнение SQL скриптов updates выполнено."));
}

// A structure program that cannot be started fails the step: the database would stay unchanged.
void TUpdateRun::runSchemaSync()
{
    WriteLog(QStringLiteral("Запуск SchemaSync.exe..."));
    const QString program = settings_.InstallerFolder + QStringLiteral("SchemaSync");
    try {
        TInstallCopy copy;
        const QString target = settings_.ProgramFolder + QStringLiteral("SchemaSync");
        if (!copy.CopyOneFile(program, target, false))
            throw Exception(QStringLiteral("Не удается скопировать файл SchemaSync.exe"));
        const QString structure = settings_.ProgramFolder + QStringLiteral("GDBData.dat");
        if (!copy.CopyOneFile(settings_.InstallerFolder + QStringLiteral("GDBData.dat"), structure, false))
            throw Exception(QStringLiteral("Не удается скопировать файл GDBData.dat"));
        QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner);
        QProcess schemaSync;
        schemaSync.setWorkingDirectory(settings_.ProgramFolder);
        schemaSync.start(target, {QStringLiteral("/auto")});
        if (!schemaSync.waitForStarted(-1))
            throw Exception(QStringLiteral("Не удается запустить SchemaSync: ") + schemaSync.errorString());
        schemaSync.waitForFinished(-1);
        if (schemaSync.exitStatus() != QProcess::NormalExit || schemaSync.exitCode() != 0)
            throw Exception(QStringLiteral("Ошибка обновления структуры базы данных"));
        QFile::remove(structure);
        WriteLog(QStringLiteral("SchemaSync успешно выполнен."));
    } catch (const Exception& error) {
        WriteLog(QStringLiteral("Ошибка обновления структуры базы данных - ") + error.Message);
        if (prompts_.ShowError)
            prompts_.ShowError(QStringLiteral("Ошибка обновления структуры базы данных"), error.Message);
        throw;
    }
}

void TUpdateRun::loadDocumentDesigner()
{
    WriteLog(QStringLiteral("Загрузка конструктора документов..."));
    TLoaded vura(ExtractFilePath(ProgramIni()), QStringLiteral("vura"));
    if (!vura.Loaded()) {
        WriteLog(QStringLiteral("Библиотека vura.dll не найдена"));
        return;
    }
    const auto afterInstall = vura.Export<AfterInstallFunc>("AfterInstall");
    if (!afterInstall) {
        WriteLog(QStringLiteral("Функция AfterInstall не найдена"));
        return;
    }
    if (prompts_.Status)
        prompts_.Status(QStringLiteral("Загрузка документов..."));
    const TDatabaseLogin login = ReadDatabaseLogin(ProgramIni(), QStringLiteral("sysdba"));
    if (!login.Warning.isEmpty())
        WriteLog(login.Warning);
    if (login.DbName.isEmpty()) {
        WriteLog(QStringLiteral("Ошибка при загрузке конструктора документов. Не установлен путь к базе данных"));
        return;
    }
    WriteLog(QStringLiteral("======Вызываем загрузку из vura.dll ======="));
    const int loaded = afterInstall(ToWin1251(login.User).constData(), ToWin1251(login.Password).constData(),
                                    ToWin1251(login.DbName).constData());
    WriteLog(QStringLiteral("======Закончили загрузку из vura.dll ======="));
    if (loaded < 0)
        throw Exception(QStringLiteral("Ошибка при загрузке конструктора документов. Загружено: ") + QString::number(loaded));
    WriteLog(QStringLiteral("Загрузка конструктора документов выполнена. Загружено: ") + QString::number(loaded));
    if (prompts_.Status)
        prompts_.Status(QString());
}

}
