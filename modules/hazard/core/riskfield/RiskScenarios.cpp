/*
 * Turns declarations and their linked calculations into risk scenarios of a site and reads them
 * back for the calculation. A scenario is a HELDRA_FAILURE row of kind RiskScenarioKind under the
 * site; its sources are HELDRA_INFO rows under the scenario, each naming its calculation in
 * ADD_ID. ParseRiskObjectList yields the target that a TRiskFieldSite keeps with its mode.
 * Scenarios come from whole declarations, from picked lines or free, and sources can be completed
 * later. ScenarioQuery is the one selection by target and mode, and IncludedSources builds on it.
 */
#include "modules/hazard/core/riskfield/RiskScenarios.h"

#include "modules/hazard/core/DM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/TextRoutines.h"

#include <QRegularExpression>
#include <optional>

namespace heldra {

namespace {

const QString Comma = QStringLiteral(",");

// Named marks for the values, appended to Params: ":K0, :K1, ...".
QString Marks(const QString& prefix, const QVariantList& values, QVariantList& params)
{
    // The values go into the list in the order of their marks, so a caller must append its other
    // parameters in the order they stand in the SQL. Separate prefixes, as D and K in
    // ScenarioQuery, keep two lists in one statement from sharing names.
    QStringList marks;
    for (int i = 0; i < values.size(); ++i) {
        marks << QStringLiteral(":%1%2").arg(prefix).arg(i);
        params << values[i];
    }
    return marks.join(QStringLiteral(", "));
}

// A frequency as the oil-spill library writes it; -1 for text that is not a number.
double FrequencyText(const QString& text)
{
    QString plain = text.trimmed();
    // A decimal comma is accepted: "1,5e-4" reads as 0.00015.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? value : -1;
}

QVariant NumberOrNull(const QString& text)
{
    // The -1 of unreadable text becomes null, so the table shows no frequency rather than a
    // negative one.
    const double value = FrequencyText(text);
    return value == -1 ? QVariant() : QVariant(value);
}

QVariant WholeOrNull(const QString& text)
{
    // The whole text must be a number: " 12 " gives 12, "12a" gives null.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}

struct TCalculation
{
    int Kind = 0;
    int FactorKind = 0;   // PKIND of its first calculation row, 0 without one
    QString ZvSign, Kod, ZvName;
};

std::optional<TCalculation> ReadCalculation(const QString& id)
{
    // KIND comes from the calculation itself and FactorKind from its first row by ID. The first
    // finds its data row later, the second chooses the hazard factor. No result means that the
    // calculation no longer exists.
    const auto rows = DM->GetRows(QStringLiteral("select KIND, ZV_SIGN, KOD, ZV_NAME from HELDRA_FAILURE where ID=?"), {id});
    if (rows.empty())
        return std::nullopt;
    TCalculation calculation{rows[0].value(0).toInt(), 0, rows[0].value(1).toString(), rows[0].value(2).toString(),
                             rows[0].value(3).toString()};
    calculation.FactorKind = DM->GetSqlValue(QStringLiteral("select first 1 PKIND from HELDRA_INFO where IDM=? order by ID"), {id}).toInt();
    return calculation;
}

}   // namespace

TRiskFieldTarget ParseRiskObjectList(const QString& objectList)
{
    // "S1;P9, D4,,D7" gives site S1, map owner P9 and declarations D4 and D7. Blank text leaves
    // the target empty, and blank declaration items are dropped.
    TRiskFieldTarget target;
    const QString list = objectList.trimmed();
    if (list.isEmpty())
        return target;
    const QStringList items = list.split(Comma);
    const QString site = items.front().trimmed();
    const qsizetype owner = site.indexOf(QLatin1Char(';'));
    target.SiteId = owner < 0 ? site : site.left(owner).trimmed();
    if (owner >= 0)
        target.MapOwnerId = site.mid(owner + 1).trimmed();
    for (qsizetype i = 1; i < items.size(); ++i)
        if (!items[i].trimmed().isEmpty())
            target.DeclarationIds << items[i].trimmed();
    return target;
}

int RiskWorkingMode(int givenMode)
{
    // Mode 3 works as mode 0; other modes pass unchanged.
    return givenMode == 3 ? 0 : givenMode;
}

int MethodNumberOfKind(int kind)
{
    // The number is the base kind plus one, with the offset of 1000 taken off: 23 and 1023 both
    // give 24.
    return kind + 1 >= 1000 ? kind - 999 : kind + 1;
}

THazardFactor HazardFactorOf(int pkind)
{
    switch (pkind) {
    // The kinds match BuiltInFactorOf in the probability code, and both lists must change
    // together. Everything else is a method, also the 0 of a calculation without rows.
    case 1: case 4: case 7: case 1020: return THazardFactor::Overpressure;
    case 2: case 5: case 8: case 1023: return THazardFactor::PoolFire;
    case 3: case 6: case 9: case 1025: return THazardFactor::FireBall;
    default: return THazardFactor::Method;
    }
}

QStringList FactorDataColumns(THazardFactor factor)
{
    // CompleteDeclarationSources puts these names straight into its select and update, so each
    // must be a column of HELDRA_INFO. A method has none, and nothing is copied for it.
    switch (factor) {
    case THazardFactor::Overpressure:
        return {QStringLiteral("K3"), QStringLiteral("V"), QStringLiteral("K4"), QStringLiteral("METEO_PPA"),
                QStringLiteral("K5"), QStringLiteral("QE1"), QStringLiteral("QE2")};
    case THazardFactor::PoolFire:
        return {QStringLiteral("V"), QStringLiteral("TG"), QStringLiteral("S1"), QStringLiteral("ANGLE_DELTA"),
                QStringLiteral("D"), QStringLiteral("S2"), QStringLiteral("G"), QStringLiteral("CL02")};
    case THazardFactor::FireBall:
        return {QStringLiteral("V"), QStringLiteral("K3"), QStringLiteral("S2"), QStringLiteral("S1"),
                QStringLiteral("K4"), QStringLiteral("GMIN")};
    case THazardFactor::Method:
        break;
    }
    return {};
}

TRiskFieldSite::TRiskFieldSite(const TRiskFieldTarget& target, int workingMode) : target_(target), mode_(workingMode) {}

QList<int> TRiskFieldSite::AllowedKinds() const
{
    QList<int> kinds;
    // The kinds are a comma list inside one item of a semicolon list; the added semicolon closes
    // that item when it stands last. Entries that are not whole numbers are skipped, so the result
    // can be empty and callers have to allow for that.
    const QString kindList = ExtractDelimitedItem(DM->ResolveTaskMethods(QStringLiteral("7777")) + QLatin1Char(';'),
                                                  QStringLiteral(";"), 2);
    for (const QString& item : kindList.split(Comma, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int kind = item.trimmed().toInt(&ok);
        if (ok)
            kinds << kind;
    }
    return kinds;
}

QString TRiskFieldSite::HazardFactorName(int methodNumber) const
{
    const QString number = QString::number(methodNumber);
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select COMMENTS, MET_ID from HELDRA_QGROUP where GROUPN=? order by ID"), {mode_})) {
        // Whole items are compared, so method 2 does not match an item 24. The first group by ID
        // wins. An empty name means that no group of this mode holds the method, which
        // InsertDeclarationSources uses as its filter.
        for (const QString& item : row.value(1).toString().split(QLatin1Char(';')))
            if (item.trimmed() == number)
                return row.value(0).toString();
    }
    return QString();
}

int TRiskFieldSite::FillFromDeclarations()
{
    // The top of the declaration tree for the current KODP, that is the first row without a
    // parent. GETLARNDAT starts from it.
    const QString root = DM->GetSqlValue(
        QStringLiteral("select first 1 ID from LARNSTR where KODP=? and (ID1 is null or ID1='') order by ID"), {CurKODP});
    QVariantList kinds;
    for (int kind : AllowedKinds())
        kinds << kind;
    // Without kinds the in-list below would be empty, which is not valid SQL.
    if (root.isEmpty() || kinds.isEmpty())
        return 0;
    QVariantList params{root};
    // The bracket of this exists stays open until the order clause is added. The condition of mode
    // 4 therefore falls inside it and applies to the same link R whose calculation has an allowed
    // kind.
    QString sql = QStringLiteral("select D.ID, D.SHIFRA, D.SHIFRS from GETLARNDAT(:ROOT) D where exists (select 1 from LARNDATR R "
                                 "join HELDRA_FAILURE F on F.ID=R.IDRASC where R.ID1=D.ID and F.KIND in (%1)")
                      .arg(Marks(QStringLiteral("K"), kinds, params));
    if (mode_ == 4) {
        sql += QStringLiteral(" and exists (select 1 from OBJSTR O where O.ID=R.IDT and O.TYP=14 and O.KODP=:KODP and O.ID1=:SITE)");
        // Appended after the kinds, because these marks follow the in-list in the text.
        params << CurKODP << target_.SiteId;
    }
    sql += QStringLiteral(") order by D.SHIFRA");

    int made = 0;
    for (const QVariantList& declaration : DM->GetRows(sql, params)) {
        const QString declarationId = declaration.value(0).toString();
        // One scenario per declaration and site: a repeated run passes over what an earlier one
        // made.
        const bool exists = DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_FAILURE where KIND=? and ID_DECL=? and IDM=?"),
                                            {RiskScenarioKind, declarationId, target_.SiteId})
                                .toInt() > 0;
        if (exists)
            continue;
        const QString scenarioId = DM->NewId();
        // The sources are written first, under an ID taken beforehand, so a declaration that
        // yields no source leaves no scenario row behind.
        if (InsertDeclarationSources(scenarioId, declarationId) == 0)
            continue;
        const auto risk = DM->GetRows(QStringLiteral("select first 1 NAME, CHAST from RISKDO_DAT where IDDAT=? order by ID"), {declarationId});
        const QString signS = declaration.value(2).toString();
        // Name and frequency come from the declaration's first RISKDO_DAT row and stay null
        // without one. COUNT_NMB is SHIFRS when that is a whole number, otherwise null.
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, IDM, ID_DECL, KODP, REG, KIND, SIGNA, SIGNS, NOTE, COUNT_NMB, VAL01) "
                                   "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {scenarioId, target_.SiteId, declarationId, CurKODP, CurRegion, RiskScenarioKind,
                     declaration.value(1).toString(), signS, risk.empty() ? QVariant() : risk[0].value(0),
                     WholeOrNull(signS), risk.empty() ? QVariant() : NumberOrNull(risk[0].value(1).toString())});
        ++made;
    }
    return made;
}

