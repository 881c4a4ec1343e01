#include "modules/waste/ui/SiblingLibraries.h"

#include "modules/waste/core/WasteState.h"

#include "shared/report/ReportBinding.h"

#include "platform/host/Library.h"
#include "platform/text/Encoding.h"
#include "platform/host/WindowHandle.h"

#include <QFile>
#include <QMessageBox>
#include <vector>

namespace {

TSiblingLibraries Standbys()
{
    TSiblingLibraries standbys{};
    standbys.CatShowKl = StandbyClassifierPicker;
    standbys.CatShowKlM = StandbyClassifierMultiPicker;
    standbys.ProdShowKl = StandbyClassifierPicker;
    standbys.ProdShowKlM = StandbyWasteDirPicker;
    standbys.BasicShowKl = StandbyNatureUserInfo;
    standbys.DumpShow = StandbyDisposalObjects;
    standbys.ZadezShowKl = StandbyMethodPicker;
    standbys.PaperShow = StandbyDisposalObjects;
    standbys.WasteCatShowKlM = StandbyWasteDirPicker;
    standbys.WasteCatShowKl = StandbyClassifierPicker;
    standbys.WasteCatShow = StandbyDisposalObjects;
    // Settings handed to a library that is missing go nowhere, so callers need not check for it.
    standbys.CatSetFactory = [](const char*) {};
    standbys.CatSetParam = [](const char*, const char*) {};
    standbys.CatCloseKl = []() -> std::uint8_t { return 0; };
    standbys.ProdSetFactory = [](const char*) {};
    standbys.ProdSetParam = [](const char*, const char*) {};
    standbys.ZadezSetParam = [](const char*, const char*) {};
    return standbys;
}

}   // namespace

TSiblingLibraries Siblings = Standbys();

namespace {

std::vector<LibraryHandle> Loaded;

void ShowStandbyMessage(const char* text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), QString::fromUtf8(text), QMessageBox::Ok);
    box.exec();
}

void ClearShortString(unsigned char* result)
{
    if (result)
        result[0] = 0;
}

// The library of that name in the module folder, or none when the file is not there or does not load.
LibraryHandle LoadFromModuleFolder(const char* name)
{
    const QString path = PlatformLibraryName(WS.ModuleFolder + QString::fromLatin1(name));
    if (!QFile::exists(path))
        return nullptr;
    LibraryHandle library = LoadLibraryFile(path);
    if (library)
        Loaded.push_back(library);
    return library;
}

// The export when the library has it; else the entry keeps what it holds.
template <typename Function>
void Bind(Function& entry, LibraryHandle library, const char* name)
{
    if (auto function = LibraryFunction<Function>(library, name))
        entry = function;
}

void HandOverWindow(LibraryHandle library)
{
    if (auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle"))
        setHandle(ApplicationWindow());
}

}   // namespace

