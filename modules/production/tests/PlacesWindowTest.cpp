// The places table through its window: the year's columns, the raw materials of a unit and the sums
// of a place above the equipment, the picker's choice, the column filter, and the layout buttons
// writing their settings.

#include "StructureFixture.h"
#include "WindowActions.h"

#include "modules/production/ui/ProdrefI.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/files/IniFile.h"
#include "platform/ui/DBGridColumns.h"

#include <QTemporaryDir>
#include <QToolButton>

using namespace prodref;

namespace {

class PlacesWindowTest : public StructureFixture
{
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        StructureFixture::SetUp();
        MS.Year = 2019;
        MS.IniFileName = folder.filePath(QStringLiteral("prodref.ini"));
    }
    static QStringList Column(TkvIBDataSet& data, const char* field) { return ColumnValues(data, field); }
};

}   // namespace

TEST_F(PlacesWindowTest, AUnitListsItsRawMaterialsAndAPlaceAboveTheSums)
{
    MS.Year = 2014;
    TFProdrefI window;
    window.OpenList();
    EXPECT_EQ(window.KVGrid1->Column(5)->Title(), QStringLiteral("ОКП прод-ции"));
    EXPECT_EQ(window.KVGrid2->Columns().Count(), 2);
    EXPECT_EQ(Column(*window.pr, "ID"), (QStringList{"9201", "9202", "9203", "9204", "9205", "9206"}));
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9204"), {}));
    EXPECT_TRUE(window.EquipmentRow());
    EXPECT_EQ(Column(*window.sr, "ID"), QStringList{"9311"});
    EXPECT_TRUE(window.sr->CanEdit);
    // the site has no codes: every unit's materials summed, read only
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9201"), {}));
    EXPECT_FALSE(window.EquipmentRow());
    EXPECT_EQ(Column(*window.sr, "KOLT"), QStringList{"3"});
    EXPECT_FALSE(window.sr->CanEdit);
    EXPECT_TRUE(window.KVGrid2->ReadOnly);

    MS.Year = 2015;
    TFProdrefI later;
    EXPECT_EQ(later.KVGrid1->Column(5)->Title(), QStringLiteral("ОКПД2 прод-ции"));
    EXPECT_EQ(later.KVGrid2->Columns().Count(), 4);
}

TEST_F(PlacesWindowTest, ThePickerOfRawMaterialRowsAnswersThePlaceWithoutOne)
{
    TFProdrefI window(QStringLiteral("SPRINVPS"));
    window.InitialCode = QStringLiteral("9312");   // a raw-material row: its place comes first
    window.OpenList();
    EXPECT_EQ(window.CurrentId(), QStringLiteral("9205"));
    window.ToolButton2Click();
    EXPECT_EQ(window.Choices, QStringList{"9312"});
    TFProdrefI other(QStringLiteral("SPRINVPS"));
    other.InitialCode = QStringLiteral("9206");
    other.OpenList();
    ASSERT_TRUE(other.sr->IsEmpty());
    other.ToolButton2Click();
    EXPECT_EQ(other.Choices, QStringList{"-9206"});
}

TEST_F(PlacesWindowTest, TheColumnFilterNarrowsUnlessAllRowsWereAskedFor)
{
    TFProdrefI window;
    window.OpenList();
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9204"), {}));
    window.KVGrid1->SetSelectedIndex(6);   // the inventory number
    window.ToolButton14Click();
    EXPECT_EQ(Column(*window.pr, "ID"), QStringList{"9204"});
    window.ToolButton16Click();
    EXPECT_EQ(Column(*window.pr, "ID").size(), 6);

    TFProdrefI all;
    all.DispatchFilter = QStringLiteral("*");
    all.OpenList();
    ASSERT_TRUE(all.pr->Locate(QStringLiteral("ID"), QStringLiteral("9204"), {}));
    all.KVGrid1->SetSelectedIndex(6);
    all.ToolButton14Click();
    EXPECT_EQ(Column(*all.pr, "ID").size(), 6);
}

TEST_F(PlacesWindowTest, TheLayoutButtonsMoveColumnsAndWriteTheSettings)
{
    TFProdrefI window;
    ShowWindowAt(window, QSize(1200, 760));
    window.OpenList();
    ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QStringLiteral("9205"), {}));
    window.KVGrid1->SetSelectedIndex(0);
    const auto fields = [&] {
        return TIniFile(MS.IniFileName).ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF"), QStringLiteral("-"));
    };
    QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);   // the first column goes no further left
    EXPECT_EQ(fields(), QStringLiteral("-"));
    window.KVGrid1->SetSelectedIndex(10);
    window.SpeedButton4Click();
    EXPECT_EQ(fields(), QStringLiteral("-"));
    window.KVGrid1->SetSelectedIndex(9);
    QTest::mouseClick(window.SpeedButton4, Qt::LeftButton);
    TIniFile ini(MS.IniFileName);
    EXPECT_EQ(ini.ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF"), {}),
              QStringLiteral("nz,kobj,kpp,ktp,kto,kod34,in_,nob,mar,vrg,vrs"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF_6"), {}),
              QStringLiteral("46,61,59,67,66,79,68,100,100,77,73"));
    EXPECT_EQ(window.KVGrid1->Column(10)->FieldName(), QStringLiteral("VRS"));
    EXPECT_EQ(window.KVGrid1->SelectedIndex(), 10);
    EXPECT_EQ(window.CurrentId(), QStringLiteral("9205"));   // the list reopened on the same place
    window.SpeedButton2Click();
    EXPECT_EQ(TIniFile(MS.IniFileName).ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF"), {}),
              QStringLiteral("nz,kobj,kpp,ktp,kto,kod34,in_,nob,mar,vrs,vrg"));
    EXPECT_EQ(TIniFile(MS.IniFileName).ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF_3"), {}),
              QStringLiteral("1"));
    EXPECT_FALSE(window.DecodingBelow);
}