bool TRiskFieldSite::insertSource(const QString& scenarioId, const QString& objectId, const QString& calculationId)
{
    // A calculation that cannot be read still gives a source, with factor kind 0 and null names.
    const auto calculation = ReadCalculation(calculationId);
    // Every source a declaration gives takes part in the calculation from the start.
    return DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, FLAGS, ADD_ID, PKIND, ZV_SIGN, KOD, ZV_NAME, WIND_DEGREE) "
                                      "values (?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                       {DM->NewId(), scenarioId, objectId.isEmpty() ? QVariant() : QVariant(objectId), calculationId,
                        calculation ? calculation->FactorKind : 0, calculation ? QVariant(calculation->ZvSign) : QVariant(),
                        calculation ? QVariant(calculation->Kod) : QVariant(), calculation ? QVariant(calculation->ZvName) : QVariant()});
}

int TRiskFieldSite::InsertDeclarationSources(const QString& scenarioId, const QString& declarationId, const QString& linkId)
{
    // The join drops links whose calculation no longer exists. A link ID narrows the result to
    // that one link; without it all links of the declaration are taken.
    QString sql = QStringLiteral("select R.IDT, R.IDRASC, F.KIND from LARNDATR R join HELDRA_FAILURE F on F.ID=R.IDRASC where R.ID1=?");
    QVariantList params{declarationId};
    if (!linkId.isEmpty()) {
        sql += QStringLiteral(" and R.ID=?");
        params << linkId;
    }
    int made = 0;
    for (const QVariantList& link : DM->GetRows(sql + QStringLiteral(" order by R.ID"), params)) {
        // The mode decides here: a calculation whose method is in none of the mode's groups gives
        // no source.
        if (HazardFactorName(MethodNumberOfKind(link.value(2).toInt())).isEmpty())
            continue;
        if (insertSource(scenarioId, link.value(0).toString(), link.value(1).toString()))
            ++made;
    }
    return made;
}

