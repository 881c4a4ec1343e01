/*
 * Tests the functions with codes 61 to 68, which change a report cell from inside an expression,
 * and the two lookups they rest on: numbers for live grids and texts for colours. ApplyFunction
 * receives the cell as text, made by CellReference from grid number, column and row, finds the
 * grid behind the number and calls its setters. A grid spy and a cell spy write the calls they
 * record into one shared list, so a test can compare the calls and their order. A grid's number
 * must be dropped when the grid dies, which the grid spy does in its destructor.
 */
#include "report/expr/BuiltinFunctions.h"
#include "report/expr/ColorNames.h"
#include "report/expr/GridReferences.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A grid and its cells that write down what the functions ask of them.
class TCellSpy : public ICell
{
public:
    // The list belongs to the grid spy, so cell calls land between grid calls in the order they
    // happen. It must outlive this object.
    explicit TCellSpy(QStringList& calls) : calls_(calls) {}

    const TLineStyle* GetBorder(int) const override { return nullptr; }
    void SetBorder(int, const TLineStyle*) override {}
    int GetColSpan() const override { return 0; }
    int GetRowSpan() const override { return 0; }
    void SetColSpan(int span) override { calls_ << QStringLiteral("colspan %1").arg(span); }
    void SetRowSpan(int span) override { calls_ << QStringLiteral("rowspan %1").arg(span); }
    bool GetFormula() const override { return false; }
    void SetFormula(bool) override {}
    int GetAlignment() const override { return 0; }
    void SetAlignment(int) override {}
    TColor GetColor() const override { return clWindow; }
    void SetColor(TColor color) override { calls_ << QStringLiteral("color %1").arg(color); }
    qint8 GetRound() const override { return -1; }
    void SetRound(qint8) override {}
    qint16 GetAngle() const override { return 0; }
    void SetAngle(qint16) override {}
    bool GetTransparent() const override { return false; }
    void SetTransparent(bool on) override { calls_ << QStringLiteral("transparent %1").arg(on); }
    bool GetStretch() const override { return false; }
    void SetStretch(bool on) override { calls_ << QStringLiteral("stretch %1").arg(on); }
    void LoadPicture(const QString&) override {}
    void LoadPictureFromBuffer(QByteArrayView bytes, int pictureType) override
    {
        calls_ << QStringLiteral("picture '%1' %2").arg(QString::fromLatin1(bytes)).arg(pictureType);
    }

private:
    QStringList& calls_;
};

class TGridSpy final : public IReportGrid
{
public:
    QStringList Calls;
    bool HasCells = true;

    TGridSpy() = default;
    // cell_ holds a reference to this object's own Calls, so a copied grid would log its cell
    // calls into the list of the original.
    TGridSpy(const TGridSpy&) = delete;
    // Without this the number would still lead to a destroyed object.
    ~TGridSpy() { DropGridReference(this); }

    void SetColWidth(int col, int width) override { Calls << QStringLiteral("width %1 %2").arg(col).arg(width); }
    void SetRowHeight(int row, int height) override
    {
        Calls << QStringLiteral("height %1 %2").arg(row).arg(height);
    }
    void ChangeCellFont(int col, int row, const QString& name, int size, int style, TColor color) override
    {
        Calls << QStringLiteral("font %1,%2 '%3' %4 %5 %6").arg(col).arg(row).arg(name).arg(size).arg(style).arg(color);
    }
    void ChangeCellBorders(int col, int row, int left, int right, int top, int bottom) override
    {
        Calls << QStringLiteral("borders %1,%2 %3 %4 %5 %6").arg(col).arg(row).arg(left).arg(right).arg(top).arg(bottom);
    }
    ICell* GetCellInterface(int col, int row) override
    {
        // The request is logged before the choice of result, so a grid without cells still shows
        // that it was asked.
        Calls << QStringLiteral("cell %1,%2").arg(col).arg(row);
        return HasCells ? &cell_ : nullptr;
    }
    void SetRowEndPage(int row, bool endPage) override
    {
        Calls << QStringLiteral("endpage %1 %2").arg(row).arg(endPage);
    }
    // Not used by the cell functions.
    QString GetCellText(int, int) override { return {}; }
    void SetCellText(int, int, const QString&) override {}
    int InsertRowCopy(int, int) override { return 0; }
    int InsertColumnCopy(int, int) override { return 0; }
    int GetColWidth(int) override { return 0; }
    int GetRowHeight(int) override { return 0; }
    void SetColCount(int) override {}
    void SetRowCount(int) override {}
    bool GetColumnBreak(int) override { return false; }
    void SetColumnBreak(int, bool) override {}
    bool GetEndPage(int) override { return false; }
    void SetEndPage(int, bool) override {}
    void RefreshMerges() override {}

private:
    TCellSpy cell_{Calls};
};

