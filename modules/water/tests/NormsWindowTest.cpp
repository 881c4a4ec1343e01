// The product water norms window on an embedded database: the yearly rows opening makes, the value
// rows and totals of typed norms, the product list's filters, the balance, and the rows and print of
// the water-use limit calculation.

#include "modules/water/core/HydroState.h"
#include "modules/water/core/ProductNorms.h"
#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/WPrN.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/text/FormatSettings.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTest>

using namespace hydrouse;

namespace {

class NormsWindow : public SystemsWindow
{
protected:
    void SetUp() override
    {
        SystemsWindow::SetUp();
        // the indicators as the reference script gives them
        mdm::DM->ExecSQL(QStringLiteral("delete from WP_VVPTO"));
        QFile indicators(SourcePath(QStringLiteral("db/reference/178-water-norm-indicators.sql")));
        ASSERT_TRUE(indicators.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(indicators.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("INSERT")))
                mdm::DM->ExecSQL(line.chopped(1));
        fill({"WP_VVPTO_POK", "SPRPPRY", "SPRPPR"},
             {"insert into SPRPPR (ID, KODP, OKP, GOST, NAMEGOST) values (801, '0000077', '2141', 'ТУ 1', 'Кислота')",
              "insert into SPRPPR (ID, KODP, NAMEGOST) values (802, '0000077', 'Щелочь')",
              "insert into SPRPPRY (ID, ID1, YEAR_, PLAN_, VIP) values (811, 801, 2024, 1000, 950)",
              "insert into SPRPPRY (ID, ID1, YEAR_) values (812, 802, 2023)"});
        TaskVariant = 1;
    }
    void TearDown() override
    {
        norms.reset();
        SystemsWindow::TearDown();
    }
    TFWPrN& open()
    {
        norms = std::make_unique<TFWPrN>();
        norms->SetWorkContext(kodp, QStringLiteral("5001"), 2024);
        norms->OpenEnterprise(kodp, QStringLiteral("5001"));
        return *norms;
    }
    // Types the text into the column of the indicator's row, as the grid does.
    void type(TkvIBDataSet* set, int indicator, const char* column, const QString& text)
    {
        ASSERT_TRUE(set->Locate(QStringLiteral("IDPP"), indicator, {}));
        set->Edit();
        set->FieldByName(QString::fromLatin1(column))->SetText(text);
    }
    QString stored(int tip, int indicator, const char* column)
    {
        return value(QStringLiteral("select %1 from WP_VVPTO_POK where PROD = '801' and YEAR_ = 2024 and TIP = %2 and IDP = %3")
                         .arg(QLatin1String(column))
                         .arg(tip)
                         .arg(indicator));
    }
    void norm(int tip, int indicator, double pok0, double pok1, double vsg, double pok3 = 0)
    {
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_VVPTO_POK (ID, IDP, TIP, KODP, YEAR_, PROD, POK0, POK1, VSG, POK3) "
                                        "values (:ID, :IDP, :TIP, '0000077', 2024, '801', :P0, :P1, :V, :P3)"),
                         {mdm::DM->NewId(), indicator, tip, pok0, pok1, vsg, pok3});
    }
    // The products the list shows under its filter.
    int listed()
    {
        int count = 0;
        for (norms->prod->First(); !norms->prod->Eof(); norms->prod->Next())
            ++count;
        norms->prod->First();
        return count;
    }
    std::unique_ptr<TFWPrN> norms;
};

TEST_F(NormsWindow, OpeningMakesTheMissingYearRows)
{
    TFWPrN& w = open();
    EXPECT_EQ(value("select count(*) from SPRPPRY where ID1 = 802 and YEAR_ = 2024"), QStringLiteral("1"));
    ASSERT_EQ(w.prod->RecordCount(), 2);
    w.prod->Last();
    EXPECT_TRUE(w.prod->FieldByName(QStringLiteral("PLAN_"))->IsNull());
    EXPECT_EQ(w.potr->RecordCount(), value("select count(*) from WP_VVPTO where TIP = 0").toInt());
    EXPECT_TRUE(w.ProductionAction->isEnabled());
    norms.reset();
    norms = std::make_unique<TFWPrN>();
    norms->SetWorkContext(kodp, QStringLiteral("50"), 2024);
    norms->OpenEnterprise(kodp, QStringLiteral("50"));
    EXPECT_FALSE(norms->ProductionAction->isEnabled());
}

