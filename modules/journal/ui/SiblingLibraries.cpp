/*
 * Keeps the pickers of other libraries callable while a module call runs. BindSiblingLibraries
 * loads catlib and watchpost and points the bridges in Libraries at their exports; PickClassifier
 * then calls through them, and FreeSiblingLibraries undoes it all. Binding frees first, so a
 * repeated bind doesn't pile up handles.
 */
#include "modules/journal/ui/SiblingLibraries.h"

#include "shared/data/SiblingCalls.h"
#include "shared/forms/SiblingStandBys.h"

#include "platform/host/WindowHandle.h"

namespace tattler {

TSiblingLibraries Libraries;

namespace {

void HandWindowTo(LibraryHandle library, WindowHandle window)
{
    if (auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle"))
        setHandle(window);
}

}   // namespace

TSiblingLibraries::TSiblingLibraries()
    : CatShowKl("ShowKl", StandByCatlibPicker), CatCloseKl("CloseKl", nullptr), WatchShowKl("ShowKl", StandByMethods)
{
}

void BindSiblingLibraries()
{
    FreeSiblingLibraries();
    TSiblingLibraries& l = Libraries;
    if (LibraryHandle catlib = LoadSiblingLibrary("catlib.dll", l.Handles)) {
        l.CatShowKl.Bind(catlib), l.CatCloseKl.Bind(catlib);
        HandWindowTo(catlib, ApplicationWindow());
        l.Catlib = catlib;
    }
    l.WatchShowKl.Bind(LoadSiblingLibrary("watchpost.dll", l.Handles));
}

void FreeSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    // catlib must drop the window handle while it is still loaded.
    if (l.Catlib)
        HandWindowTo(l.Catlib, nullptr);
    l.Catlib = nullptr;
    const std::vector<LibraryHandle> handles = std::move(l.Handles);
    l.Handles.clear();
    // The bridges let go before the libraries are unloaded, so none is left pointing into freed
    // code.
    l.CatShowKl.Bind(nullptr), l.CatCloseKl.Bind(nullptr), l.WatchShowKl.Bind(nullptr);
    for (LibraryHandle handle : handles)
        FreeLibraryHandle(handle);
}

QString PickClassifier(const QString& table, int flag1, int flag2, const QString& current)
{
    const QString chosen =
        PickWithShowKl(Libraries.CatShowKl, table, std::uint8_t(flag1), std::uint8_t(flag2), QString(), current.left(255));
    // CatCloseKl has no stand-by, so it is tested before the call.
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
    return chosen.trimmed();
}

}   // namespace tattler
