// The farm and forest windows offscreen over the test database: the row of the year a plot gets,
// the irrigation rules and the outlet's volumes, the copy of the previous period, the crop
// classifier of the year, the projects rows, the monitoring sites and the soil pollution, the
// planned pollutants, the map page, the prints of tables 4.6 and 6.3.2; and the farm window's picture.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/landuse_farm_tests --gtest_filter='*Picture*'

#include "LanduseFixture.h"

#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"
#include "modules/landuse/ui/LandMapPanel.h"
#include "modules/landuse/ui/LanduseLs.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LanduseShow.h"
#include "modules/landuse/ui/LanduseSx.h"
#include "modules/landuse/ui/PlotMapPage.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/text/Encoding.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace landuse;

namespace {

// The classifier library's picker: each call takes the next answer and keeps "name|filter".
QStringList Answers;
QStringList PickerCalls;
void AnswerShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t, std::uint8_t,
                  const char* filter, const unsigned char*)
{
    PickerCalls << FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter);
    ToShortString(Answers.isEmpty() ? QString() : Answers.takeFirst(), result);
}

class TTestProject : public ILanduseProject
{
public:
    qlonglong ProjectId() const override { return 95; }
    QString ProjectNumber() const override { return QStringLiteral("5"); }
};

class FarmWindowTest : public LanduseFixture
{
public:
    static void SetUpTestSuite()
    {
        LanduseFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 500000",
                 // shop 1 in region 77: a plot with rows of 2019 and 2021, one without rows
                 "insert into ZEMUCHSX (ID, KODP, REG, NAME, MEXSOS) values (800, '0000001001', '77', 'Поле', 'песчаная')",
                 "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH, VAZOT) values (801, 800, 2019, 19, 12.3)",
                 "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH) values (802, 800, 2021, 21)",
                 "insert into ZEMUCHSX (ID, KODP, REG, NAME) values (803, '0000001001', '77', 'Теплица')",
                 "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH) values (804, 803, 2021, 5)",
                 "insert into ZEMUCHSX (ID, KODP, REG, NAME) values (805, '0000001001', '77', 'Сад')",
                 // outlet 7 of shop 1 with 500 m3 planned and 250 m3 actual in 2021
                 "insert into WATER_OBJ (KODP, ID, NUM, KLASS, NAIM) values ('0000001001', 71, 7, 1, 'Выпуск 7')",
                 "insert into WATER_OBJ_VOLUME (KODP, ID, YEAR_, MONTHID, N_STAT, LIM) values ('0000001001', 71, 2021, -1, 0, 500)",
                 "insert into WATER_OBJ_VOLUME (KODP, ID, YEAR_, MONTHID, N_STAT, LIM) values ('0000001001', 71, 2021, 0, 0, 250)",
                 // soil sites 1 and 2 of shop 1: background 0, equal and 2.5 times the contents
                 "insert into MONT (KODP, REG, NT, SREDA, IDPOL, MESTO) values ('0000001001', '77', '1', 9, '-', 'У дороги')",
                 "insert into MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, PDK, RFK, SKZW, MKZW) values "
                 "('0000001001', '77', 9, '-', '1', 2021, 5, '1', 'Свинец', 2, 0, 5, 5)",
                 "insert into MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, PDK, RFK, SKZW, MKZW) values "
                 "('0000001001', '77', 9, '-', '1', 2021, 5, '2', 'Цинк', 5, 5, 5, 5)",
                 // a project plot with rows of 2020 and 2022
                 "insert into ZEMUCHSX (ID, ID1, KODP, REG, NAME) values (810, 95, '0000001001', '77', 'Проектное')",
                 "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH) values (811, 810, 2020, 20)",
                 "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH, VAZOT) values (812, 810, 2022, 22, 4)",
                 // forest plots of shop 1, one of them a project's
                 "insert into ZEMUCHLS (ID, KODP, REG, NAME) values (820, '0000001001', '77', 'Квартал 1')",
                 "insert into ZEMUCHLS (ID, ID1, KODP, REG, NAME) values (821, 95, '0000001001', '77', 'Квартал проекта')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        LanduseFixture::SetUp();
        CurYear = 2021;
        CurRegion = QStringLiteral("77");
        LS.DataFolder = folder.path();
        DM->Catlib.ShowKl = AnswerShowKl;
        Answers.clear();
        PickerCalls.clear();
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }
    void TearDown() override
    {
        ForgetModalWatches();
        farm.reset();
        forest.reset();
        DM->Catlib = TCatlibEntries();
        LanduseFixture::TearDown();
    }
    template <typename Window>
    Window& open(std::unique_ptr<Window>& window, const QString& region, bool readOnly = false, ILanduseProject* project = nullptr,
                 int year = 2021)
    {
        window = std::make_unique<Window>(nullptr, readOnly, project);
        auto* navigator = new landuse::TRFormObj(window.get());
        navigator->Factory = QStringLiteral("0000001001");
        navigator->Region = region;
        navigator->Year = QString::number(year);
        window->RF = navigator;
        window->RFOpenBase();
        return *window;
    }
    QString value(const QString& sql) { return DM->GetSQL(sql); }
    static bool locate(TkvIBDataSet& data, qlonglong id) { return data.Locate(QStringLiteral("ID"), id, {}); }

