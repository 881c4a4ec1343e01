/*
 * Reads an air control schedule from a workbook into tables in memory, then writes it to the
 * database as a separate step. LoadAirScheduleFile hands RunFormatLoad a check and an import; the
 * import reads the emission sources and then, through ReadSchedule, the releases and their
 * pollutants. WriteAirSchedule later takes the filled tables and updates B0101 from the releases
 * and B03011 from the pollutants. ReadSchedule looks up the ID of each new release while reading,
 * and that ID ties a pollutant row to its database record.
 */
#include "modules/journal/core/AirScheduleLoading.h"

#include "modules/journal/core/AirSourcesReading.h"
#include "modules/journal/core/ControlScheduleCommon.h"
#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/TextRoutines.h"

namespace tattler {

namespace {

void ReadSchedule(TDM& dm, const TWorksheet& sheet, const TLoadRules& rules, const TScheduleContext& context,
                  TAirSourceTables& tables, const TLoaderProgress& progress)
{
    // The numbers passed to this lambda are the rules' own column numbers; rules.Column turns them
    // into the sheet's columns, so a changed layout needs new rules, not new code.
    const auto cell = [&](int row, int n) { return RuleCell(sheet, row, rules.Column(n)); };
    QVariantList members;
    const QString inMembers = InCodes(ScheduleNatureUsers(dm, context.Kodp, context.WholeUnion), members);
    // The release that the following rows belong to. A row that names no release keeps it, so one
    // release can be followed by many pollutant rows; -1 means none has been met yet.
    int current = -1;
    int empty = 0;
    ForEachRuleRow(sheet, rules.Col, QStringLiteral("Загрузка источников выделения, списка ЗВ и графика контроля. Строка "),
                   progress, [&](int row) {
        const QString emissionNumber = ExtractDigits(cell(row, 11).trimmed());
        const QString releaseNumber = RuleCellWithoutQuotes(sheet, row, rules.Column(3)).trimmed();
        const QString pollutant = cell(row, 7).trimmed();
        // The search uses the release number alone, so a number already recorded is reused and not
        // added again, even beside another emission number.
        const int found = tables.FindRelease(KeepDigitsAndMinus(releaseNumber));
        if (found >= 0) {
            current = found;
        } else if (!emissionNumber.isEmpty() && !releaseNumber.isEmpty()) {
            TReleaseSource source;
            source.Niz = emissionNumber.toInt();
            source.In = KeepDigitsAndMinus(releaseNumber);
            source.Nkob = RuleCellWithoutQuotes(sheet, row, rules.Column(4)).trimmed();
            // InCodes adds one value per member to the list and returns the matching condition, so
            // the members must come last in the parameters, after NIZ and IN_. A release not in
            // the database gets an empty Id, and its pollutant rows are then passed over.
            source.Id = dm.GetSqlValue(QStringLiteral("select first 1 ID from B0101 where YEAR_ = 0 and NIZ = ? and IN_ = ? "
                                                      "and KODP ") + inMembers,
                                       QVariantList{source.Niz, source.In} + members);
            bool number = false;
            // A blank or non-numeric code becomes 0, which WriteAirSchedule takes as a reason to
            // leave the release alone.
            source.Kodr = cell(row, 2).trimmed().toInt(&number);
            if (!number)
                source.Kodr = 0;
            tables.Release.append(source);
            current = int(tables.Release.size()) - 1;
        }
        bool number = false;
        const int kdzv = pollutant.toInt(&number);
        // Headings and notes drop out here, because their pollutant cell is not a positive whole
        // number.
        if (current >= 0 && !tables.Release[current].Id.isEmpty() && number && kdzv > 0) {
            TReleasePollutant row3;
            row3.Id = tables.Release[current].Id;
            row3.Kdzv = kdzv;
            row3.Nzv = cell(row, 8);
            const TSampling sampling = ReadSampling(dm, cell(row, 1));
            row3.ControlPeriod = sampling.Period;
            row3.ControlPeriodN = sampling.Count;
            row3.Period = sampling.PeriodName;
            tables.Pollutants.append(row3);
        }
        // Counts rows without a pollutant in succession: blank, blank, filled gives 1, 2, 0.
        // Reading stops once the count reaches the limit, so short gaps inside the table do no
        // harm.
        empty = pollutant.isEmpty() ? empty + 1 : 0;
        return empty < EmptyRowsThatEndASheet;
    });
}

}   // namespace

TFormatLoadOutcome LoadAirScheduleFile(TDM& dm, const QString& fileName, const QString& formatId,
                                       const TScheduleContext& context, TAirSourceTables& tables,
                                       const TLoaderProgress& progress)
{
    TFormatLoad load;
    load.FileName = fileName;
    load.FormatId = formatId;
    load.FormatConst = AirScheduleFormatConst;
    load.RegionName = context.RegionName;
    // Both lambdas capture the arguments and tables by reference, so they may run only while this
    // function is active, that is, inside RunFormatLoad.
    load.Check = [&](const TLoadRules& rules) {
        // Tested before the clearing: rules of mode 2 need emission sources already in the tables,
        // and a refusal leaves those tables as they were.
        if (rules.Mode == 2 && tables.Emission.isEmpty())
            return false;
        tables.Clear();
        return true;
    };
    load.Import = [&](const TWorkbook& book, const TLoadRules& rules) {
        const TWorksheet& sheet = book.Worksheets(rules.Worksheet);
        if (progress)
            progress(QStringLiteral("Чтение листа %1, загрузка источников выделения, списка ЗВ и графика контроля")
                         .arg(rules.Worksheet),
                     0, 0);
        ReadEmissionSources(dm, sheet, rules.Col, rules, false, false, tables, progress);
        ReadSchedule(dm, sheet, rules, context, tables, progress);
        if (progress)
            progress(QStringLiteral("Загружено окончена"), 0, 0);
    };
    return RunFormatLoad(dm, load, progress);
}

TAirWriteOutcome WriteAirSchedule(TDM& dm, const TAirSourceTables& tables, const TScheduleContext& context,
                                  const TLoaderProgress& progress)
{
    const QStringList natureUsers = ScheduleNatureUsers(dm, context.Kodp, context.WholeUnion);
    const TAirWriteOutcome check = CheckScheduleWriting(dm, natureUsers, context.Kodp, context.Region, !tables.Emission.isEmpty());
    // Any result but Written goes back to the caller before a single update is made.
    if (check != TAirWriteOutcome::Written)
        return check;
    const auto state = [&](const QString& text, int position, int maximum) {
        if (progress)
            progress(text, position, maximum);
    };
    QVariantList members;
    const QString inMembers = InCodes(natureUsers, members);
    int position = 0;
    for (const TReleaseSource& r : tables.Release) {
        state(QStringLiteral("Загрузка методик контроля..."), ++position, int(tables.Release.size()));
        // Without an emission number, a release number or a method code there is nothing to find
        // or to set. The progress position has already moved, so it still ends at the full count.
        if (r.Niz == 0 || r.In.isEmpty() || r.Kodr == 0)
            continue;
        // One key and one condition serve both the count and the update. In the update KODR comes
        // before the key, following the order of the question marks. With a count of 0 the update
        // changes nothing, with 1 it changes that record, and from 2 it is skipped.
        const QVariantList key = QVariantList{r.Niz, r.In} + members;
        const QString where = QStringLiteral(" where YEAR_ = 0 and NIZ = ? and IN_ = ? and KODP ") + inMembers;
        // A release number two members share is left to the user.
        if (dm.GetSqlValue(QStringLiteral("select count(*) from B0101") + where, key).toInt() < 2)
            dm.ExecSQL(QStringLiteral("update B0101 set KOD = 4, KODR = ?") + where, QVariantList{r.Kodr} + key);
    }
    position = 0;
    for (const TReleasePollutant& p : tables.Pollutants) {
        state(QStringLiteral("Загрузка плана-графика контроля..."), ++position, int(tables.Pollutants.size()));
        // Here too an incomplete entry is passed over, since ID and KDZV together find the record.
        if (p.Id.isEmpty() || p.Kdzv == 0)
            continue;
        // Same rule as for the releases: if two or more records with KV = -1 match among the
        // members, none of them is changed.
        const QVariantList key = QVariantList{p.Id, QString::number(p.Kdzv)} + members;
        const QString where = QStringLiteral(" where ID = ? and KDZV = ? and KV = -1 and KODP ") + inMembers;
        if (dm.GetSqlValue(QStringLiteral("select count(*) from B03011") + where, key).toInt() < 2)
            dm.ExecSQL(QStringLiteral("update B03011 set CONTROLPERIOD = ?, CONTROLPERIODN = ?") + where,
                       QVariantList{p.ControlPeriod, p.ControlPeriodN} + key);
    }
    state(QStringLiteral("Загрузка данных в базу завершена"), 0, 0);
    return TAirWriteOutcome::Written;
}

}   // namespace tattler
