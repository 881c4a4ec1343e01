// The main window by enterprise: the enterprise tree, the docked card, the narrow window and the
// picture of the window on the demo database.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/paperflow_tests --gtest_filter='*Picture*'

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/ui/DocsWnd.h"
#include "modules/docflow/ui/MainDockWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/db/testing/TestDatabases.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace paperflow {
namespace {

using MainDockWndTest = DocflowFixture;

TEST_F(MainDockWndTest, WithoutAnEnterpriseTheTreeStartsWithTheRegionAndChoosesItsFirstEnterprise)
{
    CurKODP.clear();
    TMainDockWnd window(0, 2);
    QTreeWidgetItem* root = window.Tree->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("Все предприятия региона"));
    EXPECT_EQ(window.NodeCode(root), QString());
    ASSERT_NE(window.Tree->currentItem(), nullptr);
    EXPECT_EQ(window.NodeCode(window.Tree->currentItem()), QStringLiteral("0000001"));
    EXPECT_EQ(Rows(*window.spisok), 2);   // the region's top-level enterprises
    window.ChooseNode(window.Tree->currentItem());
    EXPECT_EQ(CurKODP, QStringLiteral("0000001"));
    EXPECT_EQ(Rows(*window.spisok), 1);
}

TEST_F(MainDockWndTest, TheDockedCardFollowsTheEnterpriseAndANarrowWindowHidesTheTree)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000011"), 0);
    TMainDockWnd window(0, 2);
    window.resize(1000, 700);
    window.show();
    ASSERT_NE(window.Card, nullptr);
    EXPECT_EQ(Rows(*window.Card->Cases), 1);   // the subdivision's case
    EXPECT_TRUE(window.LeftPanel->isVisible());
    window.resize(770, 700);
    EXPECT_EQ(window.width(), 770);
    EXPECT_FALSE(window.LeftPanel->isVisible());
    window.resize(900, 700);
    EXPECT_TRUE(window.LeftPanel->isVisible());
    window.close();
}

TEST_F(MainDockWndTest, PictureOnTheDemoDatabaseShowsTheEnterpriseCases)
{
    QTemporaryDir folder;
    const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
    FreeDataModules();
    ASSERT_EQ(CopyDemoDatabase(demo), QString());
    DBName = demo;
    CreateDataModules();
    TMainDockWnd window(0, 2);
    window.resize(1200, 800);
    window.show();
    ASSERT_NE(window.Card, nullptr);
    EXPECT_EQ(Rows(*window.Card->Cases), 3);
    // The enterprise's legal form shows with its name.
    const auto* form = window.Card->findChild<QLineEdit*>(QStringLiteral("ORGFEdit"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->text(), QStringLiteral("Непубличные акционерные общества"));
    const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (!pictures.isEmpty())
        EXPECT_TRUE(window.grab().save(pictures + QStringLiteral("/paperflow-main-window.png")));
    window.close();
}

}   // namespace
}   // namespace paperflow
