// The map binding dialog, the period and export-parameter dialogs, the sibling calls and grid
// sorting of the land-use windows.

#include "LanduseFixture.h"

#include "modules/landuse/ui/LanduseVig.h"
#include "modules/landuse/ui/SiblingLibraries.h"
#include "modules/landuse/ui/WindowRoutines.h"
#include "modules/landuse/ui/ZemMap.h"
#include "modules/landuse/ui/ZemPer.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/DBLocateGrid.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MaskEdit.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace landuse;

namespace {

using RecordedCallsFunc = const char* (*)();

class DialogsTest : public LanduseFixture
{
protected:
    // The recording stand-in under the name, in the module folder.
    LibraryHandle Recording(const QString& fileName)
    {
        LS.ModuleFolder = folder.path();
        QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), folder.filePath(fileName));
        LibraryHandle library = LoadLibraryFile(folder.filePath(fileName));
        LibraryFunction<void (*)()>(library, "ClearRecordedCalls")();
        return library;
    }
    static QString Calls(LibraryHandle library)
    {
        return QString::fromUtf8(LibraryFunction<RecordedCallsFunc>(library, "RecordedCalls")());
    }

    QTemporaryDir folder;
};

TEST_F(DialogsTest, MapBindingCommitsTheDecimalDegreesWhenSwitchingBackAndCancelKeepsThem)
{
    TkvIBDataSet map(&DM->MainDB, &DM->MainTR);
    map.SetTablename(QStringLiteral("zemkart"));
    map.AutoGen = true;
    map.SelectSQL().SetText(QStringLiteral("select * from zemkart where id = 1"));
    map.Open();
    TFZemMap dialog;
    dialog.DS.SetDataSet(&map);
    dialog.DegreesButton->click();
    EXPECT_TRUE(dialog.DecimalShown());
    EXPECT_EQ(dialog.DegreesButton->text(), QStringLiteral("Градусы (° ' '')"));
    EXPECT_DOUBLE_EQ(dialog.DecimalEdits[0]->value(), 12.51);
    dialog.DecimalEdits[0]->setValue(55.5);
    dialog.DecimalEdits[1]->setValue(37.6175);
    dialog.DecimalEdits[2]->setValue(-10.5);
    dialog.DegreesButton->click();
    EXPECT_EQ(dialog.DegreesButton->text(), QStringLiteral("Градусы (°)"));
    dialog.CancelButton->click();
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select lshirg || ' ' || lshirm || ' ' || cast(lshirs as integer) || "
                                                  "' ' || hshirg || ' ' || hshirm from zemkart where id = 1")),
              QStringLiteral("55 30 0 -10 -30"));
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select ldolgm || ' ' || cast(ldolgs * 1000 as integer) from zemkart "
                                                  "where id = 1")),
              QStringLiteral("37 3000"));
}

TEST_F(DialogsTest, PeriodDialogReadsAnEmptiedYearAsZero)
{
    TFZemPer dialog;
    dialog.PresetYears(2024);
    EXPECT_EQ(dialog.StartYear(), 2020);
    EXPECT_EQ(dialog.EndYear(), 2024);
    dialog.MaskEdit1->clear();
    EXPECT_EQ(dialog.StartYear(), 0);
}

TEST_F(DialogsTest, ExportParametersTakeThePickedBodyAndOfficialAndACancelledPickChangesNothing)
{
    LibraryHandle catlib = Recording(QStringLiteral("catlib.so"));
    BindCatlibEntries(DM->Catlib, folder.path() + QLatin1Char('/'));
    DM->DS1.SetTablename(QStringLiteral("b0002"));
    DM->DS1.AutoGen = true;
    DM->DS1.SelectSQL().SetText(QStringLiteral("select kod, kodrpn, namerpn from b0002 where kod = '0000001001'"));
    DM->DS1.Open();
    TFLanduseVig dialog;
    qunsetenv("VESTRA_TEST_PICK");
    dialog.SpeedButton1Click();
    dialog.SpeedButton2Click();
    EXPECT_TRUE(DM->DS1.FieldByName(QStringLiteral("kodrpn"))->IsNull());
    EXPECT_TRUE(dialog.Edit1->text().isEmpty());
    qputenv("VESTRA_TEST_PICK", "7");
    dialog.SpeedButton2Click();
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("Эколог"));
    EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("Иванова А. А."));
    qputenv("VESTRA_TEST_PICK", "5");
    dialog.SpeedButton1Click();
    EXPECT_EQ(DM->DS1.FieldByName(QStringLiteral("namerpn"))->AsString(), QStringLiteral("Департамент по ЦФО"));
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select kodrpn from b0002 where kod = '0000001001'")),
              QStringLiteral("077"));
    qunsetenv("VESTRA_TEST_PICK");
    EXPECT_TRUE(Calls(catlib).contains(QStringLiteral("ShowKl|sprdolj|kodp='0000001001'|")));
    DM->DS1.Close();
    FreeCatlibEntries(DM->Catlib);
    FreeLibraryHandle(catlib);
}

TEST_F(DialogsTest, AnotherModulesTaskRunsWithTheReadOnlyFlag)
{
    LibraryHandle watchpost = Recording(QStringLiteral("watchpost.so"));
    LS.ReadOnly = true;
    ShowOtherModuleTask(QStringLiteral("watchpost.dll"), QStringLiteral("5319"));
    const QString calls = Calls(watchpost);
    EXPECT_TRUE(calls.contains(QStringLiteral("|0000001001|2024|50|5319;1;1\n"))) << calls.toStdString();
    FreeLibraryHandle(watchpost);
}

TEST_F(DialogsTest, ThreeClicksOnATitleSortUpDownUp)
{
    TkvIBDataSet shops(&DM->MainDB, &DM->MainTR);
    shops.SelectSQL().SetText(QStringLiteral("select kod, snaz from b0002 where ownerid = '0000001'"));
    shops.Open();
    TDataSource source(&shops);
    TDBLocateGrid grid;
    grid.SetDataSource(&source);
    QStringList firsts;
    for (int click = 0; click < 3; ++click) {
        SortGridByColumn(grid, 1);
        firsts << shops.FieldByName(QStringLiteral("snaz"))->AsString();
    }
    EXPECT_EQ(firsts, (QStringList{QStringLiteral("Цех 1"), QStringLiteral("Цех 2"), QStringLiteral("Цех 1")}));
    EXPECT_TRUE(shops.SelectSQL().Text().endsWith(QStringLiteral(" order by snaz"), Qt::CaseInsensitive));
}

}   // namespace
