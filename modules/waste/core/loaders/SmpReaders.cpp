/*
 * Turns a report workbook or an XML packet into rows of the four tables of TSmpTables, tied
 * together by generated IDs: a waste line points to its report, a transfer to its line and its
 * contract. The helpers share the tables' current rows: a locate or an append puts a table on a
 * row and the next step reads the ID from there, so the order of calls matters. Sheet 1 has to be
 * read before sheet 2, whose rows look up the reports and lines it left. In a packet the receiver
 * read last serves the transfers of the reporter after it.
 */
#include "modules/waste/core/loaders/SmpReaders.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/loaders/SmpTables.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"
#include "platform/xml/XmlDocument.h"

namespace waste {

namespace {

// Sheet 1 columns of the report, taken from the first row of each INN.
constexpr std::pair<const char*, int> ReportColumns[] = {
    {"OKATO", 4}, {"PNAZ", 5},  {"SNAZ", 6},  {"ADR", 7},    {"REGR", 8},   {"INN", 9},     {"KPP", 10},
    {"FIOR", 11}, {"TELR", 12}, {"FAX", 13},  {"EMAIL", 14}, {"OKOH1", 15}, {"SCERTIF", 16}};
// Sheet 1 columns of a waste line's amounts, in the order of TSmpTables::AmountFields (lines 10.1
// and 10.2 come from sheet 2).
constexpr int FirstAmountColumn = 22;
// Sixteen amounts from column 22 end at column 37: index 1 (FACTOB) is column 23 and index 15
// (ENDOTX) is column 37, the two columns the report row also takes. The last two of the 18 amount
// fields are left to sheet 2.
constexpr int WorkbookAmounts = 16;

// The XML elements of a waste fact's amounts, in the order of TSmpTables::AmountFields.
constexpr const char* XmlAmounts[] = {"RMF_BP_ACCUM_WASTE", "RMF_WASTE",   "RMF_WREC",    "RMF_WREC_USE",
                                      "RMF_WREC_RH",        "RMF_WREC_ST", "RMF_WREC_BU", "RMF_WUSE",
                                      "RMF_WRH",            "RMF_OOBU",    "RMF_OOBU_OW", "RMF_OOBU_TW",
                                      "RMF_OOST",           "RMF_OOST_OW", "RMF_OOST_TW", "RMF_ACCUM_WASTE"};

void SetFloat(TDataSet& set, const QString& field, double value)
{
    set.FieldByName(field)->SetAsFloat(value);
}

// Leaves the table in insert state with the ID set; the caller fills the other fields and posts.
void AppendWithId(TDataSet& set)
{
    set.Append();
    SetFieldText(set, "ID", DM->NewId());
}

// The codes of a new report and what the information panel shows of it.
void SetReportCodes(TSmpTables& tables, const QString& fileName)
{
    // INN, OKATO and YEAR_ have to be in the list row before this runs, and the row still
    // unposted, since the codes are derived from them. KODP stays empty when no card has the INN,
    // and the writer then uses the INN as the key. REGS and YEARS end each value with a semicolon:
    // the year 2023 gives "2023;".
    TkvMemoryData& list = tables.List;
    SetFieldText(list, "KODP", EnterpriseOfInn(FieldText(list, "INN")));
    const QString region = RegionOfTerritory(FieldText(list, "OKATO"));
    SetFieldText(list, "REG", region);
    SetFieldText(list, "REGS", region.isEmpty() ? QString() : region + QLatin1Char(';'));
    SetFieldText(list, "YEARS", FieldText(list, "YEAR_") + QLatin1Char(';'));
    SetFieldText(list, "FN", fileName);
}

// The list must stand on the line's report, because IDM is taken from its current row. The line is
// left unposted for the caller to add the name, hazard class and amounts. PQ 7 is the kind the
// writer deletes and inserts again.
void AppendLine(TSmpTables& tables, qint64 ktv)
{
    AppendWithId(tables.R1Table);
    SetFieldText(tables.R1Table, "IDM", FieldText(tables.List, "ID"));
    tables.R1Table.FieldByName(QStringLiteral("KTV"))->SetAsVariant(ktv);
    tables.R1Table.FieldByName(QStringLiteral("PQ"))->SetAsInteger(7);
}

// Without a class KL_OP is left unset, and the writer passes it on as null rather than 0.
void SetHazardClass(TDataSet& line, const std::optional<int>& hazardClass)
{
    if (hazardClass)
        line.FieldByName(QStringLiteral("KL_OP"))->SetAsInteger(*hazardClass);
}

// ---- the workbook ----

void ReadReports(TSmpTables& tables, const TWorksheet& sheet, const QString& fileName, const TReadProgress& progress)
{
    const QStringList& amounts = TSmpTables::AmountFields();
    // Starts at row 1 without counting header rows: a row whose column 9 does not look like an INN
    // is passed over, which drops headings and blank rows alike.
    for (int row = 1; row <= sheet.LastRow(); ++row) {
        if (progress)
            progress(row, sheet.LastRow());
        const QString inn = sheet.CellText(row, 9).trimmed();
        if (!LooksLikeInn(inn))
            continue;
        const auto cell = [&](int column) { return sheet.CellText(row, column); };
        // The first row of an INN makes the report and further rows only add lines to it. Either
        // way the list ends up on that report, which AppendLine relies on. With three rows of one
        // INN the list gets one row and R1Table three.
        if (!tables.LocateReport(inn)) {
            AppendWithId(tables.List);
            for (const auto& [field, column] : ReportColumns)
                SetFieldText(tables.List, field, cell(column).trimmed());
            SetFieldText(tables.List, "INN", inn);
            // A year that is not a number raises while the list row is still unposted;
            // LoadSmpFromWorkbook cancels that row and stops reading.
            tables.List.FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(StrToInt(cell(3).trimmed()));
            SetFloat(tables.List, QStringLiteral("FACTOB"), ParseNumberText(cell(23), ENumberSigns::Dropped));
            SetFloat(tables.List, QStringLiteral("ENDOTX"), ParseNumberText(cell(37), ENumberSigns::Dropped));
            SetReportCodes(tables, fileName);
            tables.List.Post();
        }
        // The code is converted before AppendLine starts a row, so a bad one leaves no half-filled
        // line. It is 64 bits wide because an eleven-digit waste code does not fit an int.
        AppendLine(tables, StrToInt64(cell(18).trimmed()));
        SetFieldText(tables.R1Table, "NKTV", cell(19));
        SetFieldText(tables.R1Table, "NAMEKTV", cell(20));
        SetHazardClass(tables.R1Table, SmpHazardClass(cell(21)));
        // Column and field advance together, so AmountFields may only be reordered along with the
        // sheet's columns.
        for (int i = 0; i < WorkbookAmounts; ++i)
            SetFloat(tables.R1Table, amounts[i], ParseNumberText(cell(FirstAmountColumn + i), ENumberSigns::Dropped));
        tables.R1Table.Post();
    }
}

// A cell typed as a date gives its own value, any other is parsed as text. An empty text gives a
// null variant, which clears the field; a text that is no date raises and ends the reading of the
// workbook.
QVariant CellDate(const TWorksheet& sheet, int row, int column)
{
    const TSheetCell& cell = sheet.Cell(row, column);
    if (cell.kind == TSheetCell::Kind::Date)
        return cell.Value().toDate().isValid() ? QVariant(cell.Value().toDate()) : QVariant(cell.Value().toDateTime().date());
    const QDate date = ParseReportDate(cell.Text());
    return date.isValid() ? QVariant(date) : QVariant();
}

// The waste line of the report (the list's current row) with that FKKO code.
bool LocateLine(TSmpTables& tables, const QString& ktv)
{
    // A code that is not a number counts as not found here, whereas on sheet 1 it raises. The
    // report's ID is part of the search because several reports can have a line with the same
    // code.
    bool isNumber = false;
    const qint64 code = ktv.trimmed().toLongLong(&isNumber);
    return isNumber && tables.R1Table.Locate(QStringLiteral("IDM;KTV"),
                                             QVariantList{FieldText(tables.List, "ID"), code}, {});
}

void ReadTransfers(TSmpTables& tables, const TWorksheet& sheet, const TReadProgress& progress)
{
    for (int row = 1; row <= sheet.LastRow(); ++row) {
        if (progress)
            progress(row, sheet.LastRow());
        const auto cell = [&](int column) { return sheet.CellText(row, column); };
        const QString inn = cell(9).trimmed();
        const QString receiver = cell(21).trimmed();
        // LocateReport comes last in the test since it also moves the list to the reporter, where
        // LocateLine takes the report's ID. Rows of a reporter with no report in the list are
        // skipped.
        if (!LooksLikeInn(inn) || !LooksLikeInn(receiver) || !tables.LocateReport(inn))
            continue;
        // One contract row is kept per receiver INN; later rows with the same receiver reuse it.
        // After this block Invdog stands on the receiver's row, found or new, and the transfer
        // below copies its ID, INN and name.
        if (!tables.LocateContract(receiver)) {
            AppendWithId(tables.Invdog);
            SetFieldText(tables.Invdog, "KODP", receiver);
            SetFieldText(tables.Invdog, "KODPD", inn);
            SetFieldText(tables.Invdog, "NAIP", cell(18));
            SetFieldText(tables.Invdog, "ADR", cell(19));
            SetFieldText(tables.Invdog, "OKATO", cell(20));
            SetFieldText(tables.Invdog, "LICNUM", cell(22));
            tables.Invdog.FieldByName(QStringLiteral("DATELIC"))->SetAsVariant(CellDate(sheet, row, 23));
            tables.Invdog.FieldByName(QStringLiteral("SROKLIC"))->SetAsVariant(CellDate(sheet, row, 24));
            // PRIM is 40 characters wide in the table, so the joined text is cut to fit.
            SetFieldText(tables.Invdog, "PRIM", (cell(34) + QStringLiteral(" от ") + cell(35)).left(40));
            // The same VID the writer uses to find and replace the contracts of an earlier
            // loading.
            tables.Invdog.FieldByName(QStringLiteral("VID"))->SetAsInteger(77);
            tables.Invdog.Post();
        }
        // Stays empty when the report has no line with the code in column 26; the transfer is then
        // added without a line.
        QString lineId;
        if (LocateLine(tables, cell(26))) {
            lineId = FieldText(tables.R1Table, "ID");
            tables.R1Table.Edit();
            // Columns 32 and 33 fill the two amounts sheet 1 does not give. A blank cell leaves
            // the value as it is, so when several transfers share a line, the last one with a
            // figure counts.
            if (!cell(32).isEmpty())
                SetFloat(tables.R1Table, QStringLiteral("KOLOTX7"), ParseNumberText(cell(32), ENumberSigns::Dropped));
            if (!cell(33).isEmpty())
                SetFloat(tables.R1Table, QStringLiteral("KOLOTX8"), ParseNumberText(cell(33), ENumberSigns::Dropped));
            tables.R1Table.Post();
        }
        // R2Table has no ID field; the writer gives a transfer its ID when it is inserted.
        tables.R2Table.Append();
        SetFieldText(tables.R2Table, "IDF", FieldText(tables.Invdog, "ID"));
        SetFieldText(tables.R2Table, "IDM", lineId);
        // The value TransferType gives for line "10" of the XML packet.
        tables.R2Table.FieldByName(QStringLiteral("TYPE_"))->SetAsInteger(4);
        SetFieldText(tables.R2Table, "INN", FieldText(tables.Invdog, "KODP"));
        SetFieldText(tables.R2Table, "NAME", FieldText(tables.Invdog, "NAIP"));
        if (!cell(31).isEmpty())
            SetFloat(tables.R2Table, QStringLiteral("VOL"), ParseNumberText(cell(31), ENumberSigns::Dropped));
        tables.R2Table.Post();
    }
}

// ---- the XML packet ----

struct TReceiver
{
    // The ID of the Invdog row, which becomes the IDF of the transfers.
    QString Id;
    QString Inn;
    QString Name;
};

// Finds or adds the contract for an organisation other than the reporter. The result is read back
// from the table, so for a receiver already known the name stored first is used, not the one in
// this element.
TReceiver ReadReceiver(TSmpTables& tables, const QDomElement& org, const QString& inn, const QString& reporterInn)
{
    if (!tables.LocateContract(inn)) {
        // When WASTE_LIC is absent this is a null element rather than an error.
        const QDomElement licence = org.firstChildElement(QStringLiteral("WASTE_LIC"));
        AppendWithId(tables.Invdog);
        SetFieldText(tables.Invdog, "KODP", inn);
        SetFieldText(tables.Invdog, "KODPD", reporterInn);
        SetFieldText(tables.Invdog, "NAIP", ChildText(org, QStringLiteral("FNAME")));
        SetFieldText(tables.Invdog, "OKATO", ChildText(org, QStringLiteral("ADDJ_OKATO")));
        SetFieldText(tables.Invdog, "ADR", ChildText(org, QStringLiteral("ADDR_JUR")));
        tables.Invdog.FieldByName(QStringLiteral("VID"))->SetAsInteger(77);
        SetFieldText(tables.Invdog, "LICNUM", ChildText(licence, QStringLiteral("NUM_DOC")));
        SetFieldText(tables.Invdog, "ORGAN", ChildText(licence, QStringLiteral("ISSUED_NAME")));
        const QDate issued = ParseReportDate(ChildText(licence, QStringLiteral("DATE_DOC")).trimmed());
        tables.Invdog.FieldByName(QStringLiteral("DATELIC"))->SetAsVariant(issued.isValid() ? QVariant(issued) : QVariant());
        tables.Invdog.Post();
    }
    return {FieldText(tables.Invdog, "ID"), FieldText(tables.Invdog, "KODP"), FieldText(tables.Invdog, "NAIP")};
}

// Adds the report row only; ReadXmlWastes has to follow while the list still stands on it. Fields
// the packet is not asked for, such as KPP and FIOR, are left unset.
void AppendXmlReport(TSmpTables& tables, const QDomElement& org, const QString& inn, int year,
                     const QString& fileName)
{
    const auto text = [&org](const char* name) { return ChildText(org, QString::fromLatin1(name)); };
    tables.List.Append();
    SetFieldText(tables.List, "ID", DM->NewId());
    SetFieldText(tables.List, "INN", inn);
    SetFieldText(tables.List, "PNAZ", text("FNAME"));
    // The full name stands in when the packet has no short one.
    SetFieldText(tables.List, "SNAZ", text("SNAME").isEmpty() ? text("FNAME") : text("SNAME"));
    SetFieldText(tables.List, "REGR", text("OGRN"));
    // The commas are kept for empty parts too: with only ADDR_JUR given, the text is that part
    // between two commas.
    SetFieldText(tables.List, "ADR", text("ADDJ_INDEX") + QLatin1Char(',') + text("ADDR_JUR") + QLatin1Char(',') +
                                          text("ADDJ_STREET"));
    SetFieldText(tables.List, "OKATO", text("ADDJ_OKATO"));
    SetFieldText(tables.List, "TELR", text("PHONE"));
    SetFieldText(tables.List, "EMAIL", text("EMAIL"));
    SetFieldText(tables.List, "OKOH1", ChildText(org.firstChildElement(QStringLiteral("OKVED")), QStringLiteral("OKVED_CODE")));
    tables.List.FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year);
    SetReportCodes(tables, fileName);
    tables.List.Post();
}

// The position in the list is the type: "7" gives 1, "9" gives 3 and "10" gives 4.
int TransferType(const QString& line)
{
    static const QStringList lines{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
    return int(lines.indexOf(line.trimmed())) + 1;   // 0: none of them
}

void ReadXmlWastes(TSmpTables& tables, const QDomElement& org, const std::optional<TReceiver>& receiver)
{
    const QStringList& amounts = TSmpTables::AmountFields();
    const QDomElement report = org.firstChildElement(QStringLiteral("RPT_MSP_WASTE"));
    // The facts are not children of this element but the siblings after it. Without it the report
    // is kept with no lines.
    const QDomElement organisations = report.firstChildElement(QStringLiteral("RPT_MSP_TR_ORGS"));
    if (organisations.isNull())
        return;
    // The ID of the line added last. A fact without a waste code adds no line, and its transfer
    // goes to this one: a coded fact followed by an uncoded one gives one line with two transfers.
    QString lastLine;
    // Ends at the first sibling with another tag, so only the unbroken run of facts is read.
    for (QDomElement fact = organisations.nextSiblingElement();
         !fact.isNull() && fact.tagName() == QLatin1String("RPT_MSP_WASTE_FACT"); fact = fact.nextSiblingElement()) {
        const QString code = ChildText(fact, QStringLiteral("WST_CODE")).trimmed();
        if (!code.isEmpty()) {
            AppendLine(tables, StrToInt64(code));
            SetFieldText(tables.R1Table, "NAMEKTV", ChildText(fact, QStringLiteral("NONE_FKKO_NAME")));
            const QString hazard = ChildText(fact, QStringLiteral("WSTYPE")).trimmed();
            if (!hazard.isEmpty())
                SetHazardClass(tables.R1Table, StrToInt(hazard));
            // Sixteen elements for the first sixteen amount fields; KOLOTX7 and KOLOTX8 are not
            // filled from a packet.
            for (size_t i = 0; i < std::size(XmlAmounts); ++i)
                SetFloat(tables.R1Table, amounts[int(i)], ParseNumberText(ChildText(fact, QString::fromLatin1(XmlAmounts[i])), ENumberSigns::Dropped));
            tables.R1Table.Post();
            lastLine = FieldText(tables.R1Table, "ID");
        }
        // A transfer is added only if a receiver was read before the reporter; with none, the
        // facts still give their lines.
        const QDomElement transfer = fact.firstChildElement(QStringLiteral("RPT_MSP_TR_FACTS"));
        if (transfer.isNull() || !receiver)
            continue;
        tables.R2Table.Append();
        SetFieldText(tables.R2Table, "IDF", receiver->Id);
        SetFieldText(tables.R2Table, "IDM", lastLine);
        // An unknown line number leaves TYPE_ unset, and the writer stores it as null.
        if (const int type = TransferType(ChildText(transfer, QStringLiteral("RMTF_TRTYPE"))); type > 0)
            tables.R2Table.FieldByName(QStringLiteral("TYPE_"))->SetAsInteger(type);
        SetFloat(tables.R2Table, QStringLiteral("VOL"), ParseNumberText(ChildText(transfer, QStringLiteral("RMTF_TOTAL")), ENumberSigns::Dropped));
        SetFieldText(tables.R2Table, "INN", receiver->Inn);
        SetFieldText(tables.R2Table, "NAME", receiver->Name);
        tables.R2Table.Post();
    }
}

}   // namespace

bool LooksLikeInn(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.size() >= 10 && trimmed.front().isDigit();
}

// Digits win over a numeral and need not stand together: "4 класс" gives 4, "IV класс" gives 4
// through its first word, and "класс IV" gives none. The number is not held to 1 to 5, and digits
// too large for an int give 0, not none.
std::optional<int> SmpHazardClass(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    if (!digits.isEmpty()) {
        bool isNumber = false;
        const int value = digits.toInt(&isNumber);
        return isNumber ? value : 0;
    }
    const QString word = text.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    static const QStringList numerals{QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                      QStringLiteral("IV"), QStringLiteral("V")};
    const qsizetype index = numerals.indexOf(word);
    return index < 0 ? std::nullopt : std::optional<int>(int(index) + 1);
}

QDate ParseReportDate(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Only the first ten characters are matched, so a time after the date does no harm:
    // "2023-05-17T00:00:00" is read by the second format. A leading space is not removed here and
    // makes the text raise.
    for (const QString& format : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("yyyy-MM-dd")})
        if (const QDate date = QDate::fromString(text.left(10), format); date.isValid())
            return date;
    throw Exception(QStringLiteral("'") + text + QStringLiteral("' - неверная дата"));
}

