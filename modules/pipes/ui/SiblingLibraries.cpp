#include "modules/pipes/ui/SiblingLibraries.h"

#include "shared/data/SiblingCalls.h"
#include "shared/forms/SiblingStandBys.h"

#include "platform/host/WindowHandle.h"


namespace pipes {

TSiblingLibraries Libraries;

namespace {

void StandByBasicinfo(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                      std::uint8_t, const char*, const unsigned char*)
{
    ShowStandByError(result, QStringLiteral("Библиотека \"Общие сведения о природопользователе\" orginfo.dll отсутствует "
                                        "или повреждена"));
}

}   // namespace

TSiblingLibraries::TSiblingLibraries()
    : CatShowKl("ShowKl", StandByCatlibPicker), CatCloseKl("CloseKl", nullptr), CatSetFactory("SetFactory", nullptr),
      CatSetHandle("SetHandle", nullptr), BasicShowKl("ShowKl", StandByBasicinfo), RiskShowKl("ShowKl", nullptr)
{
}

void BindSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    const auto load = [&](const char* file) { return LoadSiblingLibrary(file, l.Handles); };
    LibraryHandle lib = load("catlib.dll");
    l.CatShowKl.Bind(lib), l.CatCloseKl.Bind(lib), l.CatSetFactory.Bind(lib), l.CatSetHandle.Bind(lib);
    if (l.CatSetHandle)
        l.CatSetHandle(ApplicationWindow());
    l.BasicShowKl.Bind(load("basicinfo.dll"));
    l.RiskShowKl.Bind(load("risk.dll"));
    // loaded for the time of the entry; none of their exports is called here
    for (const char* file : {"prodref.dll", "wastecat.dll", "vura.dll", "hydrouse.dll", "substinfo.dll"})
        load(file);
}

void FreeSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    const std::vector<LibraryHandle> handles = std::move(l.Handles);
    l.Handles.clear();
    l.CatShowKl.Bind(nullptr), l.CatCloseKl.Bind(nullptr), l.CatSetFactory.Bind(nullptr);
    l.CatSetHandle.Bind(nullptr), l.BasicShowKl.Bind(nullptr), l.RiskShowKl.Bind(nullptr);
    for (LibraryHandle handle : handles)
        FreeLibraryHandle(handle);
}

}   // namespace pipes
