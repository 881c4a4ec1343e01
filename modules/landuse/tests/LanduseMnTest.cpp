// The land-use main window offscreen over the test database: which rows a leaf and a parent show
// and who may enter them, the plan pages' numbering, plots and marks, the allotment page's tabs,
// restrictions and cadastral map, the boundary points placed on a plot's map, the outside map
// program, the year copy and the links of a general-plan item; and its picture.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/landuse_tests --gtest_filter='LanduseMn*Picture*'

#include "LanduseFixture.h"

#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/ui/LandAllotmentPage.h"
#include "modules/landuse/ui/LandCodeBox.h"
#include "modules/landuse/ui/LandContaminationPage.h"
#include "modules/landuse/ui/LandReclamationPage.h"
#include "modules/landuse/ui/LandReportPrint.h"
#include "modules/landuse/ui/LandMapPanel.h"
#include "modules/landuse/ui/LandPlanPage.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LandusePriv.h"
#include "modules/landuse/ui/LanduseShow.h"
#include "modules/landuse/ui/OutsideStarters.h"
#include "modules/landuse/ui/ZemGrafView.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/ui/DBEdit.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace landuse;

namespace {

class TTestProject : public ILanduseProject
{
public:
    TTestProject(qlonglong id, QString number) : id_(id), number_(std::move(number)) {}
    qlonglong ProjectId() const override { return id_; }
    QString ProjectNumber() const override { return number_; }

private:
    qlonglong id_;
    QString number_;
};

class LanduseMnTest : public LanduseFixture
{
public:
    static void SetUpTestSuite()
    {
        LanduseFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 100000",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001003', 'Цех 3', '0000001')",
                 "insert into KLZEM (KOD, NAME) values (1100, 'Земли под производственными зданиями')",
                 "insert into KLZEM (KOD, NAME) values (7000, 'Земли запаса')",
                 // the general plan of the first shop with one item on plot 510; one sheet each of
                 // the second shop and of the head; the third shop has a construction sheet only
                 "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP, NLIST, NFILE) values (500, '0000001001', '45201', 2024, 0, '1', 'план.jpg')",
                 "insert into ZEMEXP (ID, ID1, NPOZ, NAME, VIDISP, PLOSH, IDUCH, XLIST, YLIST) values "
                 "(501, 500, 1, 'Корпус синтеза', 1100, 1200, 510, 160, 110)",
                 "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP, NLIST) values (502, '0000001002', '45201', 2024, 0, '2')",
                 "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP, NLIST) values (503, '0000001', '45201', 2024, 0, '3')",
                 "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP, NLIST) values (504, '0000001003', '45201', 2024, 1, '1')",
                 "insert into ZEM_FACTORYLIST (KODP, FLAG, USERNAME) values ('0000001002', 1, 'no name')",
                 // plots of the first shop: leased and let, with three restrictions and a map
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, SOSTSOB, KATZEM) values "
                 "(510, '0000001001', '45201', 2024, '86:01:0101001:12:3', 5, 1, 3)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDSOB, SOSTSOB, KATZEM) values "
                 "(511, '0000001001', '45201', 2024, '86:01:2', 1, 0, 3)",
                 "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, KATZEM) values (512, '0000001002', '45201', 2024, '86:02:1', 7)",
                 "insert into ZEMOGR (ID, ID1, UCHN) values (513, 510, '1')",
                 "insert into ZEMOGR (ID, ID1, UCHN) values (514, 510, '2')",
                 "insert into ZEMOGR (ID, ID1, UCHN) values (515, 510, '7')",
                 "insert into ZEMKART (ID, ID1, KODP, REG, TYP, NLIST, NFILE) values (520, 510, '0000001001', '45201', 5, '1', 'план.jpg')",
                 "insert into LANDUSERIV (ID, ID1, NPOZ, P1, P2, DLINA) values (521, 520, 1, 1, 2, 10)",
                 "insert into LANDUSERIV (ID, ID1, NPOZ, P1, P2, DLINA) values (522, 520, 2, 2, 3, 12)",
                 "insert into LANDUSERIV (ID, ID1, NPOZ, P1, P2, DLINA) values (523, 520, 3, 3, 1, 8)",
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME) values (530, '0000001002', '45201', '1')",
                 // the sheets of projects 7 and 8 (number 7 too)
                 "insert into ZEMKART (ID, ID1, KODP, REG, YEAR_, TYP, NLIST) values (540, 900, '0000001001', '45201', 2024, 0, '7-1')",
                 "insert into ZEMKART (ID, ID1, KODP, REG, YEAR_, TYP, NLIST) values (541, 900, '0000001001', '45201', 2024, 0, '7-3')",
                 "insert into ZEMKART (ID, ID1, KODP, REG, YEAR_, TYP, NLIST) values (542, 900, '0000001001', '45201', 2024, 0, '12')",
                 "insert into ZEMKART (ID, ID1, KODP, REG, YEAR_, TYP, NLIST) values (543, 901, '0000001001', '45201', 2024, 0, '7-1')",
                 "insert into ZEMKART (ID, ID1, KODP, REG, YEAR_, TYP, NLIST) values (544, 901, '0000001001', '45201', 2024, 0, '7-3')",
                 "insert into ZEMEXP (ID, ID1, NPOZ, NAME) values (545, 540, 1, 'Склад')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        LanduseFixture::SetUp();
        LS.DataFolder = folder.path();
        const QString pictures = folder.filePath(QStringLiteral("Полигоны/0000001001"));
        QDir().mkpath(pictures);
        // the site: a fence, two buildings and a road
        QImage plan(480, 320, QImage::Format_RGB32);
        plan.fill(QColor(235, 240, 225));
        {
            QPainter painter(&plan);
            painter.setPen(QPen(Qt::darkGray, 3));
            painter.drawRect(20, 20, 440, 280);
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(QColor(200, 200, 210));
            painter.drawRect(120, 80, 90, 60);
            painter.drawRect(260, 150, 120, 70);
            painter.fillRect(20, 250, 440, 16, QColor(170, 160, 150));
        }
        plan.save(pictures + QStringLiteral("/план.jpg"), "JPG");
    }
    void TearDown() override
    {
        ForgetModalWatches();
        SetUrlOpener({});
        SetProgramStarter({});
        window.reset();
        DM->MainTR.Rollback();
        LanduseFixture::TearDown();
    }

    // The window of the task on the enterprise and region, opened as the navigator would.
    TFLanduseMn& open(int task, const QString& kodp, const QString& region, bool readOnly = false,
                      ILanduseProject* project = nullptr, const QString& marks = QString())
    {
        window = std::make_unique<TFLanduseMn>(nullptr, task, readOnly);
        window->Project = project;
        auto* navigator = new landuse::TRFormObj(window.get());
        navigator->Factory = kodp;
        navigator->Region = region;
        navigator->Year = QStringLiteral("2024");
        navigator->TableBird = marks;
        navigator->BirdFac = QStringLiteral("KODP");
        navigator->BirdUField = QStringLiteral("USERNAME");
        window->RF = navigator;
        window->PageControl1->setCurrentIndex(task == 3 ? lpAllotment : lpGenplan);
        window->RFOpenBase();
        return *window;
    }
    QString value(const QString& sql) { return DM->GetSQL(sql); }
    static int rows(TkvIBDataSet& data)
    {
        data.FetchAll();
        return data.RecordCount();
    }

    QTemporaryDir folder;
    std::unique_ptr<TFLanduseMn> window;
};

}   // namespace

