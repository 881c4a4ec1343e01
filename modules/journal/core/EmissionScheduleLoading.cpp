/*
 * Reads an emission control schedule from a workbook and records it in the database.
 * LoadEmissionScheduleFile hands its reading steps to RunFormatLoad and fills a TEmissionSchedule
 * with sources and, through ReadControls, the pollutants sampled at each. WriteEmissionSchedule
 * takes that schedule, flags the sources and registers the laboratory, and in union mode also adds
 * control points. Sources and controls are joined by the source number Niz.
 */
#include "modules/journal/core/EmissionScheduleLoading.h"

#include "modules/journal/core/AirSourcesReading.h"
#include "modules/journal/core/ControlScheduleCommon.h"
#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/TextRoutines.h"

namespace tattler {

namespace {

// The IDPOL value shared by the MONTLAB and MONTPOK rows; the existence checks compare it too, so
// changing it would make rows already stored look absent.
const QString AirControl = QStringLiteral("-");

void ReadControls(TDM& dm, const TWorksheet& sheet, const TLoadRules& rules, TEmissionSchedule& schedule,
                  const TLoaderProgress& progress)
{
    const auto cell = [&](int row, int n) { return RuleCell(sheet, row, rules.Column(n)); };
    // A source's number stands once above the rows of its pollutants.
    int niz = -1;
    int empty = 0;
    ForEachRuleRow(sheet, rules.Col, QStringLiteral("Загрузка источников выделения, списка ЗВ и графика контроля. Строка "),
                   progress, [&](int row) {
        // A cell without a usable number leaves niz as it was, so the rows below a source's number
        // still belong to it. Rows above the first number find -1 and stage nothing.
        if (const std::optional<int> number = NonNegativeWhole(ExtractDigits(cell(row, 11).trimmed())))
            niz = *number;
        const QString pollutant = cell(row, 7).trimmed();
        bool whole = false;
        const int kdzv = pollutant.toInt(&whole);
        if (niz > 0 && whole && kdzv > 0) {
            TEmissionControl control;
            control.Niz = niz;
            control.Kdzv = kdzv;
            const TSampling sampling = ReadSampling(dm, cell(row, 1));
            control.ControlPeriod = sampling.Period;
            control.ControlPeriodN = sampling.Count;
            control.Period = sampling.PeriodName;
            control.Nzv = cell(row, 8);
            control.Method = cell(row, 2);
            control.Vol = ParseNumberText(cell(row, 24));
            schedule.Controls.append(control);
        }
        // Only the pollutant cell decides whether a row is empty, even when the row carries a
        // source number. Text that is not a number stages no control but still restarts the count,
        // and the thirtieth empty row in succession stops the reading.
        empty = pollutant.isEmpty() ? empty + 1 : 0;
        return empty < EmptyRowsThatEndASheet;
    });
}

void AddLaboratory(TDM& dm, const QString& kodp, const QString& region, const QString& laboratory)
{
    // The same list serves the check and the insert, so both statements must name their columns in
    // this order. The check makes repeated calls for one nature user harmless.
    const QVariantList row = {kodp, region, AirControl, laboratory};
    if (dm.GetSqlValue(QStringLiteral("select count(*) from MONTLAB where KODP = ? and REG = ? and IDPOL = ? and NSVID = ?"), row)
            .toInt() == 0)
        dm.ExecSQL(QStringLiteral("insert into MONTLAB (KODP, REG, IDPOL, NSVID) values (?, ?, ?, ?)"), row);
}

}   // namespace

QString GetPrevLaboratory(TDM& dm)
{
    return GetPrevFormat(dm, EmissionScheduleLaboratoryConst);
}

QString LaboratoryName(TDM& dm, const QString& code)
{
    bool number = false;
    const int nsvid = code.toInt(&number);
    // Text that is not a whole number gives an empty name without a query.
    return number ? dm.GetSqlValue(QStringLiteral("select NAME from SPRLAB where NSVID = ?"), {nsvid}) : QString();
}

TFormatLoadOutcome LoadEmissionScheduleFile(TDM& dm, const QString& fileName, const QString& formatId,
                                            const QString& laboratory, const TScheduleContext& context,
                                            TEmissionSchedule& schedule, const TLoaderProgress& progress)
{
    TFormatLoad load;
    load.FileName = fileName;
    load.FormatId = formatId;
    load.FormatConst = EmissionScheduleFormatConst;
    load.RegionName = context.RegionName;
    // Clearing happens here because RunFormatLoad calls the check only after the file and the
    // format have been found: a wrong file name leaves the schedule read earlier in place. The
    // check itself refuses nothing.
    load.Check = [&](const TLoadRules&) {
        schedule = {};
        return true;
    };
    load.Import = [&](const TWorkbook& book, const TLoadRules& rules) {
        const TWorksheet& sheet = book.Worksheets(rules.Worksheet);
        // ReadEmissionSources fills a wider set of tables; only its emission sources are kept for
        // the schedule.
        TAirSourceTables sources;
        ReadEmissionSources(dm, sheet, rules.Col, rules, false, false, sources, progress);
        schedule.Emission = sources.Emission;
        if (progress)
            progress(QStringLiteral("Чтение листа %1, загрузка списка ЗВ и графика контроля").arg(rules.Worksheet), 0, 0);
        ReadControls(dm, sheet, rules, schedule, progress);
        if (progress)
            progress(QStringLiteral("Загружено окончена"), 0, 0);
    };
    const TFormatLoadOutcome outcome = RunFormatLoad(dm, load, progress);
    // The laboratory is remembered in the same cases in which RunFormatLoad remembers the format,
    // including a workbook that could not be read. An empty laboratory removes the stored row, so
    // an old choice does not come back.
    if (outcome == TFormatLoadOutcome::Read || outcome == TFormatLoadOutcome::Failed) {
        if (laboratory.isEmpty())
            dm.ExecSQL(QStringLiteral("delete from CONST where ID = ?"), {EmissionScheduleLaboratoryConst});
        else
            StoreConstValue(dm, EmissionScheduleLaboratoryConst, laboratory, QStringLiteral("Лаборатория"));
    }
    return outcome;
}

// Returns the refusal of CheckScheduleWriting unchanged, before anything is written. Outside union
// mode the flags and one laboratory row are all that is stored; the schedule's controls are used
// only for a union.
TAirWriteOutcome WriteEmissionSchedule(TDM& dm, const TEmissionSchedule& schedule, const QString& laboratory,
                                       const TScheduleContext& context, const TLoaderProgress& progress)
{
    const QStringList natureUsers = ScheduleNatureUsers(dm, context.Kodp, context.WholeUnion);
    const TAirWriteOutcome check = CheckScheduleWriting(dm, natureUsers, context.Kodp, context.Region, !schedule.Emission.isEmpty());
    if (check != TAirWriteOutcome::Written)
        return check;
    const auto state = [&](const QString& text, int position, int maximum) {
        if (progress)
            progress(text, position, maximum);
    };
    // (nature user, source number) of every flagged source.
    QList<std::pair<QString, int>> pairs;
    int position = 0;
    for (const TEmissionSource& source : schedule.Emission) {
        state(QStringLiteral("Установка флага контроля..."), ++position, int(schedule.Emission.size()));
        for (const QString& kodp : natureUsers) {
            const QVariantList key = {kodp, source.Niz};
            // A union member may lack this source, and without the test it would get a pair, and
            // later control points, for a source it does not have. With source 12 held by member A
            // but not by B, only (A, 12) is kept.
            if (context.WholeUnion &&
                dm.GetSqlValue(QStringLiteral("select count(*) from B0302 where KODP = ? and YEAR_ = 0 and NIZ = ?"), key).toInt() == 0)
                continue;
            dm.ExecSQL(QStringLiteral("update B0302 set KHA = 1 where KODP = ? and YEAR_ = 0 and NIZ = ?"), key);
            // A source number listed twice in the schedule must still give one pair, or the loop
            // below would go through its controls twice.
            if (!pairs.contains(std::pair(kodp, source.Niz)))
                pairs.append({kodp, source.Niz});
        }
    }
    if (!context.WholeUnion) {
        AddLaboratory(dm, context.Kodp, context.Region, laboratory);
    } else {
        position = 0;
        for (const auto& [kodp, niz] : pairs) {
            state(QStringLiteral("Заполнение графика контроля..."), ++position, int(pairs.size()));
            // Called once per pair, so a member with several sources comes here repeatedly and
            // only the first call can insert. A member with no flagged source gets no laboratory
            // row.
            AddLaboratory(dm, kodp, context.Region, laboratory);
            for (const TEmissionControl& control : schedule.Controls) {
                if (control.Niz != niz)
                    continue;
                // Niz ties the control to the pair, and the pollutant number is bound as text for
                // KODZW. The list feeds both statements below, so its order must match the
                // conditions of the check and the columns of the insert. A pollutant staged twice
                // for one source finds its row on the second pass.
                const QVariantList point = {kodp, context.Region, AirControl, 4, 1, niz, QString::number(control.Kdzv), laboratory};
                if (dm.GetSqlValue(QStringLiteral("select count(*) from MONTPOK where KODP = ? and REG = ? and IDPOL = ? and "
                                                  "SREDA = ? and KSR = ? and NT = ? and KODZW = ? and NSVID = ?"),
                                   point)
                        .toInt() == 0)
                    dm.ExecSQL(QStringLiteral("insert into MONTPOK (KODP, REG, IDPOL, SREDA, KSR, NT, KODZW, NSVID) "
                                              "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                               point);
            }
        }
    }
    state(QStringLiteral("Загрузка данных в базу завершена"), 0, 0);
    return TAirWriteOutcome::Written;
}

}   // namespace tattler