struct TCellCase
{
    // Code picks the function, Arguments is its raw text, and Calls is the complete expected log.
    // An empty list means the arguments were refused before the grid was touched.
    int Code;
    const char* Arguments;
    QStringList Calls;
};

} // namespace

// A blank argument and an unreadable one differ. In a font or border call a blank becomes a
// default (size 0, colour or border -1), while an unreadable number cancels the whole call. Font
// styles add up: bold 1 and italic 2 give 3. Spans are applied one by one, so a blank skips just
// that span, and 70000 is cut to 16 bits: 70000 - 65536 = 4464.
TEST(CellAttributeFunctions, ChangeTheReferencedCell)
{
    // Picture arguments are split from the right at a comma followed by a space, and at most three
    // parts are taken: type, transparent, stretch. So "P,Q, 1, 1, 1, 1" leaves "P,Q, 1" as the
    // picture, and "PIC,1" has no separator and keeps type 0. A flag of 0 makes no call.
    const TCellCase cases[] = {
        {61, "Arial, 12, bold italic, Red", {"font 2,3 'Arial' 12 3 255"}},
        {61, "Arial, , underline, 255", {"font 2,3 'Arial' 0 4 255"}},
        {61, ", , Undeline StrikeOut, purple", {"font 2,3 '' 0 12 8388736"}},
        {61, "Arial, 12, , Pink", {"font 2,3 'Arial' 12 0 -1"}},
        {61, "Arial, 12", {"font 2,3 'Arial' 12 0 -1"}},
        {61, "Arial, x, bold", {}},
        {62, "1, , 0, 2", {"borders 2,3 1 -1 0 2"}},
        {62, "", {"borders 2,3 -1 -1 -1 -1"}},
        {62, "1, 2, 3, 4, 5", {"borders 2,3 1 2 3 4"}},
        {62, "1, a", {}},
        {63, "Red", {"cell 2,3", "color 255"}},
        {63, "65280", {"cell 2,3", "color 65280"}},
        {63, "clRed", {}},   // the "cl" is put before any name
        {63, "", {}},
        {64, "2, 1", {"cell 2,3", "colspan 2", "rowspan 1"}},
        {64, ", 3", {"cell 2,3", "rowspan 3"}},
        {64, "2, x", {"cell 2,3", "colspan 2"}},   // what was done before the failure stays
        {64, "70000", {"cell 2,3", "colspan 4464"}},   // a 16-bit value
        {65, "1", {"endpage 3 1"}}, {65, "0", {"endpage 3 0"}}, {65, "", {}}, {65, "y", {}},
        {66, "80", {"width 2 80"}}, {66, "", {}},
        {67, "40", {"height 3 40"}}, {67, "'40'", {"height 3 40"}},
        {68, "PIC, 1, 0, 1", {"cell 2,3", "picture 'PIC' 1", "stretch 1"}},
        {68, "PIC, 3, 1", {"cell 2,3", "picture 'PIC' 3", "transparent 1"}},
        {68, "PIC , 2", {"cell 2,3", "picture 'PIC' 2"}},
        {68, "P,Q, 1, 1, 1, 1", {"cell 2,3", "picture 'P,Q, 1' 1", "transparent 1", "stretch 1"}},
        {68, "PIC,1", {"cell 2,3", "picture 'PIC,1' 0"}},
        {68, "", {}},
    };
    for (const auto& c : cases) {
        // A new grid for each row keeps the log free of calls from the row before.
        TGridSpy grid;
        const QString cell = CellReference(&grid, 2, 3);
        // These functions act by side effect, so their own result is empty text even when the
        // arguments are refused.
        EXPECT_EQ(ApplyFunction(c.Code, cell, QString::fromUtf8(c.Arguments)), QString());
        EXPECT_EQ(grid.Calls, c.Calls) << c.Code << " with '" << c.Arguments << "'";
    }
}