int TRiskFieldSite::CompleteDeclarationSources()
{
    int made = 0;
    const auto scenarios = DM->GetRows(QStringLiteral("select ID, ID_DECL from HELDRA_FAILURE where IDM=? and KIND=? "
                                                      "and ID_DECL is not null and ID_DECL<>''"),
                                       {target_.SiteId, RiskScenarioKind});
    for (const QVariantList& scenario : scenarios) {
        const QString scenarioId = scenario.value(0).toString();
        // Only links whose calculation is not yet a source of the scenario are read, so a second
        // run adds nothing for them. The linked object must still exist in OBJSTR. The parameters
        // follow the order of the marks: declaration first, then scenario.
        const auto links = DM->GetRows(
            QStringLiteral("select R.IDT, R.IDRASC from LARNDATR R where R.ID1=? and R.IDRASC is not null and R.IDRASC<>'' "
                           "and not exists (select 1 from HELDRA_INFO I where I.IDM=? and I.ADD_ID=R.IDRASC) "
                           "and exists (select 1 from OBJSTR O where O.ID=R.IDT) order by R.ID"),
            {scenario.value(1), scenarioId});
        for (const QVariantList& link : links) {
            const QString calculationId = link.value(1).toString();
            const auto calculation = ReadCalculation(calculationId);
            if (!calculation)
                continue;
            const QString sourceId = DM->NewId();
            // K8 starts at 1, and as no factor lists it among its data columns, the copy below
            // leaves it alone.
            DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, FLAGS, ADD_ID, PKIND, ZV_SIGN, KOD, ZV_NAME, K8, WIND_DEGREE) "
                                       "values (?, ?, ?, ?, ?, ?, ?, ?, 1, 1)"),
                        {sourceId, scenarioId, link.value(0), calculationId, calculation->FactorKind, calculation->ZvSign,
                         calculation->Kod, calculation->ZvName});
            // The data of this link's own calculation.
            const QStringList columns = FactorDataColumns(HazardFactorOf(calculation->FactorKind));
            if (!columns.isEmpty()) {
                // The data come from the calculation's row whose PKIND equals its own KIND.
                // Without such a row the source stays without data but still counts as made.
                const auto data = DM->GetRows(QStringLiteral("select first 1 %1 from HELDRA_INFO where IDM=? and PKIND=? order by ID")
                                                  .arg(columns.join(Comma)),
                                              {calculationId, calculation->Kind});
                if (!data.empty()) {
                    QStringList sets;
                    for (const QString& column : columns)
                        sets << column + QStringLiteral("=?");
                    // The values stand in the order of the columns, and the ID for the where
                    // clause must come last.
                    QVariantList values = data[0];
                    values << sourceId;
                    DM->ExecSql(QStringLiteral("update HELDRA_INFO set %1 where ID=?").arg(sets.join(Comma)), values);
                }
            }
            ++made;
        }
    }
    return made;
}

