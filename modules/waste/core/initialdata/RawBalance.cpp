#include "modules/waste/core/initialdata/RawBalance.h"

namespace waste {

const TBalancePrint ProcessBalancePrints[3] = {
    {"Материальный баланс технологических процессов (приказ МПР России от 11.03.2002 № 115)", "Лимиты_Баланс4.dbr"},
    {"Исходные данные для расчета нарматива... (Приказ от 19.10.2007 № 703)", "Лимиты_Баланс4_703.dbr"},
    {"Исходные данные для расчета норматива образования отходов по материально-сырьевому балансу (ПНООЛР 2014)",
     "Лимиты_Баланс4_2014.dbr"},
};

const TBalancePrint SourceDataPrint2014 = {
    "Исходные данные для расчета норматива образования отходов (Приложение 1 к приказу № 349 от 05.08.2014)",
    "Лимиты_Баланс5_2014.dbr"};

TNamedSql RawMaterialSelect(const TInventoryScope& scope, int balanceKind)
{
    TNamedSql select;
    const QString enterprise = QStringLiteral("KODP") + (scope.Group ? QStringLiteral(" starting ") : QStringLiteral("=")) +
                               (scope.HostMaster ? QStringLiteral(":KODP") : QStringLiteral(":pKODP"));
    switch (scope.Mode()) {
    case TSelectionMode::Project:
        select.Sql = QStringLiteral("select * from WASTE_RAWMATERIAL where ID_LIMIT=:pID and Mode=:pMODE");
        select.Params = {{QStringLiteral("pID"), scope.ProjectId}};
        break;
    case TSelectionMode::Period:
        select.Sql = QStringLiteral("select * from WASTE_RAWMATERIAL where ") + enterprise +
                     QStringLiteral(" and REG starting :pReg and (DATEN<=:pED) and (DATEK>=:pBD or DATEK is null) and "
                                    "Year_=1 and Mode=:pMODE and ID_LIMIT is null");
        select.Params = {{QStringLiteral("pReg"), scope.Region},
                         {QStringLiteral("pED"), scope.PeriodEnd},
                         {QStringLiteral("pBD"), scope.PeriodStart}};
        break;
    case TSelectionMode::Year:
        select.Sql = QStringLiteral("select * from WASTE_RAWMATERIAL where ") + enterprise +
                     QStringLiteral(" and REG starting :pReg and Year_=:pYear and Mode=:pMODE and ID_LIMIT is null");
        select.Params = {{QStringLiteral("pReg"), scope.Region}, {QStringLiteral("pYear"), scope.Year}};
        break;
    }
    if (scope.Mode() != TSelectionMode::Project && !scope.HostMaster)
        select.Params.append({QStringLiteral("pKODP"), scope.Kodp});
    select.Params.append({QStringLiteral("pMODE"), balanceKind});
    select.Sql += QStringLiteral(" order by kobs");
    return select;
}

QString BalanceTemplate(int balanceKind, bool withProject)
{
    if (balanceKind == MovementBalance)
        return withProject ? QStringLiteral("Лимиты_Баланс3.dbr") : QStringLiteral("Лимиты_Баланс1.dbr");
    return QStringLiteral("Лимиты_Баланс2.dbr");
}

}   // namespace waste
