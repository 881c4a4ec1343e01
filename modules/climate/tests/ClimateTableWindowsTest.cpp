// The windows of the climatic characteristic tables on the test database: the rows each window
// makes for itself, the point picker's "Ввод", the yearly tables' next year, the forms creating
// their row, the fill question and the prints. The wind regime window's picture:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/climate_tests --gtest_filter='*DemoWindRose*'

#include "ClimateFixture.h"

#include "modules/climate/ui/ClimateFormWindows.h"
#include "modules/climate/core/ClimateTables.h"
#include "modules/climate/ui/ClimateModuleData.h"
#include "modules/climate/ui/ClimateTableWindows.h"
#include "modules/climate/ui/MainForm.h"
#include "modules/climate/ui/SiblingLibraries.h"
#include "modules/climate/ui/WindSpeedWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace climate;

namespace {

QStringList PointAnswers;

void AnswerPoint(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t, std::uint8_t,
                 const char*, const unsigned char*)
{
    ToShortString(PointAnswers.isEmpty() ? QString() : PointAnswers.takeFirst(), result);
}

class ClimateTableWindowsTest : public ClimateFixture
{
protected:
    void SetUp() override
    {
        UseTestConnection();
        InstallClimateModuleData();
        CreateDM();
        CurYear = 2031;   // a year no table has rows of
        for (const char* table : {"CLIMATE_AVERTEMP", "CLIMATE_AVERTEMPMETER", "CLIMATE_MPHENOMEN", "CLIMATE_THRESHOLD",
                                  "CLIMATE_MIST", "CLIMATE_AVERWINDSPEED", "CLIMATE_AERIALCLIMATIC", "CLIMATE_WINDROUSE",
                                  "CLIMATE_AVERPREC", "CLIMATE_HWATER", "CLIMATE_HSNOW", "CLIMATE_AVERSNOW"})
            DM->ExecSql(QStringLiteral("delete from ") + QLatin1String(table));
        Libraries.CatShowKl = TBridgeFunction<ShowKlFunc>("ShowKl", AnswerPoint);
        PointAnswers.clear();
    }
    void TearDown() override
    {
        Libraries = TSiblingLibraries();
        UseTestConnection();
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    // The next question box gets Answer; its text is kept.
    static void answer(QMessageBox::StandardButton button, QString* text = nullptr)
    {
        WhenModal([button, text](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            ASSERT_NE(box, nullptr);
            if (text)
                *text = box->text();
            box->button(button)->click();
        });
    }
    // The window shown with its grid focused, as the grid-only actions need.
    static void focusGrid(TClimateTableWnd& window)
    {
        window.resize(1000, 600);
        window.show();
        QApplication::setActiveWindow(&window);
        window.KVGrid->setFocus();
        QApplication::processEvents();
    }
    static QVariant field(TClimateTableWnd& window, const char* name)
    {
        return window.Data->FieldByName(QString::fromLatin1(name))->AsVariant();
    }
};

TEST_F(ClimateTableWindowsTest, FixedRowWindowsMakeTheirRowsOnceAndDeletingOnlyEmptiesThem)
{
    {
        TTempThresholdWnd limits(nullptr);
        ASSERT_EQ(limits.RowCount(), 12);
        limits.Data->First();
        EXPECT_EQ(field(limits, "THRESHOLD").toInt(), -40);
        limits.Data->Last();
        EXPECT_EQ(field(limits, "THRESHOLD").toInt(), 30);
        EXPECT_TRUE(field(limits, "D1").isNull());
        DM->ExecSql(QStringLiteral("update CLIMATE_THRESHOLD set D1 = '2031-05-01', DAYCOUNT = 9 where THRESHOLD = 5"));
        limits.ReadRows();
        ASSERT_TRUE(limits.Data->Locate(QStringLiteral("THRESHOLD"), 5, {}));
        focusGrid(limits);
        QString question;
        answer(QMessageBox::Yes, &question);
        limits.DeleteAct->trigger();
        EXPECT_EQ(question, QStringLiteral("Удалить результаты наблюдений по превышению предела 5°С в 2031г.?"));
        EXPECT_EQ(limits.RowCount(), 12);
        EXPECT_EQ(value(QStringLiteral("select coalesce(D1, 'пусто') || DAYCOUNT from CLIMATE_THRESHOLD where THRESHOLD = 5")),
                  QString());   // both null
        EXPECT_EQ(value(QStringLiteral("select count(*) from CLIMATE_THRESHOLD where THRESHOLD = 5")), QStringLiteral("1"));
        // the grid's own append is refused
        EXPECT_THROW(limits.Data->Append(), EAbort);
        EXPECT_NE(limits.Data->State(), dsInsert);
    }
    for (int opening = 0; opening < 2; ++opening) {
        TAverTempMeterWnd months(nullptr);
        EXPECT_EQ(months.RowCount(), 12);
        EXPECT_EQ(value(QStringLiteral("select count(*) from CLIMATE_AVERTEMPMETER where YEAR_ = 2031")), QStringLiteral("13"));
        months.Data->First();
        EXPECT_EQ(field(months, "MONTHN").toString(), QStringLiteral("Январь"));
    }
    TAverPercWnd precipitation(nullptr);
    EXPECT_EQ(precipitation.RowCount(), 13);
}

TEST_F(ClimateTableWindowsTest, PointWindowsAddAPointOnceAndShowTheRegionsBelow)
{
    DM->ExecSql(QStringLiteral("insert into CLIMATE_AVERTEMP (KODP, REG, YEAR_, MODE, POINT_ID) values "
                               "('0000001', '7701', 2031, 1, 'P2')"));
    TAverTempWnd window(nullptr);
    EXPECT_EQ(window.RowCount(), 0);   // region 50
    QString question;
    answer(QMessageBox::No, &question);
    window.FillAct->trigger();
    EXPECT_EQ(question, QStringLiteral("Заполнить среднюю температуру по сезонам по данным климатического мониторинга за "
                                       "2031г.?"));   // no warning on an empty table
    PointAnswers << QStringLiteral("P1") << QStringLiteral("P1");
    window.InsertAct->trigger();
    ASSERT_EQ(window.RowCount(), 1);
    EXPECT_EQ(field(window, "POINT_NAME").toString(), QStringLiteral("Метеопост 1"));
    EXPECT_EQ(field(window, "MODE").toInt(), 1);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.InsertAct->trigger();
    EXPECT_EQ(seen.Caption + QLatin1Char('|') + seen.Text, QStringLiteral("Предупреждение...|По Метеопост 1 уже есть запись"));
    EXPECT_EQ(window.RowCount(), 1);
    answer(QMessageBox::No, &question);
    window.FillAct->trigger();
    EXPECT_TRUE(question.endsWith(QStringLiteral("\r\nТекущая информация будет удалена")));

    CurRegion = QStringLiteral("77");
    TPrecSummWnd precipitation(nullptr);
    EXPECT_EQ(precipitation.RowCount(), 0);   // the row of 7701 is of the temperature's variant
    TAverTempWnd moscow(nullptr);
    ASSERT_EQ(moscow.RowCount(), 1);
    EXPECT_EQ(field(moscow, "REG").toString(), QStringLiteral("7701"));
}

TEST_F(ClimateTableWindowsTest, YearlyTablesAddTheNextYear)
{
    TMPhenomenWnd phenomena(nullptr);
    phenomena.InsertAct->trigger();
    EXPECT_EQ(field(phenomena, "YEAR_").toInt(), 2031);   // the year of the period's end
    phenomena.InsertAct->trigger();
    EXPECT_EQ(field(phenomena, "YEAR_").toInt(), 2032);
    phenomena.ReadRows();
    EXPECT_EQ(phenomena.RowCount(), 1);   // beyond the period

    DM->ExecSql(QStringLiteral("insert into CLIMATE_AVERWINDSPEED (KODP, REG, YEAR_, MODE) values ('0000001', '50', 2010, 1)"));
    TAverWindSpeedWnd days(nullptr, QStringLiteral("2"));
    EXPECT_EQ(days.windowTitle(), QStringLiteral("Среднее число дней со скоростью ветра более 15 м/с"));
    days.InsertAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select YEAR_ || '/' || MODE from CLIMATE_AVERWINDSPEED where YEAR_ > 2010")),
              QStringLiteral("2011/2"));
}

TEST_F(ClimateTableWindowsTest, FormsCreateTheirRowWithTheFirstTypedValue)
{
    TMistWnd fogs(nullptr);
    // undocked the tool bar's "Удалить" and close buttons hide, the menu's items and keys stay
    fogs.show();
    auto* deleteButton = fogs.ToolBar->findChild<QToolButton*>(QStringLiteral("DeleteActButton"));
    auto* closeButton = fogs.ToolBar->findChild<QToolButton*>(QStringLiteral("CloseActButton"));
    ASSERT_TRUE(deleteButton && closeButton);
    EXPECT_FALSE(deleteButton->isVisible());
    EXPECT_FALSE(closeButton->isVisible());
    EXPECT_TRUE(fogs.DeleteAct->isVisible());
    EXPECT_TRUE(fogs.CloseAct->isVisible());
    QWidget panel;   // docked, where "Удалить" shows
    panel.show();
    fogs.ManualDock(&panel);
    EXPECT_TRUE(deleteButton->isVisible());
    EXPECT_TRUE(closeButton->isVisible());
    EXPECT_EQ(closeButton->text(), QStringLiteral("Назад"));
    EXPECT_FALSE(fogs.DeleteAct->isEnabled());
    const auto type = [](TClimateTableWnd& window, const char* field, const QString& text) {
        auto* edit = window.DocPanel->findChild<TDBEdit*>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        edit->UpdateRecord();
    };
    type(fogs, "H1", QStringLiteral("12"));
    type(fogs, "D1", QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("select count(*) || '/' || cast(max(H1) as integer) || '/' || max(D1) || '/' || max(YEAR_) from CLIMATE_MIST")),
              QStringLiteral("1/12/3/2031"));
    EXPECT_TRUE(fogs.DeleteAct->isEnabled());

