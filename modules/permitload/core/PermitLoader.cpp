/*
 * Reads a permit sheet and a pollutant sheet into memory tables and then adds what is missing to
 * the database. The Define functions must set the fields before a sheet is read, since reading
 * opens the table. The readers look up names, mark doubtful rows in ERROR and give each row an ID.
 * ImportHeaders takes the permits first, because a pollutant reaches its enterprise, region and
 * stored permit only through the permit number. Rows already in the database are left as they are,
 * and the IDs of sheet rows that led to an insert are handed back.
 */
#include "modules/permitload/core/PermitLoader.h"

#include "modules/permitload/core/DM.h"

#include "shared/calc/PermitSpreading.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"

namespace permitload {

namespace {

QString Field(TDataSet& table, const char* name)
{
    return table.FieldByName(QLatin1String(name))->AsString();
}

// The cell's text into the field by the field's kind; an empty text leaves it empty.
void SetCell(TDataSet& table, const char* name, const QString& text)
{
    // Conversion happens in SetText, and an Exception raised there is turned by ReadRows into a
    // message with the row number.
    TField* field = table.FieldByName(QLatin1String(name));
    if (text.trimmed().isEmpty())
        field->Clear();
    else
        field->SetText(text.trimmed());
}

// "Has no row" as the loader tests it: the first value found is empty or "0".
bool Missing(TDM& dm, const QString& sql, const QVariantList& params)
{
    // Because of this test callers select a key column: a row whose selected value is empty or 0
    // counts as absent.
    const QString value = dm.GetSqlValue(sql, params);
    return value.isEmpty() || value == QLatin1String("0");
}

// Reads rows 2 to the last one; a row that fails to convert stops the reading with its number.
template <typename ReadRow>
void ReadRows(const TWorksheet& sheet, TkvMemoryData& table, const TProgress& progress, ReadRow readRow)
{
    // An open table is emptied and reused, so a second reading replaces the first instead of
    // adding to it.
    if (table.Active())
        table.EmptyTable();
    else
        table.Open();
    const int last = sheet.LastRow();
    for (int row = 2; row <= last; ++row) {
        if (progress)
            progress(row, last);
        try {
            readRow(row);
        } catch (const Exception& error) {
            // The half-filled row is dropped, while rows posted earlier stay in the table. The
            // state is tested because the error may come before Append. A failure in row 7 thus
            // keeps what rows 2 to 6 gave and raises "Строка 7: ...".
            if (table.State() == dsInsert)
                table.Cancel();
            throw Exception(QStringLiteral("Строка %1: %2").arg(row).arg(error.Message));
        }
    }
    // Row 0 tells the progress callback that the reading is over; it is not sent when a row has
    // failed.
    if (progress)
        progress(0, last);
    table.First();
}

}   // namespace

// NREG, ERROR and ID have no column in the sheet: ReadPermitSheet fills them with the region's
// full name, the 0 or 1 mark and a new identifier.
void DefinePermitTable(TkvMemoryData& table)
{
    auto& defs = table.FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("KODP"), ftString, 20);
    defs.Add(QStringLiteral("INN"), ftString, 12);
    defs.Add(QStringLiteral("REG"), ftString, 18);
    defs.Add(QStringLiteral("NUMPR"), ftString, 10);
    defs.Add(QStringLiteral("DATEPR"), ftDate);
    defs.Add(QStringLiteral("NUMREG"), ftString, 10);
    defs.Add(QStringLiteral("DATEV"), ftDate);
    defs.Add(QStringLiteral("DATEBEGIN"), ftDate);
    defs.Add(QStringLiteral("DATEEND"), ftDate);
    defs.Add(QStringLiteral("BLANK"), ftString, 13);
    defs.Add(QStringLiteral("SNAZ"), ftString, 60);
    defs.Add(QStringLiteral("NREG"), ftString, 500);
    defs.Add(QStringLiteral("ERROR"), ftInteger);
    defs.Add(QStringLiteral("ID"), ftString, 18);
}