TEST_F(LanduseMnTest, EntryFollowsTheRegionAndAParentShowsItsSubordinates)
{
    const struct
    {
        const char* region;
        bool entry;
    } regions[] = {{"45", false}, {"77", true}, {"45201", true}};
    for (const auto& c : regions) {
        TFLanduseMn& leaf = open(1, QStringLiteral("0000001001"), QLatin1String(c.region));
        for (QAction* entry : {leaf.Genplan->SheetInputAct, leaf.Construction->SheetInputAct, leaf.Allotment->PlotInputAct,
                               leaf.Contamination->ToolButton42, leaf.Reclamation->Map->LoadAct,
                               leaf.Contamination->Map->LoadAct})
            EXPECT_EQ(entry->isEnabled(), c.entry) << c.region << " " << qPrintable(entry->objectName());
        EXPECT_FALSE(leaf.WhichPlotsItem->isVisible());
    }
    TFLanduseMn& all = open(1, QStringLiteral("0000001"), QStringLiteral("45201"));
    EXPECT_FALSE(all.Genplan->SheetInputAct->isEnabled());
    EXPECT_TRUE(all.WhichPlotsItem->isVisible());
    EXPECT_EQ(rows(*all.Genplan->Sheets), 3);   // both shops' sheets and the head's own
    TFLanduseMn& marked = open(1, QStringLiteral("0000001"), QStringLiteral("45"), false, nullptr,
                               QStringLiteral("Zem_FactoryList"));
    EXPECT_EQ(rows(*marked.Genplan->Sheets), 2);   // the ticked shop and the head
    marked.N35->trigger();   // "все": the head's region alone, without the ticks
    EXPECT_EQ(rows(*marked.Genplan->Sheets), 0);
    EXPECT_TRUE(marked.RF->TableBird.isEmpty());
    marked.N36->trigger();
    EXPECT_EQ(rows(*marked.Genplan->Sheets), 2);
}

