/*
 * Reads pairs of corresponding codes from a sheet and uses them to fill empty links between two
 * classifier tables. ReadRecoding stages the pairs with gaps filled from above, and LoadRecoding
 * first counts how often each code occurs and then decides for each pair which table receives the
 * link. The direction must be the same in both calls, since it says which code of the pair belongs
 * to which table.
 */
#include "modules/journal/core/CommodityRecoding.h"

#include "modules/journal/core/DM.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/TextRoutines.h"

#include <QHash>

namespace tattler {

namespace {

// Gives the value to the empty links of the codes starting with Prefix: the OKPD 2 side of
// KLTNVED, or the TN VED side of KLOK034.
void FillLinks(TDM& dm, bool tnvedTable, const QString& value, const QString& prefix)
{
    // "starting with" reaches longer codes too: prefix "4819" also links "4819100000". As only
    // null links are touched, the first pair to reach a code wins and later ones leave it alone,
    // so the staging order matters.
    const QString sql = tnvedTable
                            ? QStringLiteral("update KLTNVED set KOD_OKDP2 = ? where KOD starting with ? and KOD_OKDP2 is null")
                            : QStringLiteral("update KLOK034 set KOD_TNVED = ? where KOD starting with ? and KOD_TNVED is null");
    dm.ExecSQL(sql, {value, prefix});
}

}   // namespace

void ReadRecoding(const TWorkbook& book, TRecodingDirection direction, QList<TRecodingEntry>& staging,
                  const TLoaderProgress& progress)
{
    const TWorksheet& sheet = book.Worksheets(1);
    const int lastRow = sheet.LastRow();
    const bool fromTnved = direction == TRecodingDirection::TnvedToOkpd2;
    // The last code seen on each side, kept across rows: after a row "4819", "17.21", a row with
    // only "17.23" on the right is staged as "4819", "17.23".
    QString kod1, kod2;
    int empty = 0;
    for (int row = 2; row <= lastRow; ++row) {
        if (progress)
            progress(QStringLiteral("Чтение листа 0 строка %1 из %2").arg(row).arg(lastRow), row, lastRow);
        const QString first = sheet.CellText(row, 1).trimmed();
        const QString third = sheet.CellText(row, 3).trimmed();
        // Only the TN VED side is reduced to digits; the OKPD 2 side keeps its dots, which its
        // table lookup by prefix depends on.
        const QString code1 = fromTnved ? ExtractDigits(first) : first;
        const QString code2 = fromTnved ? third : ExtractDigits(third);
        if (code1.isEmpty() && code2.isEmpty()) {
            // The counter restarts at every row with a code, so 150 blank rows are stepped over
            // and the 151st in succession ends the reading.
            if (++empty > 150)
                break;
            continue;
        }
        empty = 0;
        if (!code1.isEmpty())
            kod1 = code1;
        if (!code2.isEmpty())
            kod2 = code2;
        staging.append({kod1, sheet.CellText(row, 2), kod2});
    }
}

void LoadRecoding(TDM& dm, TRecodingDirection direction, const QList<TRecodingEntry>& staging, const TLoaderProgress& progress)
{
    if (staging.isEmpty())
        return;
    const int count = int(staging.size());
    // Codes of both columns go into one count, which has to be complete before the second loop can
    // choose a side for the first pair.
    QHash<QString, int> occurrences;
    for (int n = 0; n < count; ++n) {
        if (progress)
            progress(QStringLiteral("Построение вспомогательной таблицы, строка %1 из %2").arg(n + 1).arg(count), n + 1, count);
        ++occurrences[staging[n].Kod1];
        ++occurrences[staging[n].Kod2];
    }
    const bool fromTnved = direction == TRecodingDirection::TnvedToOkpd2;
    for (int n = 0; n < count; ++n) {
        if (progress)
            progress(QStringLiteral("Построение таблицы перекодировки, строка %1 из %2").arg(n + 1).arg(count), n + 1, count);
        const TRecodingEntry& e = staging[n];
        // For TnvedToOkpd2 with pairs 4819–17.21, 4820–17.23 and 4820–17.24, code 4819 is seen
        // once, so KLTNVED codes under it get 17.21. Code 4820 is seen twice and has no single
        // partner, so the KLOK034 codes under 17.23 and 17.24 get 4820 instead.
        const int seen = occurrences.value(e.Kod1);
        if (seen == 1)
            FillLinks(dm, fromTnved, e.Kod2, e.Kod1);
        else if (seen > 1)
            FillLinks(dm, !fromTnved, e.Kod1, e.Kod2);
    }
    if (progress)
        progress(QStringLiteral("Загрузка классификатора завершена"), 0, count);
}

}   // namespace tattler