TEST(CellAttributeFunctions, OnlyAReferenceToALiveGridActs)
{
    auto grid = std::make_unique<TGridSpy>();
    const QString cell = CellReference(grid.get(), 2, 3);
    // The grid part is in turn missing altogether, not a number, 0, a number no grid was given,
    // and blank.
    for (const char* value : {"", "x,2,3", "0,2,3", "999999,2,3", ",2,3"})
        ApplyFunction(66, QString::fromLatin1(value), QStringLiteral("80"));
    const QString reference = cell.section(QLatin1Char(','), 0, 0);
    // Here the grid number is valid and the column is unreadable, which must stop the call as
    // well.
    ApplyFunction(66, reference + QStringLiteral(",x,3"), QStringLiteral("80"));
    EXPECT_TRUE(grid->Calls.isEmpty()) << grid->Calls.join(QLatin1Char('|')).toStdString();

    grid->HasCells = false;
    ApplyFunction(63, cell, QStringLiteral("Red"));
    ApplyFunction(68, cell, QStringLiteral("PIC, 1"));
    // Both functions ask for the cell once, get null and then do nothing more.
    EXPECT_EQ(grid->Calls, QStringList({"cell 2,3", "cell 2,3"}));

    grid.reset();
    TGridSpy other;
    ApplyFunction(66, cell, QStringLiteral("80"));   // the dropped grid's number is never given again
    EXPECT_TRUE(other.Calls.isEmpty());
}

TEST(CellAttributeFunctions, GridReferences)
{
    TGridSpy first;
    TGridSpy second;
    const int number = GridReference(&first);
    EXPECT_GT(number, 0);
    EXPECT_EQ(GridReference(&first), number);
    EXPECT_NE(GridReference(&second), number);
    EXPECT_EQ(FindReportGrid(number), &first);
    // 0 means no grid in both directions, which is why a real number has to be greater than 0.
    EXPECT_EQ(GridReference(nullptr), 0);
    EXPECT_EQ(FindReportGrid(0), nullptr);
    EXPECT_EQ(CellReference(&first, 4, 7), QStringLiteral("%1,4,7").arg(number));
}

TEST(CellAttributeFunctions, ColorTexts)
{
    // Names match in either case. The $ marks hexadecimal, and -2147483643 is the bit pattern
    // 0x80000005 read as a signed 32-bit number.
    const std::pair<const char*, TColor> colors[] = {
        {"clRed", clRed}, {"CLBLUE", clBlue}, {"clAqua", clAqua}, {"clblack", clBlack},
        {"255", 255}, {"$FF00", 0xFF00}, {"-2147483643", clWindow},
    };
    for (const auto& [text, expected] : colors) {
        // Starts at 1, a value no row expects, so a call that returns true without writing the
        // colour is caught.
        TColor color = 1;
        EXPECT_TRUE(TryStringToColor(QString::fromLatin1(text), color)) << text;
        EXPECT_EQ(color, expected) << text;
    }
    // Red fails here although the cell functions accept it, because they add the prefix before the
    // lookup. In "12a" the readable start is not enough; the whole text must be a number.
    TColor color = 0;
    for (const char* text : {"clPink", "Red", "", "12a"})
        EXPECT_FALSE(TryStringToColor(QString::fromLatin1(text), color)) << text;
}
