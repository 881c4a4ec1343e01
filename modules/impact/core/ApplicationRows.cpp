/*
 * Reads and writes the single rows behind an application and turns a territory code into the names
 * of an address. The database functions work through the TDM they are given; those that commit do
 * so on the transaction its windows share, so other pending work is committed with theirs. New
 * rows take their id from NewId before the insert, and that id is what the caller gets back.
 * LocalityNames decides which prefixes of a code to look up, while FillAddressLocality supplies
 * the lookup and stores the results.
 */
#include "modules/impact/core/ApplicationRows.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/PermitScope.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace impactreg {

QString ApplicantCodeOf(TDM& dm, const QString& objectCode)
{
    // A missing row and a blank kodpz both end as empty text after trimming, so one test covers
    // the two.
    const QString applicant =
        dm.GetSQL(QStringLiteral("select first 1 kodpz from eren16 where kodp=:kodp"), {objectCode}).trimmed();
    return applicant.isEmpty() ? objectCode : applicant;
}

void EnsureApplicationRow(TDM& dm, const QString& objectCode)
{
    // The update below repeats the emptiness test in SQL, so complete rows stay as they are. A row
    // with kt "01" and an empty kp ends as "00" and "0000".
    const auto rows = dm.QueryRows(QStringLiteral("select first 1 kt,kp from eren16 where kodp=:kodp"), {objectCode});
    if (rows.empty())
        dm.ExecQuerySQL(QStringLiteral("insert into eren16 (kodp,kt,kp) values (:kodp,'00','0000')"), {objectCode});
    else if (rows.front().value(0).toString().isEmpty() || rows.front().value(1).toString().isEmpty())
        dm.ExecQuerySQL(QStringLiteral("update eren16 set kt='00',kp='0000' where kodp=:kodp and "
                                       "(coalesce(kt,'')='' or coalesce(kp,'')='')"),
                        {objectCode});
    dm.MainTR.CommitRetaining();
}

void StoreApplicant(TDM& dm, const QString& objectCode, const QString& applicantCode)
{
    // An update creates nothing: without an eren16 row the applicant is not stored, so
    // EnsureApplicationRow has to come first.
    dm.ExecQuerySQL(QStringLiteral("update eren16 set kodpz=:kodpz where kodp=:kodp"), {applicantCode, objectCode});
    dm.MainTR.CommitRetaining();
}

QString ObjectGroupCondition(const QString& column)
{
    return GroupEnterpriseCondition(column);
}

QString AddSectionRow(TDM& dm, const QString& kodp, const QString& reg, int nt)
{
    // The cast makes max compare numbers; as text "9" would beat "10" and the next number would be
    // 10 again instead of 11. An empty section gives empty text, which toInt turns into 0, so
    // numbering starts at 1.
    const int num = dm.GetSQL(QStringLiteral("select max(cast(num as integer)) from pek where kodp=:kodp and "
                                             "reg=:reg and nt=:nt and year_=0"),
                              {kodp, reg, nt})
                        .toInt() +
                    1;
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,num,p1) values (:id,:kodp,:reg,:nt,0,:num,:p1)"),
                    {id, kodp, reg, nt, QString::number(num), QString::number(num)});
    dm.MainTR.CommitRetaining();
    return id;
}

QString AddProgrammeRow(TDM& dm, const QString& kodp, const QString& reg, int workYear)
{
    // The latest year is sought over the enterprise's programmes in any region, although the new
    // row belongs to reg. With 2023 as the latest the result is 2024, whatever the work year is.
    const QString latest =
        dm.GetSQL(QStringLiteral("select max(year_) from pek where kodp=:kodp and nt=0"), {kodp});
    const int year = latest.isEmpty() ? workYear : latest.toInt() + 1;
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_) values (:id,:kodp,:reg,0,:year_)"),
                    {id, kodp, reg, year});
    dm.MainTR.CommitRetaining();
    return id;
}

QString AddProductRow(TDM& dm, const QString& kodp)
{
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into sprppr (id,kodp) values (:id,:kodp)"), {id, kodp});
    dm.MainTR.CommitRetaining();
    return id;
}

QString StoreProductVolume(TDM& dm, const QString& productId, const QString& idb, double volume, int workYear)
{
    // An existing row changes only its volume; productId and workYear matter for a new row alone.
    // No commit is made here, unlike in the functions above.
    if (!idb.isEmpty()) {
        dm.ExecQuerySQL(QStringLiteral("update sprppry set vip=:vip where id=:id"), {volume, idb});
        return idb;
    }
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into sprppry (id,id1,year_,vip) values (:id,:id1,:year_,:vip)"),
                    {id, productId, workYear, volume});
    return id;
}

TLocalityNames LocalityNames(const QString& code, const std::function<QString(const QString&)>& nameOf)
{
    TLocalityNames names;
    // Characters three and four being "00" mean that the code has no rayon, so a city or village
    // hangs directly under the region.
    const bool noRayon = code.mid(2, 2) == QStringLiteral("00");
    switch (code.size()) {
    case 2: names.Region = nameOf(code); break;
    case 4:
        names.Region = nameOf(code.left(2));
        names.Rayon = nameOf(code);
        break;
    case 7:
        names.Region = nameOf(code.left(2));
        if (!noRayon)
            names.Rayon = nameOf(code.left(4));
        names.City = nameOf(code);
        break;
    default:
        // For the code 01005000012 the region is looked up by 01 and the city by 0100500; with
        // other digits than 00 in the middle the rayon is looked up instead and City stays unset.
        names.Region = nameOf(code.left(2));
        if (noRayon)
            names.City = nameOf(code.left(7));
        else
            names.Rayon = nameOf(code.left(4));
        names.Village = nameOf(code);
        break;
    }
    return names;
}

void FillAddressLocality(TDM& dm, TDataSet& address, const QString& code)
{
    const TLocalityNames names = LocalityNames(code, [&dm](const QString& prefix) {
        return dm.GetSQL(QStringLiteral("select name from klreg where kod=:kod"), {prefix});
    });
    address.FieldByName(QStringLiteral("CODE"))->SetAsString(code);
    const std::pair<const std::optional<QString>*, const char*> fields[] = {
        {&names.Region, "REGION"}, {&names.Rayon, "RAYON"}, {&names.City, "CITY"}, {&names.Village, "VILLAGE"}};
    // An unset name leaves its column alone, whereas a name that was looked up is stored even when
    // it is empty.
    for (const auto& [name, field] : fields)
        if (*name)
            address.FieldByName(QString::fromLatin1(field))->SetAsString(**name);
    // The okato found here is also the key of the oktmo lookup, so it must be read first. Posting
    // the row is left to the caller.
    const QString okato = dm.GetSQL(QStringLiteral("select okato from klreg where kod=:kod"), {code});
    address.FieldByName(QStringLiteral("OKATO"))->SetAsString(okato);
    address.FieldByName(QStringLiteral("OKTMO"))
        ->SetAsString(dm.GetSQL(QStringLiteral("select oktmo from klokato where kod=:kod"), {okato}));
}

}   // namespace impactreg
