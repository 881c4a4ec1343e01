/*
 * Numbers new sources and calculations by reading the current maximum through DM, and creates or
 * fills calculation rows with single SQL statements. The numbers are only read, not reserved, so
 * asking again before the new row is stored gives the same one. Copying commits the shared
 * transaction, while inserting a given calculation leaves that to the caller.
 */
#include "modules/methods/core/CalcList.h"

#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Convert.h"
#include "platform/text/Exception.h"

#include <algorithm>

namespace methodbook {

int NextSourceNumber(const QString& enterprise, int method)
{
    int highest = DM->GetIntSQL(QStringLiteral("select max(NIZ) from NIZLIST where KODP = :KODP and KOD = :KOD"), 0,
                                {enterprise, method});
    // The table is looked up first because a query on a missing one would fail. A highest NIZ of 4
    // in NIZLIST and 9 in B0302 gives 10.
    if (DM->TableExists(QStringLiteral("B0302")))
        highest = std::max(highest, DM->GetIntSQL(QStringLiteral("select max(NIZ) from B0302 where KODP = :KODP and YEAR_ = 0"),
                                                  0, {enterprise}));
    return highest + 1;
}

int NextCalculationNumber(const QString& enterprise, int method, int source)
{
    return DM->GetIntSQL(QStringLiteral("select max(NUM) from LISTMETODICS where KODP = :KODP and KOD = :KOD and NIZ = :NIZ"),
                         0, {enterprise, method, source}) +
           1;
}

void CopyMethodData(int method, std::int64_t fromId, std::int64_t toId)
{
    DM->ExecQuerySQL(QStringLiteral("execute procedure COPYMETODICS(:KOD, :OLD_ID, :NEW_ID)"),
                     {method, QVariant::fromValue<qlonglong>(fromId), QVariant::fromValue<qlonglong>(toId)});
    DM->MainTR.CommitRetaining();
}

bool InsertGivenCalculation(const QString& givenId)
{
    if (DM->GetIntSQL(QStringLiteral("select count(*) from HELDRA_FAILURE where ID = :ID"), 0, {givenId}) <= 0)
        return false;
    qint64 emission = 0;
    // Parsed before the insert, so a malformed or empty "-EU" throws with nothing written. "-M" is
    // treated more leniently below: text that is no number becomes method 0.
    if (!TryStrToInt64(ParamValue(QStringLiteral("-EU")).trimmed(), emission))
        throw EConvertError(QStringLiteral("\"%1\" не является целым числом").arg(ParamValue(QStringLiteral("-EU"))));
    return DM->ExecQuerySQL(
        QStringLiteral("insert into LISTMETODICS (ID, NUM, KOD, KODP, SOURCENAME, NIZ, EMISSIONID) "
                       "values (:ID, 1, :KOD, :KODP, :SOURCENAME, :NIZ, :EMISSIONID)"),
        {QVariant::fromValue<qlonglong>(StrToInt64(givenId)), StrToIntDef(ParamValue(QStringLiteral("-M")), 0), CurKODP,
         ParamValue(QStringLiteral("-IN")), SourceNumberParam(), QVariant::fromValue<qlonglong>(emission)});
}

}   // namespace methodbook