    QTemporaryDir folder;
    std::unique_ptr<TFLanduseSx> farm;
    std::unique_ptr<TFLanduseLs> forest;
};

}   // namespace

TEST_F(FarmWindowTest, APlotGetsItsRowOfTheYearWhereEntryIsOpen)
{
    open(farm, QStringLiteral("77"), true);
    ASSERT_TRUE(locate(*farm->Data->Plots, 805));
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMUCHSXTEK where ID1 = 805")), QStringLiteral("0"));   // read-only
    TFLanduseSx& leaf50 = open(farm, QStringLiteral("50"));
    EXPECT_FALSE(leaf50.PlotInput->isEnabled());
    EXPECT_FALSE(leaf50.MapPage->Map->LoadAct->isEnabled());
    TFLanduseSx& window = open(farm, QStringLiteral("77"));
    EXPECT_TRUE(window.PlotInput->isEnabled());
    ASSERT_TRUE(locate(*window.Data->Plots, 805));
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMUCHSXTEK where ID1 = 805 and YEAR_ = 2021")), QStringLiteral("1"));
    EXPECT_EQ(window.StatusBar1->text(), QStringLiteral("Цех 1"));
}

TEST_F(FarmWindowTest, IrrigationRulesAndTheOutletsVolumes)
{
    TFLanduseSx& window = open(farm, QStringLiteral("77"));
    ASSERT_TRUE(locate(*window.Data->Plots, 803));
    TDataSet& year = *window.Data->Yearly;
    TModuleData::StartEdit(year);
    year.FieldByName(QStringLiteral("PLOSHPOL"))->SetAsFloat(5000);
    DM->PostAndCommit(year, true);
    Answers << QStringLiteral("71;Выпуск 7");
    window.OutletButton->click();
    EXPECT_EQ(PickerCalls.value(0), QStringLiteral("water_obj_out|kodp='0000001001' and kiw in (70,71,72,80,82,83)"));
    EXPECT_EQ(value(QStringLiteral("select NUMVPOL || ':' || cast(POLIVP as integer) || ':' || cast(POLIVF as integer) from "
                                   "ZEMUCHSXTEK where ID = 804")),
              QStringLiteral("7:1000:500"));
    TModuleData::StartEdit(year);
    year.FieldByName(QStringLiteral("PLOSHPOL"))->SetAsFloat(0);
    year.FieldByName(QStringLiteral("NUMIPOL"))->SetAsInteger(3);
    DM->PostAndCommit(year, true);
    EXPECT_EQ(value(QStringLiteral("select coalesce(NUMIPOL, 0) + coalesce(NUMVPOL, 0) + coalesce(POLIVP, 0) + coalesce(POLIVF, 0) "
                                   "from ZEMUCHSXTEK where ID = 804")),
              QStringLiteral("0"));
}