TEST_F(LanduseMnTest, TaskThreeOpensThePlotOfItsNumberAndReadOnlyShowsNoEntry)
{
    const struct
    {
        const char *wanted, *shown;
    } plots[] = {{"86:01:2", "86:01:2"}, {"86:99:9", "86:01:0101001:12:3"}};
    for (const auto& c : plots) {
        window = std::make_unique<TFLanduseMn>(nullptr, 3, false);
        auto* navigator = new landuse::TRFormObj(window.get());
        navigator->Factory = QStringLiteral("0000001001");
        navigator->Region = QStringLiteral("45201");
        navigator->Year = QStringLiteral("2024");
        window->RF = navigator;
        window->LocateKadnum = QLatin1String(c.wanted);
        window->PageControl1->setCurrentIndex(lpAllotment);
        window->RFOpenBase();
        EXPECT_EQ(window->Allotment->suchi->FieldByName(QStringLiteral("KADNUM"))->AsString(), QLatin1String(c.shown));
        EXPECT_FALSE(window->ToolBar17->isVisibleTo(window.get()));
    }
    TFLanduseMn& readOnly = open(1, QStringLiteral("0000001001"), QStringLiteral("45201"), true);
    for (QObject* page : {static_cast<QObject*>(readOnly.Genplan), static_cast<QObject*>(readOnly.Construction),
                          static_cast<QObject*>(readOnly.Allotment)})
        for (QAction* action : page->findChildren<QAction*>())
            if (action->text() == QStringLiteral("Ввод") || action->text() == QStringLiteral("Удалить"))
                EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();
    EXPECT_FALSE(readOnly.Genplan->Map->LoadAct->isVisible());
}

TEST_F(LanduseMnTest, HasDataAnswersByTask)
{
    TFLanduseMn& reclamation = open(6, QStringLiteral("0000001002"), QStringLiteral("45201"));
    bool has = false;
    reclamation.RFGetHasData(QStringLiteral("45201"), QStringLiteral("0000001002"), has, 2030);   // of any year
    EXPECT_TRUE(has);
    reclamation.RFGetHasData(QStringLiteral("45201"), QStringLiteral("0000001001"), has, 2030);
    EXPECT_FALSE(has);
    TFLanduseMn& plan = open(1, QStringLiteral("0000001003"), QStringLiteral("45201"));
    plan.RFGetHasData(QStringLiteral("45201"), QStringLiteral("0000001003"), has, 2024);   // a construction sheet
    EXPECT_TRUE(has);
    plan.RFGetHasData(QStringLiteral("45201"), QStringLiteral("0000001003"), has, 2023);
    EXPECT_FALSE(has);
}

