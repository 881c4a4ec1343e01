/*
 * Works out and stores what belongs to an application's emission sources, outlets and wastes, with
 * the database reached through the TDM that is passed in. The Store functions choose between
 * insert and update by whether the caller already holds a row id, and return the id to keep for
 * the next call. They leave committing to the caller, while AddOutletPollutant and the two Fill
 * functions end with CommitRetaining. The number functions only read the current maximum and
 * reserve nothing, so the new row has to be stored before the next number is asked for.
 */
#include "modules/impact/core/ApplicationImpactRows.h"

#include "modules/impact/core/DM.h"

#include "platform/text/NumberText.h"

#include <QSet>
#include <algorithm>

namespace impactreg {

namespace {

// The number is bound as text with a point, and an empty one becomes null so that the column does
// not receive an empty string.
QVariant SqlNumber(const QString& text)
{
    const QString number = NormalizeNumberTextToPoint(text, QString());
    return number.isEmpty() ? QVariant() : QVariant(number);
}

QVariant SqlText(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}   // namespace

// Checks only the length and the list, not whether the code exists: "50" is refused as a region,
// "77" passes as a city, and a code of four or more characters passes as it is.
QString RegionSettlementMessage(const QString& region)
{
    static const QStringList cities = {QStringLiteral("77"), QStringLiteral("78"), QStringLiteral("99"),
                                       QStringLiteral("92")};
    if (region.size() < 2)
        return QStringLiteral("Не выбран регион!");
    if (region.size() <= 3 && !cities.contains(region))
        return QStringLiteral("Необходимо выбрать населенный пункт или район, а не область!");
    return QString();
}

// With no rows the maximum is null and reads as 0, which makes the first number 1. Gaps are not
// refilled: sources 1 and 5 give 6.
int NextSourceNumber(TDM& dm, const QString& kodp, const QString& region)
{
    return dm.GetSQL(QStringLiteral("select max(niz) from b0302 where kodp=:kodp and reg=:reg and year_=0"), {kodp, region})
               .toInt() +
           1;
}

// The source number goes into num only on insert; an update finds the row by sectionId alone and
// leaves kodp, reg and num as they are.
QString StoreSourceExtraData(TDM& dm, const QString& kodp, const QString& region, int niz, const QString& sectionId,
                             const QString& p4, const QString& p5, const QString& p6)
{
    if (p4.isEmpty() && p5.isEmpty() && p6.isEmpty())
        return sectionId;
    if (!sectionId.isEmpty()) {
        dm.ExecQuerySQL(QStringLiteral("update pek set p4=:p4,p5=:p5,p6=:p6 where id=:id"),
                        {SqlNumber(p4), SqlNumber(p5), SqlText(p6), sectionId});
        return sectionId;
    }
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,year_,nt,num,p4,p5,p6) values "
                                   "(:id,:kodp,:reg,0,54,:num,:p4,:p5,:p6)"),
                    {id, kodp, region, QString::number(niz), SqlNumber(p4), SqlNumber(p5), SqlText(p6)});
    return id;
}

// Sides of 2 and 0.5 give 2 * 2 * 0.5 / 2.5 = 0.8, and a square gives its own side.
std::optional<double> EquivalentDiameter(double length, double width)
{
    if (length + width == 0)
        return std::nullopt;
    return 2 * length * width / (length + width);
}

// Outlets are counted across the whole enterprise, with no region or year in the condition, unlike
// sources. OutletId builds the key from the result: number 3 becomes id 31.
int NextOutletNumber(TDM& dm, const QString& kodp)
{
    return dm.GetSQL(QStringLiteral("select max(num) from water_obj where kodp=:kodp and klass=1"), {kodp}).toInt() + 1;
}

TOutletKinds OutletKindsOfWind(const QVariant& wind)
{
    // Null and empty must be caught first, since toInt would turn them into 0 and they would pass
    // for a known wind of 0.
    if (wind.isNull() || wind.toString().isEmpty())
        return {QStringLiteral("0"), QStringLiteral("0")};
    // One of the two kinds is set and the other stays "0": winds 0 and 1 describe the water body,
    // 2 and 3 the fishery category.
    switch (wind.toInt()) {
    case 0: return {QStringLiteral("0"), QStringLiteral("1")};
    case 1: return {QStringLiteral("0"), QStringLiteral("2")};
    case 2: return {QStringLiteral("2"), QStringLiteral("0")};
    case 3: return {QStringLiteral("3"), QStringLiteral("0")};
    default: return {QStringLiteral("0"), QStringLiteral("0")};
    }
}

