/*
 * Flattens wastes with four parallel lists into the rows of a memory table. AppendMovementLines
 * runs for each waste, SortMovementLines then orders the collected lines, and FillMovementTable
 * writes them to a table whose fields DefineMovementTable has set up. A line only points at its
 * waste, so the wastes must stay alive and in place until filling ends.
 */
#include "modules/waste/core/movement/MovementTable.h"

#include "shared/data/kvMemoryData.h"

#include <algorithm>

namespace waste {

namespace {

// The quantity and name columns of each list, and the placements' number column.
struct ListColumns
{
    const char* Quantity;
    const char* Name;
};
// Indexed by MovementList, so the pairs must keep the order receipts, operations, transfers,
// placements.
constexpr ListColumns Columns[mlCount] = {
    {"COL_07", "COL_08"}, {"COL_09", "COL_10"}, {"COL_11", "COL_12"}, {"COL_13", "COL_14"}};
constexpr const char* PlacementNumber = "COL_15";

int CompareOptional(const std::optional<double>& a, const std::optional<double>& b)
{
    // Two empty values must compare equal, or the sort would have no consistent order.
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

void SetOptional(TkvMemoryData& table, const char* name, const std::optional<double>& value)
{
    // An empty value leaves the field unassigned, so that it is not written as a zero.
    if (value)
        table.FieldByName(QLatin1String(name))->SetAsFloat(*value);
}

} // namespace

QString MovementWasteName(const QString& nktv786, const QString& nktv)
{
    return nktv786 + QStringLiteral("\r\n(") + nktv + QLatin1Char(')');
}

void AppendMovementLines(const MovementWaste& waste, QVector<MovementLine>& lines)
{
    // A waste without entries still gets this one line, and it keeps the first entries off the
    // previous waste's last line.
    lines.append(MovementLine{&waste, {}});
    int rows = 0;
    for (const auto& list : waste.Lists)
        rows = std::max(rows, static_cast<int>(list.size()));
    for (int k = 0; k < rows; ++k) {
        for (int list = 0; list < mlCount; ++list) {
            if (k >= waste.Lists[list].size())
                continue;
            const auto& held = lines.last().Entries[list];
            // Three named receipts and one transfer give three lines: round 0 puts the first
            // receipt and the transfer on one line, and rounds 1 and 2 each find a receipt there
            // and start another.
            if (held && !held->Name.isEmpty())
                lines.append(MovementLine{&waste, {}});
            // The last line is asked for again because the append may have moved the storage that
            // held refers to.
            lines.last().Entries[list] = waste.Lists[list][k];
        }
    }
}

void SortMovementLines(QVector<MovementLine>& lines)
{
    // Lines of one waste compare equal, so a stable sort is needed to keep their entries in list
    // order.
    std::stable_sort(lines.begin(), lines.end(), [](const MovementLine& a, const MovementLine& b) {
        const int byCode = QString::compare(a.Waste->Ktv786, b.Waste->Ktv786, Qt::CaseInsensitive);
        if (byCode != 0)
            return byCode < 0;
        return CompareOptional(a.Waste->De2, b.Waste->De2) < 0;
    });
}

void DefineMovementTable(TkvMemoryData& table)
{
    auto& defs = table.FieldDefs();
    defs.Add(QStringLiteral("KTV786"), ftString, 13);
    defs.Add(QStringLiteral("NAME"), ftString, 500);
    defs.Add(QStringLiteral("KL_OP"), ftInteger);
    defs.Add(QStringLiteral("COL_05"), ftFloat);
    defs.Add(QStringLiteral("COL_06"), ftFloat);
    for (const ListColumns& columns : Columns) {
        defs.Add(QLatin1String(columns.Quantity), ftFloat);
        defs.Add(QLatin1String(columns.Name), ftString, 300);
    }
    defs.Add(QLatin1String(PlacementNumber), ftString, 50);
    defs.Add(QStringLiteral("ID_WASTE"), ftString, 18);
}

void FillMovementTable(TkvMemoryData& table, const QVector<MovementLine>& lines)
{
    for (const MovementLine& line : lines) {
        const MovementWaste& waste = *line.Waste;
        table.Append();
        table.FieldByName(QStringLiteral("KTV786"))->SetAsString(waste.Ktv786);
        table.FieldByName(QStringLiteral("NAME"))->SetAsString(waste.Name);
        if (waste.KlOp)
            table.FieldByName(QStringLiteral("KL_OP"))->SetAsInteger(*waste.KlOp);
        SetOptional(table, "COL_05", waste.Nt);
        SetOptional(table, "COL_06", waste.De2);
        table.FieldByName(QStringLiteral("ID_WASTE"))->SetAsString(waste.IdWaste);
        for (int list = 0; list < mlCount; ++list) {
            const auto& entry = line.Entries[list];
            if (!entry)
                continue;
            SetOptional(table, Columns[list].Quantity, entry->Quantity);
            table.FieldByName(QLatin1String(Columns[list].Name))->SetAsString(entry->Name);
            if (list == mlPlacements)
                table.FieldByName(QLatin1String(PlacementNumber))->SetAsString(entry->Number);
        }
        table.Post();
    }
}

} // namespace waste