TEST_F(LanduseMnTest, ProjectSheetsAreNumberedAfterTheProjectAndItemsTakeTheirPlot)
{
    const struct
    {
        qlonglong project;
        const char* next;
    } projects[] = {{900, "7-13"}, {901, "7-4"}};
    for (const auto& c : projects) {
        TTestProject project(c.project, QStringLiteral("7"));
        TFLanduseMn& window = open(2, QStringLiteral("0000001001"), QStringLiteral("45201"), false, &project);
        window.Genplan->AddSheet();
        EXPECT_EQ(window.Genplan->Sheets->FieldByName(QStringLiteral("NLIST"))->AsString(), QLatin1String(c.next));
        EXPECT_EQ(window.Genplan->Sheets->FieldByName(QStringLiteral("ID1"))->AsString(), QString::number(c.project));
    }
    // "строящийся" shows the construction years, "существующий" hides them
    TTestProject project(900, QStringLiteral("7"));
    TFLanduseMn& planned = open(2, QStringLiteral("0000001001"), QStringLiteral("45201"), false, &project);
    TLandPlanPage& plan = *planned.Genplan;
    ASSERT_TRUE(plan.Sheets->Locate(QStringLiteral("ID"), 540, {}));
    plan.EnterState(BuildingText);
    EXPECT_TRUE(plan.BuildYears->isVisibleTo(&plan));
    EXPECT_EQ(plan.ItemGrid->Column(4)->Field()->DisplayText(), BuildingText);
    plan.EnterState(ExistingText);
    EXPECT_FALSE(plan.BuildYears->isVisibleTo(&plan));

    TFLanduseMn& current = open(1, QStringLiteral("0000001001"), QStringLiteral("45201"));
    TLandPlanPage& general = *current.Genplan;
    EXPECT_EQ(general.ItemGrid->Column(7)->PickList, (QStringList{"86:01:0101001:12:3", "86:01:2"}));
    EXPECT_EQ(general.Items->FieldByName(QStringLiteral("IDUCH"))->DisplayText(), QStringLiteral("86:01:0101001:12:3"));
    general.EnterPlot(QStringLiteral("86:01:2"));
    EXPECT_EQ(value("select IDUCH from ZEMEXP where ID = 501"), QStringLiteral("511"));
    general.EnterPlot(QStringLiteral("86:02:1"));   // a plot of another shop of the group is not the scope's
    EXPECT_EQ(value("select coalesce(IDUCH, 0) from ZEMEXP where ID = 501"), QStringLiteral("0"));
}

TEST_F(LanduseMnTest, RightKindAndStateShowTheLessorAndTenantPages)
{
    DM->ExecQuerySQL(QStringLiteral("update ZEMUCH set VIDISP = null where ID = 512"));
    TFLanduseMn& readOnly = open(3, QStringLiteral("0000001002"), QStringLiteral("45201"), true);
    EXPECT_EQ(readOnly.Allotment->CategoryBox->Code(), 7);
    EXPECT_EQ(value("select coalesce(VIDISP, 0) from ZEMUCH where ID = 512"), QStringLiteral("0"));

    TFLanduseMn& window = open(3, QStringLiteral("0000001001"), QStringLiteral("45201"));
    TLandAllotmentPage& page = *window.Allotment;
    ASSERT_EQ(page.suchi->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("510"));
    EXPECT_TRUE(page.PageControl2->isTabVisible(ptLessor));
    EXPECT_EQ(page.PageControl2->tabText(ptLessor), QStringLiteral("Арендодатель"));
    EXPECT_FALSE(page.RentRate->isHidden());
    EXPECT_EQ(page.TermLabel->text(), QStringLiteral("Срок аренды"));
    EXPECT_TRUE(page.PageControl2->isTabVisible(ptTenant));
    EXPECT_EQ(page.PageControl2->tabText(ptTenant), QStringLiteral("Субаренда"));
    page.RightKindBox->Choose(6);
    EXPECT_EQ(page.PageControl2->tabText(ptLessor), QStringLiteral("Сервитут"));
    EXPECT_TRUE(page.RentRate->isHidden());
    EXPECT_EQ(page.PageControl2->tabText(ptTenant), QStringLiteral("Арендатор"));
    page.suchi->Next();
    EXPECT_FALSE(page.PageControl2->isTabVisible(ptLessor));
    EXPECT_FALSE(page.PageControl2->isTabVisible(ptTenant));
    page.CategoryBox->Choose(7);   // reserve land: its use stored at once
    EXPECT_EQ(value("select VIDISP from ZEMUCH where ID = 511"), QStringLiteral("7000"));
    EXPECT_FALSE(page.PermittedPicker->isVisibleTo(&page));
    page.CategoryBox->Choose(4);
    EXPECT_EQ(page.UseGroup->title(), QStringLiteral("Статус и вид использования"));
    EXPECT_TRUE(page.ProtectedFields->isVisibleTo(&page));
}

