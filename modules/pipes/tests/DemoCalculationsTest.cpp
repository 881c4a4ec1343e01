// The demo enterprise's pipeline calculations: each window opens on its record with its openings in
// the grid, and the stored results are what the method computes again.

#include "MessageBoxAnswers.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/DamageSteps.h"
#include "modules/pipes/core/ScenarioSpill.h"
#include "modules/pipes/ui/GroundWaterWnd.h"
#include "modules/pipes/ui/VuraCalc.h"
#include "modules/pipes/ui/VuraCalck01.h"
#include "modules/pipes/ui/Window31.h"
#include "modules/pipes/ui/Window35.h"
#include "modules/pipes/ui/Window10.h"
#include "modules/pipes/ui/Window42.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QCheckBox>

#include <map>

#include <QLabel>
#include <gtest/gtest.h>

using namespace pipes;

// Builds one demo database for the whole suite and points the global data module at it. The tests
// share that database and their calculations write to it, so each works on records of its own. The
// usual pattern is to read the stored results, run the window's calculation and compare: a changed
// method or changed demo data breaks the match.
class DemoCalculations : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        // The order matters: the reference rows go in before the demo scripts, and the connection
        // globals are set before CreateDM. FreeDM first drops a data module that may be left from
        // another suite and would still belong to its database.
        database = new TempDatabase;
        // the damage card's codes take their values from the reference rows, as in the demo database
        TSqlScript(database->Database()).ExecuteFile(SourcePath(QStringLiteral("db/reference/184-pipes-references.sql")));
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
        // The data module works on this database, so it is released before the database is
        // deleted.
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
        // Handles the pending show and resize events, so that the grid has its final size before a
        // test counts its rows.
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
    // The stored results are read before the calculation overwrites them. The check that the
    // volume is above zero keeps the later comparison from passing on two empty values.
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
    // Reads the lines from the database at each call, so the second call sees what the calculation
    // wrote. The order by ID makes the two lists comparable item by item.
    const auto lines = [] {
        QStringList values;
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select VAL from HELDRA_DESCR where IDM='3002002' order by ID")))
            values << row.value(0).toString();
        return values;
    };
    const QStringList stored = lines();
    // value(0) gives an empty string on an empty list, so missing demo rows fail this check
    // instead of stopping the program.
    EXPECT_EQ(stored.value(0), QStringLiteral("Порыв"));
    window.CalcActExecute();
    EXPECT_EQ(lines(), stored);
    // The calculation must also leave the largest-opening mark on the same opening: ISMAX is 'X'
    // on 3002121.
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
    // The four totals are copied before the steps run, because CalcTimeT2, CalcV3 and CalcTotallV
    // work on the same record. They are called one by one here, with the totals compared after the
    // last.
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

    // Q' = 400 below the section's Qo = 450 m³/h: nothing to note. Q' = 520 with no end pressure:
    // the method takes Q1 = Q', and the page says so.
    window.CalcTime();
    EXPECT_TRUE(window.FlowNote->text().isEmpty()) << qPrintable(window.FlowNote->text());
    // In the terms of the comment above, the column Q0 holds Q', not the section's Qo; K2 is the
    // end pressure and QE1 is Q1. With 520 against 450 and K2 at 0, QE1 must come out as 520. The
    // changed values are posted before CalcTime runs again.
    window.SetParam(QStringLiteral("Q0"), 520);
    window.SetParam(QStringLiteral("K2"), 0);
    window.PostParams();
    window.CalcTime();
    EXPECT_DOUBLE_EQ(window.Param(QStringLiteral("QE1")), 520);
    EXPECT_TRUE(window.FlowNote->text().startsWith(QStringLiteral("Q' не меньше Qo"))) << qPrintable(window.FlowNote->text());
}

