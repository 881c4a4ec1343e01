/*
 * Turns the sections into "Name=Value" variables for the form's template and writes the rows of
 * section 2 that found no line onto added pages. F2tpReportVariables must run first: it leaves
 * section 2 on the first leftover row and returns a counter above 220, and
 * AddF2tpSection2Continuation carries on from that row. The current row of section 2 is thus state
 * shared by the two calls, and nothing may move it in between; F2tpControlLines, for one, would
 * rewind it. Both rely on FixedLine, so codes with a reserved line are not printed twice.
 */
#include "modules/air/core/F2tpReport.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QScopeGuard>
#include <utility>
#include <vector>

namespace {

QString FieldText(TDataSet* dataSet, const QString& name)
{
    const TField* field = dataSet ? dataSet->FindField(name) : nullptr;
    return field ? field->Text() : QString();
}

QString FieldText(TDataSet* dataSet, const char* name)
{
    return FieldText(dataSet, QString::fromLatin1(name));
}

// A field of section 2 as printed: the pollutant's code (C1) as the classifier writes it, four
// digits with leading zeros ("0410").
QString Section2Text(TDataSet* s2, const char* name)
{
    const TField* field = s2 ? s2->FindField(QString::fromLatin1(name)) : nullptr;
    // A null code goes on to FieldText and so is not printed as "0000". The width of 4 is a
    // minimum: 322 becomes "0322", a longer code is not cut.
    if (field && !field->IsNull() && qstrcmp(name, "C1") == 0)
        return QStringLiteral("%1").arg(field->AsInteger(), 4, 10, QLatin1Char('0'));
    return FieldText(s2, name);
}

// Runs Read on every row of the data set with its controls disabled; the set ends on its first row.
template <typename Read>
void ForEachRow(TDataSet* dataSet, Read read)
{
    if (!dataSet || !dataSet->Active())
        return;
    dataSet->DisableControls();
    // Runs on an exception too, and rewinds before enabling so that the controls come back on the
    // first row.
    auto enable = qScopeGuard([dataSet] {
        dataSet->First();
        dataSet->EnableControls();
    });
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        read();
}

int FixedLine(int code)
{
    switch (code) {
    case 703: return 201;
    case 322: return 202;
    case 410: return 203;
    // 0 stands for a code without a reserved line, which takes the next free one.
    default: return 0;
    }
}

void AddCardVariables(TDataSet* card, bool shellPath, QStringList& variables)
{
    auto add = [&](const QString& name, const QString& value) { variables << name + QLatin1Char('=') + value; };
    if (shellPath) {
        add(QStringLiteral("C100"), FieldText(card, "PNAZ"));
        add(QStringLiteral("C60"), FieldText(card, "ADR"));
        add(QStringLiteral("_ОКПО"), FieldText(card, "OKPO"));
        add(QStringLiteral("_ОКДП"), FieldText(card, "OKOH1"));
    } else {
        add(QStringLiteral("C100"), FieldText(card, "PNAZ") + QStringLiteral(" (") + FieldText(card, "SNAZ") +
                                        QLatin1Char(')'));
        add(QStringLiteral("C60"), FieldText(card, "ADRI"));
        add(QStringLiteral("_ОКПО"), FieldText(card, "OKPO"));
        add(QStringLiteral("_ОКВЭД"), FieldText(card, "OKOH1"));
        add(QStringLiteral("_ИНН"), FieldText(card, "INN"));
    }
    add(QStringLiteral("_ОКАТО"), FieldText(card, "OKCM"));
    add(QStringLiteral("_ОКОПФ"), FieldText(card, "KOPF"));
    add(QStringLiteral("_ОКФС"), FieldText(card, "KFS"));
}

// Section 2's printed columns and their fields; column 3 only without the entry window.
const std::pair<char, const char*> Section2Columns[] = {{'1', "C1"}, {'B', "CB"}, {'2', "C2"}, {'3', "C3"},
                                                        {'4', "C4"}, {'5', "C5"}};

// Section 2 from its first row: returns the line counter; the set stays on the first row that did
// not fit. The fixed codes take their lines wherever they stand.
int AddSection2Variables(TDataSet* s2, bool shellPath, QStringList& variables)
{
    int line = 203;
    if (!s2 || !s2->Active())
        return line;
    s2->DisableControls();
    // Only the controls are restored here, not the position, because the current row is part of
    // the result.
    auto enable = qScopeGuard([s2] { s2->EnableControls(); });
    TBookmark firstLeft;
    for (s2->First(); !s2->Eof(); s2->Next()) {
        int printed = FixedLine(s2->FieldByName(QStringLiteral("C1"))->AsInteger());
        if (printed == 0) {
            if (line + 1 > F2tpLastSection2Line) {
                // Only the first leftover row is remembered. The loop goes on instead of stopping,
                // since a reserved code further down still has to reach its line.
                if (firstLeft.isEmpty())
                    firstLeft = s2->GetBookmark();
                continue;
            }
            printed = ++line;
        }
        const QString number = QString::number(printed);
        for (const auto& [column, field] : Section2Columns) {
            if (column == '3' && !shellPath)
                continue;
            variables << QStringLiteral("2_%1_%2=").arg(QLatin1Char(column)).arg(number) + Section2Text(s2, field);
        }
    }
    if (firstLeft.isEmpty()) {
        s2->First();
        return line;
    }
    s2->GotoBookmark(firstLeft);
    // The value says only that rows remain, not how many: with 20 ordinary rows 17 are printed, 3
    // are left and 221 is returned.
    return F2tpLastSection2Line + 1;
}

}   // namespace