TEST_F(LanduseMnTest, RestrictionsCountOnAndTheCadastralMapOpensOnThePlot)
{
    TFLanduseMn& window = open(3, QStringLiteral("0000001001"), QStringLiteral("45201"));
    TLandAllotmentPage& page = *window.Allotment;
    page.AddRestriction();
    EXPECT_EQ(page.ogri->FieldByName(QStringLiteral("UCHN"))->AsString(), QStringLiteral("8"));
    page.suchi->Next();
    page.AddRestriction();
    EXPECT_EQ(page.ogri->FieldByName(QStringLiteral("UCHN"))->AsString(), QStringLiteral("1"));
    page.suchi->First();

    QStringList opened;
    SetUrlOpener([&](const QString& url) { opened << url; });
    TMessageBoxSeen unset;
    WhenMessageBox(unset);
    page.OpenCadastralMap();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(unset.Text.contains(QStringLiteral("CADASTRE")));
    LS.IniFileName = folder.filePath(QStringLiteral("vestra.ini"));
    QFile ini(LS.IniFileName);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[REGISTERS]\r\nCADASTRE=https://pkk.example/\r\n");
    ini.close();
    page.CadastreAct->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://pkk.example/#text=86%3A01%3A0101001%3A12:3&type=1&app=search&opened=1")});
}

TEST_F(LanduseMnTest, APointClickedOnThePlotMapReachesBothSegmentsAndTheOutsideMapStartsWithoutAShell)
{
    TFLanduseMn& window = open(3, QStringLiteral("0000001001"), QStringLiteral("45201"));
    window.resize(1200, 800);
    window.show();
    TLandAllotmentPage& page = *window.Allotment;
    page.PageControl2->setCurrentIndex(ptMaps);
    ASSERT_EQ(rows(*page.privi), 3);
    ASSERT_TRUE(page.Map->Graf().ImageVisible);
    // The boundary's description is the current segment's.
    auto* boundary = page.findChild<TDBEdit*>(QStringLiteral("SegmentOpisEdit"));
    ASSERT_NE(boundary, nullptr);
    page.privi->Edit();
    page.privi->FieldByName(QStringLiteral("OPIS"))->SetAsString(QStringLiteral("По ограждению"));
    page.privi->Post();
    EXPECT_EQ(boundary->text(), QStringLiteral("По ограждению"));
    EXPECT_EQ(value("select OPIS from LANDUSERIV where ID = 521"), QStringLiteral("По ограждению"));
    page.SegmentGrid->SetSelectedIndex(6);   // "Длина,м"
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    page.Map->PlaceAct->trigger();
    EXPECT_EQ(seen.Text, QStringLiteral("Текущее поле 7не указывает на точку, которую можно привязать. Уточните № точки!"));
    EXPECT_FALSE(page.Map->Graf().PickMode);

    page.SegmentGrid->SetSelectedIndex(2);   // the end of segment 1-2: point 2
    page.Map->PlaceAct->trigger();
    ASSERT_TRUE(page.Map->Graf().PickMode);
    QTest::mouseClick(page.Map->Image, Qt::LeftButton, {}, QPoint(60, 70));
    EXPECT_FALSE(page.Map->Graf().PickMode);
    EXPECT_EQ(value("select XLIST1 || ',' || YLIST1 from LANDUSERIV where ID = 521"), QStringLiteral("60,70"));
    EXPECT_EQ(value("select XLIST || ',' || YLIST from LANDUSERIV where ID = 522"), QStringLiteral("60,70"));
    EXPECT_EQ(value("select coalesce(XLIST1, 0) from LANDUSERIV where ID = 522"), QStringLiteral("0"));
    EXPECT_TRUE(page.Map->Graf().MarkDrawn());

    QStringList started;
    SetProgramStarter([&](const QString& program, const QStringList& arguments) {
        started << program + QLatin1Char('|') + arguments.join(QLatin1Char('|'));
    });
    page.Map->ExternalAct->trigger();
    EXPECT_TRUE(started.isEmpty());
    page.karti->Edit();
    page.karti->FieldByName(QStringLiteral("VKART"))->SetAsString(QStringLiteral("vkart -open \"лист 1.map\"; rm x"));
    page.karti->Post();
    // The command comes from the database: it is shown and asked about until the user allows it.
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", savedHome); });
    qputenv("HOME", QFile::encodeName(home.path()));
    QStringList asked;
    const auto answer = [&](QMessageBox::StandardButton button) {
        WhenModal([&asked, button](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            asked << box->text();
            box->button(button)->click();
        });
    };
    answer(QMessageBox::No);
    page.Map->ExternalAct->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.constFirst().contains(QStringLiteral("\n\nvkart -open \"лист 1.map\"; rm x\n\n"))) << asked.constFirst().toStdString();
    EXPECT_TRUE(started.isEmpty());
    answer(QMessageBox::Yes);
    page.Map->ExternalAct->trigger();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(started, QStringList{QStringLiteral("vkart|-open|лист 1.map;|rm|x")});
    answer(QMessageBox::No);
    page.Map->ExternalAct->trigger();
    ForgetModalWatches();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(started.size(), 2);
}

