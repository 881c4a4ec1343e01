#include "modules/tables/core/SludgeGroup.h"

#include "modules/tables/core/SludgePits.h"
#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"

#include <QDate>

namespace tables {

namespace {

// A registration (year_ 1) whose validity covers the module's year.
const QString CoveringRegistration = QStringLiteral(
    "select count(*) from limit_phsv where id_waste = :KIND and year_ = 1%1 "
    "and (daten is null or extract(year from daten) <= :Y1) and (datek is null or extract(year from datek) >= :Y2)");

void InsertRegistration(const QString& enterprise, const QString& region, const QString& kind)
{
    DM->ExecQuerySQL(QStringLiteral("insert into limit_phsv (id, kodp, reg, year_, wkind, daten, id_waste) "
                                    "values (:ID, :KODP, :REG, 1, 5, :DATEN, :KIND)"),
                     {DM->NewId(), enterprise, region, QDate(SludgeYear(), 1, 1), kind});
}

// The substance card of the component for the target, copied from the source enterprise's one.
void CopySubstanceCard(const QString& component, const QString& source, const QString& target)
{
    if (DM->GetSQL(QStringLiteral("select count(*) from klsvp where kod = :KOD and kodp = :KODP"), {component, target})
            .toInt() > 0)
        return;
    if (!DM->ExecQuerySQL(QStringLiteral("insert into klsvp (kodp, kod, name, pname, form, cas, sinon, tekip, nmdkfsrx) "
                                         "select :TARGET, kod, name, pname, form, cas, sinon, tekip, nmdkfsrx from klsvp "
                                         "where kod = :KOD and kodp = :SOURCE"),
                          {target, component, source}))
        return;
    DM->ExecQuerySQL(QStringLiteral("insert into klsvparp (kodp, kod, parid, ei, cond, val, txt, source, velpar, knmd) "
                                    "select :TARGET, kod, parid, ei, cond, val, txt, source, velpar, knmd from klsvparp "
                                    "where kod = :KOD and kodp = :SOURCE"),
                     {target, component, source});
}

QString CopyKind(const QString& target, const QString& kind, const QString& source)
{
    const QString copy = DM->NewId();
    DM->ExecQuerySQL(QStringLiteral("insert into klotx (id, kodp, ktv, name, ktv786, kl_op, daten, numpas) "
                                    "select :ID, :KODP, ktv, name, ktv786, kl_op, daten, numpas from klotx where id = :KIND"),
                     {copy, target, kind});
    const QString passportColumns = QStringLiteral(
        "kas, srph, vlag, rast, let, kgo, isp_an, dok, da_vid, organ, srok, rad, nkso, ist, wp, ww, kei, nprot, lab, "
        "dok1, da_vid1, organ1, srok1");
    if (!DM->ExecQuerySQL(QStringLiteral("insert into b1001ot (id1, %1) select :ID, %1 from b1001ot where id1 = :KIND")
                              .arg(passportColumns),
                          {copy, kind}))
        DM->ExecQuerySQL(QStringLiteral("insert into b1001ot (id1, kas, srph, vlag, rast, let, kgo, isp_an, dok, organ, "
                                        "rad, nkso, ist, wp, ww, kei, nprot, lab, dok1, organ1) "
                                        "values (:ID, '', 0, 0, 0, '', 0, '', '', '', '', '', '', 0, 0, 0, '', '', '', '')"),
                         {copy});
    const auto components = DM->QueryRows(
        QStringLiteral("select kod_kom, proc_vv from b1001kom where id1 = :KIND and kod_kom is not null and kod_kom <> ''"),
        {kind});
    for (const QVariantList& component : components) {
        const QString code = component.at(0).toString();
        DM->ExecQuerySQL(QStringLiteral("insert into b1001kom (id, id1, kod_kom, proc, proc_mg, proc_vv, prnat, name) "
                                        "select first 1 :ID, :COPY, kod_kom, proc, proc_mg, proc_vv, prnat, name "
                                        "from b1001kom where id1 = :KIND and kod_kom = :KOD"),
                         {DM->NewId(), copy, kind, code});
        if (static_cast<long long>(component.at(1).toDouble()) % 2 == 0)
            CopySubstanceCard(code, source, target);
    }
    return copy;
}

}   // namespace

bool HasPassportNumber(const QString& kind)
{
    return !DM->GetSQL(QStringLiteral("select numpas from klotx where id = :ID"), {kind}).isEmpty();
}

void CopyWasteKindToEnterprise(const QString& target, QString& kind, const QString& region)
{
    const auto source = DM->QueryRows(QStringLiteral("select kodp, numpas from klotx where id = :ID"), {kind});
    if (source.empty())
        return;
    const QString matching = DM->GetSQL(QStringLiteral("select first 1 id from klotx where kodp = :KODP and numpas = :NUMPAS"),
                                        {target, source.front().at(1)});
    kind = matching.isEmpty() ? CopyKind(target, kind, source.front().at(0).toString()) : matching;
    if (region.isEmpty()
        || DM->GetSQL(CoveringRegistration.arg(QString()), {kind, SludgeYear(), SludgeYear()}).toInt() > 0)
        return;
    InsertRegistration(target, region, kind);
}

QString FindOrCreateContract(const QString& holder, const QString& other, int vid, const QString& region)
{
    const QString found = DM->GetSQL(
        QStringLiteral("select first 1 id from invdog where kodp = :KODP and kodpd = :KODPD and vid = :VID"),
        {holder, other, vid});
    if (!found.isEmpty() || region.isEmpty())
        return found;
    const auto party = DM->QueryRows(QStringLiteral("select snaz, adr, okcm from b0002 where kod = :KOD"), {other});
    const QVariantList names = party.empty() ? QVariantList{QVariant(), QVariant(), QVariant()} : party.front();
    const QString id = DM->NewId();
    DM->ExecQuerySQL(QStringLiteral("insert into invdog (id, kodp, kodpd, vid, regd, naip, adr, okato) "
                                    "values (:ID, :KODP, :KODPD, :VID, :REGD, :NAIP, :ADR, :OKATO)"),
                     {id, holder, other, vid, region, names.at(0), names.at(1), names.at(2)});
    return id;
}

void RegisterKindInLimits(const QString& enterprise, const QString& region, const QString& kind)
{
    if (region.isEmpty()
        || DM->GetSQL(CoveringRegistration.arg(QStringLiteral(" and reg = :REG")), {kind, region, SludgeYear(), SludgeYear()})
                   .toInt() > 0)
        return;
    InsertRegistration(enterprise, region, kind);
}

}   // namespace tables
