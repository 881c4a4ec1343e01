// The technological and rinsing baths window on an embedded database: "Ввод" by region, the bath
// type and its lists, the rows of table 4.4 and the copy of the previous year.

#include "modules/water/core/Baths.h"
#include "modules/water/core/HydroState.h"
#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/JournalPrints.h"
#include "modules/water/ui/WPrV.h"
#include "modules/water/ui/WaterNavigator.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/testing/TestPaths.h"

#include "platform/data/Field.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QToolButton>

using namespace hydrouse;

namespace {

class BathsWindow : public SystemsWindow
{
protected:
    void SetUp() override
    {
        SystemsWindow::SetUp();
        fill({"WP_VANN"},
             {"delete from KLZW where KZW starting with '99'",
              "insert into KLZW (KZW, NAME) values ('9901', 'Медь')",
              "insert into KLZW (KZW, NAME) values ('9902', 'Никель')",
              "insert into KLZW (KZW, NAME) values ('9903', 'Хром')",
              "insert into WP_POTR (ID, KODP, REG, YEAR_, TIP, NZ, NNZ) values ('W', '0000077', '5001', 2023, 0, '1', 'Гальваника')",
              ("insert into WP_POTR (ID, IDM, KODP, REG, YEAR_, TIP, NZ, IN_, VRS, VRG, NORM, NAME) "
               "values ('B1', 'W', '0000077', '5001', 2023, 4, '1', '101', 0, 12, 2.5, 'Химический')"),
              ("insert into WP_POTR (ID, IDM, KODP, REG, YEAR_, TIP, NZ, IN_, VRS, NAME, NAME1, NAME2) "
               "values ('B2', 'W', '0000077', '5001', 2023, 5, '1', '102', 2, 'Каскадная', 'Полив', 'Проточный')"),
              "insert into WP_VANN (ID, ID1, KZW, POK) values ('V1', 'B1', '9901', 0.5)",
              "insert into WP_VANN (ID, ID1, KZW, POK) values ('V2', 'B1', '9902', 0.25)",
              "insert into WP_VANN (ID, ID1, KZW, POK) values ('V3', 'B1', '9903', 1)"});
        TaskVariant = 1;
    }
    void TearDown() override
    {
        ResetReportPrint();
        baths.reset();
        SystemsWindow::TearDown();
    }
    TFWPrV& open(const QString& region = QStringLiteral("5001"), int year = 2023)
    {
        baths = std::make_unique<TFWPrV>();
        baths->SetWorkContext(kodp, region, year);
        baths->OpenEnterprise(kodp, region);
        return *baths;
    }
    std::unique_ptr<TFWPrV> baths;
};

TEST_F(BathsWindow, InputNeedsAFullRegion)
{
    const std::pair<const char*, bool> regions[] = {{"45", false}, {"4501", true}, {"77", true}, {"78", true}, {"99", true}};
    for (const auto& [region, enabled] : regions) {
        TFWPrV& w = open(QString::fromLatin1(region));
        EXPECT_EQ(w.WorkshopInsertButton->isEnabled(), enabled) << region;
        EXPECT_EQ(w.BathInsertButton->isEnabled(), enabled) << region;
    }
}

// The second column of the baths and the indicators takes the width the other columns leave.
TEST_F(BathsWindow, TheSecondColumnsTakeTheFreeWidth)
{
    TFWPrV& w = open();
    w.resize(1200, 800);
    w.show();
    QApplication::processEvents();
    for (TKVGrid* grid : {w.BathGrid, w.IndicatorGrid}) {
        int others = 0;
        for (int i = 0; i < grid->Columns().Count(); ++i)
            if (i != 1)
                others += grid->ColumnWidth(i) + 1;
        const int free = grid->viewport()->width() - 3 - 1 - others;
        EXPECT_EQ(grid->ColumnWidth(1), qMax(free, 100)) << grid->objectName().toStdString();
    }
}

TEST_F(BathsWindow, TheBathTypeSetsItsLists)
{
    TFWPrV& w = open();
    ASSERT_EQ(w.Baths->RecordCount(), 2);
    EXPECT_EQ(w.Baths->FieldByName(QStringLiteral("TIPTEXT"))->AsString(), QStringLiteral("Технологическая"));
    EXPECT_EQ(w.NameBox->currentText(), QStringLiteral("Химический"));
    EXPECT_TRUE(w.Name1Box->isHidden());
    EXPECT_EQ(w.Indicators->RecordCount(), 3);
    w.Baths->Edit();   // as the grid does before it writes the chosen text
    w.Baths->FieldByName(QStringLiteral("TIPTEXT"))->SetText(QStringLiteral("Промывочная"));
    EXPECT_EQ(w.Baths->FieldByName(QStringLiteral("TIP"))->AsInteger(), 5);
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select TIP from WP_POTR where ID = 'B1'")), QStringLiteral("5"));
    EXPECT_FALSE(w.Name1Box->isHidden());
    EXPECT_EQ(w.NameBox->itemText(0), QStringLiteral("Каскадная"));
}

TEST_F(BathsWindow, TheTableHasARowPerBathAndIndicator)
{
    const QList<QStringList> rows = BathPrintRows(kodp, QStringLiteral("5001"), 2023);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"1", "101", "Технологическая", "12 раз в год", "2,5", "Химический", "", "", "",
                                    "Медь", "0,5"}));
    EXPECT_EQ(rows[1], (QStringList{"", "", "", "", "", "", "", "", "", "Никель", "0,25"}));
    EXPECT_EQ(rows[2].mid(9), (QStringList{"Хром", "1"}));
    EXPECT_EQ(rows[3].mid(0, 9), (QStringList{"1", "102", "Промывочная", "2 раз в сутки", "", "", "Каскадная", "Полив",
                                              "Проточный"}));

    TFWPrV& w = open();
    QString name;
    int printed = 0;
    ReportPrint() = [&](const QString& templateName, TDataSet* data, const QStringList&) {
        name = templateName;
        printed = data->RecordCount();
    };
    w.Print();
    EXPECT_EQ(name, QStringLiteral("EP_T44.dbr"));
    EXPECT_EQ(printed, 4);
    TaskVariant = 2;
    name.clear();
    w.Print();
    EXPECT_TRUE(name.isEmpty());
}