// NUMREG is the link to the permit table and has the same type and size there; keep the two alike,
// because ImportHeaders locates permits by it.
void DefinePollutantTable(TkvMemoryData& table)
{
    auto& defs = table.FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("KDZV"), ftInteger);
    defs.Add(QStringLiteral("NAMEK"), ftString, 50);
    defs.Add(QStringLiteral("NIZ"), ftInteger);
    defs.Add(QStringLiteral("NKIZ"), ftString, 40);
    defs.Add(QStringLiteral("NZ"), ftString, 22);
    defs.Add(QStringLiteral("PDS"), ftFloat);
    defs.Add(QStringLiteral("PDG"), ftFloat);
    defs.Add(QStringLiteral("NUMREG"), ftString, 10);
    defs.Add(QStringLiteral("ID"), ftString, 18);
    defs.Add(QStringLiteral("ERROR"), ftInteger);
}

// An empty code is refused without a query. Otherwise the trimmed code must equal a KLREG code in
// full; the beginning of one is not enough.
bool IsValidRegion(TDM& dm, const QString& code)
{
    if (code.trimmed().isEmpty())
        return false;
    return !Missing(dm, QStringLiteral("select first 1 KOD from KLREG where KOD=?"), {code.trimmed()});
}

// Only the first heading is tested, in any letter case. The other columns are taken by position,
// so their headings do not matter.
bool IsPermitSheet(const TWorksheet& sheet)
{
    return sheet.CellText(1, 1).toUpper() == QStringLiteral("ИНН");
}

bool IsPollutantSheet(const TWorksheet& sheet)
{
    return sheet.CellText(1, 1).toUpper() == QStringLiteral("КОД ЗВ");
}

void ReadPermitSheet(const TWorksheet& sheet, TkvMemoryData& table, TDM& dm, const TProgress& progress)
{
    ReadRows(sheet, table, progress, [&](int row) {
        // A row without an INN is passed over whole, whatever its other cells hold, and gets no
        // ERROR mark.
        if (sheet.CellText(row, 1).trimmed().isEmpty())
            return;
        table.Append();
        // The names follow the sheet from left to right: column 1 goes to INN, column 4 to REG and
        // column 11 to BLANK. Their order is the expected layout of the sheet, not the order of
        // the table's fields.
        const char* columns[] = {"INN", "KODP", "SNAZ", "REG", "NUMPR", "DATEPR", "NUMREG", "DATEV", "DATEBEGIN",
                                 "DATEEND", "BLANK"};
        for (int column = 1; column <= 11; ++column)
            SetCell(table, columns[column - 1], sheet.CellText(row, column));
        // A missing enterprise code or an unknown region sets ERROR to 1, but the row is still
        // posted and stays in the table.
        int error = Field(table, "KODP").isEmpty() ? 1 : 0;
        const QString region = Field(table, "REG");
        if (IsValidRegion(dm, region))
            table.FieldByName(QStringLiteral("NREG"))->SetAsString(dm.GetRegionFullName(region.trimmed()));
        else
            error = 1;
        table.FieldByName(QStringLiteral("ERROR"))->SetAsInteger(error);
        table.FieldByName(QStringLiteral("ID"))->SetAsString(dm.NewIdText());
        table.Post();
    });
}

void ReadPollutantSheet(const TWorksheet& sheet, TkvMemoryData& table, TDM& dm, const TProgress& progress)
{
    ReadRows(sheet, table, progress, [&](int row) {
        int code = 0;
        // Blank cells, words and a code of 0 skip the row, so notes or totals under the list do
        // not become pollutants.
        if (!TryStrToInt(sheet.CellText(row, 1).trimmed(), code) || code == 0)
            return;
        table.Append();
        table.FieldByName(QStringLiteral("KDZV"))->SetAsInteger(code);
        // The reference code is cast to a number, so one kept with leading zeros still matches:
        // "0301" equals 301. The name is cut to 50 characters, the size of the NAMEK field.
        table.FieldByName(QStringLiteral("NAMEK"))
            ->SetAsString(dm.GetSqlValue(QStringLiteral("select first 1 NAMEK from KLZAV where cast(KDZV as integer)=?"),
                                         {code})
                              .left(50));
        // Column 2 is not read, since the name was already taken from the reference table by the
        // code.
        const std::pair<int, const char*> columns[] = {{3, "NIZ"}, {4, "NKIZ"}, {5, "NZ"},
                                                       {6, "PDS"}, {7, "PDG"}, {8, "NUMREG"}};
        for (const auto& [column, name] : columns)
            SetCell(table, name, sheet.CellText(row, column));
        // NIZ is an integer field, so a source number of zero reads back as "0" and is treated
        // like an empty one.
        const QString source = Field(table, "NIZ");
        const bool error = source.isEmpty() || source == QLatin1String("0") || Field(table, "NUMREG").isEmpty();
        table.FieldByName(QStringLiteral("ERROR"))->SetAsInteger(error ? 1 : 0);
        table.FieldByName(QStringLiteral("ID"))->SetAsString(dm.NewIdText());
        table.Post();
    });
}

