#include "modules/fees/ui/SiblingLibraries.h"

#include "modules/fees/core/FeeState.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"

#include "platform/files/Folders.h"
#include "platform/host/Library.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <vector>

namespace feecalc {

namespace {

TFeeSiblings StandBys()
{
    TFeeSiblings standBys;
    standBys.BasicSelectKl = BasicInfoSelectStandBy;
    standBys.CatShowKl = ClassifierStandBy;
    standBys.CatShowKlM = WasteDirectoryStandBy;
    standBys.LimitShowKl = ClassifierStandBy;
    return standBys;
}

// The libraries of each binding still in force, innermost last.
std::vector<std::vector<LibraryHandle>> Bindings;
bool ReportEngineBound = false;

void ShowStandByMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), text, QMessageBox::Ok);
    box.exec();
}

QString LibraryPath(const QString& libraryName)
{
    return PlatformLibraryName(FS.ModuleFolder + libraryName);
}

LibraryHandle LoadSibling(const QString& libraryName)
{
    const QString path = LibraryPath(libraryName);
    if (!QFile::exists(path))
        return nullptr;
    LibraryHandle library = LoadLibraryFile(path);
    if (library)
        Bindings.back().push_back(library);
    return library;
}

// The export when the library has it; else the entry keeps its stand-by.
template <typename Function>
void Bind(Function& entry, LibraryHandle library, const char* name)
{
    if (auto function = LibraryFunction<Function>(library, name))
        entry = function;
}

}   // namespace

TFeeSiblings Siblings = StandBys();

void LoadSiblingLibraries()
{
    const QString documents = DocumentsFolder();
    FS.HelpFolder = QFile::exists(documents + QStringLiteral("help/payment_nmd.chm")) ? documents : FS.ModuleFolder;
    if (Bindings.empty())
        Siblings = StandBys();
    Bindings.emplace_back();
    ProgramPath = FS.ModuleFolder;
    if (QFile::exists(LibraryPath(QStringLiteral("jbridge.dll"))))
        BindJavaBridge();
    if (LibraryHandle zarodad = LoadSibling(QStringLiteral("zarodad.dll")))
        Bind(Siblings.ZarodadShowKl, zarodad, "ShowKl");
    if (LibraryHandle basicinfo = LoadSibling(QStringLiteral("basicinfo.dll")))
        Bind(Siblings.BasicSelectKl, basicinfo, "ShowKl");
    if (LibraryHandle catlib = LoadSibling(QStringLiteral("catlib.dll"))) {
        Bind(Siblings.CatShowKl, catlib, "ShowKl");
        Bind(Siblings.CatSetHandle, catlib, "SetHandle");
        Bind(Siblings.CatGetKl, catlib, "GetKl");
        Bind(Siblings.CatShowIST, catlib, "ShowIST");
        Bind(Siblings.CatCloseKl, catlib, "CloseKl");
        Bind(Siblings.CatShowKlM, catlib, "ShowKlM");
        Bind(Siblings.CatSetFactory, catlib, "SetFactory");
    }
    if (LibraryHandle limit = LoadSibling(QStringLiteral("limit.dll")))
        Bind(Siblings.LimitShowKl, limit, "ShowKl");
    if (LibraryHandle tattler = LoadSibling(QStringLiteral("tattler.dll")))
        Bind(Siblings.TattlerShowKl, tattler, "ShowKl");
    if (LibraryHandle paperflow = LoadSibling(QStringLiteral("paperflow.dll"))) {
        Bind(Siblings.PaperShow, paperflow, "Show");
        Bind(Siblings.PaperShowKl, paperflow, "ShowKl");
    }
    if (Siblings.CatSetHandle)
        Siblings.CatSetHandle(ApplicationWindow());
    if (!ReportLibraryHandle) {
        LoadReportLibrary(FS.ModuleFolder);
        ReportEngineBound = ReportLibraryHandle != nullptr;
    }
}

void FreeSiblingLibraries()
{
    if (Bindings.empty())
        return;
    for (LibraryHandle library : Bindings.back())
        FreeLibraryHandle(library);
    Bindings.pop_back();
    if (!Bindings.empty())
        return;
    if (ReportEngineBound && ReportLibraryHandle)
        UnloadReportLibrary();
    ReportEngineBound = false;
    Siblings = StandBys();
}

int ShellPeriod()
{
    if (JavaBridge.getShellPeriod)
        return JavaBridge.getShellPeriod();
    return (QDate::currentDate().month() - 1) / 3 + 1;
}

