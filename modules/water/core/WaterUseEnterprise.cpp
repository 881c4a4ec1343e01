#include "modules/water/core/WaterUseEnterprise.h"

#include "shared/data/MDM.h"

namespace hydrouse {

bool RegionAllowsInput(const QString& region)
{
    return region.size() > 2 || region == QLatin1String("77") || region == QLatin1String("78") ||
           region == QLatin1String("99");
}

bool EnsureEnterpriseShop(const QString& kodp, const QString& region, int year)
{
    if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where KODP = :KODP and YEAR_ = :Y and TIP = 0 "
                                          "and NZ in ('0', '0.0', '0.00')"),
                           0, {kodp, year}) > 0)
        return false;
    if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from B0100 where KODP = :KODP and NZ in ('0', '0.0', '0.00')"),
                           0, {kodp}) == 0)
        mdm::DM->ExecSQL(QStringLiteral("insert into B0100 (KODP, NZ, NAMEK, NAME) values (:KODP, '0.00', "
                                        "'Предприятие', 'по предприятию в целом')"),
                         {kodp});
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, REG, YEAR_, TIP, NZ) values (:ID, :KODP, :REG, :Y, "
                                    "0, '0')"),
                     {mdm::DM->NewId(), kodp, region, year});
    mdm::DM->MainTR.CommitRetaining();
    return true;
}

void ClearInventoryLinks()
{
    if (!mdm::DM)
        return;
    mdm::DM->ExecSQL(QStringLiteral(
        "update wp_potr set in_=(select in_ from sprinvp where id=wp_potr.idi),kpp=(select kpp from sprinvp where "
        "id=wp_potr.idi),ktp=(select ktp from sprinvp where id=wp_potr.idi),kobj=(select kobj from sprinvp where "
        "id=wp_potr.idi),idi=null where tip in (3,4,5) and idi is not null"));
    mdm::DM->MainTR.CommitRetaining();
}

bool ShopNumberTaken(const QString& kodp, int year, const QString& nz)
{
    return mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where KODP = :KODP and YEAR_ = :Y and TIP = 0 "
                                             "and NZ = :NZ"),
                              0, {kodp, year, nz}) > 0;
}

bool ShopNumberUsedElsewhere(const QString& kodp, const QString& id, const QString& nz)
{
    return mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where KODP = :KODP and TIP = 0 and NZ = :NZ "
                                             "and ID <> :ID"),
                              0, {kodp, nz, id}) > 0;
}

std::optional<int> LatestEarlierYear(const QString& kodp, int year)
{
    const int found = mdm::DM->GetIntSQL(
        QStringLiteral("select max(YEAR_) from WP_POTR where KODP = :KODP and YEAR_ < :Y"), 0, {kodp, year});
    return found > 0 ? std::optional<int>(found) : std::nullopt;
}

void CarryOverYear(const QString& kodp, const QString& region, int fromYear, int toYear)
{
    mdm::DM->ExecSQL(QStringLiteral("delete from WP_POTR where KODP = :KODP and YEAR_ = :Y"), {kodp, toYear});
    mdm::DM->ExecSQL(QStringLiteral("execute procedure WP_COPY_YEAR(:KODP, :REG, :FROM_YEAR, :TO_YEAR)"),
                     {kodp, region, fromYear, toYear});
    mdm::DM->MainTR.CommitRetaining();
}

QString SideGridLabel(bool permitted, int lineHeight, int height)
{
    if (12 * lineHeight < height)
        return permitted ? QStringLiteral("Р\nа\nз\nр\nе\nш\nе\nн\nн\nы\nе")
                         : QStringLiteral("Ф\nа\nк\nт\nи\nч\nе\nс\nк\nи\nе");
    if (5 * lineHeight < height)
        return permitted ? QStringLiteral("\nРаз\nре\nшен\nные") : QStringLiteral("\nФак\nти\nчес\nкие");
    if (3 * lineHeight < height)
        return permitted ? QStringLiteral("Раз\nре\nшен\nные") : QStringLiteral("Фак\nти\nчес\nкие");
    return permitted ? QStringLiteral("Раз\nреш") : QStringLiteral("\nФак\nтич");
}

}   // namespace hydrouse