int TRiskFieldSite::ScenarioCount() const
{
    // Counts all scenarios of the site, also those that the declarations of the target or mode 4
    // keep out of ScenarioQuery.
    return DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_FAILURE where IDM=? and KIND=?"),
                           {target_.SiteId, RiskScenarioKind}).toInt();
}

QString TRiskFieldSite::newScenario(const QString& declarationId, const QString& signA, const QString& signS,
                                    const QString& name, const QVariant& number, const QVariant& frequency,
                                    const QVariant& probability)
{
    // Empty texts are stored as null, so a free scenario has a null ID_DECL. The ID is returned
    // whether or not the insert succeeded.
    const QString id = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, IDM, ID_DECL, KODP, REG, KIND, SIGNA, SIGNS, NOTE, COUNT_NMB, VAL01, VAL02) "
                               "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, target_.SiteId, declarationId.isEmpty() ? QVariant() : QVariant(declarationId), CurKODP, CurRegion,
                 RiskScenarioKind, signA.isEmpty() ? QVariant() : QVariant(signA), signS.isEmpty() ? QVariant() : QVariant(signS),
                 name, number, frequency, probability});
    return id;
}

QString TRiskFieldSite::AddFreeScenario()
{
    // With four scenarios on the site the new one is number 5. It has no declaration, so
    // ScenarioQuery leaves it out in mode 4 and RefreshScenarioFrequencies answers false for it.
    const int number = ScenarioCount() + 1;
    return newScenario(QString(), QString(), QString(), QStringLiteral("Сценарий %1").arg(number), number, QVariant(), QVariant());
}

