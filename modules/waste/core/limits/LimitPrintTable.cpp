/*
 * Builds the rows of a printed limit: the print procedure is asked first for the headings, then
 * for the wastes of each heading's class, and AssembleLimitPrintRows folds the answers into
 * two-sided lines. Rows travel as maps keyed by upper-case field names until FillLimitPrintTable
 * writes them into the memory table, which DefineLimitPrintTable must have given its fields
 * before. The folding looks only at the last row made, so it depends on the order in which the
 * lines are read.
 */
#include "modules/waste/core/limits/LimitPrintTable.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/limits/LimitYears.h"

#include "shared/data/kvMemoryData.h"

#include "platform/db/IBSQL.h"

#include <algorithm>

namespace waste {

namespace {

// The prefix alone comes first, then the numbered parts: FACT, FACT01 to FACT07, or up to FACT09
// for nine years.
QStringList YearFields(const QString& prefix, bool nineYears)
{
    QStringList fields{prefix};
    for (int year = 1; year <= (nineYears ? 9 : 7); ++year)
        fields.append(prefix + QStringLiteral("%1").arg(year, 2, 10, QLatin1Char('0')));
    return fields;
}

// A number 0 counts as filled, since its text is "0"; missing, null and empty values do not.
bool Filled(const QVariantMap& row, const QString& field)
{
    const QVariant value = row.value(field);
    return value.isValid() && !value.isNull() && !value.toString().isEmpty();
}

bool HasLeftBlock(const QVariantMap& row)
{
    return Filled(row, QStringLiteral("NAME1")) || Filled(row, QStringLiteral("NAME2"));
}

bool HasRightBlock(const QVariantMap& row)
{
    return Filled(row, QStringLiteral("NAME3")) || Filled(row, QStringLiteral("NAME4"));
}

// Only the names are compared, so two lines with equal objects but different amounts are the same
// here. A missing name equals an empty one.
bool SameObjects(const QVariantMap& a, const QVariantMap& b)
{
    for (const char* field : {"NAME1", "NAME2", "NAME3", "NAME4"})
        if (a.value(QLatin1String(field)).toString() != b.value(QLatin1String(field)).toString())
            return false;
    return true;
}

// Copies the line's non-empty values of the print table's fields, register numbers made breakable.
QVariantMap NewRow(const QVariantMap& line, int number, int flag)
{
    QVariantMap row;
    for (const QString& field : LimitPrintFields())
        if (Filled(line, field))
            row.insert(field, line.value(field));
    for (const char* field : {"GRORO1", "GRORO2"})
        if (row.contains(QLatin1String(field)))
            row.insert(QLatin1String(field), BreakableRegisterNumber(row.value(QLatin1String(field)).toString()));
    // Only a heading of class 0 arrives with number 0. Its 600 places it before the heading of
    // class 1, which has 1000.
    row.insert(QStringLiteral("NMB"), number == 0 ? 600 : number);
    row.insert(QStringLiteral("FLAG"), flag);
    return row;
}

void CopyBlock(QVariantMap& row, const QVariantMap& line, const QStringList& fields)
{
    // Unlike NewRow this also copies null or empty values, as long as the line has the field.
    // Fields outside the block, such as NORM, keep the values of the waste's first line.
    for (const QString& field : fields)
        if (line.contains(field))
            row.insert(field, field.startsWith(QLatin1String("GRORO"))
                                  ? QVariant(BreakableRegisterNumber(line.value(field).toString()))
                                  : line.value(field));
}

}   // namespace

QStringList LimitPrintFields()
{
    return QStringList{QStringLiteral("NMB"), QStringLiteral("FLAG"), QStringLiteral("NKTV786"), QStringLiteral("KTV786"),
                       QStringLiteral("KL_OP"), QStringLiteral("GRORO1"), QStringLiteral("GRORO2"), QStringLiteral("NAME1"),
                       QStringLiteral("NAME2"), QStringLiteral("NAME3"), QStringLiteral("NAME4"), QStringLiteral("NORM")}
           + YearFields(QStringLiteral("FACT"), true) + YearFields(QStringLiteral("LFACT"), true);
}

QString LimitPrintProcedure(int kind)
{
    return kind <= 1 ? QStringLiteral("WASTE_PRINTLIMIT02") : QStringLiteral("WASTE_PRINTLIMIT03");
}

bool LimitPrintNineYears(int kind)
{
    return kind == 2 || kind == 3;
}

QList<QVariantMap> AssembleLimitPrintRows(const QList<QVariantMap>& headings,
                                          const std::function<QList<QVariantMap>(int hazardClass)>& linesOf,
                                          bool nineYears, bool skipRepeatedLines)
{
    const QStringList left = QStringList{QStringLiteral("GRORO1"), QStringLiteral("NAME1"), QStringLiteral("NAME2")}
                             + YearFields(QStringLiteral("FACT"), nineYears);
    const QStringList right = QStringList{QStringLiteral("GRORO2"), QStringLiteral("NAME3"), QStringLiteral("NAME4")}
                              + YearFields(QStringLiteral("LFACT"), nineYears);
    QList<QVariantMap> rows;
    for (const QVariantMap& heading : headings) {
        const int hazardClass = heading.value(QStringLiteral("KL_OP")).toInt();
        // The heading guarantees that rows.last() exists below, and its FLAG of 1 makes the first
        // waste of the class start a row of its own.
        rows.append(NewRow(heading, hazardClass * 1000, 1));
        int counter = 0;
        for (const QVariantMap& line : linesOf(hazardClass)) {
            // Merged and skipped lines are counted too, so numbers may have gaps: if the second of
            // three lines of class 4 is merged, the rows are 4001 and 4003.
            ++counter;
            // The reference is taken anew for each line because an append may move the rows; it
            // must not be used after one.
            QVariantMap& last = rows.last();
            const bool sameWaste = last.value(QStringLiteral("FLAG")).toInt() == 0
                                   && last.value(QStringLiteral("NKTV786")).toString() == line.value(QStringLiteral("NKTV786")).toString();
            // A waste's line with only NAME1 followed by one with only NAME3 becomes a single row.
            // A third line with NAME1 finds the left block taken, and is then compared by its four
            // names with the merged row.
            if (!sameWaste)
                rows.append(NewRow(line, hazardClass * 1000 + counter, 0));
            else if (HasLeftBlock(line) && !HasLeftBlock(last))
                CopyBlock(last, line, left);
            else if (HasRightBlock(line) && !HasRightBlock(last))
                CopyBlock(last, line, right);
            else if (!skipRepeatedLines || !SameObjects(line, last))
                rows.append(NewRow(line, hazardClass * 1000 + counter, 0));
        }
    }
    // The headings may come in any class order; the sort puts each one before its wastes, and
    // equal numbers keep the order in which they were assembled.
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap& a, const QVariantMap& b) {
        return a.value(QStringLiteral("NMB")).toInt() < b.value(QStringLiteral("NMB")).toInt();
    });
    return rows;
}