QString StoreOutletVolume(TDM& dm, const QString& kodp, int outletId, const QString& bid, const QVariant& lim,
                          const QVariant& slim, int workYear)
{
    // An empty string counts as null, both in the test for nothing to store and in the bound
    // values. If just one volume is given, the other is written as null, which on update clears
    // what was there.
    const auto value = [](const QVariant& v) { return v.toString().isEmpty() ? QVariant() : v; };
    if (value(lim).isNull() && value(slim).isNull())
        return bid;
    if (bid.isEmpty()) {
        // The row takes the outlet's own id instead of a new one, and that id is what the caller
        // gets back as bid.
        dm.ExecQuerySQL(QStringLiteral("insert into water_obj_volume (id,kodp,year_,monthid,n_stat,kkw,lim,slim) values "
                                       "(:id,:kodp,:year_,0,-1,'  ',:lim,:slim)"),
                        {outletId, kodp, workYear, value(lim), value(slim)});
        return QString::number(outletId);
    }
    dm.ExecQuerySQL(QStringLiteral("update water_obj_volume set lim=:lim,slim=:slim where id=:id and kodp=:kodp and "
                                   "year_=:year_ and monthid=0 and n_stat=-1"),
                    {value(lim), value(slim), bid, kodp, workYear});
    return bid;
}

namespace {

// Collects the distinct bp values of one pollutant at one outlet in one year. A null bp reads as
// 0, so it counts as a before-treatment row.
QSet<int> TreatmentMarks(TDM& dm, const TOutletPollutant& outlet, const QString& kzw)
{
    QSet<int> marks;
    for (const QVariantList& row :
         dm.QueryRows(QStringLiteral("select distinct bp from water_qual where kodp=:kodp and idwo=:idwo and "
                                     "monid=:monid and year_=:year_ and kzw=:kzw"),
                      {outlet.Kodp, outlet.OutletId, QString::number(outlet.OutletNumber), outlet.Year, kzw}))
        marks.insert(row.value(0).toInt());
    return marks;
}

}   // namespace

// No rows give 0, and a lone 0 gives 1. Rows with both marks, or with 1 alone, give none.
std::optional<int> NextTreatmentMark(TDM& dm, const TOutletPollutant& outlet, const QString& kzw)
{
    const QSet<int> marks = TreatmentMarks(dm, outlet, kzw);
    if (marks.isEmpty())
        return 0;
    if (marks.contains(0) && !marks.contains(1))
        return 1;
    return std::nullopt;
}

bool AddOutletPollutant(TDM& dm, const TOutletPollutant& outlet, const QString& kzw)
{
    const std::optional<int> bp = NextTreatmentMark(dm, outlet, kzw);
    if (!bp)
        return false;
    dm.ExecQuerySQL(QStringLiteral("insert into water_qual (id,kzw,kodp,idwo,year_,bp,monid) values "
                                   "(:id,:kzw,:kodp,:idwo,:year_,:bp,:monid)"),
                    {dm.NewId(), kzw, outlet.Kodp, outlet.OutletId, outlet.Year, *bp,
                     QString::number(outlet.OutletNumber)});
    dm.MainTR.CommitRetaining();
    return true;
}

// Only computes the mark and writes nothing. Any bp other than 1 is treated as 0 and switches to
// 1.
std::optional<int> SwitchedTreatmentMark(TDM& dm, const TOutletPollutant& outlet, const QString& kzw, int bp)
{
    const int other = bp == 1 ? 0 : 1;
    if (TreatmentMarks(dm, outlet, kzw).contains(other))
        return std::nullopt;
    return other;
}

// A tonne has 10^9 milligrams, so the result is in tonnes when volume times cy gives milligrams:
// (400000 + 600000) * 5000 / 10^9 = 5.
double OutletPollutantMass(double lim, double slim, double cy)
{
    return (lim + slim) * cy / 1000000000.0;
}

QString WaterHazardClass(const QString& rkloh, const QString& rklor)
{
    if (rkloh.isEmpty())
        return rklor;
    if (rklor.isEmpty())
        return rkloh;
    // The comparison is by text, which agrees with the order of numbers for one-digit classes: "3"
    // and "4" give "3".
    return std::min(rkloh, rklor);
}

