/*
 * Brings waste codes from a workbook into two catalogue tables by way of a staging list. Reading
 * appends entries to the caller's list and leaves those already there; the three writers only read
 * it. One writer fills KLO786, the other two fill KLOR, and all of them work from whatever has
 * been staged before.
 */
#include "modules/journal/core/WasteCatalogueLoading.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"
#include "modules/journal/core/WorkbookReading.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/Convert.h"

namespace tattler {

namespace {

// The hazard class is the code's last digit; 0 leaves it unset.
QVariant HazardClass(const QString& code)
{
    // A last character that is no digit also reads as 0, so the class stays unset for it: "...204"
    // gives 4, "...20" and "...2a" give null.
    const int digit = code.isEmpty() ? 0 : code.right(1).toInt();
    return digit == 0 ? QVariant() : QVariant(digit);
}

void InsertRegional(TDM& dm, const QString& ktv, const TCatalogueEntry& entry)
{
    // The class comes from the federal code in KTV786, not from ktv, so a row with a running
    // number keeps the hazard class of its waste.
    dm.ExecSql(QStringLiteral("insert into KLOR (ID, KTV786, KTV, NAME, KL_OP) values (?, ?, ?, ?, ?)"),
               {dm.NewId(), entry.Ktv, ktv, entry.Name, HazardClass(entry.Ktv)});
}

bool RegionalHolds(TDM& dm, const QString& ktv)
{
    return dm.GetSqlValue(QStringLiteral("select count(KTV) from KLOR where KTV = ?"), {ktv}).toInt() != 0;
}

}   // namespace

void ReadWasteCatalogue(TDM& dm, const TWorkbook& book, bool onlyMissing, QList<TCatalogueEntry>& staging,
                        const TLoaderProgress& progress)
{
    TSheetReading reading;
    reading.Sheets = {1, 2, 3};
    reading.EmptyRowsThatEnd = 6;
    ReadWorkbookSheets(book, reading, [&](const TWorksheet& sheet, int row) {
        const QString code = StripBlanksAndQuotes(sheet.CellText(row, 1));
        // A cell of quotes alone is not blank to the sheet reader, yet nothing is left of it after
        // stripping.
        if (code.isEmpty())
            return;
        if (onlyMissing && !dm.GetSqlValue(QStringLiteral("select KTV from KLO786 where KTV = ?"), {code}).isEmpty())
            return;
        staging.append({code, sheet.CellText(row, 2)});
    }, [&](int sheet, int row, int lastRow) {
        if (progress)
            progress(QStringLiteral("Чтение листа %1 строка %2 из %3").arg(sheet).arg(row).arg(lastRow), row, lastRow);
    });
}

int LoadWasteCatalogue(TDM& dm, const QList<TCatalogueEntry>& staging, const TLoaderProgress& progress)
{
    return AddStagedRows(int(staging.size()), [&](int n) {
        const TCatalogueEntry& entry = staging[n];
        // Staging may hold codes KLO786 already has, since reading without onlyMissing does not
        // look them up.
        if (entry.Ktv.isEmpty() || dm.Holds(QStringLiteral("select KTV from KLO786 where KTV = ?"), {entry.Ktv}))
            return false;
        dm.ExecSQL(QStringLiteral("insert into KLO786 (KTV, NAME, ISNEW) values (?, ?, 1)"), {entry.Ktv, entry.Name});
        return true;
    }, progress);
}

void BuildNumberedRegionalCatalogue(TDM& dm, const QList<TCatalogueEntry>& staging, const QString& start,
                                    const QString& headingName)
{
    const QString first = start.trimmed();
    if (first.isEmpty() || staging.isEmpty())
        return;
    qint64 number = 0;
    // The start is parsed before the first insert, so a bad one leaves KLOR as it was.
    if (!TryStrToInt64(first, number))
        throw EConvertError(QStringLiteral("'%1' не является целым числом").arg(first));
    if (!RegionalHolds(dm, first))
        dm.ExecSql(QStringLiteral("insert into KLOR (ID, KTV, NAME) values (?, ?, ?)"), {dm.NewId(), first, headingName});
    // The number is raised before use, because the start itself belongs to the heading: start 100
    // with three entries gives 101, 102 and 103.
    for (const TCatalogueEntry& entry : staging)
        InsertRegional(dm, QString::number(++number), entry);
}

void BuildRegionalCatalogueFromCodes(TDM& dm, const QList<TCatalogueEntry>& staging)
{
    for (const TCatalogueEntry& entry : staging)
        if (!RegionalHolds(dm, entry.Ktv))
            InsertRegional(dm, entry.Ktv, entry);
}

}   // namespace tattler