namespace {

// The procedure and the order are joined into the SQL text, so they must be fixed names from the
// program and never user input. Limit and class are bound.
QList<QVariantMap> ReadProcedureRows(const QString& procedure, const QString& limitId, int hazardClass, const QString& order)
{
    QList<QVariantMap> rows;
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    DM->MainTR.EnsureStarted();
    query.SetSQL(QStringLiteral("select * from ") + procedure + QStringLiteral("(?, ?) order by ") + order);
    query.Params(0).SetAsString(limitId);
    query.Params(1).SetAsInteger(hazardClass);
    query.ExecQuery();
    for (; !query.Eof(); query.Next()) {
        QVariantMap row;
        // Map keys are case-sensitive, so the names are brought to the upper case that
        // LimitPrintFields uses.
        for (int field = 0; field < query.FieldCount(); ++field)
            row.insert(query.Fields(field).Name().toUpper(), query.Fields(field).AsVariant());
        rows.append(row);
    }
    query.Close();
    return rows;
}

}   // namespace

QList<QVariantMap> ReadLimitPrintRows(const QString& id, const TLimitPrintForm& form)
{
    return AssembleLimitPrintRows(
        ReadProcedureRows(form.Procedure, id, form.HeadingArgument, QStringLiteral("KL_OP")),
        [&](int hazardClass) {
            // the heading argument itself answers headings, never lines
            if (hazardClass == 0)
                return QList<QVariantMap>();
            // Ordering by NKTV786 brings the lines of one waste together, which the merge needs.
            // The argument is an offset: a heading argument of 10 would ask for class 4 with 14.
            return ReadProcedureRows(form.Procedure, id, form.HeadingArgument + hazardClass, QStringLiteral("NKTV786, NAME1"));
        },
        form.NineYears, form.SkipRepeatedLines);
}