int F2tpReportVariables(const TF2tpPrintSections& s, int year, bool shellPath, QStringList& variables)
{
    variables << QStringLiteral("_Год=за %1 г.").arg(year);
    AddCardVariables(s.Card, shellPath, variables);
    ForEachRow(s.S1, [&] {
        const QString row = FieldText(s.S1, "CA");
        // The name order differs by section and has to match the template: here the column comes
        // before the line, as in "_7_101", while sections 3 to 5 put the line first, as in
        // "301_4".
        for (int column = 2; column <= 10; ++column)
            variables << QStringLiteral("_%1_%2=").arg(column).arg(row) + FieldText(s.S1, QStringLiteral("C%1").arg(column));
    });
    const int lineCounter = AddSection2Variables(s.S2, shellPath, variables);
    ForEachRow(s.S3, [&] {
        const QString row = FieldText(s.S3, "CA");
        for (int column = 1; column <= 4; ++column)
            variables << QStringLiteral("%1_%2=").arg(row).arg(column) + FieldText(s.S3, QStringLiteral("C%1").arg(column));
    });
    // Section 4 is numbered by the position of its rows, so their order in the data set decides
    // which line each one gets.
    int measure = 401;
    ForEachRow(s.S4, [&] {
        const QString row = QString::number(measure++);
        variables << row + QStringLiteral("_B=") + FieldText(s.S4, "CB") << row + QStringLiteral("_C=") + FieldText(s.S4, "CC");
        for (int column = 1; column <= 6; ++column)
            variables << QStringLiteral("%1_%2=").arg(row).arg(column) + FieldText(s.S4, QStringLiteral("C%1").arg(column));
    });
    ForEachRow(s.S5, [&] {
        const QString row = FieldText(s.S5, "CA");
        for (int column = 3; column <= 4; ++column)
            variables << QStringLiteral("%1_%2=").arg(row).arg(column) + FieldText(s.S5, QStringLiteral("C%1").arg(column));
    });
    return lineCounter;
}

void AddF2tpSection2Continuation(IF2tpSheet& sheet, TDataSet* section2, int lineCounter, bool withColumn3,
                                 const TF2tpSection2Block& block)
{
    if (!section2 || !section2->Active() || section2->Eof() || lineCounter <= F2tpLastSection2Line)
        return;
    struct TColumn
    {
        int col;
        const char* field;
    };
    // Pairs of sheet column and field; each pair carries its own column, so C3 may be appended at
    // the end although it prints between C2 and C4.
    std::vector<TColumn> columns{{1, "CA"}, {2, "C1"}, {4, "CB"}, {8, "C2"}, {12, "C4"}, {14, "C5"}};
    if (withColumn3)
        columns.push_back({10, "C3"});
    // Read once from the template's title row, so the suffix is added a single time however many
    // pages follow.
    const QString title = sheet.Text(1, block.TitleRow) + QStringLiteral(" (дополнение)");
    section2->DisableControls();
    auto restore = qScopeGuard([section2] {
        section2->First();
        section2->EnableControls();
    });
    // Reserved codes can stand among the leftover rows and already have their lines on the first
    // page.
    auto skipFixedRows = [section2] {
        while (!section2->Eof() && FixedLine(section2->FieldByName(QStringLiteral("C1"))->AsInteger()) != 0)
            section2->Next();
    };
    skipFixedRows();
    // Reached after the skip, so that a remainder of reserved codes alone adds neither a page
    // break nor a page.
    if (!section2->Eof())
        sheet.SetEndPage(0);
    // Each pass builds one page. Skipping again between passes keeps trailing reserved codes from
    // opening an empty page. 45 ordinary rows give two pages, the second with 15 filled and 15
    // blank lines.
    for (; !section2->Eof(); skipFixedRows()) {
        const int titleRow = sheet.AppendRowCopy(block.TitleRow);
        sheet.SetText(1, titleRow, title);
        sheet.SetRowHeight(titleRow, sheet.RowHeight(block.HeightRow));
        for (int header = block.TitleRow + 1; header < block.DataRow; ++header)
            sheet.AppendRowCopy(header);
        std::vector<int> lines;
        // All lines and the closing row are appended before any is filled, because rows can only
        // be added at the end of the sheet.
        for (int i = 0; i < F2tpContinuationLines; ++i)
            lines.push_back(sheet.AppendRowCopy(block.DataRow));
        sheet.SetEndPage(sheet.AppendRowCopy(block.EndRow));
        for (int line : lines) {
            skipFixedRows();
            const bool filled = !section2->Eof();
            // A copied line brings along the texts of the template's data row, so lines without a
            // row must be cleared explicitly.
            for (const TColumn& column : columns)
                sheet.SetText(column.col, line, filled ? Section2Text(section2, column.field) : QString());
            if (filled)
                section2->Next();
        }
    }
}
