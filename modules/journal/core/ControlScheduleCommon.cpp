/*
 * Holds the steps common to loading control schedules: working out whose records are concerned,
 * checking that writing may start, and reading a sampling frequency from text. The code list from
 * ScheduleNatureUsers goes into CheckScheduleWriting, which turns it into a query condition
 * through InCodes. Nothing here writes to the database.
 */
#include "modules/journal/core/ControlScheduleCommon.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"

namespace tattler {

QStringList ScheduleNatureUsers(TDM& dm, const QString& kodp, bool wholeUnion)
{
    if (!wholeUnion)
        return {kodp};
    QStringList codes;
    for (const QVariantList& row : dm.GetRows(QStringLiteral("select KODP from SPISOKPR(?)"), {kodp}))
        codes.append(row[0].toString());
    // The requested code is put first when the union query leaves it out, so the result is never
    // empty and InCodes gets at least one code.
    if (!codes.contains(kodp))
        codes.prepend(kodp);
    return codes;
}

// Marks are bound by position, so Params must already hold the values for every mark that stands
// earlier in the statement. With Params {region} and codes A and B the result is "in (?, ?)" and
// Params becomes {region, A, B}.
QString InCodes(const QStringList& codes, QVariantList& params)
{
    QStringList marks;
    for (const QString& code : codes) {
        marks.append(QStringLiteral("?"));
        params.append(code);
    }
    return QStringLiteral("in (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

TAirWriteOutcome CheckScheduleWriting(TDM& dm, const QStringList& natureUsers, const QString& kodp,
                                      const QString& region, bool emissionSourcesRead)
{
    QVariantList params{region};
    const QString in = InCodes(natureUsers, params);
    // This test comes first, so a missing inventory is reported even when no file has been read
    // either.
    if (dm.GetSqlValue(QStringLiteral("select count(*) from B0302 where YEAR_ = 0 and REG = ? and KODP ") + in, params).toInt() == 0)
        return TAirWriteOutcome::Closed;
    if (!emissionSourcesRead)
        return TAirWriteOutcome::NoFile;
    if (!CodeIsSet(kodp))
        return TAirWriteOutcome::NoNatureUser;
    if (!CodeIsSet(region))
        return TAirWriteOutcome::NoRegion;
    return TAirWriteOutcome::Written;
}

TSampling ReadSampling(TDM& dm, const QString& text)
{
    const QString lower = text.toLower();
    TSampling sampling;
    sampling.Period = ParseSamplePeriod(lower);
    sampling.Count = ParseSampleCount(lower);
    sampling.PeriodName = dm.GetSqlValue(QStringLiteral("select NAME from SPR01 where ID = 43 and VAL = ?"), {sampling.Period});
    return sampling;
}

}   // namespace tattler
