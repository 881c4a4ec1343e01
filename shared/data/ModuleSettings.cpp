/*
 * Holds the module's settings and work context as globals and fills them from an INI file.
 * SetModuleFolder and DetectProductVariant belong first: the one sets the folder used for
 * templates and the bridge library, the other picks the INI name that ReadModuleSettings looks
 * for. Connection settings and work settings are then read from the same file. The rest derives
 * captions, limits and error texts from those globals, and passes calls to the host's callback and
 * to the Java bridge, which is loaded on first need.
 */
#include "shared/data/ModuleSettings.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/debugUnit.h"

#include "platform/files/FileNames.h"
#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"
#include "platform/host/JavaBridgeExports.h"
#include "platform/text/Encoding.h"
#include "platform/text/Format.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ProgramPath;
QString SecondPath;
// 1 stands for vestra and 2 for tarvik; 0 means not determined yet and is treated like vestra when
// the INI name is chosen.
std::uint8_t AppType = 0;
QString DBName;
QString DBUser = QStringLiteral("SYSDBA");
QString DBPassword;
QString TemplatesDir = TemplatesFolderName;
QString CurKODP;
QString CurRegion;
QString CurRegionName;
std::int32_t CurYear = 0;
QString PredprName;
QString HostUserName;
bool ReadOnlyMode = false;
bool ShowYearInCaption = true;
QString Regions;
bool VillageLevel = false;
std::int32_t Village = 0;
std::int32_t MaxFetch = 0;
QString RegionFilter;
// -2 marks a value not read yet; ReadWorkSettings replaces only that, so a value set earlier wins
// over the file.
std::int16_t KVDefault = -2;
TDateTime DefDate = 0;
std::int16_t TaskMode = 0;
std::int32_t ProductVariant = -1;
TDateTime WorkDate = 0;
TDateTime PeriodBegin = 0;
TDateTime PeriodEnd = 0;
THostCallback HostCallback = nullptr;
LibraryHandle JbridgeHandle = nullptr;

namespace {

// The bridge stays loaded while the module is; it goes when the module unloads.
struct TBridgeRelease
{
    ~TBridgeRelease()
    {
        if (JbridgeHandle) {
            FreeLibraryHandle(JbridgeHandle);
            JbridgeHandle = nullptr;
        }
    }
} bridgeRelease;

}   // namespace

// ---- settings file ----

QString GetIniFileName()
{
    const QString name = AppType == 2 ? QStringLiteral("tarvik.ini") : QStringLiteral("vestra.ini");
    // The module's folder comes before SecondPath. Both are joined directly to the name, so
    // SecondPath must end with a delimiter.
    const QString inModuleFolder = GetProgramFolder() + name;
    if (FileExists(inModuleFolder))
        return inModuleFolder;
    if (!SecondPath.isEmpty() && FileExists(SecondPath + name))
        return SecondPath + name;
    // The last choice is named after the host program, so host.exe gives host.ini beside it. It is
    // returned without a check that it exists.
    return ChangeFileExt(HostProgramPath(), QStringLiteral(".ini"));
}

QString GetProgramFolder()
{
    // The environment variable takes precedence over the real module folder. Its delimiter is
    // added because callers append file names directly.
    const QString overridden = qEnvironmentVariable("VESTRA_MODULE_FOLDER");
    return overridden.isEmpty() ? ModuleFolder() : IncludeTrailingPathDelimiter(overridden);
}

QString GetDatabasePath()
{
    return DBName;
}

QString GetTemplatesFolder()
{
    // Built without looking at the disk, and relative to ProgramPath, which is empty until
    // SetModuleFolder or other code sets it.
    return ProgramPath + TemplatesDir;
}

QString FindTemplatesFolder()
{
    // The order is the priority. The last candidate has no path, so it is looked up in the current
    // directory. An empty result means none of the three exists.
    for (const QString& folder : {ProgramPath + TemplatesFolderName, SecondPath + TemplatesFolderName,
                                  TemplatesFolderName})
        if (DirectoryExists(folder))
            return folder;
    return QString();
}

QString GetSettingsFileName()
{
    const QString name = GetIniFileName();
    return FileExists(name) ? name : GetProgramFolder() + QStringLiteral("metodics.ini");
}

void ReadConnectionSettings(const QString& fileName)
{
    const TIniFile ini(fileName);
    const QString db = QStringLiteral("DBPARAMS");
    // The current values serve as defaults, so a missing key keeps what was set before. The
    // enterprise code and year below don't: without their keys they fall back to empty and 0.
    DBName = ini.ReadString(db, QStringLiteral("DBNAME"), DBName);
    DBUser = ini.ReadString(db, QStringLiteral("USER"), DBUser);
    DBPassword = ini.ReadString(db, QStringLiteral("PASSWORD"), DBPassword);
    CurKODP = ini.ReadString(QStringLiteral("DEFPARAMS"), QStringLiteral("KODP"), QString());
    SetYearPR(ini.ReadInteger(QStringLiteral("DEFPARAMS"), QStringLiteral("YEAR"), 0));
}

void ReadWorkSettings(const QString& fileName)
{
    const TIniFile ini(fileName);
    const QString params = QStringLiteral("PARAMS");
    Regions = ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), QString());
    Village = ini.ReadInteger(params, QStringLiteral("VILLAGE"), 0);
    // Only the value 1 turns the village level on; Village keeps any other number as read.
    VillageLevel = Village == 1;
    if (KVDefault == -2)
        KVDefault = static_cast<std::int16_t>(ini.ReadInteger(params, QStringLiteral("KVDEF"), 0));
    // A file without DEFDATE gives the current moment, so the result can differ from one read to
    // the next.
    DefDate = ini.ReadDate(params, QStringLiteral("DEFDATE"), Now());
}

