#include "modules/waste/core/initialdata/StepInventory.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/initialdata/InitialDataRules.h"
#include "modules/waste/core/sites/SiteRegister.h"

namespace waste {

TInventoryStep InventoryStep(const QString& itemId)
{
    const QStringList codes =
        SelectRowTexts(QStringLiteral("select NZ, KPP, KTP, KTO, OKPS, OKPP from SPRINVP where ID=?"), {itemId}).value(0);
    return {codes.value(0), codes.value(1), codes.value(2), codes.value(3), codes.value(4), codes.value(5)};
}

void EnsureWasteProcess(const QString& wasteId, const QString& processCode)
{
    if (processCode.trimmed().isEmpty())
        return;
    const QString listed =
        DM->GetSqlValue(QStringLiteral("select count(*) from WASTECATPR where ID1=? and KTP=?"), {wasteId, processCode});
    if (listed.isEmpty() || listed == QLatin1String("0"))
        DM->ExecSql(QStringLiteral("insert into WASTECATPR (ID, ID1, KTP) values (?, ?, ?)"),
                    {DM->NewId(), wasteId, processCode});
}

void CopyStepEquipment(const QString& stepId, const QString& kodp)
{
    const QString number = DM->GetSqlValue(
        QStringLiteral("select I.IN_ from SPRINVP I join WASTE_TECHNO T on T.ID_PR=I.ID where T.ID=?"), {stepId});
    if (number.trimmed().isEmpty() || number == QLatin1String("0"))
        return;
    if (DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_EQUIPMENT where IN_=? and IDM=?"), {number, stepId}) !=
        QLatin1String("0"))
        return;
    AddInventoryEquipment(stepId, kodp, number);
}

}   // namespace waste