int ShellYear()
{
    // a host without a year answers -1: the module's year serves then
    if (JavaBridge.getShellYear) {
        const int shell = JavaBridge.getShellYear();
        if (shell > 0)
            return shell;
    }
    bool number = false;
    const int year = FS.Year.toInt(&number);
    return number && year > 0 ? year : QDate::currentDate().year();
}

QString MPXml(const QString& request)
{
    if (!JavaBridge.getMPXML)
        return QString();
    const char* answer = JavaBridge.getMPXML(ToWin1251(request).constData());
    return answer ? FromWin1251(answer) : QString();
}

bool SiblingLibraryPresent(const QString& libraryName)
{
    return QFile::exists(LibraryPath(libraryName));
}

int ShowOtherModuleTask(const QString& user, const QString& password, const QString& database, const QString& kodp,
                        const QString& year, const QString& region, const QString& task, const QString& libraryName)
{
    if (!SiblingLibraryPresent(libraryName))
        return 0;
    LibraryHandle library = LoadLibraryFile(LibraryPath(libraryName));
    if (!library)
        return 0;
    int result = 0;
    if (auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle"))
        setHandle(ApplicationWindow());
    if (auto show = LibraryFunction<ShowFunc>(library, "Show"))
        result = int(show(ToWin1251(user).constData(), ToWin1251(password).constData(), ToWin1251(database).constData(),
                          ToWin1251(kodp).constData(), ToWin1251(year).constData(), ToWin1251(region).constData(),
                          ToWin1251(task).constData()));
    FreeLibraryHandle(library);
    return result;
}

void ClassifierStandBy(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                       std::uint8_t, const char*, const unsigned char*)
{
    if (result)
        result[0] = 0;
    ShowStandByMessage(QStringLiteral("Библиотека работы с классификаторами catlib.dll отсутствует или повреждена"));
}

std::int32_t WasteDirectoryStandBy(const char*, const char*, const char*, const char*, char*, std::uint8_t,
                                   std::uint8_t, const char*, const unsigned char*)
{
    ShowStandByMessage(QStringLiteral("Справочник отходов wastecat.dll отсутствует или повреждена"));
    return 0;   // nothing chosen
}

void BasicInfoSelectStandBy(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                            std::uint8_t, const char*, const unsigned char*)
{
    if (result)
        result[0] = 0;
    ShowStandByMessage(QStringLiteral(
        "Библиотека \"Общие сведения о природопользователе\" orginfo.dll отсутствует или повреждена"));
}

namespace {

QString PickWith(ShowKlFunc show, const QString& name, const QString& filter, const QString& position,
                 std::uint8_t filterFlag = 0, std::uint8_t mode = 0)
{
    if (!show)
        return {};
    unsigned char result[256] = {};
    unsigned char start[256] = {};
    ToShortString(position, start);
    show(result, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
         ToWin1251(name).constData(), filterFlag, mode, ToWin1251(filter).constData(), start);
    return FromShortString(result).trimmed();
}

}   // namespace

QString PickFromClassifier(const QString& name, const QString& filter, const QString& position,
                           std::uint8_t filterFlag, std::uint8_t mode)
{
    return PickWith(Siblings.CatShowKl, name, filter, position, filterFlag, mode);
}

void ShowGeneralInformation(const QString& kodp)
{
    PickWith(Siblings.BasicSelectKl, QString(), QStringLiteral("kod=") + SqlTextLiteral(kodp), QString(),
             FS.ReadOnly ? 0 : 1, 0);
}

QString PickFromWasteModule(const QString& name, const QString& position)
{
    return PickWith(Siblings.LimitShowKl, name, QString(), position);
}

QStringList PickManyFromClassifier(const QString& name)
{
    if (!Siblings.CatShowKlM)
        return {};
    QByteArray buffer(ShowKlMBufferSize, '\0');
    if (Siblings.CatShowKlM(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                            ToWin1251(DBName).constData(), ToWin1251(name).constData(), buffer.data(), 0, 0, "", nullptr)
        <= 0)
        return {};
    QStringList codes;
    for (const QString& line : FromWin1251(buffer.constData()).split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (!line.trimmed().isEmpty())
            codes << line.trimmed();
    return codes;
}

void CloseClassifier()
{
    if (Siblings.CatCloseKl)
        Siblings.CatCloseKl();
}

}   // namespace feecalc