// Years below 1 count as 1, which avoids a division by zero. WasteTotalMass uses the same limit,
// so the two undo each other: 120 over 10 years is 12 a year, and 12 * 10 is 120 again.
double WasteYearlyMass(double kolt, int ras)
{
    return kolt / std::max(ras, 1);
}

double WasteTotalMass(double yearly, int ras)
{
    return yearly * std::max(ras, 1);
}

namespace {

// A column name cannot be a bound parameter, so it is put into the statement itself. Pass only
// fixed names from the code, as the two callers do.
QSet<QString> ListedWastes(TDM& dm, const QString& objectId, const char* column)
{
    QSet<QString> listed;
    for (const QVariantList& row :
         dm.QueryRows(QStringLiteral("select %1 from poligonso where id1=:id1").arg(QLatin1String(column)), {objectId}))
        listed.insert(row.value(0).toString());
    return listed;
}

void AppendWaste(TDM& dm, const QString& objectId, const QString& wasteId, const QVariant& hazardClass)
{
    dm.ExecQuerySQL(QStringLiteral("insert into poligonso (id,id1,id2,kl_op) values (:id,:id1,:id2,:kl_op)"),
                    {dm.NewId(), objectId, wasteId, hazardClass});
}

}   // namespace

// Compares by waste id, because the limits refer to klotx rows that already exist. The new rows
// are committed together after the loop.
int FillWastesFromLimits(TDM& dm, const QString& objectId)
{
    QSet<QString> listed = ListedWastes(dm, objectId, "id2");
    int added = 0;
    for (const QVariantList& row : dm.QueryRows(
             QStringLiteral("select idm from waste_accomodation where id_polig=:p1 union select t.idm from "
                            "waste_tempstore t join waste_kltempstore k on k.id=t.kl_id where k.id_pol=:p2"),
             {objectId, objectId})) {
        const QString waste = row.value(0).toString();
        if (waste.isEmpty() || listed.contains(waste))
            continue;
        const QString hazard = dm.GetSQL(QStringLiteral("select kl_op from klotx where id=:id"), {waste});
        // A waste without a class gets null, which keeps "unknown" apart from a class 0.
        AppendWaste(dm, objectId, waste, hazard.isEmpty() ? QVariant() : QVariant(hazard.toInt()));
        listed.insert(waste);
        ++added;
    }
    dm.MainTR.CommitRetaining();
    return added;
}

// Compares by the ktv786 code and not by id, since each appended waste gets a fresh klotx id that
// could never match an earlier one.
int FillWastesFromRegister(TDM& dm, const QString& objectId, const QString& kodp, const QString& groro)
{
    QSet<QString> listed = ListedWastes(dm, objectId, "ktv786");
    int added = 0;
    for (const QVariantList& row :
         dm.QueryRows(QStringLiteral("select distinct ktv786 from klgroro_wastes where groro=:groro and "
                                     "char_length(ktv786)=11"),
                      {groro})) {
        const QString code = row.value(0).toString();
        if (listed.contains(code))
            continue;
        const auto catalogue =
            dm.QueryRows(QStringLiteral("select first 1 ktv from klor where ktv786=:ktv786 order by id"), {code});
        // Tested before the first insert, so a code the catalogue lacks leaves no partial rows
        // behind.
        if (catalogue.empty())
            continue;
        // The eleventh digit carries the hazard class: a code ending in 4 gives class 4, one
        // ending in 0 gives null.
        const int hazard = code.right(1).toInt();
        const QVariant hazardClass = hazard == 0 ? QVariant() : QVariant(hazard);
        const QString waste = dm.NewId();
        // The klotx row comes first because the b1001ot and poligonso rows both refer to its id.
        dm.ExecQuerySQL(QStringLiteral("insert into klotx (id,kodp,ktv,ktv786,kl_op) values (:id,:kodp,:ktv,:ktv786,:kl_op)"),
                        {waste, kodp, catalogue.front().value(0), code, hazardClass});
        dm.ExecQuerySQL(QStringLiteral("insert into b1001ot (id,id1,kei) values (:id,:id1,168)"), {dm.NewId(), waste});
        AppendWaste(dm, objectId, waste, hazardClass);
        listed.insert(code);
        ++added;
    }
    dm.MainTR.CommitRetaining();
    return added;
}

// removeOne reports whether it found the key, so one call both tests and removes. A key switched
// off and on again moves to the end of the list.
void ToggleMark(QStringList& marks, const QString& key)
{
    if (!marks.removeOne(key))
        marks.append(key);
}

}   // namespace impactreg
