/*
 * Loads five commodity classifiers from workbooks into their database tables in two passes.
 * ReadCommodities turns sheet rows into staged entries, and LoadCommodities then inserts the
 * entries whose code the table does not hold yet. Both passes must be given the same classifier
 * value: it picks the sheet columns in the first, and the table, column list and bound values in
 * the second. The staging list is all that passes between them.
 */
#include "modules/journal/core/CommodityClassifiers.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"
#include "modules/journal/core/WorkbookReading.h"

#include "platform/sheet/Workbook.h"

#include <optional>

namespace tattler {

namespace {

// Blanks around the number are accepted. An empty cell, "12a" or "3.5" gives nullopt, which lets
// callers tell a missing number from a real 0 and choose their own fallback.
std::optional<int> Whole(const QString& text)
{
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    return number ? std::optional<int>(value) : std::nullopt;
}

// The code's column: the goods list, the rates and OK 013-2014 put the name first.
int CodeColumn(TCommodityClassifier classifier)
{
    switch (classifier) {
    case TCommodityClassifier::GoodsList:
    case TCommodityClassifier::Ok0132014: return 2;
    case TCommodityClassifier::CollectionRates: return 3;
    default: return 1;
    }
}

// Columns is pasted into the insert as it stands, and LoadCommodities counts its commas to learn
// how many values to bind.
struct TTarget
{
    const char* Table;
    const char* Columns;
};

// The column order here and the value order in ValuesOf must stay in step, because the insert
// binds by position: a column added to one needs its value at the same place in the other.
TTarget TargetOf(TCommodityClassifier classifier)
{
    switch (classifier) {
    case TCommodityClassifier::Okpd2: return {"KLOKPD2", "KOD, NAME, NOTE"};
    case TCommodityClassifier::Tnved: return {"KLTNVED", "KOD, NAME, KOD_EI"};
    case TCommodityClassifier::GoodsList: return {"KLPERTOVUP", "KOD, NAME, KOD_TNVED, CATEGORY, GROUP_ID"};
    case TCommodityClassifier::CollectionRates: return {"KLPRODGROUP", "KOD, NAME, PAYMENT"};
    case TCommodityClassifier::Ok0132014: return {"OK0132014", "KOD, NAME, NOTE, BKOD"};
    }
    return {};
}

QVariantList ValuesOf(TCommodityClassifier classifier, const TCommodityEntry& e)
{
    switch (classifier) {
    case TCommodityClassifier::Okpd2: return {e.Kod, e.Name, e.Note};
    case TCommodityClassifier::Tnved: return {e.Kod, e.Name, e.KodEi};
    case TCommodityClassifier::GoodsList: return {e.Kod, e.Name, e.KodTnved, e.Category, e.GroupId};
    case TCommodityClassifier::CollectionRates: return {e.Kod, e.Name, e.Payment};
    // BKOD is not read from the sheet but cut from the code: "330.28" gives "330", and a code
    // shorter than three characters is taken whole.
    case TCommodityClassifier::Ok0132014: return {e.Kod, e.Name, e.Note, e.Kod.left(3)};
    }
    return {};
}

}   // namespace

void ReadCommodities(const TWorkbook& book, TCommodityClassifier classifier, QList<TCommodityEntry>& staging,
                     const TLoaderProgress& progress)
{
    TSheetReading reading;
    reading.KeyColumn = CodeColumn(classifier);
    reading.EmptyRowsThatEnd = 6;
    // What the goods list's item rows carry down from their group's row.
    QString kodTnved;
    // These live outside the row callback so that they survive from one row to the next; -1 stands
    // until a row supplies a number.
    int category = -1, groupId = -1;
    ReadWorkbookSheets(book, reading, [&](const TWorksheet& sheet, int row) {
        const auto cell = [&](int column) { return sheet.CellText(row, column); };
        TCommodityEntry e;
        e.Kod = StripBlanksAndQuotes(cell(CodeColumn(classifier)));
        // A row without a code leaves before the switch, so it is neither staged nor able to
        // change the values carried down.
        if (e.Kod.isEmpty())
            return;
        switch (classifier) {
        case TCommodityClassifier::Okpd2:
            e.Name = cell(2);
            e.Note = cell(3);
            break;
        case TCommodityClassifier::Ok0132014:
            e.Name = cell(1);
            e.Note = cell(3);
            break;
        case TCommodityClassifier::Tnved:
            e.Name = cell(2);
            // A unit that is no number cannot be staged: the row is dropped.
            if (!cell(3).trimmed().isEmpty()) {
                const std::optional<int> unit = Whole(cell(3));
                if (!unit)
                    return;
                e.KodEi = *unit;
            }
            break;
        case TCommodityClassifier::GoodsList:
            e.Name = cell(1);
            // The carried code changes only when the cell holds something, and its inner spaces
            // go: "4819 10 000 0" becomes "4819100000".
            if (!cell(3).trimmed().isEmpty())
                kodTnved = QString(cell(3)).remove(QLatin1Char(' '));
            // An empty or non-numeric cell falls back to the value carried so far. Rows with
            // categories "3", "" and "5" are staged as 3, 3 and 5.
            category = Whole(cell(4)).value_or(category);
            groupId = Whole(cell(5)).value_or(groupId);
            e.KodTnved = kodTnved;
            e.Category = category;
            e.GroupId = groupId;
            break;
        case TCommodityClassifier::CollectionRates:
            e.Name = cell(1);
            // An unreadable payment is staged as 0 and the row is kept, unlike a bad unit in the
            // TN VED branch, which drops its row.
            e.Payment = Whole(cell(2)).value_or(0);
            break;
        }
        staging.append(e);
    }, [&](int, int row, int lastRow) {
        if (progress)
            progress(QStringLiteral("Чтение листа 0 строка %1 из %2").arg(row).arg(lastRow), row, lastRow);
    });
}

int LoadCommodities(TDM& dm, TCommodityClassifier classifier, const QList<TCommodityEntry>& staging,
                    const TLoaderProgress& progress)
{
    const TTarget target = TargetOf(classifier);
    const QString table = QLatin1String(target.Table);
    const QString columns = QLatin1String(target.Columns);
    // One mark per column, which is one more than the commas: "KOD, NAME, KOD_EI" has two commas
    // and gives "?, ?, ?".
    const QString marks = QStringList(columns.count(QLatin1Char(',')) + 1, QStringLiteral("?")).join(QStringLiteral(", "));
    return AddStagedRows(int(staging.size()), [&](int n) {
        const TCommodityEntry& e = staging[n];
        // The table is asked again for each entry, so a code staged twice is inserted from its
        // first entry and the second finds it held. Existing rows are never updated, even when the
        // name or note differs.
        if (e.Kod.isEmpty() || dm.Holds(QStringLiteral("select KOD from %1 where KOD = ?").arg(table), {e.Kod}))
            return false;
        dm.ExecSQL(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns, marks), ValuesOf(classifier, e));
        return true;
    }, progress);
}

}   // namespace tattler