    TAerialClimaticWnd complex(nullptr, QStringLiteral("2"));
    complex.show();
    type(complex, "V2", QStringLiteral("7"));
    TAerialClimaticWnd aerial(nullptr, QStringLiteral("1"));
    EXPECT_EQ(aerial.RowCount(), 0);   // variant 2 keeps its own row
    EXPECT_EQ(value(QStringLiteral("select MODE from CLIMATE_AERIALCLIMATIC")), QStringLiteral("2"));

    TSnowWnd snow(nullptr);
    snow.show();
    type(snow, "CNT1", QStringLiteral("120"));
    EXPECT_EQ(value(QStringLiteral("select YEAR_ from CLIMATE_AVERSNOW")), QStringLiteral("0"));
    // the dates are chosen in date editors, blank while the row has none
    auto* appearance = snow.DocPanel->findChild<TDBDateEdit*>(QStringLiteral("BDATE1"));
    ASSERT_NE(appearance, nullptr);
    EXPECT_TRUE(appearance->IsEmpty());
    EXPECT_TRUE(appearance->calendarPopup());
    appearance->setDate(QDate(2025, 11, 5));
    snow.SaveAll();
    EXPECT_EQ(value(QStringLiteral("select count(*) || '/' || max(BDATE1) from CLIMATE_AVERSNOW")), QStringLiteral("1/2025-11-05"));
    EXPECT_FALSE(snow.PeriodAct->isVisible());
}

