/*
 * Records which disposal objects are in use and makes their cards from register rows. Marks are
 * only ever added: an object missing from the set keeps its row. A card is sought by register
 * number and made when none is found, and making it first settles the enterprise it belongs to,
 * adding one if the lookups by INN, code and names fail. Each writer commits after its last
 * insert.
 */
#include "modules/waste/core/registers/RegisterData.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/sites/SiteRegister.h"

namespace waste {

QSet<QString> ReadUsedObjects(const QString& mainKodp)
{
    QSet<QString> used;
    if (mainKodp.isEmpty())
        return used;
    for (const QStringList& row : SelectRowTexts(QStringLiteral("select distinct O.KL_ID from WASTE_ORO_LIST O left join "
                                                                "SPISOKALLPRNAME(?) S on S.KODP=O.KODP where O.KL_ID is not null"),
                                                 {mainKodp}))
        used.insert(row.value(0));
    return used;
}

int WriteUsedObjects(const QSet<QString>& marks, const QString& kodp, const QString& region, int year)
{
    int added = 0;
    for (const QString& id : marks) {
        // The test is by object alone: a row of another enterprise, region or year counts as
        // present too, and the object is then neither added nor counted.
        if (!DM->GetSqlValue(QStringLiteral("select first 1 ID from WASTE_ORO_LIST where KL_ID=?"), QVariantList{id}).isEmpty())
            continue;
        // An object not found in KLGRORO gives an empty list, whose values read as empty. Its row
        // is still inserted, with OKTMO and GRORO null.
        const QStringList object =
            SelectRowTexts(QStringLiteral("select trim(coalesce(OKTMO, '')), coalesce(GRORO, '') from KLGRORO where ID=?"), {id})
                .value(0);
        const QString oktmo = object.value(0);
        DM->ExecSql(QStringLiteral("insert into WASTE_ORO_LIST (ID, KODP, REG, YEAR_, KL_ID, OKTMO, GRORO) values "
                                   "(?, ?, ?, ?, ?, ?, ?)"),
                    {DM->NewId(), kodp, region, year, id, oktmo.isEmpty() ? QVariant() : QVariant(oktmo),
                     object.value(1).isEmpty() ? QVariant() : QVariant(object.value(1))});
        ++added;
    }
    DM->MainTR.CommitRetaining();
    return added;
}

// Among several cards of one number the lowest ID wins. CreateDisposalCard does not look for an
// existing card, so calling it directly can add a second one for the number.
QString DisposalCardOf(const TRegisterObject& object, TCardSource source)
{
    const QString card =
        DM->GetSqlValue(QStringLiteral("select first 1 ID from POLIGONS where GRORO=? order by ID"), QVariantList{object.Groro});
    return card.isEmpty() ? CreateDisposalCard(object, source) : card;
}

QString CreateDisposalCard(const TRegisterObject& object, TCardSource source)
{
    const QString inn = object.Inn.trimmed();
    const QString owner = object.Owner.trimmed();
    QString kodp;
    QString city = object.City;
    QString region;
    if (!inn.isEmpty()) {
        // The first hit wins, and the tax number goes before the names. Only a column name from
        // these fixed lists enters the statement text; the value is bound.
        for (const char* match : {"INN", "KOD"})
            if (kodp.isEmpty())
                kodp = DM->GetSqlValue(QStringLiteral("select first 1 KOD from B0002 where %1=?").arg(QLatin1String(match)), QVariantList{inn});
        for (const char* match : {"SNAZ", "PNAZ"})
            if (kodp.isEmpty() && !owner.isEmpty())
                kodp = DM->GetSqlValue(QStringLiteral("select first 1 KOD from B0002 where %1=?").arg(QLatin1String(match)), QVariantList{owner});
        if (kodp.isEmpty()) {
            // The INN can serve as the new KOD because the lookup by KOD has just found no
            // enterprise under it.
            kodp = inn;
            if (source == TCardSource::Register) {
                DM->ExecSql(QStringLiteral("insert into B0002 (KOD, INN, SNAZ, PNAZ, HIDE) values (?, ?, ?, ?, 1)"),
                            {inn, inn, owner.left(60), owner});
                DM->ExecSql(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (?, ?)"),
                            {inn, object.Groro.trimmed().left(2)});
            } else {
                DM->ExecSql(QStringLiteral("insert into B0002 (KOD, INN, SNAZ, PNAZ, NOTSHOW) values (?, ?, ?, ?, 1)"),
                            {inn, inn, owner.left(60), owner});
            }
        }
        // The region comes from the INN even when the enterprise was found by name: an INN
        // starting with 77 gives REG 77.
        region = inn.left(2);
    } else if (source == TCardSource::Register && !object.Kodp.isEmpty() &&
               !DM->GetSqlValue(QStringLiteral("select KOD from B0002 where KOD=?"), QVariantList{object.Kodp}).isEmpty()) {
        // Without an INN the region stays empty, so REG is written as null.
        kodp = object.Kodp;
        city = city.left(30);
    } else {
        return QString();
    }
    const QString id = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into POLIGONS (ID, KODP, GRORO, NAME, PNAME, BNP, OKATON, REG) values "
                               "(?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, kodp, object.Groro, object.Name.left(70), object.Name, city, object.Okato,
                 region.isEmpty() ? QVariant() : QVariant(region)});
    DM->MainTR.CommitRetaining();
    return id;
}

}   // namespace waste