TEST_F(NormsWindow, AFirstValueMakesOneRowThenUpdatesIt)
{
    TFWPrN& w = open();
    type(w.potr, 20, "POK0", QStringLiteral("2"));
    type(w.potr, 20, "POK1", QStringLiteral("3"));
    EXPECT_EQ(value("select count(*) from WP_VVPTO_POK"), QStringLiteral("1"));
    EXPECT_EQ(stored(0, 20, "POK0"), QStringLiteral("2"));
    EXPECT_EQ(stored(0, 20, "VSG"), QStringLiteral("5"));   // chto "012": the total is the sum
    EXPECT_EQ(w.potr->FieldByName(QStringLiteral("IDPP"))->AsInteger(), 20);
    type(w.potr, 20, "VSG", QStringLiteral("9"));   // not open for input
    EXPECT_EQ(stored(0, 20, "VSG"), QStringLiteral("5"));
    type(w.potr, 600, "VSG", QStringLiteral("7"));   // chto "4": the typed total stays
    EXPECT_EQ(stored(0, 600, "VSG"), QStringLiteral("7"));
    ASSERT_TRUE(w.potr->Locate(QStringLiteral("IDPP"), 10, {}));   // a group header takes nothing
    EXPECT_FALSE(w.potr->CanEdit);
    type(w.otv, 1, "POK0", QStringLiteral("4"));
    EXPECT_EQ(value("select count(*) from WP_VVPTO_POK"), QStringLiteral("3"));
    type(w.potr, 20, "POK0", QString());
    EXPECT_TRUE(stored(0, 20, "POK0").isEmpty());
    EXPECT_EQ(stored(0, 20, "VSG"), QStringLiteral("3"));
}

TEST_F(NormsWindow, TheListFiltersAndTheBalance)
{
    TFWPrN& w = open();
    w.SetListFilter(1);
    EXPECT_EQ(listed(), 1);
    w.SetListFilter(2);
    EXPECT_EQ(listed(), 0);
    norm(0, 1, 1, 1, 2, 0.5);
    norm(0, 600, 0, 0, 6);
    norm(1, 620, 0, 0, 0.25);
    w.SetListFilter(2);
    ASSERT_EQ(listed(), 1);
    EXPECT_EQ(w.prod->FieldByName(QStringLiteral("NAMEGOST"))->AsString(), QStringLiteral("Кислота"));

    EXPECT_EQ(ProductBalance(QStringLiteral("801"), 2024), (std::array<double, 5>{2, 6, 0, 0, 0.75}));
    EXPECT_EQ(ProductBalance(QStringLiteral("802"), 2024), (std::array<double, 5>{0, 0, 0, 0, 0}));
    w.ShowBalance();
    EXPECT_EQ(w.prod1->RecordCount(), 2);
    EXPECT_EQ(w.prod1->FieldByName(QStringLiteral("P2"))->AsFloat(), 6);
    w.HideBalance();
    EXPECT_EQ(w.Pages->currentIndex(), 0);
}

TEST_F(NormsWindow, TransferAndClearing)
{
    fill({}, {"insert into SPRPPRY (ID, ID1, YEAR_, PLAN_, VIP) values (813, 802, 2022, 40, 30)"});
    norm(0, 20, 1.5, 0, 1.5);
    mdm::DM->ExecSQL(QStringLiteral("update WP_VVPTO_POK set YEAR_ = 2023"));
    TFWPrN& w = open();
    // "Очистить" only while the discharge grid has the focus
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_FALSE(w.ClearButton->isEnabled());
    w.KVGrid2->setFocus();
    EXPECT_TRUE(w.ClearButton->isEnabled());
    w.KVGrid6->setFocus();
    EXPECT_FALSE(w.ClearButton->isEnabled());
    w.Transfer();
    EXPECT_EQ(stored(0, 20, "POK0"), QStringLiteral("1.5").replace(QLatin1Char('.'), FormatSettings().DecimalSeparator));
    // 802's latest earlier row is 2023's, which is empty
    EXPECT_TRUE(value("select PLAN_ from SPRPPRY where ID1 = 802 and YEAR_ = 2024").isEmpty());
    w.prod->First();
    w.ClearYear();
    EXPECT_EQ(value("select count(*) from WP_VVPTO_POK where YEAR_ = 2024"), QStringLiteral("0"));
    EXPECT_TRUE(value("select PLAN_ from SPRPPRY where ID = 811").isEmpty());
}

