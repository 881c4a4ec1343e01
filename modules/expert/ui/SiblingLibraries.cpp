#include "modules/expert/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/SiblingCalls.h"
#include "shared/forms/SiblingStandBys.h"

#include "platform/host/WindowHandle.h"
#include "platform/text/TextRoutines.h"


namespace expert {

TSiblingLibraries Libraries;

namespace {

void StandByProdref(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                    std::uint8_t, const char*, const unsigned char*)
{
    ShowStandByError(result, QStringLiteral("Библиотека справочника производств prodref.dll отсутствует или повреждена"));
}

void StandByBasicinfo(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                      std::uint8_t, const char*, const unsigned char*)
{
    ShowStandByError(result, QStringLiteral("Библиотека \"Общие сведения о природопользователе\" basicinfo.dll "
                                        "отсутствует или повреждена"));
}

void HandWindowTo(LibraryHandle library, WindowHandle window)
{
    if (auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle"))
        setHandle(window);
}

}   // namespace

TSiblingLibraries::TSiblingLibraries()
    : CatShowKl("ShowKl", StandByCatlibPicker), CatCloseKl("CloseKl", nullptr), ProdShowKl("ShowKl", StandByProdref),
      BasicShowKl("ShowKl", StandByBasicinfo)
{
}

void BindSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    const auto load = [&](const char* file) { return LoadSiblingLibrary(file, l.Handles); };
    if (LibraryHandle catlib = load("catlib.dll")) {
        l.CatShowKl.Bind(catlib), l.CatCloseKl.Bind(catlib);
        HandWindowTo(catlib, ApplicationWindow());
        l.Catlib = catlib;
    }
    l.ProdShowKl.Bind(load("prodref.dll"));
    if (LibraryHandle basicinfo = load("basicinfo.dll")) {
        l.BasicShowKl.Bind(basicinfo);
        HandWindowTo(basicinfo, ApplicationWindow());
    }
}

void FreeSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    if (l.Catlib)
        HandWindowTo(l.Catlib, nullptr);
    l.Catlib = nullptr;
    const std::vector<LibraryHandle> handles = std::move(l.Handles);
    l.Handles.clear();
    l.CatShowKl.Bind(nullptr), l.CatCloseKl.Bind(nullptr), l.ProdShowKl.Bind(nullptr), l.BasicShowKl.Bind(nullptr);
    for (LibraryHandle handle : handles)
        FreeLibraryHandle(handle);
}

QString PickClassifier(const QString& table, int mode, const QString& current)
{
    const QString chosen = PickWithShowKl(Libraries.CatShowKl, table, std::uint8_t(mode), 1, QString(), current);
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
    return chosen.trimmed();
}

void EditClassifierTable(const QString& table)
{
    PickWithShowKl(Libraries.CatShowKl, table, 1, 0, QString(), QString());
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
}

QString PickNatureUser()
{
    return PickWithShowKl(Libraries.BasicShowKl, QString(), 1, 1, QString(), QString()).trimmed();
}

void ShowNatureUser(const QString& kodp)
{
    PickWithShowKl(Libraries.BasicShowKl, QString(), 1, 1, QStringLiteral("kod=") + SqlTextLiteral(kodp), QString());
}

}   // namespace expert