QStringList TRiskFieldSite::AddPickedDeclarations(const QString& pickedLines)
{
    QStringList made;
    // One pick a line: "D4;L7" takes only link L7 of declaration D4, "D4" alone takes all its
    // links.
    for (const QString& rawLine : pickedLines.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const QString line = rawLine.trimmed();
        const QString declarationId = line.section(QLatin1Char(';'), 0, 0).trimmed();
        const QString linkId = line.section(QLatin1Char(';'), 1, 1).trimmed();
        if (declarationId.isEmpty())
            continue;
        // A declaration that already has a scenario on the site is passed over, also when an
        // earlier line of the same pick made it.
        if (DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_FAILURE where IDM=? and KIND=? and ID_DECL=?"),
                            {target_.SiteId, RiskScenarioKind, declarationId}).toInt() > 0)
            continue;
        const auto declaration = DM->GetRows(QStringLiteral("select SHIFRA, SHIFRS from LARNDAT where ID=?"), {declarationId});
        const auto risk = DM->GetRows(QStringLiteral("select first 1 NAME, CHAST, UCHASTS from RISKDO_DAT where IDDAT=? order by ID"),
                                      {declarationId});
        const QString signA = declaration.empty() ? QString() : declaration[0].value(0).toString();
        const QString signS = declaration.empty() ? QString() : declaration[0].value(1).toString();
        // The next free count is used only for a blank SHIFRS. Text that is not a number leaves
        // the scenario unnumbered.
        QVariant number = WholeOrNull(signS);
        if (signS.trimmed().isEmpty())
            number = ScenarioCount() + 1;
        // Unlike FillFromDeclarations, the scenario is written first and stays even when none of
        // its links gives a source.
        const QString id = newScenario(declarationId, signA, signS, risk.empty() ? QString() : risk[0].value(0).toString(), number,
                                       risk.empty() ? QVariant() : NumberOrNull(risk[0].value(1).toString()),
                                       risk.empty() ? QVariant() : NumberOrNull(risk[0].value(2).toString()));
        InsertDeclarationSources(id, declarationId, linkId);
        made << id;
    }
    return made;
}

TSqlQuery TRiskFieldSite::ScenarioQuery() const
{
    TSqlQuery query;
    // IncludedSources replaces the opening "select * from" by its own columns, so this wording
    // must stay as it is.
    query.Sql = QStringLiteral("select * from HELDRA_FAILURE where IDM=:SITE and KIND=:KIND");
    query.Params << target_.SiteId << RiskScenarioKind;
    if (!target_.DeclarationIds.isEmpty()) {
        QVariantList ids;
        for (const QString& id : target_.DeclarationIds)
            ids << id;
        // An empty list of declarations sets no limit. The ID must also still be in LARNDAT, which
        // drops scenarios of deleted declarations.
        query.Sql += QStringLiteral(" and ID_DECL in (select ID from LARNDAT where ID in (%1))").arg(Marks(QStringLiteral("D"), ids, query.Params));
    }
    if (mode_ == 4) {
        QVariantList kinds;
        for (int kind : AllowedKinds())
            kinds << kind;
        // The -1 keeps the in-list from being empty, so that without allowed kinds the query stays
        // valid and selects nothing.
        if (kinds.isEmpty())
            kinds << -1;
        // The inner table has the alias C because the outer one is HELDRA_FAILURE as well; the
        // full name in the condition refers to the outer row.
        query.Sql += QStringLiteral(" and ID_DECL is not null and ID_DECL<>'' and exists (select 1 from LARNDATR R join HELDRA_FAILURE C "
                                    "on C.ID=R.IDRASC where R.ID1=HELDRA_FAILURE.ID_DECL and C.KIND in (%1))")
                         .arg(Marks(QStringLiteral("K"), kinds, query.Params));
    }
    // The ID settles the order of scenarios with equal or null numbers.
    query.Sql += QStringLiteral(" order by COUNT_NMB, ID");
    return query;
}