TEST_F(NormsWindow, TheLimitRows)
{
    fill({}, {"insert into SPRPPR (ID, KODP, NAMEGOST) values (803, '0000078', 'Соль')",
              "insert into SPRPPRY (ID, ID1, YEAR_, PLAN_) values (814, 803, 2024, 3)",
              "delete from B0002 where KOD in ('0000077', '0000078')",
              "insert into B0002 (KOD, PNAZ) values ('0000077', 'Завод')",
              "insert into B0002 (KOD, PNAZ, OWNERID) values ('0000078', 'Филиал', '0000077')"});
    // the group's enterprises in the procedure's order (802 has no row of 2024); a product without
    // norms gives 0,00 in every value field
    TLimitRows rows = LimitCalculationRows(kodp, 2024);
    ASSERT_EQ(rows.Norms.size(), 2);
    EXPECT_EQ(rows.Norms[0][0], QStringLiteral("Завод"));
    EXPECT_EQ(rows.Discharge[1][0], QStringLiteral("Филиал"));
    EXPECT_TRUE(rows.Volumes[1][1].startsWith(QStringLiteral("Соль\r\n3\r\n")));
    const QString zero = QStringLiteral("0,00").replace(QLatin1Char(','), FormatSettings().DecimalSeparator);
    for (int i = 4; i < 38; ++i)
        EXPECT_EQ(rows.Norms[0][i], zero) << "P" << i + 1;
    EXPECT_TRUE(rows.Norms[0][2].isEmpty());
    EXPECT_EQ(rows.Norms[0][1], QStringLiteral("2141 ТУ 1 Кислота\r\n1000\r\n"));

    // a volume rounds once from the unrounded norm, a sum adds the rounded texts
    mdm::DM->ExecSQL(QStringLiteral("update SPRPPRY set PLAN_ = 3000 where ID = 811"));
    norm(0, 20, 0.0127, 0, 0);
    norm(0, 30, 0.0127, 0, 0);
    norm(1, 1, 2, 1, 3);
    rows = LimitCalculationRows(kodp, 2024);
    const auto text = [](const char* number) {
        return QString::fromLatin1(number).replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
    };
    EXPECT_EQ(rows.Norms[0][4], text("0.01"));
    EXPECT_EQ(rows.Norms[0][6], text("0.02"));
    EXPECT_EQ(rows.Volumes[0][4], text("0.04"));
    EXPECT_EQ(rows.Volumes[0][6], text("0.08"));
    EXPECT_EQ(rows.Discharge[0][4], text("3.00"));
    EXPECT_EQ(rows.Discharge[0][9], text("9.00"));

    // an empty plan: the volumes and P8..P14 of the discharge are zero, the norms stay
    mdm::DM->ExecSQL(QStringLiteral("update SPRPPRY set PLAN_ = null where ID = 811"));
    rows = LimitCalculationRows(kodp, 2024);
    for (int i = 2; i < 40; ++i)
        EXPECT_EQ(rows.Volumes[0][i], zero) << "P" << i + 1;
    for (int i = 7; i < 14; ++i)
        EXPECT_EQ(rows.Discharge[0][i], zero) << "P" << i + 1;
    EXPECT_EQ(rows.Discharge[0][2], text("2.00"));
}