QList<QVariantMap> ReadLimitPrintRows(const QString& limitId, int kind)
{
    return ReadLimitPrintRows(limitId, TLimitPrintForm{LimitPrintProcedure(kind), 0, LimitPrintNineYears(kind), true});
}

void DefineLimitPrintTable(TkvMemoryData& table)
{
    auto& defs = table.FieldDefs();
    defs.Add(QStringLiteral("NMB"), ftInteger);
    defs.Add(QStringLiteral("FLAG"), ftInteger);
    defs.Add(QStringLiteral("NKTV786"), ftString, 200);
    defs.Add(QStringLiteral("KTV786"), ftString, 13);
    defs.Add(QStringLiteral("KL_OP"), ftInteger);
    defs.Add(QStringLiteral("GRORO1"), ftString, 30);
    defs.Add(QStringLiteral("GRORO2"), ftString, 30);
    defs.Add(QStringLiteral("NAME1"), ftString, 600);
    defs.Add(QStringLiteral("NAME2"), ftString, 500);
    defs.Add(QStringLiteral("NAME3"), ftString, 500);
    defs.Add(QStringLiteral("NAME4"), ftString, 500);
    defs.Add(QStringLiteral("NORM"), ftFloat);
    // The nine parts are declared for each document, so the table has the same layout whether or
    // not 08 and 09 are filled.
    for (const QString& field : YearFields(QStringLiteral("FACT"), true) + YearFields(QStringLiteral("LFACT"), true))
        defs.Add(field, ftFloat);
}

void FillLimitPrintTable(TkvMemoryData& table, const QList<QVariantMap>& rows)
{
    for (const QVariantMap& row : rows) {
        table.Append();
        // Nulls can come in through a merged block; skipping them leaves the field as Append made
        // it.
        for (auto value = row.constBegin(); value != row.constEnd(); ++value)
            if (!value.value().isNull())
                table.FieldByName(value.key())->SetAsVariant(value.value());
        table.Post();
    }
}

QString LimitPrintTemplate(int kind, bool threeDecimals)
{
    // Applies to kinds 5 to 7 only: kind 6 with three decimals gives "waste_50limit02_03.dbr",
    // kind 2 stays the same.
    const QString suffix = threeDecimals ? QStringLiteral("_03.dbr") : QStringLiteral(".dbr");
    switch (kind) {
    case 0: return QStringLiteral("waste_limit00.dbr");
    case 1: return QStringLiteral("waste_limit03.dbr");
    case 2: return QStringLiteral("waste_limit06.dbr");
    case 3: return QStringLiteral("waste_limit07.dbr");
    case 5: return QStringLiteral("waste_50limit01") + suffix;
    case 6: return QStringLiteral("waste_50limit02") + suffix;
    case 7: return QStringLiteral("waste_50limit03") + suffix;
    default: return QString();
    }
}

}   // namespace waste