bool TRiskFieldSite::RefreshScenarioFrequencies(const QString& scenarioId) const
{
    const QString declarationId = DM->GetSqlValue(QStringLiteral("select ID_DECL from HELDRA_FAILURE where ID=?"), {scenarioId});
    if (declarationId.isEmpty())
        return false;
    const auto risk = DM->GetRows(QStringLiteral("select first 1 CHAST, UCHASTS from RISKDO_DAT where IDDAT=? order by ID"), {declarationId});
    // True says only that the scenario belongs to a declaration, not that a value was changed.
    if (risk.empty())
        return true;
    const double frequency = FrequencyText(risk[0].value(0).toString());
    // Text that is not a number leaves the stored value standing. VAL01 and VAL02 are judged
    // separately, so one can change without the other.
    if (frequency != -1)
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set VAL01=? where ID=?"), {frequency, scenarioId});
    const double probability = FrequencyText(risk[0].value(1).toString());
    if (probability != -1)
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set VAL02=? where ID=?"), {probability, scenarioId});
    return true;
}

TRiskSiteSettings TRiskFieldSite::ReadSettings() const
{
    const auto rows = DM->GetRows(QStringLiteral("select VAR1, VAR2, VAR3, VAR6, VAR8, VAR9, VAR10, VAR11 from HELDRA_ADDONS where ID=?"),
                                  {target_.SiteId});
    if (rows.empty())
        return {};
    const QVariantList& row = rows.front();
    // The fields are filled by position, so the selected columns and the members of the settings
    // must keep the same order. A site without a row gets the default settings.
    return {row.value(0).toDouble(), row.value(1).toInt(), row.value(2).toDouble(), row.value(3).toInt(),
            {row.value(4).toInt(), row.value(5).toInt(), row.value(6).toInt(), row.value(7).toInt()}};
}

std::vector<TRiskSource> TRiskFieldSite::IncludedSources() const
{
    const TSqlQuery scenarios = ScenarioQuery();
    std::vector<TRiskSource> sources;
    const QString sql = QString(scenarios.Sql).replace(QStringLiteral("select * from"), QStringLiteral("select ID, VAL01, VAL02 from"));
    for (const QVariantList& scenario : DM->GetRows(sql, scenarios.Params)) {
        // Scenarios keep the order of ScenarioQuery, with their sources by ID inside. A source
        // counts when it has a factor kind, 0 included, and its WIND_DEGREE is above 0. Each one
        // carries its scenario's VAL01 and VAL02, so the caller need not read the scenario again.
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, FLAGS, ADD_ID, PKIND from HELDRA_INFO where IDM=? "
                                                                  "and PKIND is not null and WIND_DEGREE>0 order by ID"),
                                                   {scenario.value(0)}))
            sources.push_back({row.value(0).toString(), scenario.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                               row.value(3).toInt(), scenario.value(1).toDouble(), scenario.value(2).toDouble()});
    }
    return sources;
}

int TRiskFieldSite::StoredNodeCount() const
{
    return DM->GetSqlValue(QStringLiteral("select count(*) from FAILURE_FIELDS where IDM=?"), {target_.SiteId}).toInt();
}

void TRiskFieldSite::ClearResults() const
{
    // These rows hang on the calculation and not on the site, so they are reached through the
    // sources. All scenarios of the site are covered, whatever the target or the mode limits.
    DM->ExecSql(QStringLiteral("delete from HELDRA_QPOINT where TI_ID in (select I.ADD_ID from HELDRA_INFO I join HELDRA_FAILURE F "
                               "on F.ID=I.IDM where F.IDM=? and F.KIND=? and I.ADD_ID is not null)"),
                {target_.SiteId, RiskScenarioKind});
    DM->ExecSql(QStringLiteral("delete from FAILURE_FIELDS where IDM=?"), {target_.SiteId});
    DM->ExecSql(QStringLiteral("delete from FAILURE_CLCPARAMS where IDM=?"), {target_.SiteId});
}

void TRiskFieldSite::DropFieldsWithoutScenarios() const
{
    // The field is kept while even one scenario remains; only the grid rows go, not the other
    // results that ClearResults deletes.
    if (ScenarioCount() == 0)
        DM->ExecSql(QStringLiteral("delete from FAILURE_FIELDS where IDM=?"), {target_.SiteId});
}

}   // namespace heldra