TEST_F(FarmWindowTest, CopyingThePreviousPeriodAndTheCropClassifierOfTheYear)
{
    TFLanduseSx& window = open(farm, QStringLiteral("77"));
    WhenModal([](QWidget* shown) { static_cast<QMessageBox*>(shown)->button(QMessageBox::Ok)->click(); });
    window.CopyPeriodItem->trigger();
    EXPECT_EQ(value(QStringLiteral("select list(cast(PLOSH as integer) || '/' || VAZOT) from ZEMUCHSXTEK where ID1 = 800 and YEAR_ = 2021")),
              QStringLiteral("19/12.30000000000000"));
    EXPECT_EQ(value(QStringLiteral("select cast(PLOSH as integer) from ZEMUCHSXTEK where ID1 = 803 and YEAR_ = 2021")),
              QStringLiteral("5"));   // no earlier row: its row stays
    for (const auto& [year, switchable, okpd] : {std::tuple{2013, false, false}, {2014, true, false}, {2015, false, true}}) {
        CurYear = year;
        TFLanduseSx fresh(nullptr, false);
        EXPECT_EQ(fresh.CropKindBox->isEnabled(), switchable) << year;
        EXPECT_EQ(fresh.Okpd(), okpd) << year;
    }
}

TEST_F(FarmWindowTest, ProjectRowsFollowTheLatestYear)
{
    TTestProject project;
    TFLanduseSx& window = open(farm, QStringLiteral("77"), false, &project);
    EXPECT_EQ(window.DataPages->currentWidget(), window.ProjectPage);
    EXPECT_FALSE(window.SitesPanel->isVisibleTo(&window));
    ASSERT_EQ(window.Data->Plots->RecordCount(), 1);
    window.Data->Yearly->Last();   // the 2022 row
    window.ProjectInput->trigger();
    EXPECT_EQ(value(QStringLiteral("select cast(PLOSH as integer) || '/' || cast(VAZOT as integer) from ZEMUCHSXTEK where ID1 = 810 "
                                   "and YEAR_ = 2023")),
              QStringLiteral("22/4"));
    // planned pollutants: the first row takes the year, the next one the year after
    Answers << QStringLiteral("1") << QStringLiteral("1");
    window.PlannedInput->trigger();
    window.PlannedInput->trigger();
    EXPECT_EQ(value(QStringLiteral("select list(YEAR_) from (select YEAR_ from ZEMPOKP where ID1 = 810 order by YEAR_)")),
              QStringLiteral("2021,2022"));
    // "Год" sorted ascending after opening: a click turns the years round
    window.SortPlanned(1);
    window.Planned->First();
    EXPECT_EQ(window.Planned->FieldByName(QStringLiteral("YEAR_"))->AsInteger(), 2022);
    window.SortPlanned(1);
    window.Planned->First();
    EXPECT_EQ(window.Planned->FieldByName(QStringLiteral("YEAR_"))->AsInteger(), 2021);
}

