/*
 * Holds the module's table of library entries and the stand-by functions that answer for missing
 * ones. The constructor gives each entry its export name and stand-by, so the table can be used
 * before anything is loaded. BindSiblingLibraries then loads the libraries one by one and binds
 * their entries, and FreeSiblingLibraries undoes this in reverse: first the entries, then the
 * handles.
 */
#include "modules/hazard/ui/SiblingLibraries.h"

#include "shared/data/SiblingCalls.h"

#include "platform/host/WindowHandle.h"

#include <QMessageBox>

namespace heldra {

TSiblingLibraries Libraries;

namespace {

void StandByError(const QString& text)
{
    // exec blocks until the user closes the box, so a stand-by that reports an error returns to
    // its caller after that.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), text, QMessageBox::Ok);
    box.exec();
}

const QString CatlibMissing = QStringLiteral("Библиотека работы с классификаторами catlib.dll отсутствует или повреждена");

// K and K2: no classifier, so the output stays empty.
void StandByK(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t, std::uint8_t,
              const char*, const unsigned char*)
{
    // A length byte of 0 makes the output an empty short string, whatever the caller's buffer held
    // before.
    if (result)
        result[0] = 0;
    StandByError(CatlibMissing);
}

void StandByK2(unsigned char* result, const char* a, const char* b, const char* c, const char* d, std::uint8_t e,
               std::uint8_t f, const char* g, const unsigned char* h)
{
    StandByK(result, a, b, c, d, e, f, g, h);
}

// Leaves the text buffer untouched and answers 1, so a caller that reads the buffer has to clear
// it before the call.
std::int32_t StandByM(const char*, const char*, const char*, const char*, char*, std::uint8_t, std::uint8_t,
                      const char*, const unsigned char*)
{
    StandByError(QStringLiteral("Справочник отходов wastecat.dll отсутствует или повреждена"));
    return 1;
}

void StandByO(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t, std::uint8_t,
              const char*, const unsigned char*)
{
    if (result)
        result[0] = 0;
    StandByError(QStringLiteral("Библиотека \"Общие сведения о природопользователе\" orginfo.dll отсутствует или повреждена"));
}

std::intptr_t StandByD(const char*, const char*, const char*, const char*, const char*, const char*, const char*)
{
    StandByError(QStringLiteral("Библиотека \"Объекты размещения отходов\" dumpsites.dll отсутствует или повреждена"));
    return 0;
}

// Answers 0 without a message box.
std::int32_t StandByT(std::int32_t, std::int32_t, std::int32_t, std::int32_t, const char16_t*)
{
    return 0;
}

// The empty text is a literal, so the pointer stays valid after the return and must not be freed.
const char* StandByI(const char*)
{
    return "";
}

// Binding to a null library leaves no export to call, so the entry falls back to its stand-by, or
// tests false when it has none.
template <typename Function>
void Unbind(Function& function)
{
    function.Bind(nullptr);
}

}   // namespace

// The name is the one looked up in the library, so entries of different libraries can share it:
// "ShowKl" appears for several. A null second argument means no stand-by, and such an entry must
// be tested before it is called. A new entry has to be added here, in BindSiblingLibraries and in
// the list of FreeSiblingLibraries.
TSiblingLibraries::TSiblingLibraries()
    : CatShowKl("ShowKl", StandByK), CatSetHandle("SetHandle", nullptr), CatGetKl("GetKl", nullptr),
      CatSetFactory("SetFactory", nullptr), CatSetParam("SetParam", nullptr), CatShowIST("ShowIST", nullptr),
      CatCloseKl("CloseKl", nullptr), CatGetKlSVPar("GetKlSVPar", nullptr), ProdShowKl("ShowKl", StandByK),
      ProdSetHandle("SetHandle", nullptr), ProdShowKlM("ShowKlM", StandByM), ProdSetParam("SetParam", nullptr),
      ProdSetFactory("SetFactory", nullptr), BasicShowKl("ShowKl", StandByO), RiskShowKl("ShowKl", nullptr),
      RiskSetFactory("SetFactory", nullptr), WasteShowKl("ShowKl", nullptr), WasteShow("Show", StandByD),
      WasteSetHandle("SetHandle", nullptr), VuraShow("Show", nullptr), VuraShowKl("ShowKl", StandByK),
      VuraShowKlM("ShowKlM", nullptr), VuraSetParam("SetParam", nullptr), PaperShow("Show", StandByD),
      PaperSetHandle("SetHandle", nullptr), ClimateShow("Show", nullptr), ClimateShowKl("ShowKl", StandByK2),
      ClimateSetHandle("SetHandle", nullptr), SubstShowKlM("ShowKlM", StandByM), SubstShowKl("ShowKl", StandByK),
      SubstShow("Show", StandByD), GetTileUrl("getTileUrl", StandByT), GetInetData("getInetData", StandByI)
{
}

void BindSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    // The loader gets the Handles list with every file, the list FreeSiblingLibraries later frees
    // from.
    const auto load = [&](const char* file) { return LoadSiblingLibrary(file, l.Handles); };
    const WindowHandle window = ApplicationWindow();

