#include "modules/production/ui/SubstanceLibraries.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"

#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <QMessageBox>
#include <QVector>

namespace prodref {

std::function<TSubstanceLibrary(const QString& fileName)> LoadSubstanceLibrary = [](const QString& fileName) {
    TSubstanceLibrary library;
    library.Handle = LoadLibraryFrom(MS.ProgramFolder.isEmpty() ? QString() : MS.ProgramFolder + QLatin1Char('/'),
                                     fileName);
    library.Loaded = library.Handle != nullptr;
    library.SetHandle = LibraryFunction<SetHandleFunc>(library.Handle, "SetHandle");
    library.ShowKlM = LibraryFunction<ShowKlMFunc>(library.Handle, "ShowKlM");
    return library;
};

QString PickSubstanceLines(bool editable, const QString& enterprise)
{
    TSubstanceLibrary library = LoadSubstanceLibrary(QStringLiteral("wastecat.dll"));
    if (!library.Loaded || !DM)
        return QString();
    if (library.SetHandle)
        library.SetHandle(ApplicationWindow());
    QString lines;
    if (!library.ShowKlM) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка"), QStringLiteral("Ошибка в DLL"), QMessageBox::Ok);
        box.exec();
    } else {
        QVector<char> buffer(ShowKlMBufferSize, '\0');
        const unsigned char initial[ShortStringSize] = {};
        const std::int32_t count = library.ShowKlM(
            ToWin1251(DM->MainDB.UserName).constData(), ToWin1251(DM->MainDB.Password).constData(),
            ToWin1251(DM->MainDB.DatabaseName).constData(), "KLSV", buffer.data(), editable ? 1 : 0, editable ? 1 : 0,
            ToWin1251(enterprise).constData(), initial);
        if (count > 0)
            lines = FromWin1251(buffer.constData());
    }
    if (library.SetHandle)
        library.SetHandle(nullptr);
    FreeLibraryHandle(library.Handle);
    return lines;
}

}   // namespace prodref