TEST_F(FarmWindowTest, SitesAndTheirPollution)
{
    TFLanduseSx& window = open(farm, QStringLiteral("77"));
    ASSERT_TRUE(locate(*window.Data->Plots, 800));
    EXPECT_EQ(window.Pollution->RecordCount(), 0);   // no sites linked
    Answers << QStringLiteral("1") << QStringLiteral("1");
    window.SiteInput->trigger();
    window.SiteInput->trigger();
    EXPECT_EQ(PickerCalls.value(0), QStringLiteral("mont|kodp='0000001001' and reg='77' and sreda=9 and idpol='-'"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMMONT where ID1 = 800")), QStringLiteral("2"));
    ASSERT_EQ(window.Pollution->RecordCount(), 2);
    window.Pollution->First();
    EXPECT_EQ(window.Pollution->FieldByName(QStringLiteral("FONSP"))->AsString(), QString());   // background 0
    EXPECT_EQ(window.Pollution->FieldByName(QStringLiteral("FONMP"))->AsString(), QStringLiteral("2,5"));
    window.Pollution->Next();
    EXPECT_EQ(window.Pollution->FieldByName(QStringLiteral("FONSP"))->AsString(), QStringLiteral("нет"));
    window.ViewButton->click();
    EXPECT_EQ(window.ViewButton->text(), QStringLiteral("по объектам"));
    EXPECT_EQ(window.Pollution->RecordCount(), 2);   // site 1 alone
    window.SiteDelete->trigger();
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMMONT where ID1 = 800")), QStringLiteral("0"));
}

TEST_F(FarmWindowTest, TheFirstMapLoadMakesTheRowAndOneClickEndsPickMode)
{
    TFLanduseSx& window = open(farm, QStringLiteral("77"));
    WhenModal([](QWidget* dialog) { dialog->close(); });   // the picture dialog cancelled
    window.MapPage->Map->LoadAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select count(*) || ':' || min(TYP) || ':' || min(YEAR_) from ZEMKART where KODP = '0000001001' "
                                   "and REG = '77' and ID1 is null")),
              QStringLiteral("1:2:2021"));
    // a picture in the folder: a click stores the plot's point once
    const QString pictures = folder.filePath(QStringLiteral("Полигоны/0000001001"));
    QDir().mkpath(pictures);
    QImage plan(300, 200, QImage::Format_RGB32);
    plan.fill(QColor(200, 230, 190));
    plan.save(pictures + QStringLiteral("/поля.jpg"), "JPG");
    DM->ExecQuerySQL(QStringLiteral("update ZEMKART set NFILE = 'поля.jpg' where KODP = '0000001001' and REG = '77' and TYP = 2"));
    DM->MainTR.CommitRetaining();
    open(farm, QStringLiteral("77"));
    farm->resize(1200, 800);
    farm->show();
    farm->PageControl1->setCurrentWidget(farm->MapPage);
    ASSERT_TRUE(locate(*farm->Data->Plots, 800));
    farm->MapPage->Map->PlaceAct->trigger();
    QTest::mouseClick(farm->MapPage->Map->Image, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseClick(farm->MapPage->Map->Image, Qt::LeftButton, {}, QPoint(90, 80));
    EXPECT_EQ(value(QStringLiteral("select XLIST || ',' || YLIST from ZEMUCHSX where ID = 800")), QStringLiteral("40,30"));

    // the forest plan: "Привязать карту" makes its row before the dialog, and "Отменить" keeps it
    TFLanduseLs& forestPlan = open(forest, QStringLiteral("77"));
    WhenModal([](QWidget* dialog) { dialog->close(); });
    forestPlan.MapPage->Map->BindAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMKART where KODP = '0000001001' and TYP = 6 and ID1 is null")),
              QStringLiteral("1"));
}

TEST_F(FarmWindowTest, Table46PrintsAndTask731PrintsWithoutAWindow)
{
    SetModuleFolder();
    DM->ExecQuerySQL(QStringLiteral("insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH, VAZOT, VORG) values (830, 805, 2020, 12000, 12.3, 260)"));
    DM->ExecQuerySQL(QStringLiteral("insert into ZEMUCHLSTEK (ID, ID1, YEAR_, PLOSH) values (831, 820, 2020, 77.5)"));
    DM->MainTR.CommitRetaining();
    CurYear = 2020;
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("t46.pdf"));
    {
        TFLanduseSx window(nullptr, false);
        PrintShownReportInto(pdf);
        window.N461Click();
        StopPrintingShownReports();
    }
    const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("123"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("1,200"))) << qPrintable(printed);

    const QString forestPdf = out.filePath(QStringLiteral("t632.pdf"));
    PrintShownReportInto(forestPdf);
    Openers().Run(QStringLiteral("PrintForest"), {731, QString(), -1, QString()});
    StopPrintingShownReports();
    const QString forestText = PdfTextLines(forestPdf).join(QLatin1Char(' '));
    EXPECT_TRUE(forestText.contains(QStringLiteral("Квартал 1"))) << qPrintable(forestText);
    UnloadReportLibrary();
}

