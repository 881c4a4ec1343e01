#include "modules/climate/ui/SiblingLibraries.h"

#include "shared/data/SiblingCalls.h"
#include "shared/forms/SiblingStandBys.h"

#include "shared/data/ModuleSettings.h"

#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"


namespace climate {

TSiblingLibraries Libraries;

namespace {

std::int32_t StandByWasteDirectory(const char*, const char*, const char*, const char*, char* buffer, std::uint8_t,
                                   std::uint8_t, const char*, const unsigned char*)
{
    if (buffer)
        buffer[0] = 0;
    ShowStandByError(nullptr, QStringLiteral("Справочник отходов wastecat.dll отсутствует или повреждена"));
    return 0;
}

void StandByBasicinfo(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                      std::uint8_t, const char*, const unsigned char*)
{
    ShowStandByError(result, QStringLiteral("Библиотека \"Общие сведения о природопользователе\" orginfo.dll отсутствует "
                                        "или повреждена"));
}

void UnbindAll(TSiblingLibraries& l)
{
    l.CatShowKl.Bind(nullptr), l.CatSetFactory.Bind(nullptr), l.CatCloseKl.Bind(nullptr), l.CatGetKl.Bind(nullptr);
    l.CatSetParam.Bind(nullptr), l.CatShowIST.Bind(nullptr);
    l.ProdShowKl.Bind(nullptr), l.ProdShowKlM.Bind(nullptr), l.ProdSetParam.Bind(nullptr);
    l.ProdSetFactory.Bind(nullptr), l.BasicShowKl.Bind(nullptr);
}

void HandWindowTo(LibraryHandle library, WindowHandle window)
{
    if (auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle"))
        setHandle(window);
}

}   // namespace

TSiblingLibraries::TSiblingLibraries()
    : CatShowKl("ShowKl", StandByCatlibPicker), CatSetFactory("SetFactory", nullptr), CatCloseKl("CloseKl", nullptr),
      CatGetKl("GetKl", nullptr), CatSetParam("SetParam", nullptr), CatShowIST("ShowIST", nullptr),
      ProdShowKl("ShowKl", StandByCatlibPicker), ProdShowKlM("ShowKlM", StandByWasteDirectory),
      ProdSetParam("SetParam", nullptr), ProdSetFactory("SetFactory", nullptr),
      BasicShowKl("ShowKl", StandByBasicinfo)
{
}

void BindSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    const auto load = [&](const char* file) { return LoadSiblingLibrary(file, l.Handles); };
    if (LibraryHandle catlib = load("catlib.dll")) {
        l.CatShowKl.Bind(catlib), l.CatSetFactory.Bind(catlib), l.CatCloseKl.Bind(catlib);
        l.CatGetKl.Bind(catlib), l.CatSetParam.Bind(catlib), l.CatShowIST.Bind(catlib);
        HandWindowTo(catlib, ApplicationWindow());
        l.Catlib = catlib;
    }
    if (LibraryHandle prodref = load("prodref.dll")) {
        l.ProdShowKl.Bind(prodref), l.ProdShowKlM.Bind(prodref);
        l.ProdSetParam.Bind(prodref), l.ProdSetFactory.Bind(prodref);
    }
    l.BasicShowKl.Bind(load("basicinfo.dll"));
}

void FreeSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    if (l.Catlib)
        HandWindowTo(l.Catlib, nullptr);
    l.Catlib = nullptr;
    const std::vector<LibraryHandle> handles = std::move(l.Handles);
    l.Handles.clear();
    UnbindAll(l);
    for (LibraryHandle handle : handles)
        FreeLibraryHandle(handle);
}

QString PickObservationPoint(const QString& current)
{
    TSiblingLibraries& l = Libraries;
    if (l.CatSetFactory)
        l.CatSetFactory(ToWin1251(CurKODP).constData());
    const QString chosen =
        PickWithShowKl(l.CatShowKl, QStringLiteral("CLIMATE_POINTS"), 1, 1,
                       QStringLiteral("KODP in (select KODP from SPISOKALLPRNAME(%1))").arg(SqlTextLiteral(CurKODP)), current);
    if (l.CatCloseKl)
        l.CatCloseKl();
    return chosen.trimmed();
}

}   // namespace climate