void LoadSiblingLibraries()
{
    Siblings = Standbys();
    if (LibraryHandle catlib = LoadFromModuleFolder("catlib.dll")) {
        Bind(Siblings.CatShowKl, catlib, "ShowKl");
        Bind(Siblings.CatShowKlM, catlib, "ShowKlM");
        Bind(Siblings.CatSetFactory, catlib, "SetFactory");
        Bind(Siblings.CatSetParam, catlib, "SetParam");
        Bind(Siblings.CatShowIST, catlib, "ShowIST");
        Bind(Siblings.CatGetKl, catlib, "GetKl");
        Bind(Siblings.CatCloseKl, catlib, "CloseKl");
        HandOverWindow(catlib);
    }
    if (LibraryHandle prodref = LoadFromModuleFolder("prodref.dll")) {
        Bind(Siblings.ProdShowKl, prodref, "ShowKl");
        Bind(Siblings.ProdShowKlM, prodref, "ShowKlM");
        Bind(Siblings.ProdShow, prodref, "Show");
        Bind(Siblings.ProdSetParam, prodref, "SetParam");
        Bind(Siblings.ProdSetFactory, prodref, "SetFactory");
        HandOverWindow(prodref);
    }
    if (!ReportLibraryHandle)
        LoadReportLibrary(WS.ModuleFolder);
    if (LibraryHandle basicinfo = LoadFromModuleFolder("basicinfo.dll"))
        Bind(Siblings.BasicShowKl, basicinfo, "ShowKl");
    if (LibraryHandle dumpsites = LoadFromModuleFolder("dumpsites.dll")) {
        Bind(Siblings.DumpShowKl, dumpsites, "ShowKl");
        Bind(Siblings.DumpShow, dumpsites, "Show");
        HandOverWindow(dumpsites);
    }
    if (LibraryHandle zadez = LoadFromModuleFolder("zadez.dll")) {
        Bind(Siblings.ZadezShowKl, zadez, "ShowKl");
        Bind(Siblings.ZadezSetParam, zadez, "SetParam");
    }
    if (LibraryHandle paperflow = LoadFromModuleFolder("paperflow.dll")) {
        Bind(Siblings.PaperShow, paperflow, "Show");
        Bind(Siblings.PaperShowKl, paperflow, "ShowKl");
        HandOverWindow(paperflow);
    }
    if (LibraryHandle feecalc = LoadFromModuleFolder("feecalc.dll")) {
        Bind(Siblings.FeeShow, feecalc, "Show");
        HandOverWindow(feecalc);
    }
    if (LibraryHandle wastecat = LoadFromModuleFolder("wastecat.dll")) {
        Bind(Siblings.WasteCatShowKlM, wastecat, "ShowKlM");
        Bind(Siblings.WasteCatShowKl, wastecat, "ShowKl");
        Bind(Siblings.WasteCatShow, wastecat, "Show");
    }
}

void FreeSiblingLibraries()
{
    for (LibraryHandle library : Loaded)
        FreeLibraryHandle(library);
    Loaded.clear();
    if (ReportLibraryHandle)
        UnloadReportLibrary();
    Siblings = Standbys();
}

void StandbyClassifierPicker(unsigned char* result, const char*, const char*, const char*, const char*,
                             std::uint8_t, std::uint8_t, const char*, const unsigned char*)
{
    ClearShortString(result);
    ShowStandbyMessage("Библиотека работы с классификаторами catlib.dll отсутствует или повреждена");
}

std::int32_t StandbyClassifierMultiPicker(const char*, const char*, const char*, const char*, char*, std::uint8_t,
                                         std::uint8_t, const char*, const unsigned char*)
{
    ShowStandbyMessage("Библиотека работы с классификаторами catlib.dll отсутствует или повреждена");
    return 0;
}

std::int32_t StandbyWasteDirPicker(const char*, const char*, const char*, const char*, char*, std::uint8_t,
                                   std::uint8_t, const char*, const unsigned char*)
{
    ShowStandbyMessage("Справочник отходов wastecat.dll отсутствует или повреждена");
    return 1;
}

void StandbyMethodPicker(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                         std::uint8_t, const char*, const unsigned char*)
{
    ClearShortString(result);
    ShowStandbyMessage("Библиотека работы с методиками расчетов отсутствует или повреждена");
}

void StandbyNatureUserInfo(unsigned char* result, const char*, const char*, const char*, const char*,
                           std::uint8_t, std::uint8_t, const char*)
{
    ClearShortString(result);
    ShowStandbyMessage(
        "Библиотека \"Общие сведения о природопользователе\" orginfo.dll отсутствует или повреждена");
}

std::intptr_t StandbyDisposalObjects(const char*, const char*, const char*, const char*, const char*, const char*,
                                     const char*)
{
    ShowStandbyMessage("Библиотека \"Объекты размещения отходов\" dumpsites.dll отсутствует или повреждена");
    return 0;
}

void ShowSiblingTask(ShowFunc show, const QString& code, bool trailingSeparator)
{
    const QString task = code + QLatin1Char(';') + QString::number(WS.AppType) + QLatin1Char(';') + WS.TaskValue
                         + (trailingSeparator ? QStringLiteral(";") : QString());
    show(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(), ToWin1251(WS.DbPath).constData(),
         ToWin1251(WS.Kodp).constData(), QByteArray::number(WS.Year).constData(), ToWin1251(WS.Region).constData(),
         ToWin1251(task).constData());
}