TEST_F(ClimateTableWindowsTest, EveryWindowPrintsItsTemplate)
{
    SetModuleFolder();   // the test program's folder holds the module's templates
    DM->ExecSql(QStringLiteral("insert into CLIMATE_MPHENOMEN (KODP, REG, YEAR_, D5) values ('0000001', '50', 2001, 17)"));
    DM->ExecSql(QStringLiteral("insert into CLIMATE_MPHENOMEN (KODP, REG, YEAR_, D5) values ('0000001', '50', 2005, 19)"));
    DM->ExecSql(QStringLiteral("insert into CLIMATE_MPHENOMEN (KODP, REG, YEAR_, D5) values ('0000001', '50', 2006, 23)"));
    const std::vector<std::pair<const char*, std::function<TClimateTableWnd*()>>> windows = {
        {"Средняя температура по сезонам", [] { return new TAverTempWnd(nullptr); }},
        {"Среднемесячные климатические", [] { return new TAverTempMeterWnd(nullptr); }},
        {"Январь", [] { return new TAverPercWnd(nullptr); }},
        {"Сумма осадков по сезонам", [] { return new TPrecSummWnd(nullptr); }},
        {"Туманы", [] { return new TMistWnd(nullptr); }},
        {"Максимальные уровни", [] { return new THWaterWnd(nullptr); }},
        {"Дата наступления", [] { return new TTempThresholdWnd(nullptr); }},
        {"Образование и разрушение", [] { return new TSnowWnd(nullptr); }},
        {"Наибольшая декадная высота", [] { return new THSnowWnd(nullptr); }},
        {"Восток", [] { return new TWindSpeedWnd(nullptr); }},
        {"Среднемесячная и среднегодовая скорость ветра", [] { return new TAverWindSpeedWnd(nullptr, QStringLiteral("1")); }},
        {"Среднее число дней", [] { return new TAverWindSpeedWnd(nullptr, QStringLiteral("2")); }},
        {"Аэроклиматические характеристики", [] { return new TAerialClimaticWnd(nullptr, QStringLiteral("1")); }},
        {"Комплексные характеристики", [] { return new TAerialClimaticWnd(nullptr, QStringLiteral("2")); }},
    };
    QTemporaryDir folder;
    for (const auto& [expected, make] : windows) {
        std::unique_ptr<TClimateTableWnd> window(make());
        const QString pdf = folder.filePath(window->objectName() + QStringLiteral(".pdf"));
        PrintShownReportInto(pdf);
        window->Print();
        StopPrintingShownReports();
        const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
        EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected << ": " << qPrintable(printed);
    }

    // phenomena over 2001 to 2005: the first year as GOD, the last as YEAR_
    TMPhenomenWnd phenomena(nullptr);
    phenomena.PeriodStart = QDate(2001, 1, 1);
    phenomena.PeriodEnd = QDate(2005, 12, 31);
    CurYear = 2005;
    phenomena.ReadRows();
    EXPECT_EQ(phenomena.RowCount(), 2);
    const QString pdf = folder.filePath(QStringLiteral("phenomena.pdf"));
    PrintShownReportInto(pdf);
    phenomena.Print();
    StopPrintingShownReports();
    EXPECT_EQ(Climate.ReportYear, 2001);
    const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("17")) && printed.contains(QStringLiteral("19")) &&
                !printed.contains(QStringLiteral("23")))
        << qPrintable(printed);
}

