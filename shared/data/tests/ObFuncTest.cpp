// Searching any data set by the edit texts of its fields.

#include "TestSupport.h"

#include "shared/data/ObFunc.h"

#include "platform/data/DataSource.h"

#include <gtest/gtest.h>

// A named namespace: the unity build joins this file with others that use the same short names.
namespace locate_by_text {

constexpr TLocateOptions Exact{};
constexpr TLocateOptions Partial = loPartialKey;
// The first option is converted to the set type so that the second can be added to it.
constexpr TLocateOptions CasePartial = TLocateOptions(loCaseInsensitive) | loPartialKey;

// N, NAME, CITY: five rows numbered 1 to 5.
std::unique_ptr<TkvMemoryData> people()
{
    // The rows are chosen for their differences: rows 2 and 5 share a beginning but not the letter
    // case, row 3 has a null city, and row 4 matches "ван" only through its city.
    return MakeTable({{"N", ftInteger}, {"NAME", ftString, 20}, {"CITY", ftString, 20}},
                     {{1, "Иванов", "Москва"},
                      {2, "Петров", "Тверь"},
                      {3, "иванова", QVariant()},
                      {4, "Сидоров", "Иваново"},
                      {5, "ПЕТРОВА", "Омск"}});
}

// Walks from the first row and stops at the match. For a number that is not there it stops at the
// end, so callers pass 1 to 5.
void moveTo(TDataSet& ds, int n)
{
    ds.First();
    while (!ds.Eof() && ds.FieldByName("N")->AsInteger() != n)
        ds.Next();
}

int current(const TDataSet& ds)
{
    return ds.FieldByName("N")->AsInteger();
}

// Counts what the data controls and the after-scroll handler hear while a search runs.
struct Listeners
{
    // Both handlers capture this object, so it has to stay in place and alive while the data set
    // is being moved.
    explicit Listeners(TDataSet& ds) : source(&ds)
    {
        source.OnDataChange = [this](TDataSource*, TField*) { ++dataChanges; };
        ds.AfterScroll = [this](TDataSet*) { ++scrolls; };
    }
    void reset() { dataChanges = scrolls = 0; }

    TDataSource source;
    int dataChanges = 0;
    int scrolls = 0;
};

TEST(LocateByFieldText, StepsFromTheCurrentRowOrTheEdge)
{
    struct Case
    {
        const char* what;
        int start;
        const char* text;
        // fromEdge starts at the first row, or at the last when going backwards; otherwise the
        // search begins at the current row, which itself counts unless skipCurrent is set.
        bool fromEdge, skipCurrent, forward;
        TLocateOptions options;
        int found;   // 0: nothing found, the cursor stays
    };
    // One case traced: backwards from row 5 with the current row skipped, "ПЕТРОВ" passes Сидоров
    // and иванова and stops at row 2, whose Петров begins with it when case is ignored.
    const Case cases[] = {
        {"exact", 1, "Петров", false, false, true, Exact, 2},
        {"the current row counts", 2, "Петров", false, false, true, Exact, 2},
        {"a prefix begins the text", 1, "Пет", false, false, true, Partial, 2},
        {"a prefix in any case", 2, "ива", false, false, true, CasePartial, 3},
        {"skipping the current row", 2, "петров", false, true, true, CasePartial, 5},
        {"a prefix never matches inside the text", 1, "ванов", false, false, true, CasePartial, 0},
        {"from the first row", 5, "ИВ", true, false, true, CasePartial, 1},
        {"backwards from the last row", 1, "ПЕТРОВ", true, false, false, CasePartial, 5},
        {"backwards skipping the current row", 5, "ПЕТРОВ", false, true, false, CasePartial, 2},
        {"nothing after the last row", 5, "ПЕТРОВА", false, true, true, Exact, 0},
        {"an empty text never matches", 1, "", true, false, true, CasePartial, 0},
        {"case matters without the option", 1, "иванов", false, false, true, Partial, 3},
    };
    auto ds = people();
    Listeners listeners(*ds);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moveTo(*ds, c.start);
        // Moving to the start row fires the same handlers, so the counters are cleared after the
        // move and before the search.
        listeners.reset();
        const bool found = LocateByFieldText(ds.get(), ds->FieldByName("NAME"), QString::fromUtf8(c.text),
                                             c.fromEdge, c.skipCurrent, c.forward, c.options);
        EXPECT_EQ(found, c.found != 0);
        // A search that finds nothing must put the cursor back on the row it started from.
        EXPECT_EQ(current(*ds), c.found ? c.found : c.start);
        // The controls hear the end of the walk only; dependent windows follow the final move.
        EXPECT_EQ(listeners.dataChanges, 1);
        // The handler is held back during the walk: one call after a hit, none after a miss, even
        // though the cursor travelled through the rows.
        EXPECT_EQ(listeners.scrolls, found ? 1 : 0);
        EXPECT_TRUE(ds->AfterScroll);
        // Disabling is counted, so a missing enable would leave the controls dead for good.
        EXPECT_FALSE(ds->ControlsDisabled());
    }
    // A missing field is answered with false, not an exception.
    EXPECT_FALSE(LocateByFieldText(ds.get(), nullptr, QStringLiteral("x"), true, false, true, Exact));
}

