/*
 * Defines the columns of the four in-memory tables and opens them empty, and supplies the look-ups
 * and field shortcuts shared by the readers and the writer. Rows are tied by ID values alone:
 * R1Table.IDM holds a List.ID, R2Table.IDM an R1Table.ID and R2Table.IDF an Invdog.ID. The locate
 * methods move a table's current row, and callers go on to use that row. AmountFields is the one
 * list of amount names behind the columns, the readers' positions and the writer's statement.
 */
#include "modules/waste/core/loaders/SmpTables.h"

#include "modules/waste/core/DM.h"

#include "platform/data/FieldClasses.h"

namespace waste {

namespace {

void AddText(TkvMemoryData& table, const char* name, int size)
{
    table.AddField<TStringField>(QString::fromLatin1(name))->Size = size;
}

}   // namespace

// Columns are all declared before the tables open, the caller's included.
TSmpTables::TSmpTables(const std::function<void(TkvMemoryData& list)>& listFields)
{
    // The first element spells out std::pair because the type of the whole list is deduced from
    // it; the bare braces after it follow.
    for (const auto& [name, size] :
         {std::pair{"ID", 18}, {"KODP", 20}, {"INN", 12}, {"SNAZ", 150}, {"PNAZ", 1000}, {"REG", 18}, {"OKATO", 13},
          {"OKCM", 11}, {"ADR", 250}, {"REGR", 20}, {"KPP", 9}, {"TELR", 20}, {"FAX", 20}, {"EMAIL", 50},
          {"FIOR", 150}, {"OKOH1", 8}, {"SCERTIF", 20}, {"OLD_KODP", 20}, {"YEARS", 100}, {"REGS", 100},
          {"FN", 700}, {"ADRF", 250}})
        AddText(List, name, size);
    List.AddField<TIntegerField>(QStringLiteral("YEAR_"));
    List.AddField<TFloatField>(QStringLiteral("FACTOB"));
    List.AddField<TFloatField>(QStringLiteral("ENDOTX"));
    List.AddField<TIntegerField>(QStringLiteral("KOLOTX"));
    List.AddField<TIntegerField>(QStringLiteral("CHECKED"));
    List.AddField<TIntegerField>(QStringLiteral("MODIFIED"));

    AddText(R1Table, "ID", 18);
    AddText(R1Table, "IDM", 18);
    // Wide enough for an eleven-digit waste code, which an integer field could not hold.
    R1Table.AddField<TLargeintField>(QStringLiteral("KTV"));
    AddText(R1Table, "NKTV", 202);
    AddText(R1Table, "NAMEKTV", 100);
    R1Table.AddField<TSmallintField>(QStringLiteral("KL_OP"));
    R1Table.AddField<TIntegerField>(QStringLiteral("PQ"));
    // Columns come from AmountFields, so a name added there gets its column here and its place in
    // the writer's insert. The format affects display only; values keep their precision.
    for (const QString& amount : AmountFields())
        R1Table.AddField<TFloatField>(amount)->DisplayFormat = QStringLiteral("0.000");

    AddText(R2Table, "IDM", 18);
    AddText(R2Table, "IDF", 18);
    R2Table.AddField<TSmallintField>(QStringLiteral("TYPE_"));
    AddText(R2Table, "INN", 12);
    AddText(R2Table, "NAME", 250);
    R2Table.AddField<TFloatField>(QStringLiteral("VOL"));

    for (const auto& [name, size] : {std::pair{"ID", 18}, {"KODP", 12}, {"KODPD", 20}, {"NAIP", 250}, {"ADR", 250},
                                     {"LICNUM", 12}, {"ORGAN", 40}, {"PRIM", 40}, {"OKATO", 11}})
        AddText(Invdog, name, size);
    Invdog.AddField<TSmallintField>(QStringLiteral("VID"));
    Invdog.AddField<TDateField>(QStringLiteral("DATELIC"));
    Invdog.AddField<TDateField>(QStringLiteral("SROKLIC"));

    // The last point at which the caller can add fields to the list.
    if (listFields)
        listFields(List);
    for (TkvMemoryData* table : {&List, &R1Table, &R2Table, &Invdog})
        table->Open();
}

// The order is part of the contract: the readers fill the first sixteen by index from columns and
// elements in this order, and sheet 2 sets the last two by name. A name moved or put in between
// would send amounts to the wrong fields without an error.
const QStringList& TSmpTables::AmountFields()
{
    static const QStringList fields{
        QStringLiteral("NALOTX"),   QStringLiteral("FACTOB"),    QStringLiteral("KOLOTX"),    QStringLiteral("KOLOTX1"),
        QStringLiteral("KOLOTX2"),  QStringLiteral("KOLOTX3"),   QStringLiteral("KOLOTX4"),   QStringLiteral("ISPOTX"),
        QStringLiteral("SOTX"),     QStringLiteral("OBRAZM"),    QStringLiteral("OBRAZMHR"),  QStringLiteral("OBRAZMZAH"),
        QStringLiteral("DRPRED"),   QStringLiteral("DRPREDISP"), QStringLiteral("DRPREDOB"),  QStringLiteral("ENDOTX"),
        QStringLiteral("KOLOTX7"),  QStringLiteral("KOLOTX8")};
    return fields;
}

// The four go together, since rows left in one would point to IDs no longer present in another.
void TSmpTables::EmptyAll()
{
    for (TkvMemoryData* table : {&List, &R1Table, &R2Table, &Invdog})
        table->EmptyTable();
}

bool TSmpTables::LocateReport(const QString& inn)
{
    return List.Locate(QStringLiteral("INN"), inn, {});
}

bool TSmpTables::LocateContract(const QString& inn)
{
    return Invdog.Locate(QStringLiteral("KODP"), inn, {});
}

QString EnterpriseOfInn(const QString& inn)
{
    // The code found equals the INN asked for, so the result really tells whether such a card
    // exists.
    return DM->GetSqlValue(QStringLiteral("select first 1 KOD from B0002 where KOD = ?"), {inn});
}

// The first query takes the code as it stands in KLREG; the second runs only when that finds
// nothing, and translates the code through KLOKATO first.
QString RegionOfTerritory(const QString& code)
{
    try {
        const QString region = DM->GetSqlValue(QStringLiteral("select first 1 KOD from KLREG where OKATO = ?"), {code});
        if (!region.isEmpty())
            return region;
        return DM->GetSqlValue(QStringLiteral("select first 1 R.KOD from KLREG R join KLOKATO O on R.OKATO = O.KOD "
                                              "where O.OKTMO = ?"),
                               {code});
    } catch (const std::exception&) {
        // A failed look-up counts as no region, so it does not stop the reading of a report.
        return QString();
    }
}

QString FieldText(const TDataSet& set, const char* field)
{
    return set.FieldByName(QString::fromLatin1(field))->AsString();
}

// The row has to be in edit or insert state.
void SetFieldText(TDataSet& set, const char* field, const QString& value)
{
    set.FieldByName(QString::fromLatin1(field))->SetAsString(value);
}

}   // namespace waste