// Every indicator and column with its own value, a plan of 2000 (volume = norm x 2): each field
// shows the value of its own indicator, and each sum adds its own fields.
TEST_F(NormsWindow, EachIndicatorOfTheLimitRows)
{
    mdm::DM->ExecSQL(QStringLiteral("update SPRPPRY set PLAN_ = 2000 where ID = 811"));
    const struct { int tip, indicator; double pok0, pok1, pok2, vsg; } values[] = {
        {0, 20, 1.11, 2.22, 3.33, 0},    {0, 30, 0.40, 0.50, 0.60, 0},    {0, 60, 4.01, 5.02, 6.03, 0},
        {0, 70, 7.04, 8.05, 9.06, 0},    {0, 100, 0.11, 0.12, 0.13, 0},   {0, 130, 0.21, 0.22, 0.23, 0},
        {0, 120, 10.10, 20.20, 30.30, 0}, {0, 1, 99, 99, 99, 99},          // consumption's 1 is in none
        {1, 1, 50.50, 40.25, 7, 95.75},  {1, 20, 1.5, 2.5, 99, 99},       {1, 30, 3.25, 4.75, 99, 99},
        {1, 70, 0.35, 0.45, 99, 99},     {1, 80, 5.5, 6.5, 99, 99},       {1, 90, 7.25, 8.75, 99, 99},
        {1, 110, 9.5, 10.5, 99, 99},     {1, 140, 11.25, 12.75, 99, 99},  {1, 60, 99, 99, 99, 99},
    };
    for (const auto& v : values)
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_VVPTO_POK (ID, IDP, TIP, KODP, YEAR_, PROD, POK0, POK1, POK2, VSG) "
                                        "values (:ID, :IDP, :TIP, '0000077', 2024, '801', :P0, :P1, :P2, :V)"),
                         {mdm::DM->NewId(), v.indicator, v.tip, v.pok0, v.pok1, v.pok2, v.vsg});
    const TLimitRows rows = LimitCalculationRows(kodp, 2024);
    ASSERT_EQ(rows.Norms.size(), 1);
    const auto texts = [](const QStringList& row, int from) {
        return row.mid(from - 1).join(QLatin1Char(' ')).replace(FormatSettings().DecimalSeparator, QLatin1Char('.'));
    };
    // P5..P38: 20 and 30 by column with their sums (P7 = 1.11 + 0.40, ..., P14 = 3.93 + (1.51 + 2.72)),
    // 60 and 70 twice each (P21 = 6.03 + (4.01 + 5.02), P28 = 9.06 + (7.04 + 8.05)), 120 and
    // 100 + 130 by column (P30 = 0.11 + 0.21, P38 = 30.66 + (10.42 + 20.54))
    EXPECT_EQ(texts(rows.Norms[0], 5),
              QStringLiteral("1.11 0.40 1.51 2.22 0.50 2.72 3.33 0.60 3.93 8.16 "
                             "4.01 4.01 5.02 5.02 6.03 6.03 15.06 7.04 7.04 8.05 8.05 9.06 9.06 24.15 "
                             "10.10 0.32 10.42 20.20 0.34 20.54 30.30 0.36 30.66 61.62"));
    // the same twice, sums of the doubled texts (P14 = 7.86 + (3.02 + 5.44)); P3 = P7 + P10,
    // P4 = P16 + P18, P39 = P23 + P25, P40 = P31 + P34
    EXPECT_EQ(texts(rows.Volumes[0], 3),
              QStringLiteral("8.46 18.06 2.22 0.80 3.02 4.44 1.00 5.44 6.66 1.20 7.86 16.32 "
                             "8.02 8.02 10.04 10.04 12.06 12.06 30.12 14.08 14.08 16.10 16.10 18.12 18.12 48.30 "
                             "20.20 0.64 20.84 40.40 0.68 41.08 60.60 0.72 61.32 123.24 30.18 61.92"));
    // discharge: 1's pok0, pok1 and vsg; 30 + 90 = 8 + 16; 20 + 80 + 110 + 140 = 4 + 12 + 20 + 24;
    // those five doubled; 110's 20 and 70's 0.80 doubled
    EXPECT_EQ(texts(rows.Discharge[0], 3),
              QStringLiteral("50.50 40.25 95.75 24.00 60.00 101.00 80.50 191.50 48.00 120.00 40.00 1.60"));
}

TEST_F(NormsWindow, TheLimitPrintShowsItsTitle)
{
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/water/templates")), folder.filePath(QStringLiteral("шаблоны")));
    TFWPrN& w = open();
    const QString pdf = folder.filePath(QStringLiteral("limit.pdf"));
    PrintShownReportInto(pdf);
    w.N4Click();
    StopPrintingShownReports();
    UnloadReportLibrary();
    EXPECT_TRUE(PdfTextLines(pdf).join(QLatin1Char(' ')).contains(QStringLiteral("РАСЧЕТ ЛИМИТА ВОДОПОТРЕБЛЕНИЯ НА 2024 ГОД")))
        << qPrintable(PdfTextLines(pdf).join(QLatin1Char('\n')));
    EXPECT_TRUE(w.LimitsAction->isEnabled());
    TaskVariant = 2;
    PrintShownReportInto(pdf + QStringLiteral(".2"));
    w.N4Click();
    StopPrintingShownReports();
    EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".2")));
    // a window of task variant 2 offers no limit print
    EXPECT_FALSE(open().LimitsAction->isEnabled());
}

}   // namespace