TEST_F(DemoCalculations, TheDamageAssessmentOfTheDemoSpillIsWhatTheStepsCompute)
{
    // Collects the texts of the message boxes that appear during the test; an empty list at the
    // end means that the steps ran without a complaint.
    TBoxAnswers boxes;
    TWindow10 window(false);
    // The record has to be named before OpenTable loads it.
    window.RecordId = QStringLiteral("3002004");
    window.OpenTable(0);
    ShowAt(window);
    const QStringList columns = {"FVGR", "FMASSPOV", "FTMASS", "FTIMRIG", "FMASSTWO", "FWMASSPL", "FPAY_4"};
    // Reads the live dataset at each call, so the same function gives the values before and after
    // the steps.
    const auto stored = [&window](const QString& column) { return window.kvIBDataSet3001->FieldByName(column)->AsFloat(); };
    std::map<QString, double> before;
    for (const QString& column : columns)
        before[column] = stored(column);
    const double layer = window.kvIBDataB3002->FieldByName(QStringLiteral("FTHFILM"))->AsFloat();
    // PerformStep takes its step from CurrentStep, so the number is set before each call. The
    // steps run in ascending order.
    for (int step : {1, 3, 4, 8, 9, 12, 16, 27}) {
        window.CurrentStep = step;
        window.PerformStep();
    }
    EXPECT_TRUE(boxes.Texts.isEmpty()) << qPrintable(boxes.Texts.join(QLatin1Char('\n')));
    for (const QString& column : columns)
        EXPECT_NEAR(stored(column), before[column], 1e-9) << qPrintable(column);
    EXPECT_NEAR(window.kvIBDataB3002->FieldByName(QStringLiteral("FTHFILM"))->AsFloat(), layer, 1e-12);
    // Pins the stored payment to a fixed amount. As the recomputed value was compared with the
    // stored one above, this fixes both.
    EXPECT_DOUBLE_EQ(before["FPAY_4"], 22100);
    EXPECT_TRUE(window.ReservoirBox->isChecked());
    EXPECT_FALSE(window.WatercourseBox->isChecked());
    // a card of task 1024 has no accident of its own to carry the payment line
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from HELDRA_DESCR where NAME=?"), {PaymentLineName}), QStringLiteral("0"));
}

TEST_F(DemoCalculations, TheResponseCalculationsOfTheDemoSectionAreWhatTheMethodsCompute)
{
    TBoxAnswers boxes;
    // Joins a record's lines into one string with LIST over an ordered subquery, so a single
    // comparison covers their number, order and values.
    const auto descriptors = [](const QString& record) {
        return DM->GetSQL(QStringLiteral("select list(VAL, '|') from (select VAL from HELDRA_DESCR where IDM=? order by ID)"), {record});
    };
    {
        // The inner block destroys this window before the second one is built.
        TVuraCalck01Wnd area(1064, QStringLiteral("3002005"), QString());
        area.OpenData();
        const QString stored = descriptors(QStringLiteral("3002005"));
        const double bund = area.Param(QStringLiteral("G1_1"));
        area.CalckActExecute();
        EXPECT_EQ(descriptors(QStringLiteral("3002005")), stored);
        EXPECT_NEAR(area.Param(QStringLiteral("G1_1")), bund, 1e-9);
    }
    TVuraCalcWnd forces(1069, QStringLiteral("3002006"), QString());
    forces.OpenData();
    EXPECT_TRUE(forces.CheckBox->isChecked());
    const QString stored = descriptors(QStringLiteral("3002006"));
    const QStringList columns = {"DT", "Z1", "HISP", "METEO_PMM", "WIND_SPEED", "SF", "X", "V", "MAP_STEP", "KATM"};
    std::map<QString, double> before;
    // The values are copied first, since CalckActExecute may replace them in the record that Param
    // reads.
    for (const QString& column : columns)
        before[column] = forces.Param(column);
    forces.CalckActExecute();
    EXPECT_TRUE(boxes.Texts.isEmpty()) << qPrintable(boxes.Texts.join(QLatin1Char('\n')));
    for (const QString& column : columns)
        EXPECT_NEAR(forces.Param(column), before[column], 1e-9) << qPrintable(column);
    EXPECT_EQ(descriptors(QStringLiteral("3002006")), stored);
    EXPECT_DOUBLE_EQ(before["HISP"], 2);   // the longer of the two machines
}

TEST_F(DemoCalculations, TheDemoScenarioSpillsAndTheRecoveryPeriodIsWhatTheWindowWrites)
{
    // The checks below read what this call writes, so a failure ends the test here.
    ASSERT_TRUE(CalcScenarioSpill(*DM, QStringLiteral("3002091"), {}));
    // A comparison with NULL is not true in SQL, so a row with a missing volume is not counted.
    // Both volumes must be filled and positive in two rows.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from USLUDGE12 where IDAV='3002091' and V1 > 0 and V2 > 0")), QStringLiteral("2"));
    const auto descriptors = [] {
        return DM->GetSQL(QStringLiteral("select list(VAL, '|') from (select VAL from HELDRA_DESCR where IDM='3002092' order by ID)"));
    };
    const QString stored = descriptors();
    TGroundWaterWnd recovery(71, QStringLiteral("3002092"), QString());
    recovery.OpenData();
    // The two fields joined by '|' equal the whole list, so the record has two lines and they
    // appear in ID order.
    EXPECT_EQ(recovery.Edit1->text() + QLatin1Char('|') + recovery.Edit2->text(), stored);
    // Closing is what writes the period back; with nothing edited, the stored lines must stay the
    // same.
    recovery.CloseActExecute();
    EXPECT_EQ(descriptors(), stored);
}
