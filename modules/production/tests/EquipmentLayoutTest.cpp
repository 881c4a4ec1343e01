// The equipment list's stored layout and the object structure's say on a unit's places.

#include "ProdrefFixture.h"

#include "modules/production/core/EquipmentLayout.h"
#include "modules/production/core/EquipmentPlaces.h"

#include "platform/files/IniFile.h"

#include <QTemporaryDir>

using namespace prodref;

namespace {

// The first read finds no file, so it shows the built-in design. The second reads a list cut to
// twelve columns, which gains column 12 (NVIP) back and so has 13 entries, not the design's 14:
// the last design column is not restored.
TEST(EquipmentLayout, MissingKeysGiveTheDesignAndTwelveColumnsGainTheOutlets)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("vestra.ini"));
    const TEquipmentLayout design = ReadEquipmentLayout(ini);
    EXPECT_EQ(design.Fields.size(), 14);
    EXPECT_EQ(design.Fields.value(1), QStringLiteral("NKOB"));
    EXPECT_EQ(design.Widths.value(1), QStringLiteral("0"));
    EXPECT_EQ(design.Captions.value(12), QStringLiteral("№вып."));
    EXPECT_EQ(design.Order, QStringLiteral("IN_"));

    // Fields, Captions and Widths share one index per column, so the three lists are cut together.
    TEquipmentLayout twelve = design;
    for (QStringList* list : {&twelve.Fields, &twelve.Captions, &twelve.Widths})
        *list = list->mid(0, 12);
    // A first field unlike the design's shows that the second read took the stored list and did
    // not fall back to the design.
    twelve.Fields[0] = QStringLiteral("KPP");
    WriteEquipmentLayout(ini, twelve);
    const TEquipmentLayout stored = ReadEquipmentLayout(ini);
    EXPECT_EQ(stored.Fields.size(), 13);
    EXPECT_EQ(stored.Fields.value(0), QStringLiteral("KPP"));
    EXPECT_EQ(stored.Fields.value(12), QStringLiteral("NVIP"));
    EXPECT_EQ(stored.Captions.value(12), QStringLiteral("№вып."));
    EXPECT_EQ(stored.Widths.value(12), QStringLiteral("39"));
}

// The order follows the sequence of the columns, here NZ, IN_, kpp. NKOB and VRS are left out of
// it, and the lower-case kpp keeps its spelling.
TEST(EquipmentLayout, SavedColumnsOrderTheRowsByTheirPlaces)
{
    const TEquipmentLayout layout =
        LayoutOfColumns({QStringLiteral("NZ"), QStringLiteral("NKOB"), QStringLiteral("IN_"), QStringLiteral("VRS"),
                         QStringLiteral("kpp")},
                        {QStringLiteral("№ цеха"), QStringLiteral("Наименование"), QStringLiteral("Инв.№"),
                         QStringLiteral("ч"), QStringLiteral("Код")},
                        {49, 300, 73, 20, 52});
    EXPECT_EQ(layout.Order, QStringLiteral("NZ,IN_,kpp"));
    // The name column's 300 is stored as "0", the same width the design gives it; the other widths
    // are kept as numbers in text.
    EXPECT_EQ(layout.Widths, (QStringList{"49", "0", "73", "20", "52"}));
}

class EquipmentPlacesTest : public ProdrefFixture
{
public:
    // Node 11 hangs under node 10, the workshop with code 7, through IDP, while node 12 has no
    // parent. The parent is inserted before its child.
    static void SetUpTestSuite()
    {
        ProdrefFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NAME) values (10, '0000001001', NULL, 3, '7', 'Цех 7')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD) values (11, '0000001001', 10, 6, 'И-2')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD) values (12, '0000001001', NULL, 6, 'И-3')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
};

// A unit that has a node is held to what stands above it, so a missing parent means refusal. A
// unit without a node, such as И-9, may go anywhere.
TEST_F(EquipmentPlacesTest, TheStructureDecidesWhereItPlacesTheUnit)
{
    const struct
    {
        const char* unit;
        TPlaceKind kind;
        const char* value;
        bool allowed;
    } cases[] = {
        {"И-2", PlaceWorkshop, "7", true},     {"И-2", PlaceWorkshop, "5", false},   // placed under workshop 7
        {"И-2", PlaceProduction, "10", false},                                        // no production above it
        {"И-3", PlaceWorkshop, "5", false},                                           // a node without parent
        {"И-9", PlaceWorkshop, "5", true},                                            // not in the structure
    };
    // The unit numbers hold Cyrillic letters and need fromUtf8; the values are plain digits, for
    // which fromLatin1 is enough.
    for (const auto& c : cases)
        EXPECT_EQ(StructureAllowsPlace(*DM, QStringLiteral("0000001001"), QString::fromUtf8(c.unit), c.kind,
                                       QString::fromLatin1(c.value)),
                  c.allowed)
            << c.unit << " " << c.value;
}

}   // namespace