bool LoadSmpFromWorkbook(TSmpTables& tables, const QString& fileName, const TReadProgress& progress)
{
    try {
        TWorkbook workbook;
        workbook.Open(fileName);
        ReadReports(tables, workbook.Worksheets(1), fileName, progress);
        // Asking for sheet 2 comes after sheet 1 is read, so a workbook without it returns false
        // with its reports and lines already in the tables.
        ReadTransfers(tables, workbook.Worksheets(2), progress);
        return true;
    } catch (const std::exception&) {
        // a workbook of another layout ends here; what was read of it stays
        for (TkvMemoryData* table : {&tables.List, &tables.R1Table, &tables.R2Table, &tables.Invdog})
            if (table->State() != dsBrowse)
                table->Cancel();
        return false;
    }
}

void LoadSmpFromXml(TSmpTables& tables, const QString& fileName)
{
    TXmlDocument document;
    document.LoadFromFile(fileName);
    const QDomElement packet = TopElement(document.Dom(), QStringLiteral("DATA_PACKET_NI"));
    // A file with another top element adds nothing and does not raise.
    if (packet.isNull())
        return;
    const QString reporterInn = packet.attribute(QStringLiteral("INN"));
    // Converted before the first organisation is looked at, so a bad year raises with no row
    // added.
    const int year = StrToInt(packet.attribute(QStringLiteral("YEAR")).trimmed());
    std::optional<TReceiver> receiver;
    for (QDomElement org = packet.firstChildElement(QStringLiteral("ORG_INFO")); !org.isNull();
         org = org.nextSiblingElement()) {
        const QString inn = ChildText(org, QStringLiteral("INN")).trimmed();
        if (inn.isEmpty())
            continue;
        // Any organisation but the reporter is taken as a receiver, and each replaces the one
        // before. With A, B and then the reporter, both get contracts but the transfers go to B;
        // one after the reporter gets a contract and no transfers.
        if (inn != reporterInn) {
            receiver = ReadReceiver(tables, org, inn, reporterInn);
            continue;
        }
        // A reporter already in the list is skipped whole, so reading the same packet twice does
        // not double its lines.
        if (tables.LocateReport(inn))
            continue;
        AppendXmlReport(tables, org, inn, year, fileName);
        ReadXmlWastes(tables, org, receiver);
    }
}

}   // namespace waste
