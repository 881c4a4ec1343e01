// The demo enterprise's pipeline calculations: each window opens on its record with its openings in
// the grid, and the stored results are what the method computes again.

#include "modules/pipes/core/DM.h"
#include "modules/pipes/ui/Window31.h"
#include "modules/pipes/ui/Window35.h"
#include "modules/pipes/ui/Window42.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace pipes;

class DemoCalculations : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        database = new TempDatabase;
        RunScriptFolder(database->Database(), SourcePath(QStringLiteral("db/demo")));
        DBName = database->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword.clear();
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("50");
        CurYear = QDate::currentDate().year();
        FreeDM();
        CreateDM();
    }
    static void TearDownTestSuite()
    {
        FreeDM();
        delete database;
        database = nullptr;
    }

    static inline TempDatabase* database = nullptr;

    // The grid holds the rows that fit: the window shows at a working size.
    static void ShowAt(QWidget& window)
    {
        window.resize(1000, 700);
        window.show();
        QApplication::processEvents();
    }
};

TEST_F(DemoCalculations, TheSpillOfTheDemoSectionIsWhatTheMethodComputes)
{
    TWindow31 window(1061, QStringLiteral("3002001"), QString());
    window.OpenData();
    ShowAt(window);
    EXPECT_EQ(window.HoleGrid->model()->rowCount(), 2);
    EXPECT_EQ(window.PlaceEdit->text(), QStringLiteral("участок 1"));
    EXPECT_EQ(window.TimeEdit->text(), QStringLiteral("1"));
    const double volume = window.Param(QStringLiteral("QE1"));
    const double emulsion = window.Param(QStringLiteral("M"));
    EXPECT_GT(volume, 0);
    window.CalcActExecute();
    EXPECT_NEAR(window.Param(QStringLiteral("QE1")), volume, 1e-9);
    EXPECT_NEAR(window.Param(QStringLiteral("M")), emulsion, 1e-9);
}

TEST_F(DemoCalculations, TheAccidentTypeOfTheDemoSectionIsWhatTheMethodComputes)
{
    TWindow35 window(1060, QStringLiteral("3002002"), QString());
    window.OpenData();
    ShowAt(window);
    EXPECT_EQ(window.HoleGrid->model()->rowCount(), 2);
    const auto lines = [] {
        QStringList values;
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select VAL from HELDRA_DESCR where IDM='3002002' order by ID")))
            values << row.value(0).toString();
        return values;
    };
    const QStringList stored = lines();
    EXPECT_EQ(stored.value(0), QStringLiteral("Порыв"));
    window.CalcActExecute();
    EXPECT_EQ(lines(), stored);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select ID from B3002HOLE where ID3002='3002012' and ISMAX='X'")),
              QStringLiteral("3002121"));
}

TEST_F(DemoCalculations, TheOutflowOfTheDemoSectionIsWhatTheMethodComputes)
{
    TWindow42 window(1062, QStringLiteral("3002003"), QString());
    window.OpenData();
    ShowAt(window);
    EXPECT_EQ(window.HoleGrid->model()->rowCount(), 1);
    EXPECT_EQ(window.PlaceEdit->text(), QStringLiteral("участок 1"));
    const QStringList totals = {QStringLiteral("TVE"), QStringLiteral("TME"), QStringLiteral("TVO"), QStringLiteral("TMO")};
    std::vector<double> stored;
    for (const QString& column : totals)
        stored.push_back(window.Param(column));
    EXPECT_GT(stored[0], 0);
    window.CalcTimeT2();
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("K6")), 1.5);
    window.CalcV3();
    window.CalcTotallV();
    for (int i = 0; i < int(totals.size()); ++i)
        EXPECT_NEAR(window.Param(totals[i]), stored[size_t(i)], 1e-9) << qPrintable(totals[i]);
}
