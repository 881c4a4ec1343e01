#pragma once
// The printed 2-TP (air): the report variables that carry every figure of the form into its
// template, and the continuation pages of section 2 for the rows the form's first page has no
// lines for. The printed form has lines 201 to 220 for section 2: the codes 703, 322 and 410 take
// lines 201 to 203 wherever they stand, the other rows follow from 204.

#include <QString>
#include <QStringList>

class TDataSet;

struct TF2tpPrintSections
{
    TDataSet* Card = nullptr;
    TDataSet* S1 = nullptr;
    TDataSet* S2 = nullptr;
    TDataSet* S3 = nullptr;
    TDataSet* S4 = nullptr;
    TDataSet* S5 = nullptr;
};

inline constexpr int F2tpLastSection2Line = 220;

// The variables "Name=Value" of the form for the year. ShellPath: the form printed without the
// entry window (the full name alone, the address ADR, the activity code as "_ОКДП", section 2's
// column 3). Each section is left on its first row, section 2 on the first row that did not fit.
// Returns the section 2 line counter: 221 when rows remain for continuation pages.
int F2tpReportVariables(const TF2tpPrintSections& sections, int year, bool shellPath, QStringList& variables);

// The sheet of a built report as the continuation pages need it; rows and columns from 1.
class IF2tpSheet
{
public:
    virtual QString Text(int col, int row) = 0;
    virtual void SetText(int col, int row, const QString& text) = 0;
    // A copy of the row (height, formats and texts) added at the end; the new row's number.
    virtual int AppendRowCopy(int sourceRow) = 0;
    virtual int RowHeight(int row) = 0;
    virtual void SetRowHeight(int row, int height) = 0;
    // A page ends after the row; row 0: after the sheet's last row.
    virtual void SetEndPage(int row) = 0;

protected:
    ~IF2tpSheet() = default;
};

// Where the template keeps section 2's block: the row whose height the title takes, the title
// row, the four header rows after it, the data line and the row that closes the page.
struct TF2tpSection2Block
{
    int HeightRow = 38;
    int TitleRow = 40;
    int DataRow = 45;
    int EndRow = 65;
};
inline constexpr int F2tpContinuationLines = 30;

// Pages of 30 lines for section 2's rows from the current one on, after the sheet's last page, each headed by the section's
// title + " (дополнение)" and its header; runs only when rows remain and LineCounter passed 220.
// The fixed codes, printed on the first page, are skipped. WithColumn3: section 2's C3 goes into
// column 10 too. Section 2 ends on its first row.
void AddF2tpSection2Continuation(IF2tpSheet& sheet, TDataSet* section2, int lineCounter, bool withColumn3,
                                 const TF2tpSection2Block& block = {});