// Docked in the navigator, the window and its print follow the enterprise chosen there.
TEST_F(BathsWindow, DockedTheBathsAndTheirPrintFollowTheNavigator)
{
    TFWPrV& w = open();
    TRFormObj& navigator = DockingNavigator(&w);
    int printed = -1;
    ReportPrint() = [&](const QString&, TDataSet* data, const QStringList&) { printed = data->RecordCount(); };
    for (const auto& [enterprise, workshops, rows] : {std::tuple{"0000078", 0, 0}, {"0000077", 1, 4}}) {
        navigator.Factory = QString::fromLatin1(enterprise);
        navigator.Region = QStringLiteral("5001");
        navigator.OnOpenBase();
        EXPECT_EQ(w.Workshops->RecordCount(), workshops) << enterprise;
        printed = -1;
        w.Print();
        EXPECT_EQ(printed, rows) << enterprise;
    }
}

TEST_F(BathsWindow, TransferCopiesTheLatestEarlierYear)
{
    TFWPrV& first = open(QStringLiteral("5001"), 2023);
    first.Transfer();   // nothing before 2023
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where KODP = '0000077'"), 0), 3);

    TFWPrV& w = open(QStringLiteral("5001"), 2025);
    w.Transfer();
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where YEAR_ = 2025 and TIP in (4, 5)"), 0), 2);
    EXPECT_EQ(w.Workshops->FieldByName(QStringLiteral("NNZ"))->AsString(), QStringLiteral("Гальваника"));
    EXPECT_EQ(w.Baths->RecordCount(), 2);   // under this year's workshop
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_VANN v join WP_POTR b on b.ID = v.ID1 where "
                                                "b.YEAR_ = 2025"),
                                 0),
              3);
    EXPECT_EQ(BathPrintRows(kodp, QStringLiteral("5001"), 2025), BathPrintRows(kodp, QStringLiteral("5001"), 2023));
}

TEST_F(BathsWindow, AMissingTemplateIsNamed)
{
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    TFWPrV& w = open();
    answering([&] {
        w.Print();
        return 0;
    });
    UnloadReportLibrary();
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("Сообщение|Отсутствует файл шаблона: "))) << qPrintable(Boxes[0]);
    EXPECT_TRUE(Boxes[0].endsWith(QStringLiteral("EP_T44.dbr"))) << qPrintable(Boxes[0]);
}

}   // namespace
