/*
 * Maps task codes to the name and arguments of a window's opener. The codes stand both in
 * TaskNumbers and in the switch, so a new one belongs in both.
 */
#include "modules/brigades/core/BrigadeTasks.h"

namespace brigadeplan {

QStringList TaskNumbers()
{
    return {QStringLiteral("1811"), QStringLiteral("1830"), QStringLiteral("1831"), QStringLiteral("1832")};
}

TTaskWindow WindowOfTask(int code, const QString& kodp, const QString& region, int year)
{
    const QStringList context{kodp, region, QString::number(year)};
    switch (code) {
    case 1811:
        return {QStringLiteral("ShowBrigadeplanCalcWindow"), context};
    case 1830:
    case 1831:
        // Two tasks share this opener, so the code follows as a fourth argument, "1830" or "1831".
        return {QStringLiteral("ShowDepoCalcWindow"), context + QStringList{QString::number(code)}};
    case 1832:
        return {QStringLiteral("ShowFDepoCalcWindow"), context + QStringList{QString::number(code)}};
    default:
        return {};
    }
}

}   // namespace brigadeplan
