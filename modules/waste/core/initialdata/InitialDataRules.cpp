#include "modules/waste/core/initialdata/InitialDataRules.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/inventory/InventoryScope.h"

#include "platform/text/TextRoutines.h"

namespace waste {

namespace {

QString CodeFilter(const QString& offered, const QList<int>& present)
{
    QString filter = offered;
    for (int code : present)
        filter += QStringLiteral(" and KCP<>") + QString::number(code);
    return filter;
}

}   // namespace

QString HandlingFilter(const QList<int>& present)
{
    return CodeFilter(QStringLiteral("(KCP=1 or KCP=2 or KCP=12)"), present);
}

QString TransferFilter(const QList<int>& present)
{
    return CodeFilter(QStringLiteral("(KCP=1 or KCP=2)"), present);
}

int NextTechnologyNumber(int technologyType, const QString& wasteId)
{
    const QString count = DM->GetSqlValue(
        QStringLiteral("select count(*) from WASTE_TECHREC where TYPETECHN=? and ID_WASTE=?"), {technologyType, wasteId});
    return count.toInt() + 1;
}

QString StepWasteId(const QString& stepId)
{
    if (stepId.isEmpty())
        return {};
    return DM->GetSqlValue(QStringLiteral("select P.ID_WASTE from LIMIT_PHSV P join WASTE_TECHNO T on T.IDM=P.ID "
                                          "where T.ID=?"),
                           {stepId});
}

QString EquipmentFilter(const QString& kodp, const QString& stepId)
{
    QString filter = QStringLiteral("KODP=") + SqlTextLiteral(kodp);
    const QString shop = stepId.isEmpty()
                             ? QString()
                             : DM->GetSqlValue(QStringLiteral("select NZ from WASTE_TECHNO where ID=?"), {stepId}).trimmed();
    if (!shop.isEmpty())
        filter += QStringLiteral(" and NZ=") + SqlTextLiteral(shop);
    return filter;
}

void AddInventoryEquipment(const QString& ownerId, const QString& kodp, const QString& inventoryNumber)
{
    DM->ExecSql(QStringLiteral("insert into WASTE_EQUIPMENT (ID, IDM, IN_, KOB, MAR, NKOB) "
                               "select first 1 ?, ?, IN_, KOB, MAR, NKOB from SPRINV where IN_=? and KODP=?"),
                {DM->NewId(), ownerId, inventoryNumber, kodp});
}

void RepeatEquipment(const QString& rowId)
{
    DM->ExecSql(QStringLiteral("insert into WASTE_EQUIPMENT (IDM,KOB,MAR,NKOB) select IDM,KOB,MAR,NKOB "
                               "from WASTE_EQUIPMENT where ID=?"),
                {rowId});
}

int DeviceMethod(const QString& deviceCode)
{
    const QString code = deviceCode.trimmed();
    if (code.startsWith(QLatin1Char('1')))
        return 2;
    if (code.startsWith(QLatin1Char('2')))
        return 1;
    return 0;
}

bool DeviceMethodOpen(const QString& deviceCode)
{
    return deviceCode.trimmed().toInt() >= 3000;
}

}   // namespace waste