    LibraryHandle lib = load("catlib.dll");
    l.CatShowKl.Bind(lib);
    l.CatSetHandle.Bind(lib), l.CatGetKl.Bind(lib), l.CatSetFactory.Bind(lib), l.CatSetParam.Bind(lib);
    l.CatShowIST.Bind(lib), l.CatCloseKl.Bind(lib), l.CatGetKlSVPar.Bind(lib);
    // SetHandle has no stand-by, so it is tested before the call, here and for the other libraries
    // below.
    if (l.CatSetHandle)
        l.CatSetHandle(window);

    lib = load("Prodref.dll");
    l.ProdShowKl.Bind(lib), l.ProdSetHandle.Bind(lib), l.ProdShowKlM.Bind(lib), l.ProdSetParam.Bind(lib);
    l.ProdSetFactory.Bind(lib);

    l.BasicShowKl.Bind(load("Basicinfo.dll"));

    lib = load("risk.dll");
    l.RiskShowKl.Bind(lib), l.RiskSetFactory.Bind(lib);

    lib = load("wastecat.dll");
    l.WasteShowKl.Bind(lib), l.WasteShow.Bind(lib), l.WasteSetHandle.Bind(lib);
    if (l.WasteSetHandle)
        l.WasteSetHandle(window);

    lib = load("vura.dll");
    l.VuraShow.Bind(lib), l.VuraShowKl.Bind(lib), l.VuraShowKlM.Bind(lib), l.VuraSetParam.Bind(lib);

    lib = load("paperflow.dll");
    l.PaperShow.Bind(lib), l.PaperSetHandle.Bind(lib);
    if (l.PaperSetHandle)
        l.PaperSetHandle(window);

    lib = load("climate.dll");
    l.ClimateShow.Bind(lib), l.ClimateShowKl.Bind(lib), l.ClimateSetHandle.Bind(lib);
    if (l.ClimateSetHandle)
        l.ClimateSetHandle(window);

    lib = load("substinfo.dll");
    l.SubstShowKlM.Bind(lib), l.SubstShowKl.Bind(lib), l.SubstShow.Bind(lib);

    lib = load("jbridge.dll");
    l.GetTileUrl.Bind(lib), l.GetInetData.Bind(lib);
}

void FreeSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    // The handles are moved to a local list and the member is cleared, so a second call finds
    // nothing to free.
    const std::vector<LibraryHandle> handles = std::move(l.Handles);
    l.Handles.clear();
    // Unbinds the entries from left to right; the lambda is generic because their function types
    // differ. An entry left out of the list would keep pointing into a library that is unloaded
    // below.
    const auto unbindAll = [](auto&... functions) { (Unbind(functions), ...); };
    unbindAll(l.CatShowKl, l.CatSetHandle, l.CatGetKl, l.CatSetFactory, l.CatSetParam, l.CatShowIST, l.CatCloseKl,
              l.CatGetKlSVPar, l.ProdShowKl, l.ProdSetHandle, l.ProdShowKlM, l.ProdSetParam, l.ProdSetFactory,
              l.BasicShowKl, l.RiskShowKl, l.RiskSetFactory, l.WasteShowKl, l.WasteShow, l.WasteSetHandle, l.VuraShow,
              l.VuraShowKl, l.VuraShowKlM, l.VuraSetParam, l.PaperShow, l.PaperSetHandle, l.ClimateShow,
              l.ClimateShowKl, l.ClimateSetHandle, l.SubstShowKlM, l.SubstShowKl, l.SubstShow, l.GetTileUrl,
              l.GetInetData);
    // Unloading comes last, when no entry in the list refers to library code any more.
    for (LibraryHandle handle : handles)
        FreeLibraryHandle(handle);
}

}   // namespace heldra
