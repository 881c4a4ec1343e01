/*
 * Reads the calculation's identifier from the caller's parameter text and builds the picker text
 * with its filter of register kinds.
 */
#include "modules/damrisk/core/PitFire.h"

#include <QStringList>

namespace damrisk {

QString PitFireCalcId(const QString& params)
{
    for (const QString& item : params.split(QLatin1Char(';'))) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        // The first matching item wins, even with an empty value: "A=1; idcalc='15'" gives 15.
        // Spaces around the name are dropped, those in the value are kept.
        if (equals < 0 || item.left(equals).trimmed().compare(QLatin1String("IDCalc"), Qt::CaseInsensitive) != 0)
            continue;
        QString value = item.mid(equals + 1);
        if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// Kinds are offered in pairs, n and n + 1000.
QString PitFireKindFilter(int tag, TPitFireGroup group)
{
    switch (tag) {
    case 0:
        return QStringLiteral("(KIND=104)or(KIND=1104)");
    case 1:
        return QStringLiteral("(Kind=112)or(kind=114)or(kind=1112)or(kind=1114)");
    case 2:
        if (group == pgPitFire)
            return QStringLiteral("(Kind=100)or(kind=1100)");
        return group == pgJets ? QStringLiteral("(Kind=102)or(kind=1102)") : QString();
    case 3:
        return QStringLiteral("(Kind=104)or(kind=1104)");
    default:
        return {};
    }
}

QString PitFirePickerText(const QString& kodp, const QString& region, const QString& filter)
{
    // An empty filter keeps its separators, so the fields after it do not shift: "77", "5" and no
    // filter give "77;5;0;;;".
    return kodp + QLatin1Char(';') + region + QStringLiteral(";0;;") + filter + QLatin1Char(';');
}

}   // namespace damrisk
