/*
 * Loads waste reports from semicolon-separated text files or a workbook into staging tables, then
 * moves them into the report tables O2TPR1 and O2TPR2. Titles and lines are staged separately and
 * meet through FACTORY_CODE, so a line without a title is never transferred. For text files the
 * caller empties the staging and loads the OKATO codes before the titles, which are decoded with
 * them; ReadPtkWorkbook empties titles and lines itself. TransferPtkReports comes last and walks
 * the staged titles, adding a missing enterprise before its report. The database and the default
 * region and year come from the shared DM and WS.
 */
#include "modules/waste/core/loaders/PtkStaging.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/F2tpFill.h"

#include "platform/db/IBSQL.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QDate>
#include <QFile>

namespace waste {

namespace {

// The report columns of NUM01 to NUM15.
constexpr const char* NumColumns[] = {"NALOTX", "FACTOB", "KOLOTX",    "KOLOTXIMP", "ISPOTX",
                                      "SOTX",   "DRPRED", "DRPREDISP", "DRPREDOB",  "DRPREDHR",
                                      "DRPREDZAH", "OBRAZM", "OBRAZMHR", "OBRAZMZAH", "ENDOTX"};
// Has to equal the number of entries in NumColumns and of amounts handed to InsertLine.
// Placeholders are counted from it, so a mismatch gives an insert whose columns and values differ
// in number.
constexpr int NumCount = 15;

QStringList NumFields()
{
    QStringList fields;
    // Padding to two digits gives NUM01 to NUM15. The position ties a staged column to the report:
    // NUM01 goes to NALOTX, NUM15 to ENDOTX.
    for (int i = 1; i <= NumCount; ++i)
        fields << QStringLiteral("NUM%1").arg(i, 2, 10, QLatin1Char('0'));
    return fields;
}

QString Placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

QStringList ReadLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Ошибка открытия файла - ") + fileName);
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Splitting at the line feed leaves the carriage return of Windows line ends, which would
    // otherwise stick to the last field.
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // Empty lines at the end are dropped so that they don't count in the progress total; those in
    // the middle stay, and ForEachLine skips them.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Calls Row for every line after the header (every line when there is none) with its fields.
template <class Row>
int ForEachLine(const QString& fileName, bool header, const TPtkProgress& progress, Row row)
{
    const QStringList lines = ReadLines(fileName);
    int staged = 0;
    for (int i = header ? 1 : 0; i < lines.size(); ++i) {
        // Progress is reported before the blank check, so the position is the line's number in the
        // file, header included, and still reaches the total when lines are skipped.
        if (progress)
            progress(i + 1, int(lines.size()));
        if (lines[i].trimmed().isEmpty())
            continue;
        const QString line = lines[i];
        // The callback gets a reader for fields numbered from 1 and the raw line. Its answer says
        // whether the line was staged, and only those are counted.
        staged += row([&line](int n) { return ExtractDelimitedItem(line, QStringLiteral(";"), n); }, line) ? 1 : 0;
    }
    return staged;
}

QString RegionOfOkato(const QString& okato)
{
    return okato.isEmpty() ? QString()
                           : DM->GetSqlValue(QStringLiteral("select first 1 KOD from KLREG where OKATO = ?"), {okato});
}

QVariant NullWhenEmpty(const QString& text)
{
    // Empty text becomes null, so a missing code is stored as no value rather than as an empty
    // string.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void InsertLine(const QString& factory, const QString& wasteId, const QString& name, int hazardClass,
                const QList<double>& numbers)
{
    // Five fixed values come first and the amounts follow in the order NUM01 to NUM15, which makes
    // 20 values for 5 + NumCount placeholders. The caller must pass exactly NumCount amounts.
    QVariantList values{DM->NewId(), factory, NullWhenEmpty(wasteId), name.left(100), hazardClass};
    for (double number : numbers)
        values << number;
    DM->ExecSql(QStringLiteral("insert into O2TPR_2TPTMP (ID, FACTORY_CODE, WASTE_ID, NAMEKTV, KL_OP, ") +
                    NumFields().join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                    Placeholders(5 + NumCount) + QStringLiteral(")"),
                values);
}

// The enterprise's card, region and address, for a title whose INN has no card; a failure ends
// them quietly.
void AddEnterprise(const TIBSQL& title)
{
    const auto text = [&title](const char* column) { return title.FieldByName(QString::fromLatin1(column)).AsString(); };
    const QString inn = text("INN");
    // A card is added only if the title has no KODP, does have an INN, and B0002 holds no card
    // under that INN. This makes repeated transfers harmless to existing cards.
    if (!text("KODP").isEmpty() || inn.isEmpty() ||
        !DM->GetSqlValue(QStringLiteral("select KOD from B0002 where KOD = ?"), {inn}).isEmpty())
        return;
    const QString region = text("REG_FACTORY").isEmpty() ? WS.Region : text("REG_FACTORY");
    try {
        // The INN serves as the card's KOD as well, matching TransferReport, which uses the INN as
        // KODP when the title has none. Long texts are cut before the insert.
        DM->ExecSql(QStringLiteral("insert into B0002 (KOD, SNAZ, PNAZ, OKOH1, INN, OKPO, OKCM, ADR) "
                                   "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {inn, text("SNAZ").left(60), text("PNAZ").left(1000), text("OKOH1"), inn, text("OKPO").left(10),
                     NullWhenEmpty(text("OKATO")), text("PADDRES").left(500)});
        DM->ExecSql(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (?, ?)"), {inn, region});
        DM->ExecSql(QStringLiteral("insert into ADDRESSES (ID, NUCODE, ADDRESS, OKATO) values (0, ?, ?, ?)"),
                    {inn, text("PADDRES").left(500), NullWhenEmpty(text("OKATO_FACTORY"))});
    } catch (const std::exception&) {
        DM->MainTR.RollbackRetaining();   // the card stays as far as it came
    }
}

void TransferReport(const TIBSQL& title, int mode)
{
    const auto text = [&title](const char* column) { return title.FieldByName(QString::fromLatin1(column)).AsString(); };
    // Enterprise, region and year form the key of the report being replaced. A title without KODP
    // goes under its INN, and one without a region under the module's region.
    const QString kodp = text("KODP").isEmpty() ? text("INN") : text("KODP");
    const QString region = text("REG").isEmpty() ? WS.Region : text("REG");
    const int year = title.FieldByName(QStringLiteral("YEAR_")).AsInteger();
    const QString factory = text("FACTORY_CODE");
    const QVariantList key{kodp, region, year};

    TReportUnit unit;
    // The old report goes first so that a reload doesn't double it. In O2TPR1 only rows with PQ 0
    // or null are deleted, so rows with another PQ survive; the other two tables lose everything
    // under the key.
    unit.Exec(QStringLiteral("delete from O2TPR1 where KODP = ? and REG = ? and YEAR_ = ? and (PQ = 0 or PQ is null)"), key);
    unit.Exec(QStringLiteral("delete from O2TPR2 where KODP = ? and REG = ? and YEAR_ = ?"), key);
    unit.Exec(QStringLiteral("delete from O2TPR3 where KODP = ? and REG = ? and YEAR_ = ?"), key);
    QStringList columns;
    for (const char* column : NumColumns)
        columns << QString::fromLatin1(column);
    const QString insert = QStringLiteral("insert into O2TPR1 (ID, KODP, YEAR_, REG, NAMEKTV, KTV, KL_OP, ") +
                           columns.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                           Placeholders(7 + NumCount) + QStringLiteral(")");
    TIBSQL lines(&DM->MainDB, &DM->MainTR);
    lines.SetSQL(QStringLiteral("select NAMEKTV, KTV786, WASTE_ID, KL_OP, ") + NumFields().join(QStringLiteral(", ")) +
                 QStringLiteral(" from O2TPR_2TPTMP where FACTORY_CODE = ? order by ID"));
    lines.Params(0).SetAsString(factory);
    // All lines are read and the cursor is closed before the first insert, so reading and writing
    // don't overlap.
    QList<QVariantList> rows;
    for (lines.ExecQuery(); !lines.Eof(); lines.Next()) {
        // The order must follow the column list of the insert. Mode 0 takes the waste code from
        // KTV786, any other mode from WASTE_ID; the amounts start at field 4, after the four
        // descriptive ones.
        QVariantList values{unit.NewId(), kodp, year, region, lines.Fields(0).AsString(),
                            lines.Fields(mode == 0 ? 1 : 2).AsString(), lines.Fields(3).AsVariant()};
        for (int i = 0; i < NumCount; ++i)
            values << lines.Fields(4 + i).AsVariant();
        rows << values;
    }
    lines.Close();
    for (const QVariantList& values : rows)
        unit.Exec(insert, values);
    const QVariant objects = title.FieldByName(QStringLiteral("KOLOB")).AsVariant();
    const QVariant unlicensed = title.FieldByName(QStringLiteral("KOLOBNO")).AsVariant();
    const QVariant area = title.FieldByName(QStringLiteral("PLOB")).AsVariant();
    // A row is written only if at least one figure is not zero; null counts as zero. Titles from a
    // workbook are staged with three zeros and so get no such row.
    if (objects.toInt() != 0 || unlicensed.toInt() != 0 || area.toDouble() != 0)
        unit.Exec(QStringLiteral("insert into O2TPR2 (ID, KODP, YEAR_, KOLOB, KOLOBNO, PLOB, REG) values (?, ?, ?, ?, ?, ?, ?)"),
                  {unit.NewId(), kodp, year, objects, unlicensed, area, region});
    // The commit stands after the last insert, so the deletes above are not confirmed before the
    // new rows are in.
    unit.Commit();
}

}   // namespace

void EmptyPtkTitles()
{
    DM->ExecSql(QStringLiteral("delete from O2TPR_TITLETMP"));
}

void EmptyPtkLines()
{
    DM->ExecSql(QStringLiteral("delete from O2TPR_2TPTMP"));
}

void EmptyPtkStaging()
{
    // This also clears the waste list, which ReadPtkWorkbook leaves alone.
    EmptyPtkTitles();
    EmptyPtkLines();
    DM->ExecSql(QStringLiteral("delete from O2TPR_WASTETMP"));
}

QString DecodePtkOkato(const QString& ptkCode)
{
    if (ptkCode.isEmpty())
        return QString();
    // Several OKATO rows may share one PTK code; the one with the highest RAZDEL is taken, and a
    // null RAZDEL comes last. Rows with an empty KOD are passed over, as they would decode to
    // nothing. PTK_CODE is filled by ReadPtkOkatoCodes, so that file has to be loaded first.
    return DM->GetSqlValue(QStringLiteral("select first 1 KOD from KLOKATO where PTK_CODE = ? and KOD <> '' "
                                          "order by RAZDEL desc nulls last"),
                           {ptkCode});
}

int ReadPtkTitles(const QString& fileName, const TPtkProgress& progress)
{
    return ForEachLine(fileName, true, progress, [](const auto& field, const QString&) {
        // Only lines with "2" in the second field are staged; the rest are left out of the
        // returned count.
        if (field(2).trimmed() != QLatin1String("2"))
            return false;
        const QString okohText = field(6).trimmed();
        // Field 5 gives OKATO and REG, field 4 the factory's OKATO and region. A code that can't
        // be decoded leaves both columns null, and the transfer then falls back to the module's
        // region.
        const QString okato = DecodePtkOkato(field(5).trimmed());
        const QString factoryOkato = DecodePtkOkato(field(4).trimmed());
        TDateTime entered;
        // A date that can't be read is replaced by today's, just as an unreadable year below
        // becomes the module's year.
        const QDate indate = TryStrToDate(field(17).trimmed(), entered) ? DateToQt(entered) : QDate::currentDate();
        DM->ExecSql(QStringLiteral("insert into O2TPR_TITLETMP (ID, FACTORY_CODE, YEAR_, ID_OKATO, ID_OKATO2TP, OKOH1, "
                                   "PTKCODE, PNAZ, SNAZ, INN, PHONE, PADDRES, OKPO, DOLJ, NAME, INDATE, KOLOB, KOLOBNO, "
                                   "PLOB, OKATO, OKATO_FACTORY, REG, REG_FACTORY) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {DM->NewId(), field(1).trimmed(), StrToIntDef(field(3).trimmed(), WS.Year), field(4).trimmed(),
                     field(5).trimmed(),
                     !okohText.isEmpty() && okohText.front().isDigit() ? QVariant(okohText) : QVariant(),
                     field(7).trimmed(), field(9), field(10), field(11).trimmed(), field(12), field(13),
                     field(14).trimmed(), field(15), field(16), indate, StrToIntDef(field(18).trimmed(), 0),
                     StrToIntDef(field(19).trimmed(), 0), double(ParseNumberText(field(20), ENumberSigns::Dropped)),
                     NullWhenEmpty(okato),
                     NullWhenEmpty(factoryOkato), NullWhenEmpty(RegionOfOkato(okato)),
                     NullWhenEmpty(RegionOfOkato(factoryOkato))});
        return true;
    });
}

int ReadPtkWasteList(const QString& fileName, const TPtkProgress& progress)
{
    return ForEachLine(fileName, true, progress, [](const auto& field, const QString&) {
        // Field 1 of the file is itself the row's ID, unlike in the other staging tables, where
        // NewId supplies it. Empty the table before reading a list again, or the same IDs come in
        // twice.
        DM->ExecSql(QStringLiteral("insert into O2TPR_WASTETMP (ID, NAME, KTV786) values (?, ?, ?)"),
                    {field(1), field(2), field(3).trimmed()});
        return true;
    });
}

int ReadPtkLines(const QString& fileName, const TPtkProgress& progress)
{
    return ForEachLine(fileName, true, progress, [](const auto& field, const QString& line) {
        const QString wasteId = field(4).trimmed();
        // Lines whose waste is the word NULL are skipped. A line with an empty waste field is
        // still staged, with WASTE_ID null.
        if (wasteId == QLatin1String("NULL") || wasteId == QLatin1String("null"))
            return false;
        QList<double> numbers;
        // Fields 6 to 19 give 14 amounts and the one read below is the fifteenth, which makes up
        // NumCount. section counts from 0, so its index 22 is field 23, right after the name in
        // field 22.
        for (int n = 6; n <= 19; ++n)
            numbers << ParseNumberText(field(n), ENumberSigns::Dropped);
        // the last amount may end the line without a ";"
        numbers << ParseNumberText(line.section(QLatin1Char(';'), 22, 22), ENumberSigns::Dropped);
        InsertLine(field(2).trimmed(), wasteId, field(22), StrToIntDef(field(5).trimmed(), 0), numbers);
        return true;
    });
}

int ReadPtkOkatoCodes(const QString& fileName, const TPtkProgress& progress)
{
    // This file has no header, so its first line is data too. The count returned is of lines read:
    // a KOD unknown to KLOKATO updates nothing but is still counted.
    return ForEachLine(fileName, false, progress, [](const auto& field, const QString&) {
        DM->ExecSql(QStringLiteral("update KLOKATO set PTK_CODE = ? where KOD = ?"), {field(1), field(6)});
        return true;
    });
}

bool ReadPtkWorkbook(const QString& fileName, const TPtkProgress& progress)
{
    TWorkbook workbook;
    workbook.Open(fileName);
    const TWorksheet& sheet = workbook.ActiveSheet();
    // Staging is emptied before the heading is checked, so a rejected workbook leaves no titles or
    // lines of an earlier load to be transferred by mistake.
    EmptyPtkTitles();
    EmptyPtkLines();
    // The first cell must hold the year heading, in upper or lower case; anything else is not
    // taken for a report, and false is returned.
    if (sheet.CellText(1, 1).trimmed().toUpper() != QStringLiteral("ГОД"))
        return false;
    for (int row = 2; row <= sheet.LastRow(); ++row) {
        if (progress)
            progress(row - 1, sheet.LastRow());
        const auto cell = [&](int column) { return sheet.CellText(row, column).trimmed(); };
        const int year = StrToIntDef(cell(1), 0);
        // Rows without a numeric year, such as blank rows or notes between the data, are skipped.
        if (year == 0)
            continue;
        const QString inn = cell(11);
        // INN 123 in 2023 becomes "123/2023", and the title and its lines get the same text, which
        // is what joins them later.
        const QString okato = cell(10);
        // the lines belong to the title of their year: a workbook may hold several years of one INN
        const QString factory = inn + QLatin1Char('/') + QString::number(year);
        // Each row of the sheet repeats the enterprise's data, so the title is inserted at the
        // first row of its year and INN. What later rows say about the enterprise is not read into
        // it.
        if (DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR_TITLETMP where YEAR_ = ? and INN = ?"), {year, inn})
                .toInt() == 0) {
            const QString region = DM->FindRegionByOkato(okato, WS.Region);
            const QString okoh = DM->GetSqlValue(QStringLiteral("select first 1 KOD from KLOKVED where NAME = ?"), {cell(3)});
            DM->ExecSql(QStringLiteral("insert into O2TPR_TITLETMP (ID, FACTORY_CODE, YEAR_, OKOH1, PNAZ, SNAZ, INN, "
                                       "OKATO, OKATO_FACTORY, REG, REG_FACTORY, KOLOB, KOLOBNO, PLOB) "
                                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0)"),
                        {DM->NewId(), factory, year, NullWhenEmpty(okoh), cell(8), cell(8), inn, NullWhenEmpty(okato),
                         NullWhenEmpty(okato), NullWhenEmpty(region), NullWhenEmpty(region)});
        }
        QList<double> numbers;
        // Columns 13 to 27 are 15 amounts, one for each NUM field, in the same order.
        for (int column = 13; column <= 27; ++column)
            numbers << ParseNumberText(cell(column), ENumberSigns::Dropped);
        InsertLine(factory, cell(5), cell(4), StrToIntDef(cell(6), 0), numbers);
    }
    return true;
}

void TransferPtkReports(int mode, bool reload, const TPtkProgress& progress)
{
    const int count = DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR_TITLETMP")).toInt();
    // The IDs are collected up front, so no cursor over the titles is open while the loop below
    // writes and commits reports.
    const QStringList ids = [] {
        QStringList found;
        TIBSQL select(&DM->MainDB, &DM->MainTR);
        select.SetSQL(QStringLiteral("select ID from O2TPR_TITLETMP order by ID"));
        for (select.ExecQuery(); !select.Eof(); select.Next())
            found << select.Fields(0).AsString();
        select.Close();
        return found;
    }();
    int position = 0;
    for (const QString& id : ids) {
        if (progress)
            progress(++position, count);
        TIBSQL title(&DM->MainDB, &DM->MainTR);
        title.SetSQL(QStringLiteral("select * from O2TPR_TITLETMP where ID = ?"));
        title.Params(0).SetAsString(id);
        title.ExecQuery();
        // A title that has gone since the IDs were collected is passed over.
        if (title.Eof())
            continue;
        // The enterprise is added before the report, which may be stored under the same INN. It
        // happens even if the report itself is then skipped.
        AddEnterprise(title);
        const int stored = title.FieldByName(QStringLiteral("IS2TP")).AsInteger();
        // A title whose IS2TP is not zero is transferred again only on reload, so a plain run
        // leaves the reports marked there untouched.
        if (stored == 0 || reload)
            TransferReport(title, mode);
        // The title is closed only now because both calls above read their fields straight from
        // the open query.
        title.Close();
    }
}

}   // namespace waste