TEST_F(LanduseMnTest, CopyOfThePreviousYearReopensTheWindowOnTheCopies)
{
    DM->ExecQuerySQL(QStringLiteral("update ZEMEXP set IDUCH = 510 where ID = 501"));
    TFLanduseMn& window = open(1, QStringLiteral("0000001001"), QStringLiteral("45201"));
    window.RF->Year = QStringLiteral("2025");
    window.RFOpenBase();
    EXPECT_EQ(rows(*window.Genplan->Sheets), 0);
    WhenModal([](QWidget* box) {
        if (auto* question = qobject_cast<QMessageBox*>(box))
            question->button(QMessageBox::Ok)->click();
    });
    window.N2->trigger();
    ASSERT_EQ(rows(*window.Genplan->Sheets), 1);
    EXPECT_EQ(window.Genplan->Items->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Корпус синтеза"));
    // the item of 2024 now names the plot's copy of 2025
    EXPECT_EQ(value("select Y.YEAR_ from ZEMEXP E join ZEMUCH Y on Y.ID = E.IDUCH where E.ID = 501"), QStringLiteral("2025"));
}

TEST_F(LanduseMnTest, ThreeEquipmentItemsChosenMakeThreeLinks)
{
    QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), folder.filePath(QStringLiteral("prodref.so")));
    LibraryHandle prodref = LoadLibraryFile(folder.filePath(QStringLiteral("prodref.so")));
    ASSERT_NE(prodref, nullptr);
    DM->Prodref.ShowKlM = LibraryFunction<ShowKlMFunc>(prodref, "ShowKlM");
    qputenv("VESTRA_TEST_PICKS", "81|82|83");
    DM->ExecQuerySQL(QStringLiteral("insert into SPRSTRUC (ID, KODP, TYP, KOD, NAME) values (81, '0000001001', 1, '5', 'Цех АК')"));
    TFLanduseMn& window = open(1, QStringLiteral("0000001001"), QStringLiteral("45201"));
    window.Priv->AddEquipment();
    qunsetenv("VESTRA_TEST_PICKS");
    DM->Prodref.ShowKlM = nullptr;
    EXPECT_EQ(value("select count(*) from ZEMEXPRIV where ID1 = 501 and TYP = 0"), QStringLiteral("3"));
    ASSERT_EQ(rows(*window.Priv->Links), 3);
    window.Priv->Links->First();
    EXPECT_EQ(window.Priv->Links->FieldByName(QStringLiteral("STYP"))->AsString(),
              QStringLiteral("Цех,участок,производство,оборудование"));
    EXPECT_EQ(window.Priv->Links->FieldByName(QStringLiteral("SNAME"))->AsString(), QStringLiteral("Цех: Цех АК;"));
    window.Priv->Links->Last();
    EXPECT_EQ(window.Priv->Links->FieldByName(QStringLiteral("SNAME"))->AsString(), QStringLiteral("Объект не найден"));
}

