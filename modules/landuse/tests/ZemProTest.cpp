// The land-management projects window offscreen over the test database: who may enter projects,
// which projects a parent shows with and without its mark table, the has-data mark after the last
// project goes, choice mode and a transfer run from the navigator's menu.

#include "LanduseFixture.h"

#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"
#include "modules/landuse/ui/LandPlanPage.h"
#include "modules/landuse/ui/LanduseAsk.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/ZemPro.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RForm.h"

#include "platform/data/Field.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidgetItemIterator>

using namespace landuse;

namespace {

class ZemProTest : public LanduseFixture
{
public:
    static void SetUpTestSuite()
    {
        LanduseFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 300000",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001004', 'Цех 4', '0000001')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001', '77')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001004', '77')",
                 "insert into LANDUSERO (ID, KODP, REG, YEAR_, NUMPRO, NAME) values (80, '0000001001', '50', 2023, '1', 'Отвод')",
                 "insert into LANDUSERO (ID, KODP, REG, YEAR_, NUMPRO, NAME) values (81, '0000001002', '5001', 2024, '2', 'Поля')",
                 "insert into LANDUSERO (ID, KODP, REG, YEAR_, NUMPRO, NAME) values (82, '0000001', '50', 2022, '3', 'Завод')",
                 "insert into ZEM_FACTORYLIST (KODP, FLAG, USERNAME) values ('0000001002', 1, 'no name')",
                 "insert into ZEMKART (ID, ID1, KODP, REG, YEAR_, TYP, NLIST) values (83, 80, '0000001001', '50', 2020, 0, 'Г')",
                 "insert into ZEMKART (ID, ID1, KODP, REG, YEAR_, TYP, NLIST) values (84, 80, '0000001001', '50', 2020, 1, 'С')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void TearDown() override
    {
        ForgetModalWatches();
        window.reset();
        LanduseFixture::TearDown();
    }

    TFZemPro& open(const QString& kodp, const QString& region, const QString& marks = QString())
    {
        window = std::make_unique<TFZemPro>(nullptr, false);
        auto* navigator = new landuse::TRFormObj(window.get());
        navigator->Factory = kodp;
        navigator->Region = region;
        navigator->Year = QStringLiteral("2024");
        navigator->TableBird = marks;
        navigator->BirdFac = QStringLiteral("KODP");
        navigator->BirdUField = QStringLiteral("USERNAME");
        window->RF = navigator;
        window->RFOpenBase();
        return *window;
    }
    static int rows(TkvIBDataSet& data)
    {
        data.FetchAll();
        return data.RecordCount();
    }
    // The next message box answered with the button.
    static void answer(QMessageBox::StandardButton button)
    {
        WhenModal([button](QWidget* shown) {
            if (auto* box = qobject_cast<QMessageBox*>(shown))
                box->button(button)->click();
            else
                shown->close();
        });
    }

    std::unique_ptr<TFZemPro> window;
};

}   // namespace

TEST_F(ZemProTest, EntryFollowsTheRegionOfALeaf)
{
    const struct
    {
        const char* region;
        bool entry;
    } regions[] = {{"50", false}, {"5001", true}, {"77", true}};
    for (const auto& c : regions) {
        TFZemPro& leaf = open(QStringLiteral("0000001001"), QLatin1String(c.region));
        EXPECT_EQ(leaf.ToolButton6->isEnabled(), c.entry) << c.region;
        EXPECT_FALSE(leaf.N6->isVisible());
        EXPECT_FALSE(leaf.KVGrid1->Column(7)->Visible());
    }
    TFZemPro& leaf = open(QStringLiteral("0000001001"), QStringLiteral("5"));
    EXPECT_EQ(rows(*leaf.DS), 1);
}

TEST_F(ZemProTest, AllTwiceKeepsTheFirstMarkTable)
{
    TFZemPro& parent = open(QStringLiteral("0000001"), QStringLiteral("50"), QStringLiteral("Zem_FactoryList"));
    EXPECT_TRUE(parent.N6->isVisible());
    EXPECT_TRUE(parent.KVGrid1->Column(7)->Visible());
    EXPECT_EQ(rows(*parent.DS), 2);   // the ticked shop's and the parent's own
    EXPECT_EQ(parent.DS->FieldByName(QStringLiteral("SNAZ"))->AsString(), QStringLiteral("АО \"Завод\""));   // 2022 first
    parent.N7->trigger();
    parent.N7->trigger();
    EXPECT_TRUE(parent.RF->TableBird.isEmpty());
    EXPECT_EQ(parent.SavedTableBird, QStringLiteral("Zem_FactoryList"));
    EXPECT_EQ(rows(*parent.DS), 3);
    parent.N8->trigger();
    parent.N8->trigger();
    EXPECT_EQ(parent.RF->TableBird, QStringLiteral("Zem_FactoryList"));
    EXPECT_EQ(rows(*parent.DS), 2);
}

TEST_F(ZemProTest, DeletingTheLastProjectClearsTheHasDataMark)
{
    window = std::make_unique<TFZemPro>(nullptr, false);
    auto* navigator = new landuse::TRFormObj(window.get());
    navigator->Transaction = &DM->MainTR;
    navigator->Factory = QStringLiteral("0000001");
    navigator->Region = QStringLiteral("77");
    window->RF = navigator;
    bool visited = false;
    WhenModal([&](QWidget* frame) {
        visited = true;
        QApplication::processEvents();
        TCBTreeNode* shop = nullptr;
        for (QTreeWidget* tree : {static_cast<QTreeWidget*>(navigator->Window()->Tr1),
                                  static_cast<QTreeWidget*>(navigator->Window()->PRTreeView)})
            for (QTreeWidgetItemIterator it(tree); *it && !shop; ++it)
                if (TCBTreeNode* node = TCBTreeNode::From(*it); node && node->Code == QStringLiteral("0000001004"))
                    shop = node;
        if (!shop) {
            ADD_FAILURE() << "no shop node";
            frame->close();
            return;
        }
        navigator->Factory = shop->Code;
        window->RFOpenBase();
        window->ToolButton6->trigger();
        EXPECT_TRUE(shop->DataExists);
        EXPECT_EQ(DM->GetSQL(QStringLiteral("select YEAR_ || '/' || REG from LANDUSERO where KODP = '0000001004'")),
                  QStringLiteral("%1/77").arg(CurYear));
        answer(QMessageBox::Ok);
        window->ToolButton7->trigger();
        EXPECT_FALSE(shop->DataExists);
        frame->close();
    });
    navigator->SetViewMode(vmTree);
    window->Execute();
    EXPECT_TRUE(visited);
}

TEST_F(ZemProTest, ChoiceModeAndATransferFromTheMenu)
{
    TFZemPro& projects = open(QStringLiteral("0000001001"), QStringLiteral("50"));
    projects.SetChoiceMode(QStringLiteral("0000001001 Цех 1"), true);
    EXPECT_TRUE(projects.ToolButton8->isVisible());
    EXPECT_FALSE(projects.N4->isVisible());
    EXPECT_EQ(projects.Panel56->text(), QStringLiteral("0000001001 Цех 1"));
    projects.ToolButton9->trigger();
    EXPECT_TRUE(projects.ChosenProjectId.isEmpty());
    projects.ToolButton8->trigger();
    EXPECT_EQ(projects.ChosenProjectId, QStringLiteral("80"));

    // the project into the year: the question, then only the construction plan ticked
    answer(QMessageBox::Ok);
    WhenModal([](QWidget* shown) {
        auto* ask = qobject_cast<TFLanduseAsk*>(shown);
        ASSERT_NE(ask, nullptr);
        for (QCheckBox* box : ask->findChildren<QCheckBox*>())
            box->setChecked(box == ask->CheckBox3);
        ask->Button1->click();
    });
    projects.N1->trigger();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(NLIST) from ZEMKART where ID1 is null and KODP = '0000001001' "
                                        "and REG = '50' and YEAR_ = 2024")),
              QStringLiteral("С"));
    DM->MainTR.Rollback();
}