void ReadModuleSettings()
{
    const QString fileName = GetIniFileName();
    ReadConnectionSettings(fileName);
    ReadWorkSettings(fileName);
}

// The program's name outranks the arguments: vestra.exe started with -tarvik still gives 1. The
// name is compared without regard to case, the arguments exactly, and the first known argument
// wins. With no match the current variant stays.
std::uint8_t ProductVariantOf(const QString& programPath, const QStringList& arguments, std::uint8_t current)
{
    const QString name = QFileInfo(programPath).completeBaseName().toLower();
    if (name == QLatin1String("tarvik"))
        return 2;
    if (name == QLatin1String("vestra"))
        return 1;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("-vestra"))
            return 1;
        if (argument == QLatin1String("-tarvik"))
            return 2;
    }
    return current;
}

void DetectProductVariant()
{
    QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program itself, which is judged separately by its path.
    if (!arguments.isEmpty())
        arguments.removeFirst();
    AppType = ProductVariantOf(HostProgramPath(), arguments, AppType);
}

void SetModuleFolder()
{
    ProgramPath = GetProgramFolder();
}

// ---- work context ----

void SetCurrentRegion(const QString& region)
{
    CurRegion = region;
}

void SetYearPR(int year)
{
    CurYear = year;
    // The address traced with the year identifies the variable that was written.
    TraceLog(QStringLiteral("SetYearPR year=%1(%2)    %3")
                 .arg(CurYear)
                 .arg(year)
                 .arg(reinterpret_cast<quintptr>(&CurYear)),
             4, false);
}

std::int16_t GetRegionCodeMaxLength()
{
    // Follows VillageLevel, so the limit is meaningful only after ReadWorkSettings: 12 characters
    // with villages, otherwise 7.
    return VillageLevel ? 12 : 7;
}

QString GetModuleCaption()
{
    if (!ShowYearInCaption)
        return Format(QStringLiteral("%s    %s"), {CurKODP, PredprName});
    // Year 0 means no data year, so the caption speaks of project data instead.
    if (CurYear != 0)
        return Format(QStringLiteral("%s    %s    Данные за %d год"), {CurKODP, PredprName, CurYear});
    return Format(QStringLiteral("%s    %s    Проектные данные"), {CurKODP, PredprName});
}

QString GetIBErrorText(std::int32_t code, const QString& notUniqueText)
{
    // The codes are InterBase error codes. A violated unique key takes the caller's text, since
    // only the caller knows which value was repeated. An unlisted code gives an empty text, which
    // lets the caller fall back on another message.
    switch (code) {
    case 335544332: return QStringLiteral("Неправильная ссылка на транзакцию");
    case 335544334: return QStringLiteral("Ошибка при конвертации данных");
    case 335544336: return QStringLiteral("Ошибка при совместном доступе");
    case 335544344: return QStringLiteral("Ошибка при чтении/записи");
    case 335544345: return QStringLiteral("Ошибка при совместном доступе");
    case 335544347: return QStringLiteral("Неверные данные");
    case 335544569: return QStringLiteral("Ошибка в SQL выражении");
    case 335544665: return notUniqueText;
    case 335544721: return QStringLiteral("Сетевая ошибка");
    case 335544722: return QStringLiteral("Ошибка при соединении");
    case 335544726: return QStringLiteral("Сетевая ошибка при чтении");
    case 335544727: return QStringLiteral("Сетевая ошибка при записи");
    case 335544741: return QStringLiteral("Потеряно соединение с базой данных");
    default: return QString();
    }
}

// ---- host and bridge ----

THostCallback SetHostCallback(THostCallback callback)
{
    HostCallback = callback;
    // Returns the callback just set, not the one it replaced. Null removes the callback, after
    // which HostAllowsEnterprise admits every code.
    return callback;
}

bool HostAllowsEnterprise(const QString& enterpriseCode)
{
    // The converted text is a temporary that lives until the call returns, so the host must copy
    // it to keep it. Any result other than 0 allows the enterprise.
    return !HostCallback || HostCallback(ToWin1251(enterpriseCode).constData()) != 0;
}

QString JavaBridgeLibraryPath()
{
    return PlatformLibraryName(ProgramPath + QStringLiteral("jbridge.dll"));
}

LibraryHandle LoadJavaBridgeLibrary()
{
    // Only a successful load is remembered; after a failure the handle stays null and the next
    // call tries again.
    if (!JbridgeHandle)
        JbridgeHandle = LoadLibraryFile(JavaBridgeLibraryPath());
    return JbridgeHandle;
}

void CallJavaService(const QString& service, const QString& params)
{
    const QString path = JavaBridgeLibraryPath();
    // The library must be loaded before the function is looked up in JbridgeHandle. Both failures
    // end in a message to the user and a plain return, so the caller isn't told that the service
    // didn't run.
    if (!LoadJavaBridgeLibrary()) {
        ShowErrorMessage(QStringLiteral("Не найдена библиотека - ") + path);
        return;
    }
    const auto callService = LibraryFunction<JavaCallServiceFunc>(JbridgeHandle, "CallService");
    if (!callService) {
        ShowErrorMessage(QStringLiteral("Не найдена функция в библиотеке - ") + path);
        return;
    }
    // The arguments go by position as Windows-1251 text. Their buffers last only for this call.
    // The connection values are the current globals, which may differ from those an open
    // connection was made with.
    callService(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                ToWin1251(DBName).constData(), ToWin1251(service).constData(), ToWin1251(params).constData());
}
