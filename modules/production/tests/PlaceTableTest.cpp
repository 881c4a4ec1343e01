// The places table's columns: the year's and the settings' adjustments, moving a column, the stored
// lists, the column filter and the raw materials summed below a place.

#include "StructureFixture.h"

#include "modules/production/core/PlaceTable.h"

using namespace prodref;

namespace {

// Gives the titles in column order, so comparing two layouts through it notices a different order
// but not different widths or decodings.
QStringList Titles(const TPlaceLayout& layout)
{
    QStringList titles;
    for (const TPlaceColumn& column : layout.Columns)
        titles << column.Title;
    return titles;
}

}   // namespace

TEST(PlaceTable, TheYearAndTheSettingsAdjustTheColumns)
{
    const TPlaceLayout y2014 = DefaultPlaceLayout(2014, QString(), 1);
    EXPECT_EQ(y2014.Columns[5].Title, QStringLiteral("ОКП прод-ции"));
    EXPECT_EQ(y2014.Columns[5].Decoding, QStringLiteral("nkobp"));
    // The setting text splits at the semicolon: "№ объекта" becomes the title of column 1 and
    // "Объект" its label. Without a semicolon, as with "Корпус" below, the whole text is the
    // label.
    const TPlaceLayout y2015 = DefaultPlaceLayout(2015, QStringLiteral("№ объекта;Объект"), 2);
    EXPECT_EQ(y2015.Columns[5].Field, QStringLiteral("kod34"));
    EXPECT_EQ(y2015.Columns[5].Title, QStringLiteral("ОКПД2 прод-ции"));
    EXPECT_EQ(y2015.Columns[5].Label, QStringLiteral("Продукция по ОКПД2"));
    EXPECT_EQ(y2015.Columns[1].Title, QStringLiteral("№ объекта"));
    EXPECT_EQ(y2015.Columns[1].Label, QStringLiteral("Объект"));
    EXPECT_EQ(DefaultPlaceLayout(2015, QStringLiteral("Корпус"), 1).Columns[1].Label, QStringLiteral("Корпус"));
    // With 2 as the last argument, positions 7 and 8 hold name and nktp; the 2014 layout made with
    // 1 has nob and mar there.
    EXPECT_EQ(y2015.Columns[7].Field, QStringLiteral("name"));
    EXPECT_EQ(y2015.Columns[8].Field, QStringLiteral("nktp"));
    EXPECT_EQ(y2015.Columns[8].Width, 180);
}

TEST(PlaceTable, ColumnsMoveWithinTheEdgesAndTheSettingsFollow)
{
    TPlaceLayout layout = DefaultPlaceLayout(2014, QString(), 1);
    // The eleven columns have indexes 0 to 10, so a step left from 0 or right from 10 is refused
    // and leaves the layout as it was.
    EXPECT_FALSE(ShiftPlaceColumn(layout, 0, -1));
    EXPECT_FALSE(ShiftPlaceColumn(layout, 10, 1));
    ASSERT_TRUE(ShiftPlaceColumn(layout, 6, 1));   // the inventory number past the kind
    EXPECT_EQ(PlaceFieldsSetting(layout), QStringLiteral("nz,kobj,kpp,ktp,kto,okpp,nob,in_,mar,vrs,vrg"));
    // Widths travel with their fields: 68 for in_ and 100 for nob change places, so positions 6
    // and 7 now read 100,68.
    EXPECT_EQ(PlaceWidthsSetting(layout), QStringLiteral("46,61,59,67,66,79,100,68,100,73,77"));
    // NameColumn follows the kind (nob), which the move pushed from 7 to 6.
    EXPECT_EQ(layout.NameColumn, 6);
    EXPECT_EQ(layout.Columns[6].Decoding, QStringLiteral("nob"));   // the kind has no decoding to give
    EXPECT_TRUE(layout.Columns[7].Decoding.isEmpty());
    ASSERT_TRUE(ShiftPlaceColumn(layout, 0, 1));                      // both have decodings: they go along
    EXPECT_EQ(layout.Columns[0].Decoding, QStringLiteral("nkobj"));

    // the stored lists give the layout back; a field of none of the eleven the default
    const TPlaceLayout defaults = DefaultPlaceLayout(2014, QString(), 1);
    const TPlaceLayout stored = StoredPlaceLayout(defaults, PlaceFieldsSetting(layout), PlaceWidthsSetting(layout));
    EXPECT_EQ(Titles(stored), Titles(layout));
    EXPECT_EQ(Titles(StoredPlaceLayout(defaults, QStringLiteral("nz,kobj,kpp,ktp,kto,okpp,xx,nob,mar,vrs,vrg"), {})),
              Titles(defaults));
    // The field is found whatever its letter case: "IN_" matches in_ at index 6.
    EXPECT_EQ(PlaceColumnMeaning(defaults, QStringLiteral("IN_")), 6);
    EXPECT_EQ(PlaceFilterField(6), QStringLiteral("in_"));
    // An empty name means the column cannot be filtered on, as with the kind at 7.
    EXPECT_TRUE(PlaceFilterField(7).isEmpty());
}

TEST(PlaceTable, TheColumnFilterKeepsMatchingRowsAndEveryRowWithShowAll)
{
    const QList<TPlaceFilterPair> filter{{QStringLiteral("nz"), QStringLiteral("3")}};
    // The inner function answers nz for whatever field it is asked, which is enough because the
    // filter names nz alone. It keeps its own copy of the string, so it outlives the argument.
    const auto row = [](const QString& nz) { return [nz](const QString&) { return nz; }; };
    EXPECT_TRUE(PlacePassesFilter(filter, false, row(QStringLiteral("3"))));
    EXPECT_FALSE(PlacePassesFilter(filter, false, row(QStringLiteral("4"))));
    EXPECT_TRUE(PlacePassesFilter(filter, true, row(QStringLiteral("4"))));
}

class PlaceSumsTest : public StructureFixture
{
};

TEST_F(PlaceSumsTest, ThePlaceSumsTheRawMaterialsOfTheEquipmentBelow)
{
    // An empty code leaves its level unrestricted. Each result row is cut down to the material and
    // three of its figures.
    const auto sum = [&](const QString& kpp, const QString& nz, const QString& kobj) {
        const TBoundSql sql = PlaceRawMaterialSums(K, kpp, nz, kobj);
        QStringList rows;
        for (const QVariantList& row : DM->QueryRows(sql.Text, sql.Values))
            rows << row.value(0).toString() + QLatin1Char('|') + row.value(12).toString() + QLatin1Char('|') +
                        row.value(13).toString() + QLatin1Char('|') + row.value(15).toString();
        return rows;
    };
    EXPECT_EQ(sum({}, {}, {}), QStringList{"9301|3|10|5"});   // units 12 and 13: kolt, kols, max press
    EXPECT_EQ(sum(QStringLiteral("101"), QStringLiteral("3"), {}), QStringList{"9301|3|10|5"});
    // A workshop with no matching equipment gives no row at all, not a row of zeros.
    EXPECT_TRUE(sum(QStringLiteral("101"), QStringLiteral("4"), {}).isEmpty());
}
