#include "modules/water/core/SystemSources.h"

#include "modules/water/core/HydroState.h"

#include "shared/data/MDM.h"

#include "platform/text/TextItems.h"

namespace hydrouse {

namespace {

const QString NoWell = QStringLiteral("-1");

}   // namespace

TAddedSource AddSystemSource(const QString& systemId, const QString& kodp, const QString& registerAnswer)
{
    const QString separator = QStringLiteral(";");
    const QString objectId = ExtractSeparatedItem(registerAnswer, separator, 1);
    if (objectId.isEmpty())
        return {};
    QString well = ExtractSeparatedItem(registerAnswer, separator, 2);
    if (well.isEmpty())
        well = NoWell;
    const QString device = ExtractSeparatedItem(registerAnswer, separator, 3);
    mdm::TDM& dm = *mdm::DM;
    const QString number =
        dm.GetSQL(QStringLiteral("select NUM from WATER_OBJ where ID = :ID and KODP = :KODP"), {objectId, kodp});
    const int listed = dm.GetIntSQL(QStringLiteral("select count(*) from WP_SYS11 where ID1 = :ID1 and NIZ = :NIZ "
                                                   "and (:WELL = '-1' or IDSKV = :WELL)"),
                                    0, {systemId, number, well});
    if (listed > 0)
        return {QString(), QStringLiteral("Данная система уже описана!")};

    TAddedSource added{dm.NewId(), QString()};
    QString view, type, count;
    if (!device.isEmpty()) {
        const std::vector<QVariantList> rows = dm.QueryRows(
            QStringLiteral("select EQUIPVIEW, EQUIPTYPE, NUMBEROF from WATER_OBJ_EQUIP where ID = :ID and KODP = :KODP "
                           "and NUM = :NUM and IDSKV = :IDSKV and KLASS = :KLASS"),
            {objectId, kodp, device, well.toInt(), well == NoWell ? 2 : 4});
        if (!rows.empty()) {
            view = rows.front().value(0).toString();
            type = rows.front().value(1).toString();
            count = rows.front().value(2).toString();
        }
    }
    dm.ExecSQL(QStringLiteral("insert into WP_SYS11 (ID, ID1, NIZ, IDSKV, NUMIZM, NAMEIZM, MARIZM) "
                              "values (:ID, :ID1, :NIZ, :IDSKV, :NUMIZM, :NAMEIZM, :MARIZM)"),
               {added.Id, systemId, number, well, device.isEmpty() ? QVariant() : QVariant(device),
                view.isEmpty() ? QVariant() : QVariant(view), type.isEmpty() ? QVariant() : QVariant(type)});
    if (!view.isEmpty() || !type.isEmpty())
        dm.ExecSQL(QStringLiteral("insert into WP_SYS_EQUIP (ID, ID1, POS, MARKA, NUM, KODP) "
                                  "values (:ID, :ID1, 1, :MARKA, :NUM, :KODP)"),
                   {dm.NewId(), added.Id, type, count, kodp});
    return added;
}

void StoreUsedVolume(const QString& sourceId, int year, const QString& text)
{
    const QString number = NumberTextToPoint(text, QStringLiteral("null"));
    const QVariant volume = number == QLatin1String("null") ? QVariant() : QVariant(number.toDouble());
    mdm::TDM& dm = *mdm::DM;
    if (dm.GetIntSQL(QStringLiteral("select count(*) from WP_SYS11YEAR where ID = :ID and YEAR_ = :YEAR_"), 0,
                     {sourceId, year}) > 0)
        dm.ExecSQL(QStringLiteral("update WP_SYS11YEAR set VOLUSE = :VOLUSE where ID = :ID and YEAR_ = :YEAR_"),
                   {volume, sourceId, year});
    else
        dm.ExecSQL(QStringLiteral("insert into WP_SYS11YEAR (ID, YEAR_, VOLUSE) values (:ID, :YEAR_, :VOLUSE)"),
                   {sourceId, year, volume});
}

double UsedVolumeTotal(const QString& systemId, int year)
{
    return mdm::DM->GetFSQL(QStringLiteral("select sum(y.VOLUSE) from WP_SYS11YEAR y join WP_SYS11 s on s.ID = y.ID "
                                           "where s.ID1 = :ID1 and y.YEAR_ = :YEAR_"),
                            {systemId, year});
}

double TakenVolumeTotal(const QString& systemId, const QString& kodp, int year)
{
    return mdm::DM->GetFSQL(
        QStringLiteral("select sum(v.FACT) / 1000 from WATER_OBJ_VOLUME v where v.KODP = :KODP and v.YEAR_ = :YEAR_ "
                       "and v.MONTHID = 0 and v.N_STAT = 0 and cast(v.ID as varchar(20)) in "
                       "(select NIZ || '0' from WP_SYS11 where ID1 = :ID1)"),
        {kodp, year, systemId});
}

TSourceWaterObject SourceWaterObject(const QString& kodp, const QString& sourceNumber)
{
    bool number = false;
    const qlonglong objectId = (sourceNumber.trimmed() + QLatin1Char('0')).toLongLong(&number);
    if (!number)
        return {};
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(
        QStringLiteral("select NAKIW, SOB, NAKKW from WATER_OBJ where ID = :ID and KODP = :KODP"), {objectId, kodp});
    if (rows.empty())
        return {};
    return {rows.front().value(0).toString(), rows.front().value(1).toString(), rows.front().value(2).toString()};
}

}   // namespace hydrouse