TEST_F(ZemProTest, OpenProjectShowsTheMainWindowOnTheProject)
{
    TFZemPro& projects = open(QStringLiteral("0000001001"), QStringLiteral("50"));
    QString caption, panel;
    int sheets = -1;
    WhenModal([&](QWidget* shown) {
        auto* main = qobject_cast<TFLanduseMn*>(shown);
        if (main) {
            caption = main->windowTitle();
            panel = main->Panel56->text();
            main->Genplan->Sheets->FetchAll();
            sheets = main->Genplan->Sheets->RecordCount();
        }
        shown->close();
    });
    projects.Panel56->setText(QStringLiteral("Цех 1"));   // no navigator frame: the panel's text
    projects.ToolButton2->trigger();
    EXPECT_EQ(caption, QStringLiteral("Проект землепользования"));
    EXPECT_EQ(panel, QStringLiteral("Цех 1"));
    EXPECT_EQ(sheets, 1);   // the project's general-plan sheet
    EXPECT_EQ(CurKODP, QStringLiteral("0000001001"));
}

TEST_F(ZemProTest, TheMainWindowCopiesAChosenProjectIntoTheYear)
{
    CurKODP = QStringLiteral("0000001001");
    CurRegion = QStringLiteral("50");
    CurYear = 2025;
    WhenModal([](QWidget* shown) {
        auto* chooser = qobject_cast<TFZemPro*>(shown);
        if (!chooser) {
            shown->close();
            return;
        }
        EXPECT_TRUE(chooser->ToolButton8->isVisible());
        EXPECT_EQ(chooser->Panel56->text(), QStringLiteral("Цех 1"));
        answer(QMessageBox::Ok);
        WhenModal([](QWidget* asked) {
            auto* ask = qobject_cast<TFLanduseAsk*>(asked);
            if (!ask) {
                asked->close();
                return;
            }
            for (QCheckBox* box : ask->findChildren<QCheckBox*>())
                box->setChecked(box == ask->CheckBox1);
            ask->Button1->click();
        });
        ASSERT_TRUE(chooser->DS->Locate(QStringLiteral("ID"), 80, {}));
        chooser->ToolButton8->trigger();
    });
    CopyProjectIntoYear(QStringLiteral("Цех 1"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(NLIST) from ZEMKART where ID1 is null and KODP = '0000001001' and "
                                        "REG = '50' and YEAR_ = 2025")),
              QStringLiteral("Г"));
    EXPECT_EQ(LS.TaskNumber, 0);   // the task number is given back
}