TEST_F(LanduseMnTest, GeneralPlanPicture)
{
    TFLanduseMn& window = open(1, QStringLiteral("0000001001"), QStringLiteral("45201"));
    window.resize(1400, 860);
    window.show();
    TLandPlanPage& plan = *window.Genplan;
    ASSERT_EQ(rows(*plan.Items), 1);
    EXPECT_TRUE(plan.Map->Graf().MarkDrawn());   // the item's mark on its sheet
    EXPECT_EQ(plan.ItemKind->text(), QStringLiteral("Земли под производственными зданиями"));
    // a click on the picture in pick mode moves the item
    plan.Map->PlaceAct->trigger();
    QTest::mouseClick(plan.Map->Image, Qt::LeftButton, {}, QPoint(220, 140));
    EXPECT_EQ(value("select XLIST || ',' || YLIST from ZEMEXP where ID = 501"), QStringLiteral("220,140"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        QTest::qWait(50);
        EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/landuse-general-plan.png")));
    }
}

TEST_F(LanduseMnTest, MonitoringRunsTheMonitoringTaskForTheEnterprise)
{
    LS.ModuleFolder = folder.path();
    QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), folder.filePath(QStringLiteral("watchpost.so")));
    LibraryHandle watchpost = LoadLibraryFile(folder.filePath(QStringLiteral("watchpost.so")));
    ASSERT_NE(watchpost, nullptr);
    LibraryFunction<void (*)()>(watchpost, "ClearRecordedCalls")();
    TFLanduseMn& window = open(1, QStringLiteral("0000001001"), QStringLiteral("45201"));
    window.MonitoringAct->trigger();
    const QString calls = QString::fromUtf8(LibraryFunction<const char* (*)()>(watchpost, "RecordedCalls")());
    const QString task = QStringLiteral("|0000001001|2024|45201|5319;");
    EXPECT_TRUE(calls.contains(task)) << calls.toStdString();
    FreeLibraryHandle(watchpost);
}

TEST_F(LanduseMnTest, AProjectedPlotNamesItsCurrentHolders)
{
    DM->ExecQuerySQL(QStringLiteral("insert into ZEMUCH (ID, ID1, KODP, REG, YEAR_, KADNUM, VIDUCH) values "
                                    "(550, 900, '0000001001', '45201', 2024, '86:07:1', 1)"));
    TTestProject project(900, QStringLiteral("7"));
    TFLanduseMn& window = open(2, QStringLiteral("0000001001"), QStringLiteral("45201"), false, &project);
    window.ShowPage(lpAllotment);
    TLandAllotmentPage& page = *window.Allotment;
    EXPECT_EQ(page.HolderGroup->title(), QStringLiteral("Текущий собственник участка"));
    EXPECT_EQ(page.PriceLabel->text(), QStringLiteral("Рыночная цена"));
    EXPECT_TRUE(page.ContractFields->isHidden());
    page.PlotKindBox->Choose(0);
    EXPECT_EQ(page.HoldersTitle->text(), QStringLiteral("Кадастровые номера участков предыдущих владельцев"));
    EXPECT_FALSE(page.ContractFields->isHidden());
}

TEST_F(LanduseMnTest, ShowOfTaskThreeDocksTheWindowInTheNavigatorOnThePlotOfItsNumber)
{
    QString located;
    bool pageBarShown = true;
    WhenModal([&](QWidget* navigator) {
        if (auto* page = navigator->findChild<TLandAllotmentPage*>(); page && page->IsOpen())
            located = page->suchi->FieldByName(QStringLiteral("KADNUM"))->AsString();
        if (auto* bar = navigator->findChild<QToolBar*>(QStringLiteral("ToolBar17")))
            pageBarShown = bar->isVisible();
        navigator->close();
    });
    RunShow({QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path(), QStringLiteral("0000001001"),
             QStringLiteral("2024"), QStringLiteral("45201"), QStringLiteral("3;1;0;86:01:2")});
    EXPECT_EQ(located, QStringLiteral("86:01:2"));
    EXPECT_FALSE(pageBarShown);
}