// Works on the current row of the table. The region's name and the mark change together with the
// code, and an unknown code is kept but clears the name.
void SetPermitRegion(TkvMemoryData& permits, TDM& dm, const QString& code)
{
    permits.Edit();
    permits.FieldByName(QStringLiteral("REG"))->SetAsString(code);
    const bool valid = IsValidRegion(dm, code);
    permits.FieldByName(QStringLiteral("NREG"))->SetAsString(valid ? dm.GetRegionFullName(code) : QString());
    permits.FieldByName(QStringLiteral("ERROR"))->SetAsInteger(valid ? 0 : 1);
    permits.Post();
}

// ERROR is not consulted here. The values of each row are tested again, and a row that fails is
// skipped without a message and without an entry in stored.
void ImportHeaders(TDM& dm, TkvMemoryData& permits, TkvMemoryData& pollutants, TStoredRows& stored,
                   const TProgress& progress)
{
    // Returns true so that "inserted |= insert(...)" notes that something was added. The operator
    // does not short-circuit, so an earlier insert never holds back a later one.
    const auto insert = [&dm](const QString& sql, const QVariantList& params) {
        dm.ExecSql(sql, params);
        return true;
    };
    stored.Permits.clear();
    int position = 0;
    const int permitCount = permits.RecordCount();
    for (permits.First(); !permits.Eof(); permits.Next()) {
        if (progress)
            progress(++position, permitCount);
        const QString kodp = Field(permits, "KODP");
        const QString region = Field(permits, "REG").trimmed();
        if (kodp.isEmpty() || !IsValidRegion(dm, region))
            continue;
        bool inserted = false;
        // The enterprise, its link to the region and the permit are tested one by one. A known
        // enterprise with a new permit in a known region therefore gets only the RAZRVBR row, and
        // a repeated import of the same sheet adds nothing.
        if (Missing(dm, QStringLiteral("select first 1 KOD from B0002 where KOD=?"), {kodp}))
            inserted |= insert(QStringLiteral("insert into B0002 (KOD,INN,SNAZ) values (?,?,?)"),
                               {kodp, Field(permits, "INN"), Field(permits, "SNAZ")});
        if (Missing(dm, QStringLiteral("select first 1 KODP from SPISOKKR where KODP=? and NGDU=?"), {kodp, region}))
            inserted |= insert(QStringLiteral("insert into SPISOKKR (KODP,NGDU) values (?,?)"), {kodp, region});
        if (Missing(dm, QStringLiteral("select first 1 NUMREG from RAZRVBR where KODP=? and NUMREG=?"),
                    {kodp, Field(permits, "NUMREG")})) {
            // Three values here and seven from the loop make the ten that the insert expects, in
            // the order of its column list. A new field has to be added in both places.
            QVariantList values = {kodp, region, Field(permits, "NUMPR")};
            for (const char* name : {"DATEPR", "NUMREG", "DATEV", "DATEBEGIN", "DATEEND", "BLANK", "ID"})
                values << permits.FieldByName(QLatin1String(name))->AsVariant();
            inserted |= insert(QStringLiteral("insert into RAZRVBR (KODP,REG,NUMPR,DATEPR,NUMREG,DATEV,DATEBEGIN,"
                                              "DATEEND,BLANK,ID) values (?,?,?,?,?,?,?,?,?,?)"),
                               values);
        }
        // This is the ID of the sheet row. It equals the ID in RAZRVBR only when the permit itself
        // was new; an existing permit keeps its own, which is why the pollutants below read it
        // from the database.
        if (inserted)
            stored.Permits.insert(Field(permits, "ID"));
    }

    stored.Pollutants.clear();
    position = 0;
    const int pollutantCount = pollutants.RecordCount();
    for (pollutants.First(); !pollutants.Eof(); pollutants.Next()) {
        if (progress)
            progress(++position, pollutantCount);
        const QString number = Field(pollutants, "NUMREG");
        const QString source = Field(pollutants, "NIZ");
        const int code = pollutants.FieldByName(QStringLiteral("KDZV"))->AsInteger();
        if (number.isEmpty() || code == 0 || source.isEmpty() || source == QLatin1String("0"))
            continue;
        // Locate moves the current row of permits, and the enterprise and region below are read
        // from that row. The loop over permits has ended, so its position may change.
        if (!permits.Locate(QStringLiteral("NUMREG"), number, {}))
            continue;
        const QString kodp = Field(permits, "KODP");
        const QString region = Field(permits, "REG").trimmed();
        // The permit as stored: the one this import made or the one of that number it found.
        const auto permit = dm.GetRows(QStringLiteral("select first 1 ID, DATEBEGIN, DATEEND from RAZRVBR where "
                                                      "KODP=? and NUMREG=?"),
                                       {kodp, number});
        // Happens when the permit row was skipped above, for example for an unknown region, and
        // the database had no such permit before.
        if (permit.empty())
            continue;
        const QVariant permitId = permit.front().value(0);
        const QVariant pds = pollutants.FieldByName(QStringLiteral("PDS"))->AsVariant();
        const QVariant pdg = pollutants.FieldByName(QStringLiteral("PDG"))->AsVariant();
        bool inserted = false;
        // VSV is keyed by permit and pollutant. A second source with the same pollutant adds
        // nothing here, only to the source tables further down.
        if (Missing(dm, QStringLiteral("select first 1 KDZV from VSV where ID=? and KDZV=?"), {permitId, code})) {
            // The yearly amount is spread by the dates of the stored permit, which may differ from
            // those in the sheet. Without an amount all shares stay empty and go in as null. The
            // insert has eleven marks, five for the values listed first and six for the years, so
            // TYearShares must yield six entries.
            const TYearShares years = pdg.isNull() ? TYearShares{}
                                                   : SpreadPdvOverYears(pdg.toDouble(), permit.front().value(1).toDate(),
                                                                        permit.front().value(2).toDate());
            QVariantList values = {permitId, code, Field(pollutants, "NAMEK"), pds, pdg};
            for (const auto& share : years)
                values << (share ? QVariant(*share) : QVariant());
            inserted |= insert(QStringLiteral("insert into VSV (ID,KDZV,NZV,PDS,PDG,YEAR1,YEAR2,YEAR3,YEAR4,YEAR5,"
                                              "YEAR6) values (?,?,?,?,?,?,?,?,?,?,?)"),
                               values);
        }
        const QString workshop = Field(pollutants, "NZ");
        int workshopNumber = 0;
        // NZ takes the workshop only when it is a whole number, while NNZ keeps the text: "12"
        // gives 12 and "12", but "12a" gives null and "12a".
        const QVariant nz = TryStrToInt(workshop, workshopNumber) ? QVariant(workshopNumber) : QVariant();
        if (Missing(dm, QStringLiteral("select first 1 NIZ from B0302 where YEAR_=0 and KODP=? and NIZ=? and REG=?"),
                    {kodp, source, region}))
            inserted |= insert(QStringLiteral("insert into b0302 (NIZ,YEAR_,KODP,NZ,NKIZ,REG,NNZ) "
                                              "values (?,0,?,?,?,?,?)"),
                               {source, kodp, nz, Field(pollutants, "NKIZ"), region, workshop});
        // Both tables receive the same row for year 0 but are tested separately, so one that
        // already has this source and pollutant keeps its values while the other is filled. The
        // code is passed as text here, unlike in VSV.
        for (const char* table : {"B0304", "NORMSPTABLE"})
            if (Missing(dm, QStringLiteral("select first 1 NIZ from %1 where YEAR_=0 and KODP=? and NIZ=? and KDZV=?")
                                .arg(QLatin1String(table)),
                        {kodp, source, QString::number(code)}))
                inserted |= insert(QStringLiteral("insert into %1 (NIZ,KDZV,YEAR_,KODP,MOS,MOG) values (?,?,0,?,?,?)")
                                       .arg(QLatin1String(table)),
                                   {source, QString::number(code), kodp, pds, pdg});
        if (inserted)
            stored.Pollutants.insert(Field(pollutants, "ID"));
    }
    // Zero of zero marks the end of the whole import; between the two loops the count simply
    // starts again from 1.
    if (progress)
        progress(0, 0);
}

}   // namespace permitload
