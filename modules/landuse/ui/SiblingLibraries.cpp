#include "modules/landuse/ui/SiblingLibraries.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TaskString.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

#include <QMessageBox>

namespace landuse {

namespace {

struct TConnectionTexts
{
    QByteArray User, Password, Database;
};

TConnectionTexts Connection()
{
    if (!DM)
        return {};
    return {ToWin1251(DM->MainDB.UserName), ToWin1251(DM->MainDB.Password), ToWin1251(DM->MainDB.DatabaseName)};
}

void ShowDllError()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка"), DllErrorText, QMessageBox::Ok);
    box.exec();
}

// The library for one call: given the application window at once, none again before it goes.
class TLibraryCall
{
public:
    explicit TLibraryCall(const QString& fileName)
        : handle_(LoadLibraryFrom(LS.ModuleFolder.isEmpty() ? QString() : LS.ModuleFolder + QLatin1Char('/'), fileName))
    {
        if (const auto setHandle = function<SetHandleFunc>("SetHandle"))
            setHandle(ApplicationWindow());
    }
    ~TLibraryCall()
    {
        if (const auto setHandle = function<SetHandleFunc>("SetHandle"))
            setHandle(nullptr);
        FreeLibraryHandle(handle_);
    }
    TLibraryCall(const TLibraryCall&) = delete;
    TLibraryCall& operator=(const TLibraryCall&) = delete;

    bool Loaded() const { return handle_ != nullptr; }
    template <typename Function>
    Function function(const char* name) const
    {
        return LibraryFunction<Function>(handle_, name);
    }

private:
    LibraryHandle handle_;
};

QString CallShowKl(ShowKlFunc showKl, const QString& tableName, const QString& filter, const QString& initialCode,
                   bool flag1, bool flag2)
{
    const TConnectionTexts connection = Connection();
    unsigned char result[ShortStringSize] = {};
    unsigned char initial[ShortStringSize] = {};
    ToShortString(initialCode.left(255), initial);
    showKl(result, connection.User.constData(), connection.Password.constData(), connection.Database.constData(),
           ToWin1251(tableName).constData(), flag1 ? 1 : 0, flag2 ? 1 : 0, ToWin1251(filter).constData(), initial);
    return FromShortString(result);
}

}   // namespace

QString SelectFromClassifier(const QString& tableName, const QString& filter, const QString& initialCode, bool flag1,
                             bool flag2)
{
    if (!DM || !DM->Catlib.ShowKl)
        return QString();
    if (DM->Catlib.SetFactory)
        DM->Catlib.SetFactory(ToWin1251(CurKODP).constData());
    const QString code = CallShowKl(DM->Catlib.ShowKl, tableName, filter, initialCode, flag1, flag2);
    if (DM->Catlib.CloseKl)
        DM->Catlib.CloseKl();
    return code;
}

void SelectFromModule(const QString& libraryName, const QString& tableName, const QString& filter,
                      const QString& initialCode, bool flag1, bool flag2, QString& code)
{
    const TLibraryCall library(libraryName);
    if (!library.Loaded())
        return;
    if (const auto setFactory = library.function<SetFactoryFunc>("SetFactory"))
        setFactory(ToWin1251(CurKODP).constData());
    if (const auto setParam = library.function<SetParamFunc>("SetParam"))
        setParam("REG", ToWin1251(CurRegion).constData());
    const auto showKl = library.function<ShowKlFunc>("ShowKl");
    if (!showKl) {
        code.clear();
        ShowDllError();
        return;
    }
    code = CallShowKl(showKl, tableName, filter, initialCode, flag1, flag2);
}

void ShowOtherModuleTask(const QString& libraryName, const QString& task, const QString& extra)
{
    const TLibraryCall library(libraryName);
    if (!library.Loaded())
        return;
    const auto show = library.function<ShowFunc>("Show");
    if (!show) {
        ShowDllError();
        return;
    }
    const TConnectionTexts connection = Connection();
    show(connection.User.constData(), connection.Password.constData(), connection.Database.constData(),
         ToWin1251(CurKODP).constData(), QByteArray::number(CurYear).constData(), ToWin1251(CurRegion).constData(),
         ToWin1251(OtherModuleTaskString(task, LS.ReadOnly, extra.isEmpty() ? QString() : extra)).constData());
}

QString ShowEnterpriseCard(const QString& code)
{
    const TLibraryCall library(QStringLiteral("Basicinfo.dll"));
    if (!library.Loaded())
        return QString();
    const auto showKl = library.function<ShowKlFunc>("ShowKl");
    if (!showKl) {
        ShowDllError();
        return QString();
    }
    const bool editable = !LS.ReadOnly;
    return CallShowKl(showKl, QStringLiteral("B0002"), QStringLiteral("kod=") + SqlTextLiteral(code), code,
                      editable, editable);
}

}   // namespace landuse