TEST_F(FarmWindowTest, TheForestWindowAddsTheYearsRowAndShowsTheProjectsPlots)
{
    TFLanduseLs& window = open(forest, QStringLiteral("77"));
    EXPECT_EQ(window.Data->Plots->RecordCount(), 1);
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMUCHLSTEK where ID1 = 820 and YEAR_ = 2021")), QStringLiteral("1"));
    EXPECT_EQ(window.PageControl1->tabText(1), QStringLiteral("План лесосеки         "));
    TTestProject project;
    TFLanduseLs& projects = open(forest, QStringLiteral("77"), false, &project);
    ASSERT_EQ(projects.Data->Plots->RecordCount(), 1);
    EXPECT_EQ(projects.Data->Plots->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Квартал проекта"));
    projects.PlotInput->trigger();
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMUCHLS where ID1 = 95")), QStringLiteral("2"));
}

TEST_F(FarmWindowTest, FarmWindowPicture)
{
    DM->ExecQuerySQL(QStringLiteral("insert into ZEMKLPOCHV (KOD, NAME) values ('3', 'Чернозем типичный')"));
    DM->ExecQuerySQL(QStringLiteral("update ZEMUCHSX set VIDPOCH = '3' where ID = 800"));
    DM->ExecQuerySQL(QStringLiteral("update ZEMUCHSXTEK set PLOSH = 52000, PLOSHPOL = 12000, PROCGUM = 4.2, PH = 6.1, FOSFOR = 120, "
                                    "KALIY = 140, UROJP = 30, UROJF = 28, VAZOT = 9, VFOSFOR = 6, VKALIY = 8, VORG = 3000, "
                                    "PEST = 'Фитоспорин-М', VPEST = 0.2, POLIVP = 900, POLIVF = 850, TIPPH = 1, KOLPH = 400 "
                                    "where ID = 802"));
    DM->MainTR.CommitRetaining();
    TFLanduseSx& window = open(farm, QStringLiteral("77"));
    window.setWindowState(Qt::WindowNoState);
    window.resize(1400, 860);
    window.show();
    ASSERT_TRUE(locate(*window.Data->Plots, 800));
    EXPECT_EQ(window.MexsosBox->currentText(), QStringLiteral("песчаная"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        QTest::qWait(50);
        EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/landuse-farm.png")));
    }
}

TEST_F(FarmWindowTest, TheMainWindowOpensTheFarmAndForestWindows)
{
    TFLanduseMn main(nullptr, 1, false);
    auto* navigator = new landuse::TRFormObj(&main);
    navigator->Factory = QStringLiteral("0000001001");
    navigator->Region = QStringLiteral("77");
    navigator->Year = QStringLiteral("2021");
    main.RF = navigator;
    main.RFOpenBase();
    main.ShowProjectBars(QStringLiteral("Цех 1 Проект"));
    for (const char* button : {"ToolButton1", "ToolButton2"}) {
        QString shown, caption;
        int plots = -1;
        WhenModal([&](QWidget* window) {
            if (auto* form = qobject_cast<TLandPlotsForm*>(window)) {
                shown = form->objectName();
                caption = form->Panel4->text();
                plots = form->Data->Plots->RecordCount();
            }
            window->close();
        });
        main.findChild<QAction*>(QLatin1String(button))->trigger();
        EXPECT_EQ(caption, QStringLiteral("Цех 1 Проект")) << button;
        EXPECT_EQ(shown, QLatin1String(button) == QLatin1String("ToolButton1") ? QStringLiteral("FLanduseSx") : QStringLiteral("FLanduseLs"));
        EXPECT_GT(plots, 0);
    }
}
