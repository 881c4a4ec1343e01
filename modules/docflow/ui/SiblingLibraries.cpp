#include "modules/docflow/ui/SiblingLibraries.h"

#include "shared/data/SiblingCalls.h"
#include "shared/forms/SiblingStandBys.h"

#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

namespace paperflow {

TSiblingLibraries Libraries;

namespace {

void StandByBasicInfo(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                      std::uint8_t, const char*, const unsigned char*)
{
    ShowStandByError(result, QStringLiteral("Библиотека \"Общие сведения о природопользователе\" orginfo.dll "
                                        "отсутствует или повреждена"));
}

void HandWindowTo(LibraryHandle library, WindowHandle window)
{
    if (auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle"))
        setHandle(window);
}

}   // namespace

TSiblingLibraries::TSiblingLibraries()
    : CatShowKl("ShowKl", StandByCatlibPicker), CatSetFactory("SetFactory", nullptr), CatCloseKl("CloseKl", nullptr),
      BasicShowKl("ShowKl", StandByBasicInfo)
{
}

void BindSiblingLibraries()
{
    FreeSiblingLibraries();
    TSiblingLibraries& l = Libraries;
    if (LibraryHandle catlib = LoadSiblingLibrary("catlib.dll", l.Handles)) {
        l.CatShowKl.Bind(catlib), l.CatSetFactory.Bind(catlib), l.CatCloseKl.Bind(catlib);
        HandWindowTo(catlib, ApplicationWindow());
        l.Catlib = catlib;
    }
    l.BasicShowKl.Bind(LoadSiblingLibrary("basicinfo.dll", l.Handles));
}

void FreeSiblingLibraries()
{
    TSiblingLibraries& l = Libraries;
    if (l.Catlib)
        HandWindowTo(l.Catlib, nullptr);
    l.Catlib = nullptr;
    const std::vector<LibraryHandle> handles = std::move(l.Handles);
    l.Handles.clear();
    l.CatShowKl.Bind(nullptr), l.CatSetFactory.Bind(nullptr), l.CatCloseKl.Bind(nullptr), l.BasicShowKl.Bind(nullptr);
    for (LibraryHandle handle : handles)
        FreeLibraryHandle(handle);
}

void CloseClassifiers()
{
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
}

QString PickClassifier(const QString& table, int flag1, int flag2, const QString& current, const QString& condition)
{
    const QString chosen =
        PickWithShowKl(Libraries.CatShowKl, table, std::uint8_t(flag1), std::uint8_t(flag2), condition, current.left(255));
    CloseClassifiers();
    return chosen.trimmed();
}

QString PickOrganisation(const QString& kodp)
{
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(kodp).constData());
    // catlib reads the condition and binds its value; a quote in the code stays inside the text.
    const QString condition = kodp == QLatin1String("0") ? QString() : QStringLiteral("kodp=") + SqlTextLiteral(kodp);
    return PickClassifier(QStringLiteral("invdog"), 1, 1, kodp, condition);
}

void ShowNatureUser(const QString& kodp)
{
    PickWithShowKl(Libraries.BasicShowKl, QString(), 1, 0, QStringLiteral("kod=") + SqlTextLiteral(kodp), QString());
}

}   // namespace paperflow
