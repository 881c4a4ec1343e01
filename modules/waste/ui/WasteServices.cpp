#include "modules/waste/ui/WasteServices.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"

#include "platform/host/Library.h"
#include "platform/text/Encoding.h"

#include <QFile>

using namespace waste;

int ShowOtherModuleTask(const QString& libraryFile, const QString& value, int taskNumber, int secondNumber,
                        const QString& kodp)
{
    const QString enterprise = kodp.isEmpty() ? WS.Kodp : kodp;
    const QString path = PlatformLibraryName(WS.ModuleFolder + libraryFile);
    if (!QFile::exists(path))
        return 0;
    LibraryHandle library = LoadLibraryFile(path);
    if (!library)
        return 0;
    const QString task = QStringLiteral("%1;%2;%3;%4;%5;%6")
                             .arg(taskNumber)
                             .arg(WS.AppType)
                             .arg(WS.ReadOnly ? 1 : 0)
                             .arg(value)
                             .arg(secondNumber)
                             .arg(WS.Task);
    if (auto show = LibraryFunction<ShowFunc>(library, "Show"))
        show(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(), ToWin1251(WS.DbPath).constData(),
             ToWin1251(enterprise).constData(), QByteArray::number(WS.Year).constData(),
             ToWin1251(WS.Region).constData(), ToWin1251(task).constData());
    FreeLibraryHandle(library);
    return 0;
}

int SelectWasteUnit(const QString& wasteId, const QString&, const QString& pickerName, const QString& filter,
                    const QString& current)
{
    unsigned char result[ShortStringSize] = {};
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    Siblings.CatShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                       ToWin1251(WS.DbPath).constData(), ToWin1251(pickerName).constData(), 0, 1,
                       ToWin1251(filter).constData(), position);
    const QString code = FromShortString(result).trimmed();
    if (code.isEmpty() || !DM)
        return 0;
    const QString existing = DM->GetSqlValue(QStringLiteral("select ID1 from B1001OT where ID1 = ?"), {wasteId});
    if (!existing.isEmpty() && existing != QLatin1String("0"))
        DM->ExecSql(QStringLiteral("update B1001OT set KEI = ? where ID1 = ?"), {code, wasteId});
    else
        DM->ExecSql(QStringLiteral("insert into B1001OT (KEI, ID1) values (?, ?)"), {code, wasteId});
    return code.toInt();
}
