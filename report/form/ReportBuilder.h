#pragma once
// Fills a result grid from a template grid and the report's data sets. The template's rows are bands
// by their kind: the title once, the page header and page footer on every page, the detail rows once
// per record of the data sets their cells read, group headers and footers around each group, the
// closing footer once. Detail rows of a deeper level belong to the data sets that follow a record of
// the level above (master and detail), and are written under each of its records.
//
// Levels: a Detail row's level is the level of the data sets its cells read. A group row's level is a
// group index: with group keys of that index it heads or ends each group of their data set's level;
// without keys it heads or ends the records of the level of that number as a whole (the detail
// records under one master record).
//
// A module may replace the data sets by its own callbacks: one that tells whether a level has no
// (more) records, and one that fills each detail row. Data sets of one level that follow no other
// (a table and its cross table) step together, row by row.
//
// A row that overflows the page moves below the next page header, or, with DivRow, is divided there;
// with GroupInOnePage the page ends move to group boundaries after the body is written.
//
// The plan of every row and cell (its cell object, field and data set) is made once per build, so the
// build is linear in records x cells.

#include <QString>
#include <vector>

class IRepDataSet;
class IRepField;
class TCellObject;
class TCellProp;
class TDesGridReport;
class TGroupItem;
class TRepcoreGrid;
struct TValuePicture;

class TReportBuilder
{
public:
    TReportBuilder(TDesGridReport& source, TRepcoreGrid& result);

    // Start row 1 replaces the result's rows; below 0 appends after them. A data set that fails to
    // open raises; any later error ends the build with the rows written so far.
    void Build(int startRow);

private:
    struct TCellPlan
    {
        int Col = 0;
        TCellProp* Prop = nullptr;
        TCellObject* Object = nullptr;   // none for a cell without template content
        IRepField* Field = nullptr;
        IRepDataSet* DataSet = nullptr;
    };
    struct TRowPlan
    {
        int Row = 0;
        int Kind = 0;
        int Level = 0;
        int DataLevel = 0;   // the data level the row belongs to
        bool Keyed = false;  // a group row whose index has group keys
        bool EndPage = false;
        int Height = 0;      // pixels
        std::vector<TCellPlan> Cells;
    };
    struct TTotal
    {
        TCellObject* Object;
        IRepField* Field;
        IRepDataSet* DataSet;
        int RowKind;
        int RowLevel;
        int Col;
    };
    struct TKey
    {
        TGroupItem* Item;
        IRepDataSet* DataSet;
        int GroupIndex;
        QString Remembered;
    };

    // Opens the report's data sets; a failure names the data set and ends the build.
    void OpenAll();
    void Plan();
    // The columns scaled to fill the page's printable width.
    void StretchColumns();
    IRepDataSet* Driver(int level) const;
    // The body rows from index first that belong to the level or a deeper one; the index past them.
    int BlockEnd(int first, int level) const;
    void RunLevel(int level, int first, int last);
    void WriteRecord(int level, int first, int last, bool& accumulated);
    void WriteGroupRows(int level, int kind, int fromGroup, int first, int last, bool keyed);
    void WriteBand(int kind);
    void WriteRow(const TRowPlan& row, bool detail);
    QString Evaluate(const TCellPlan& cell);
    void Accumulate(int level);
    // Takes the current record's value of the column back out of the Sum totals of the level.
    void Unaccumulate(int level, int col);
    void ResetTotals(int kind, int level);
    void RememberKeys();
    // The smallest group index whose key changes on the next record; -1 for none.
    int NextBreak(int level);
    bool Fits(int height) const;
    // The pixels of the page left for a row that is divided; 0 when too few to be worth it.
    int PixelsLeft() const;
    int NativeToPixels(double native) const;
    // The pixels left on the page, and those of a whole page's body.
    int RoomLeft() const;
    int PageRoom() const;
    // The pictures the row's cells show from their values (ValuePicture.h), and the row's height
    // with them, within the room left on the page.
    std::vector<TValuePicture> ReadPictures(const TRowPlan& row, bool detail);
    int PictureRowHeight(const TRowPlan& row, const std::vector<TValuePicture>& pictures) const;
    // The result row keeps what fits of its texts; the rest goes to a row on the next page.
    void SplitRow(int upper, int height, int kept);
    // A page ends; overflowing is the row that moves on to the next one.
    void NewPage(const TRowPlan* overflowing = nullptr);
    // Moves the page ends of the body to group boundaries where a group fits on one page.
    void KeepGroupsOnPages();
    double RowNative(int height) const;

    TDesGridReport& source_;
    TRepcoreGrid& result_;
    std::vector<TRowPlan> rows_;
    std::vector<int> body_;   // indexes into rows_ of the Detail and group rows
    std::vector<std::vector<IRepDataSet*>> levelDataSets_;
    std::vector<std::vector<TTotal>> totals_;   // by the level of their field's data set
    std::vector<TKey> keys_;
    int outRow_ = 1;
    double position_ = 0;   // tenths of a millimetre from the page's top edge
    double pageBottom_ = 0; // where the page footer must start at the latest
    double footerHeight_ = 0;
    double groupFooterHeight_ = 0;
    int maxLevel_ = 0;
    bool done_ = false;     // the page limit is reached
    bool previousDetail_ = false;
};