// The navigator's "Сервис" > "Печать" holds the summary groups the task prints, the page bar's
// "Печать" all of them; a project prints its plan reports from the top bar and plans no forest.
TEST_F(LanduseMnTest, TheServiceMenuPrintsTheTasksGroupsAndAProjectPrintsFromTheTopBar)
{
    const auto shownGroups = [](QAction* print) {
        QStringList shown;
        for (QAction* group : print->menu()->actions())
            if (group->isVisible())
                shown << group->text();
        return shown;
    };
    const struct
    {
        int task;
        QStringList groups;   // empty: all seven
    } cases[] = {{1, {}},
                 {4, {QStringLiteral("Распределение земли под временные здания и сооружения по назначению")}},
                 {5, {QStringLiteral("Состояние участков загрязнения, деградации и захламления")}},
                 {6, {QStringLiteral("Рекультивация и улучшение нарушенных земель")}}};
    for (const auto& c : cases) {
        TFLanduseMn& shown = open(c.task, QStringLiteral("0000001001"), QStringLiteral("45201"));
        const QStringList groups = shownGroups(shown.ServicePrintItem);
        if (c.groups.isEmpty())
            EXPECT_EQ(groups.size(), 7) << c.task;
        else
            EXPECT_EQ(groups, c.groups) << c.task;
        EXPECT_EQ(shown.Prints->PopupMenu2->actions().size(), 7) << c.task;
    }

    TTestProject project(900, QStringLiteral("7"));
    TFLanduseMn& planned = open(2, QStringLiteral("0000001001"), QStringLiteral("45201"), false, &project);
    EXPECT_FALSE(planned.ServicePrintItem->isVisible());
    EXPECT_FALSE(planned.Prints->ToolButton38->isVisible());
    EXPECT_FALSE(planned.findChild<QAction*>(QStringLiteral("ToolButton2"))->isVisible()) << "no forest in a project";
    EXPECT_TRUE(planned.findChild<QAction*>(QStringLiteral("ToolButton1"))->isVisible());
    QStringList top;
    for (QAction* action : planned.ToolBar1->actions())
        top << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (недоступно)"));
    EXPECT_EQ(top, (QStringList{QStringLiteral("Файл (недоступно)"), QStringLiteral("Помощь"), QStringLiteral("Печать"),
                                QStringLiteral("Назад")}));
    EXPECT_EQ(planned.Prints->ShownMenu(), planned.Prints->PopupMenu3);
}

// Last: the deleted plot is gone for the tests after it.
TEST_F(LanduseMnTest, APlotDeletedWhileThePlanIsOpenLeavesItsItemsWithoutPlot)
{
    DM->ExecQuerySQL(QStringLiteral("update ZEMEXP set IDUCH = 510 where ID = 501"));
    DM->MainTR.CommitRetaining();
    TFLanduseMn& window = open(1, QStringLiteral("0000001001"), QStringLiteral("45201"));
    window.ShowPage(lpAllotment);
    TLandAllotmentPage& page = *window.Allotment;
    ASSERT_EQ(page.suchi->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("510"));
    WhenModal([](QWidget* box) {
        if (auto* question = qobject_cast<QMessageBox*>(box))
            question->button(QMessageBox::Ok)->click();
    });
    page.PlotDeleteAct->trigger();
    EXPECT_EQ(value("select count(*) from ZEMUCH where ID = 510"), QStringLiteral("0"));
    EXPECT_EQ(value("select count(*) from ZEMKART where ID = 520"), QStringLiteral("0"));   // its map sheet too
    EXPECT_EQ(value("select coalesce(IDUCH, 0) from ZEMEXP where ID = 501"), QStringLiteral("0"));
    EXPECT_EQ(window.Genplan->ItemGrid->Column(7)->PickList, QStringList{QStringLiteral("86:01:2")});
}
