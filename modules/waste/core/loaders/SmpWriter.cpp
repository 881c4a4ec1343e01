/*
 * Writes the in-memory reports and contracts into the database, replacing what an earlier loading
 * left. LoadTickedSmpReports drives it: the contracts first, then each ticked report with its
 * card, lines and transfers in a unit of its own, so one failing report does not undo the others.
 * Rows are stored under the enterprise's code, or under the INN when the row has none. The line
 * and contract IDs made while reading are kept in the database, because the transfers refer to
 * them. All loops move the tables' current rows, so nothing may rely on a position across these
 * calls.
 */
#include "modules/waste/core/loaders/SmpWriter.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/form2tp/F2tpFill.h"
#include "modules/waste/core/loaders/SmpTables.h"

#include "platform/text/DateTime.h"

#include <QHash>

namespace waste {

namespace {

// Passes a null field on as a null parameter instead of the date its empty value would turn into.
QVariant DateOrNull(const TDataSet& set, const char* field)
{
    const TField* value = set.FieldByName(QString::fromLatin1(field));
    return value->IsNull() ? QVariant() : QVariant(DateToQt(value->AsDateTime()));
}

// Keeps an unset hazard class or transfer type apart from a real 0.
QVariant IntOrNull(const TDataSet& set, const char* field)
{
    const TField* value = set.FieldByName(QString::fromLatin1(field));
    return value->IsNull() ? QVariant() : QVariant(value->AsInteger());
}

// The card's columns from the list row, cut to the widths of B0002.
QVariantList CardValues(const TDataSet& row, const QString& okato)
{
    // The order must match the column lists of both statements in WriteCard, which use these
    // values by position. SNAZ is cut from up to 150 characters to 60 and REGR from 20 to 15. The
    // territory comes as a parameter, since the rules may replace the row's own.
    return {FieldText(row, "INN"),  FieldText(row, "KPP"),  FieldText(row, "SNAZ").left(60),
            FieldText(row, "PNAZ"), FieldText(row, "ADR"),  FieldText(row, "TELR"),
            FieldText(row, "FAX"),  FieldText(row, "REGR").left(15), FieldText(row, "OKOH1"),
            FieldText(row, "SCERTIF"), okato};
}

// Tries the update first and takes its row count as the test for an existing card.
void WriteCard(TReportUnit& unit, const TDataSet& row, const QString& key, bool hasCode, const QString& okato)
{
    QVariantList values = CardValues(row, okato);
    // The key goes last because KOD is the last parameter in the update and in the insert alike,
    // so one list serves both.
    values << key;
    const int updated = unit.Exec(QStringLiteral("update B0002 set INN = ?, KPP = ?, SNAZ = ?, PNAZ = ?, ADR = ?, "
                                                 "TELR = ?, FAX = ?, REGR = ?, OKOH1 = ?, SCERTIF = ?, OKTMO = ? "
                                                 "where KOD = ?"),
                                  values);
    // a row read without a card gets one; a recoded row whose code has no card gets none
    if (updated == 0 && !hasCode)
        unit.Exec(QStringLiteral("insert into B0002 (INN, KPP, SNAZ, PNAZ, ADR, TELR, FAX, REGR, OKOH1, SCERTIF, "
                                 "OKTMO, KOD) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  values);
}

// Inserts the lines of one report and, right after each, its transfers. The earlier ones must be
// deleted beforehand in the same unit.
void WriteLines(TReportUnit& unit, TSmpTables& tables, const QString& reportId, const QString& key, int year,
                const QString& region)
{
    const QStringList& amounts = TSmpTables::AmountFields();
    // Seven parameters stand before the amounts, PQ being written as a literal 7; with the 18
    // amounts that makes 25 question marks and 25 values. The values below must keep this order.
    const QString insertLine = QStringLiteral("insert into O2TPR1 (ID, KODP, YEAR_, PQ, REG, KTV, NAMEKTV, KL_OP, ") +
                               amounts.join(QStringLiteral(", ")) + QStringLiteral(") values (?, ?, ?, 7, ?, ?, ?, ?") +
                               QStringLiteral(", ?").repeated(amounts.size()) + QStringLiteral(")");
    TkvMemoryData& lines = tables.R1Table;
    TkvMemoryData& transfers = tables.R2Table;
    // Lines are inserted in order of waste code. The table holds the lines of all reports, so the
    // loop skips those whose IDM is another report's.
    lines.SortOnFields(QStringLiteral("KTV"));
    for (lines.First(); !lines.Eof(); lines.Next()) {
        if (FieldText(lines, "IDM") != reportId)
            continue;
        const QString lineId = FieldText(lines, "ID");
        QVariantList values{lineId, key, year, region, FieldText(lines, "KTV"), FieldText(lines, "NAMEKTV"),
                            IntOrNull(lines, "KL_OP")};
        for (const QString& amount : amounts)
            values << lines.FieldByName(amount)->AsFloat();   // an empty amount is written as 0
        unit.Exec(insertLine, values);
        // Goes through the whole transfer table for each line and picks by IDM, so a transfer with
        // an empty IDM is not written. The ID is made here, as the in-memory row has none.
        for (transfers.First(); !transfers.Eof(); transfers.Next())
            if (FieldText(transfers, "IDM") == lineId)
                unit.Exec(QStringLiteral("insert into O2TPR4 (ID, IDM, IDF, TYPE_, YEAR_, KODP, REG, INN, NAME, VOL) "
                                         "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {unit.NewId(), lineId, FieldText(transfers, "IDF"), IntOrNull(transfers, "TYPE_"), year, key,
                           region, FieldText(transfers, "INN"), FieldText(transfers, "NAME"),
                           transfers.FieldByName(QStringLiteral("VOL"))->AsFloat()});
    }
}

}   // namespace

// Covers the contracts of every nature user in the list, ticked or not. Each contract is committed
// by itself: if one raises, those before it stay and the rest are not written. The list is left at
// its end.
void SaveSmpContracts(TSmpTables& tables)
{
    QHash<QString, QString> codeOfInn;   // the nature users listed, by INN
    for (tables.List.First(); !tables.List.Eof(); tables.List.Next()) {
        const QString kodp = FieldText(tables.List, "KODP");
        // The same choice of key as in LoadOneSmpReport, so contracts and reports of one
        // enterprise carry the same code. If an INN is listed twice, the later row's code counts.
        codeOfInn.insert(FieldText(tables.List, "INN"), kodp.isEmpty() ? FieldText(tables.List, "INN") : kodp);
    }
    TkvMemoryData& contracts = tables.Invdog;
    for (contracts.First(); !contracts.Eof(); contracts.Next()) {
        const auto code = codeOfInn.constFind(FieldText(contracts, "KODPD"));
        // A contract whose reporter is no longer in the list is left out.
        if (code == codeOfInn.constEnd())
            continue;
        const QString id = FieldText(contracts, "ID");
        const QString organisation = FieldText(contracts, "KODP");
        TReportUnit unit;
        // the row of an earlier loading goes, also when the nature user's code was changed since
        unit.Exec(QStringLiteral("delete from INVDOG where ID = ? or (VID = 77 and KODP = ? and KODPD = ?)"),
                  {id, organisation, *code});
        // Keeps the in-memory ID, which the transfers written later store as their IDF.
        unit.Exec(QStringLiteral("insert into INVDOG (ID, VID, KODP, KODPD, NAIP, ADR, LICNUM, DATELIC, SROKLIC, PRIM, "
                                 "OKATO, ORGAN) values (?, 77, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {id, organisation, *code, FieldText(contracts, "NAIP"), FieldText(contracts, "ADR"),
                   FieldText(contracts, "LICNUM"), DateOrNull(contracts, "DATELIC"), DateOrNull(contracts, "SROKLIC"),
                   FieldText(contracts, "PRIM"), FieldText(contracts, "OKATO"), FieldText(contracts, "ORGAN")});
        unit.Commit();
    }
}

// Works on the list's current row, which must not move until the unit is committed. A rule that is
// switched on replaces the row's year, region or territory; otherwise the row's own value is used.
void LoadOneSmpReport(TSmpTables& tables, const TLoadRules& rules)
{
    const TDataSet& row = tables.List;
    const QString kodp = FieldText(row, "KODP");
    const QString key = kodp.isEmpty() ? FieldText(row, "INN") : kodp;
    const int year = rules.SetYear ? rules.Year : row.FieldByName(QStringLiteral("YEAR_"))->AsInteger();
    const QString region = rules.SetRegion ? rules.Region : FieldText(row, "REG");
    const QString okato = rules.SetOkato ? rules.Okato : FieldText(row, "OKATO");

    TReportUnit unit;
    // A row without a code gets its card written even when cards are to be kept; KeepCards
    // protects only enterprises that already have a code.
    if (kodp.isEmpty() || !rules.KeepCards) {
        WriteCard(unit, row, key, !kodp.isEmpty(), okato);
        // The count keeps the pair of enterprise and region from being entered twice; an empty
        // region adds no pair.
        if (!region.isEmpty() &&
            unit.Value(QStringLiteral("select count(*) from SPISOKKR where KODP = ? and NGDU = ?"), {key, region}).toInt() == 0)
            unit.Exec(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (?, ?)"), {key, region});
    }
    // the report's earlier kind-7 lines go with their transfers
    QString lines = QStringLiteral("from O2TPR1 where PQ = 7 and YEAR_ = ? and KODP = ?");
    // Both deletes share this condition and its parameters, so they cover the same lines. With a
    // region only that region's lines go; with none, the enterprise's lines of the year go in all
    // regions.
    QVariantList params{year, key};
    if (!region.isEmpty()) {
        lines += QStringLiteral(" and REG = ?");
        params << region;
    }
    // Transfers have to go first: they are found through the lines, and once those were deleted
    // the subquery would find nothing.
    unit.Exec(QStringLiteral("delete from O2TPR4 where IDM in (select ID ") + lines + QStringLiteral(")"), params);
    unit.Exec(QStringLiteral("delete ") + lines, params);
    WriteLines(unit, tables, FieldText(row, "ID"), key, year, region);
    // Deletes and inserts take effect together, so a failure on the way leaves the earlier report
    // in place.
    unit.Commit();
}

// Returns the number of reports written. An error on a single report is caught and marked on its
// row, but one while saving the contracts leaves this function before any report is written.
int LoadTickedSmpReports(TSmpTables& tables, const TLoadRules& rules, const std::function<void(int row)>& step)
{
    TkvMemoryData& list = tables.List;
    // Comes before the loop because it runs through the list itself and would move the row being
    // loaded.
    SaveSmpContracts(tables);
    int loaded = 0;
    int row = 0;
    const auto ticked = [&list] { return list.FieldByName(QStringLiteral("CHECKED"))->AsInteger() == 1; };
    for (list.First(); !list.Eof(); list.Next()) {
        // Counts every row, ticked or not, so the progress matches the length of the list.
        if (step)
            step(++row);
        if (!ticked())
            continue;
        bool written = true;
        try {
            LoadOneSmpReport(tables, rules);
        } catch (const std::exception&) {
            written = false;   // nothing of it stays; the row turns red and may be loaded again
        }
        list.Edit();
        // 1 marks a written report, which is removed further down; 2 marks a failed one, which
        // stays in the list.
        list.FieldByName(QStringLiteral("MODIFIED"))->SetAsInteger(written ? 1 : 2);
        list.Post();
        loaded += written ? 1 : 0;
    }
    // Has to run before the written rows are deleted, since the names and the old code are read
    // from them. Rows without a code are passed over.
    if (!rules.KeepCards)
        for (list.First(); !list.Eof(); list.Next())
            if (ticked() && !FieldText(list, "KODP").isEmpty())
                WriteFactoryNames(FieldText(list, "KODP"), FieldText(list, "SNAZ"), FieldText(list, "OLD_KODP"));
    list.First();
    while (!list.Eof()) {
        // Delete brings the next row into the current place, so Next is called only for a row that
        // stays; calling it after a delete too would skip one. Of rows A, B, C with A and B
        // written, both go and C remains.
        if (ticked() && list.FieldByName(QStringLiteral("MODIFIED"))->AsInteger() == 1)
            list.Delete();
        else
            list.Next();
    }
    list.First();
    return loaded;
}

}   // namespace waste