TEST(LocateByFieldsText, AnyFieldMayContainTheText)
{
    struct Case
    {
        const char* what;
        int start;
        const char* text;
        // Without fromCurrent the search starts at the first or last row, by direction. With it
        // the current row is skipped, so repeating the call steps from hit to hit.
        bool fromCurrent, forward;
        TLocateOptions options;
        int found;
    };
    // Here the text may stand anywhere in a field. "ван" continued from row 1 passes row 2, where
    // neither Петров nor Тверь holds it, and stops at row 3. The whole "иваново" is not in row 1's
    // Иванов, so the city of row 4 is the first hit.
    const Case cases[] = {
        {"from the first row, either field", 5, "иваново", false, true, TLocateOptions(loCaseInsensitive), 4},
        {"contained anywhere", 5, "ВАН", false, true, CasePartial, 1},
        {"continuing after the current row", 1, "ван", true, true, CasePartial, 3},
        {"backwards from the last row", 1, "ван", false, false, CasePartial, 4},
        {"continuing backwards", 4, "ван", true, false, CasePartial, 3},
        {"an empty field never matches", 1, "", false, true, CasePartial, 0},
        {"not there", 2, "Казань", false, true, CasePartial, 0},
    };
    auto ds = people();
    Listeners listeners(*ds);
    // The data set owns the fields; the list only borrows them and must not outlive it.
    const std::vector<TField*> fields{ds->FieldByName("NAME"), ds->FieldByName("CITY")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moveTo(*ds, c.start);
        listeners.reset();
        const bool found = LocateByFieldsText(ds.get(), fields, QString::fromUtf8(c.text), c.fromCurrent,
                                              c.forward, c.options);
        EXPECT_EQ(found, c.found != 0);
        EXPECT_EQ(current(*ds), c.found ? c.found : c.start);
        EXPECT_EQ(listeners.scrolls, found ? 1 : 0);
    }
    // The text does occur in row 2, but with no fields to look in the answer is false.
    EXPECT_FALSE(LocateByFieldsText(ds.get(), {}, QStringLiteral("Тверь"), false, true, Exact));
}

TEST(LocateByFieldText, RestoresHandlerAndControlsWhenTheTextRaises)
{
    auto ds = people();
    Listeners listeners(*ds);
    TField* name = ds->FieldByName("NAME");
    // Rows 1 and 2 pass and row 3 raises, so the exception comes in the middle of the walk, when
    // the handler is detached and the controls are disabled.
    name->OnGetText = [](TField* field, QString&, bool) {
        if (field->DataSet()->FieldByName("N")->AsInteger() == 3)
            throw Exception(QStringLiteral("broken"));
    };
    // The exception must reach the caller, and the handler and the controls must be back in place
    // by then.
    EXPECT_THROW(LocateByFieldText(ds.get(), name, QStringLiteral("x"), true, false, true, Exact), Exception);
    EXPECT_TRUE(ds->AfterScroll);
    EXPECT_FALSE(ds->ControlsDisabled());
}

}   // namespace locate_by_text
