/*
 * Turns the sheets of a workbook into staged emission sources, release sources and pollutants,
 * with the load format telling which sheet, row and column each item stands in. LoadAirSourcesFile
 * hands RunFormatLoad a check, which refuses or empties the tables, and an import, which runs the
 * sheet readers the mode asks for. Emission sources go first because the release reader looks them
 * up to fill in their Nz and Nnz. Both readers stage a number once and stop after a run of rows
 * they count as empty.
 */
#include "modules/journal/core/AirSourcesReading.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"

#include <cmath>

namespace tattler {

namespace {

// Settles the type by precedence: a non-zero width gives 4 whatever the text says, then a leading
// digit 1 to 9 counts, so "3" gives 3 and "12" gives 1. The word is matched in capitals, which is
// why the caller passes the cell in upper case.
int SourceType(double areaWidth, const QString& typeText)
{
    if (areaWidth != 0)
        return 4;
    if (!typeText.isEmpty() && typeText.at(0) >= QLatin1Char('1') && typeText.at(0) <= QLatin1Char('9'))
        return typeText.at(0).digitValue();
    if (typeText.contains(QStringLiteral("НЕОРГАНИЗ")))
        return 4;
    return 1;
}

// A failing lookup costs only the name; the catch lets the reading of the sheet go on.
QString TypeName(TDM& dm, int tiz)
{
    try {
        return dm.GetSqlValue(QStringLiteral("select FULLNAME from KLTIZ where TIZ = ?"), {tiz});
    } catch (const std::exception&) {
        return {};
    }
}

// The count of identical release sources: 1 for an empty cell; a text that is no whole number ends
// the reading.
int ReleaseCount(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 1;
    return StrToInt(text.trimmed());
}

// A row may open a release source, add a pollutant, or both. The index of the last release source
// is carried over to the following rows, so a row numbered "0" still adds its pollutant to the
// source above; before the first source such a pollutant is dropped.
void ReadReleaseSources(TDM& dm, const TWorksheet& sheet, const TLoadRules& rules, const TAirSourcesReading& reading,
                        TAirSourceTables& tables, const TLoaderProgress& progress)
{
    const auto cell = [&](int row, int n) { return RuleCell(sheet, row, rules.Column(n)); };
    const auto bare = [&](int row, int n) { return RuleCellWithoutQuotes(sheet, row, rules.Column(n)); };
    int current = -1;
    int empty = 0;
    ForEachRuleRow(sheet, rules.Row, QStringLiteral("Загрузка источников выделения и списка ЗВ. Строка "), progress,
                   [&](int row) {
        const QString emissionNumber = ExtractDigits(cell(row, 26).trimmed());
        const QString releaseNumber = KeepDigitsAndMinus(bare(row, 3).trimmed());
        const QString pollutant = cell(row, 7).trimmed();
        const int found = tables.FindRelease(releaseNumber);
        if (found >= 0) {
            current = found;
        } else if (releaseNumber != QLatin1String("0")) {
            TReleaseSource source;
            // The stored ID is looked up by nature user and number alone, without a year; a
            // release source not found there gets a new ID.
            if (reading.ReuseStoredIds)
                source.Id = dm.GetSqlValue(QStringLiteral("select first 1 ID from B0101 where KODP = ? and IN_ = ?"),
                                           {reading.Kodp, releaseNumber});
            if (source.Id.isEmpty())
                source.Id = dm.NewId();
            source.Niz = emissionNumber.toInt();
            source.In = releaseNumber;
            source.Nkob = bare(row, 4).trimmed();
            source.Nz = bare(row, 1);
            if (source.Nz == QLatin1String("-"))
                source.Nz.clear();
            source.Nnz = bare(row, 2);
            source.Cnt = ReleaseCount(cell(row, 29));
            source.Vrs = ParseNumberText(cell(row, 5));
            // The number is divided by 24 and rounded to the nearest whole: 8760 gives 365, 100
            // gives 4.
            source.Vrg = int(std::lround(ParseNumberText(cell(row, 6)) / 24));
            // Only a newly staged release source gets here, so with several under one emission
            // source the last one's Nz and Nnz stay. In MODE 2 the emission sources come from the
            // earlier load.
            if (!emissionNumber.isEmpty())
                if (TEmissionSource* emission = tables.FindEmission(source.Niz)) {
                    emission->Nz = source.Nz;
                    emission->Nnz = source.Nnz;
                }
            tables.Release.append(source);
            current = int(tables.Release.size()) - 1;
        }
        bool number = false;
        const int kdzv = pollutant.toInt(&number);
        if (current >= 0 && number && kdzv > 0) {
            const TReleaseSource& source = tables.Release[current];
            // Mos and Mog are shared out over the count, Konc is not: 10 with a count of 4 is
            // staged as 2.5. A count of 1 or less divides by 1.
            const double divisor = source.Cnt > 1 ? source.Cnt : 1;
            TReleasePollutant row3;
            row3.Id = source.Id;
            row3.Kdzv = kdzv;
            row3.Nzv = cell(row, 8);
            row3.Konc = ParseNumberText(cell(row, 27));
            row3.Mos = ParseNumberText(cell(row, 9)) / divisor;
            row3.Mog = ParseNumberText(cell(row, 10)) / divisor;
            tables.Pollutants.append(row3);
        }
        // The run is counted on the pollutant cell alone, so a row naming a release source without
        // a pollutant also brings the end nearer.
        empty = pollutant.isEmpty() ? empty + 1 : 0;
        return empty < EmptyRowsThatEndASheet;
    });
}

}   // namespace

void ReadEmissionSources(TDM& dm, const TWorksheet& sheet, int firstRow, const TLoadRules& rules, bool full,
                         bool pollutantRows, TAirSourceTables& tables, const TLoaderProgress& progress)
{
    const auto cell = [&](int row, int n) { return RuleCell(sheet, row, rules.Column(n)); };
    const auto number = [&](int row, int n) { return ParseNumberText(cell(row, n)); };
    int empty = 0;
    ForEachRuleRow(sheet, firstRow, QStringLiteral("Загрузка источников выбросов. Строка "), progress, [&](int row) {
        // A numbering row neither adds to the run of empty rows nor resets it.
        if (IsNumberingRow(sheet, row))
            return true;
        const std::optional<int> niz = NonNegativeWhole(RuleCellWithoutQuotes(sheet, row, rules.Column(11)));
        if (!niz) {
            // A row that only carries on the pollutants of the source above.
            if (pollutantRows && !cell(row, 28).trimmed().isEmpty())
                empty = 0;
            else
                ++empty;
            return empty < EmptyRowsThatEndASheet;
        }
        empty = 0;
        if (tables.FindEmission(*niz))
            return true;
        TEmissionSource source;
        source.Id = dm.NewId();
        source.Niz = *niz;
        source.Nkiz = RuleCellWithoutQuotes(sheet, row, rules.Column(12));
        if (full) {
            const QString typeText = cell(row, 13).toUpper();
            source.Pl = number(row, 22);
            source.Tiz = SourceType(source.Pl, typeText);
            source.FullTiz = TypeName(dm, source.Tiz);
            source.Vs = number(row, 14);
            source.Di = number(row, 15);
            source.Dl = number(row, 16);
            source.Sh = number(row, 17);
            // These columns alternate: 19 goes to Kk1 and 20 to Kn2, while 30 to 33 follow the
            // field order.
            source.Kn1 = number(row, 18);
            source.Kn2 = number(row, 20);
            source.Kk1 = number(row, 19);
            source.Kk2 = number(row, 21);
            source.Gn1 = number(row, 30);
            source.Gn2 = number(row, 31);
            source.Gk1 = number(row, 32);
            source.Gk2 = number(row, 33);
            source.Sk = number(row, 23);
            source.Ob = FloatToStr(number(row, 24));
            source.Te = number(row, 25);
        }
        tables.Emission.append(source);
        return true;
    });
}

void ImportAirSources(TDM& dm, const TWorkbook& book, const TLoadRules& rules, const TAirSourcesReading& reading,
                      TAirSourceTables& tables, const TLoaderProgress& progress)
{
    const auto state = [&](const QString& text) {
        if (progress)
            progress(text, 0, 0);
    };
    // Cnt and Col of the rules serve as the sheet and first row of the emission sources; Worksheet
    // and Row do the same for the release sources.
    if (rules.Mode == 1 || rules.Mode == 3) {
        state(QStringLiteral("Чтение листа %1, загрузка источников выбросов").arg(rules.Cnt));
        ReadEmissionSources(dm, book.Worksheets(rules.Cnt), rules.Col, rules, true, rules.Mode == 1, tables, progress);
    }
    if (rules.Mode == 1 || rules.Mode == 2) {
        state(QStringLiteral("Чтение листа %1, загрузка источников выделения и списка ЗВ").arg(rules.Worksheet));
        ReadReleaseSources(dm, book.Worksheets(rules.Worksheet), rules, reading, tables, progress);
    }
    state(QStringLiteral("Загружено окончена"));
}

TFormatLoadOutcome LoadAirSourcesFile(TDM& dm, const QString& fileName, const QString& formatId,
                                      const TAirSourcesReading& reading, TAirSourceTables& tables,
                                      const TLoaderProgress& progress)
{
    TFormatLoad load;
    load.FileName = fileName;
    load.FormatId = formatId;
    load.FormatConst = AirSourcesFormatConst;
    load.RegionName = reading.RegionName;
    // The check also prepares the tables, and MODE 2 must keep the emission sources its release
    // sources are matched with. A mode outside 1 to 3 passes, clears nothing and then reads
    // nothing.
    load.Check = [&](const TLoadRules& rules) {
        if (rules.Mode == 2 && tables.Emission.isEmpty())
            return false;
        if (rules.Mode == 1 || rules.Mode == 3) {
            tables.Clear();
        } else if (rules.Mode == 2) {
            tables.Release.clear();
            tables.Pollutants.clear();
        }
        return true;
    };
    load.Import = [&](const TWorkbook& book, const TLoadRules& rules) {
        ImportAirSources(dm, book, rules, reading, tables, progress);
    };
    return RunFormatLoad(dm, load, progress);
}

}   // namespace tattler