TEST_F(ClimateTableWindowsTest, WindRoseFollowsTheFilledFrequencies)
{
    for (int i = 0; i < 3; ++i)
        DM->ExecSql(QStringLiteral("insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, WSPEED, WIND_DIRECTION) values "
                                   "(?, '0000001', '50', '2031-03-01', ?, 2)"),
                    {DM->NewId(), 4 + i});
    DM->ExecSql(QStringLiteral("insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, WSPEED, WIND_DIRECTION) values "
                               "(?, '0000001', '50', '2031-03-01', 2, 4)"),
                {DM->NewId()});
    TWindSpeedWnd window(nullptr);
    ASSERT_EQ(window.RowCount(), 8);   // made on the first opening, empty
    EXPECT_EQ(window.Rose.pixelColor(100, 30), QColor(Qt::black));   // the axis only
    answer(QMessageBox::Yes);   // the eight rows are there: the question comes
    window.FillWind();
    window.Data->First();
    EXPECT_EQ(field(window, "AZIMUTH_STR").toString(), QStringLiteral("Север"));
    EXPECT_DOUBLE_EQ(field(window, "WINDSPEED").toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(field(window, "NP").toDouble(), 75.0);
    // north at 75 %: the line reaches (100, 32)
    EXPECT_EQ(window.Rose.pixelColor(100, 32), QColor(Qt::black));
    DM->ExecSql(QStringLiteral("delete from CLIMATE_TMONITOR where PDATE = '2031-03-01'"));
    answer(QMessageBox::No);
    window.FillWind();   // "Нет" keeps the figures
    EXPECT_DOUBLE_EQ(field(window, "NP").toDouble(), 75.0);
}

TEST_F(ClimateTableWindowsTest, DemoWindRoseAndSeasonsShowInTheMainWindow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(UseDemoDatabase(folder));
    {
        TMainForm window(nullptr);
        window.resize(1200, 700);
        window.show();
        window.Armed = true;
        window.SetTaskTree(310);
        ASSERT_FALSE(window.Docked.isNull());
        auto* wind = static_cast<TWindSpeedWnd*>(window.Docked.data());
        ASSERT_EQ(wind->RowCount(), 8);
        double frequencies = 0;
        for (wind->Data->First(); !wind->Data->Eof(); wind->Data->Next())
            frequencies += wind->Data->FieldByName(QStringLiteral("NP"))->AsFloat();
        EXPECT_DOUBLE_EQ(frequencies, 100.0);
        EXPECT_EQ(wind->Rose.pixelColor(RosePoint(6, 18)), QColor(Qt::black));   // south-west, the most frequent
        const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS");
        if (!pictures.isEmpty())
            EXPECT_TRUE(window.grab().save(pictures + QStringLiteral("/climate-wind-regime.png")));
        window.SetTaskTree(120);
        auto* seasons = static_cast<TAverTempWnd*>(window.Docked.data());
        ASSERT_EQ(seasons->RowCount(), 1);
        EXPECT_EQ(field(*seasons, "POINT_NAME").toString(), QStringLiteral("Метеопост у проходной"));
        window.SetTaskTree(170);
        EXPECT_EQ(static_cast<TClimateTableWnd*>(window.Docked.data())->RowCount(), 1);
        window.close();
    }
    FreeDM();
}

}   // namespace
