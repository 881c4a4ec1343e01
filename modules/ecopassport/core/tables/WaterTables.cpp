#include "modules/ecopassport/core/tables/WaterTables.h"

namespace naturecard {

namespace {

QStringList WaterSourceColumns()
{
    QStringList columns = {QStringLiteral("ID"),  QStringLiteral("KODP"), QStringLiteral("REG"),    QStringLiteral("YEAR_"),
                           QStringLiteral("NS"),  QStringLiteral("NA_IS"), QStringLiteral("KIW"),   QStringLiteral("OCH"),
                           QStringLiteral("KKW"), QStringLiteral("KKW_PO"), QStringLiteral("TIP")};
    for (int month = 1; month <= 12; ++month)
        columns << QStringLiteral("M%1").arg(month);
    columns << QStringLiteral("LIM") << QStringLiteral("PROIZV");
    return columns;
}

}   // namespace

QString WaterSourcesSelect()
{
    return QStringLiteral("select * from TABLE652 where kodp=:pKODP and reg starting :pREG and YEAR_=:YEAR_ order by NS");
}

QString SurfaceSourcesSelect()
{
    return QStringLiteral("select * from TABLE652 where kodp=:pKODP and reg starting :pREG and YEAR_=:YEAR_ and "
                          "(KIW>=1 and KIW<=59) order by NS");
}

QString WaterSourceRefresh()
{
    return QStringLiteral("select * from TABLE652 where id=:id");
}

QString WaterSourceInsert()
{
    const QStringList columns = WaterSourceColumns();
    return QStringLiteral("insert into TABLE652 (") + columns.join(QLatin1Char(',')) + QStringLiteral(")\r\nvalues (:") +
           columns.join(QStringLiteral(",:")) + QLatin1Char(')');
}

QString WaterSourceUpdate()
{
    QStringList sets;
    for (const QString& column : WaterSourceColumns())
        sets << column + QStringLiteral("=:") + column;
    return QStringLiteral("update TABLE652 set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where ID=:OLD_ID");
}

QString WaterSourceDelete()
{
    return QStringLiteral("delete from TABLE652 where id=:OLD_ID");
}

QString WellsSelect()
{
    return QStringLiteral("select * from TABLE653 where kodp=:pKODP and reg starting :pREG and YEAR_=:YEAR_ order by NSK");
}

QString WaterEquipmentSelect()
{
    return QStringLiteral(
        "select TABLE42.NZ, TABLE42L4.IN_, TABLE42L4.VRG, TABLE42L4.VRS, TABLE42L4.ID from TABLE42 "
        "left join TABLE42L1 on TABLE42L1.ID42 = TABLE42.ID "
        "left join TABLE42L2 on TABLE42L2.ID42 = TABLE42L1.ID "
        "left join TABLE42L3 on TABLE42L3.ID42 = TABLE42L2.ID "
        "left join TABLE42L4 on (TABLE42L4.ID42 = TABLE42L2.ID or TABLE42L4.ID42 = TABLE42L3.ID) "
        "where TABLE42L4.BO = 1 and TABLE42.KODP = :pKODP and TABLE42.REG starting :pREG and TABLE42.YEAR_ = :pYEAR "
        "order by TABLE42.NZ, TABLE42L4.IN_");
}

int FindWaterSource(const QStringList& numbers, const QStringList& names, const QString& text, int start)
{
    for (int row = qMax(0, start); row < numbers.size(); ++row)
        if (numbers[row].compare(text, Qt::CaseInsensitive) == 0)
            return row;
    for (int row = qMax(0, start); row < names.size(); ++row)
        if (names[row].startsWith(text, Qt::CaseInsensitive))
            return row;
    return -1;
}

QStringList TreatmentItems()
{
    return {QStringLiteral("нет"), QStringLiteral("есть")};
}

QStringList BankItems()
{
    return {QStringLiteral("Левый"), QStringLiteral("Правый")};
}

QStringList PresenceItems()
{
    return {QStringLiteral("Есть"), QStringLiteral("Нет")};
}

QStringList IndirectMeteringItems()
{
    return {QStringLiteral("Производительность насоса"), QStringLiteral("Расход электроэнергии"), QStringLiteral("Нет")};
}

QStringList SupplySystemItems()
{
    return {QStringLiteral("Источник водоснабжения"), QStringLiteral("Повторная система"), QStringLiteral("Водооборотная система")};
}

QStringList DisposalSystemItems()
{
    return {QStringLiteral("ЛОУ"), QStringLiteral("Повторная система"), QStringLiteral("Водооборотная система"),
            QStringLiteral("Выпуск"), QStringLiteral("Безвозвратные потери")};
}

}   // namespace naturecard
