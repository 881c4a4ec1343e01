#include "modules/permitload/ui/SiblingLibraries.h"

#include "shared/data/SiblingCalls.h"

#include "platform/host/WindowHandle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace permitload {

TSiblingLibraries Libraries;

namespace {

void StandByError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), text, QMessageBox::Ok);
    box.exec();
}

void StandByClassifier(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                       std::uint8_t, const char*, const unsigned char*)
{
    if (result)
        result[0] = 0;
    StandByError(QStringLiteral("Библиотека работы с классификаторами catlib.dll отсутствует или повреждена"));
}

void StandByGeneralInformation(unsigned char* result, const char*, const char*, const char*, const char*,
                               std::uint8_t, std::uint8_t, const char*, const unsigned char*)
{
    if (result)
        result[0] = 0;
    StandByError(QStringLiteral("Библиотека \"Общие сведения о природопользователе\" orginfo.dll отсутствует или "
                                "повреждена"));
}

std::int32_t StandByWasteCatalogue(const char*, const char*, const char*, const char*, char* buffer, std::uint8_t,
                                   std::uint8_t, const char*, const unsigned char*)
{
    if (buffer)
        buffer[0] = 0;
    StandByError(QStringLiteral("Справочник отходов wastecat.dll отсутствует или повреждена"));
    return 0;
}

std::intptr_t StandByDisposalObjects(const char*, const char*, const char*, const char*, const char*, const char*,
                                     const char*)
{
    StandByError(QStringLiteral("Библиотека \"Объекты размещения отходов\" dumpsites.dll отсутствует или повреждена"));
    return 0;
}

std::int32_t StandByTaskNumber(std::int32_t)
{
    return 0;
}

void HandOverWindow(LibraryHandle library)
{
    if (auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle"))
        setHandle(ApplicationWindow());
}

}   // namespace

TSiblingLibraries::TSiblingLibraries()
    : CatShowKl("ShowKl", StandByClassifier), ProdShowKl("ShowKl", StandByClassifier),
      ProdShowKlM("ShowKlM", StandByWasteCatalogue), BasicShowKl("ShowKl", StandByGeneralInformation),
      WasteCatShow("Show", StandByDisposalObjects), VuraShowKl("ShowKl", StandByClassifier),
      PaperShow("Show", StandByDisposalObjects), SubstShowKlM("ShowKlM", StandByWasteCatalogue),
      SubstShowKl("ShowKl", StandByClassifier), TaskNumberExists("TaskNumberExists", StandByTaskNumber)
{
}

void BindSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    const auto load = [&](const char* file) { return LoadSiblingLibrary(file, l.Handles); };
    LibraryHandle catlib = load("catlib.dll");
    l.CatShowKl.Bind(catlib);
    HandOverWindow(catlib);
    LibraryHandle prodref = load("prodref.dll");
    l.ProdShowKl.Bind(prodref), l.ProdShowKlM.Bind(prodref);
    if (LibraryHandle repcore = load("repcore.dll"))
        HandOverWindow(repcore);
    l.BasicShowKl.Bind(load("basicinfo.dll"));
    load("risk.dll");
    LibraryHandle wastecat = load("wastecat.dll");
    l.WasteCatShow.Bind(wastecat);
    HandOverWindow(wastecat);
    l.VuraShowKl.Bind(load("vura.dll"));
    LibraryHandle paperflow = load("paperflow.dll");
    l.PaperShow.Bind(paperflow);
    HandOverWindow(paperflow);
    HandOverWindow(load("climate.dll"));
    LibraryHandle substinfo = load("substinfo.dll");
    l.SubstShowKlM.Bind(substinfo), l.SubstShowKl.Bind(substinfo);
    // The task check lives in the host program; under the Java host in its bridge.
    const bool javaHost = QFileInfo(QCoreApplication::applicationFilePath()).baseName().compare(
                              QLatin1String("javaw"), Qt::CaseInsensitive) == 0;
    l.TaskNumberExists.Bind(load(javaHost ? "jbridge.dll" : "vestra.exe"));
}

void FreeSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    const std::vector<LibraryHandle> handles = std::move(l.Handles);
    l.Handles.clear();
    l.CatShowKl.Bind(nullptr), l.ProdShowKl.Bind(nullptr), l.ProdShowKlM.Bind(nullptr), l.BasicShowKl.Bind(nullptr);
    l.WasteCatShow.Bind(nullptr), l.VuraShowKl.Bind(nullptr), l.PaperShow.Bind(nullptr);
    l.SubstShowKlM.Bind(nullptr), l.SubstShowKl.Bind(nullptr), l.TaskNumberExists.Bind(nullptr);
    for (LibraryHandle handle : handles)
        FreeLibraryHandle(handle);
}

}   // namespace permitload
