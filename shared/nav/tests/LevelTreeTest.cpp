// The navigator's tree of enterprise levels with the module's has-data answers and ticks, and the
// region tree of territory codes.

#include "shared/nav/RFormObj.h"
#include "shared/nav/TerritoryTree.h"
#include "shared/nav/TickTable.h"

#include "NavTestSupport.h"

#include "shared/forms/CBTreeView.h"
#include "shared/forms/Gradusnik.h"
#include "shared/grids/KVGrid.h"
#include "shared/data/kvIBDataSet.h"

#include <QApplication>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using LevelTreeTest = DemoDatabase;

// The tree as indented lines: two blanks per level, then the node's text.
QStringList Listing(QTreeWidget* tree)
{
    QStringList lines;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        lines << QString(2 * depth, QLatin1Char(' ')) + (*it)->text(0);
    }
    return lines;
}

// Gives null for a code the tree lacks. Some callers use the result without a check, so their
// codes must be in the demo data.
TCBTreeNode* NodeOf(QTreeWidget* tree, const QString& code)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (TCBTreeNode* node = TCBTreeNode::From(*it); node && node->Code == code)
            return node;
    return nullptr;
}

// COMPUTER serves as the user column here, so the ticks belong to the name in glUser. The query
// that reads them back in the first test has to use that same name.
void UseTicks(TRFormObj& navigator)
{
    navigator.TableBird = QStringLiteral("WATER_FACTORYLIST");
    navigator.BirdField = QStringLiteral("FLAG");
    navigator.BirdFac = QStringLiteral("KODP");
    navigator.BirdUField = QStringLiteral("COMPUTER");
    navigator.glUser = QStringLiteral("ПК1");
}

}   // namespace

TEST_F(LevelTreeTest, TheTreeOfAnEnterpriseGreysWhatHasNoDataAndTicksWhatHas)
{
    THostForm form;
    TRFormObj navigator(&form);
    navigator.Transaction = &db.Transaction();
    // Naming an enterprise makes the window open with that enterprise's tree; the next test leaves
    // Factory empty and gets the whole region.
    navigator.Factory = QStringLiteral("0000001");
    navigator.Region = QStringLiteral("50");
    navigator.Year = QStringLiteral("2024");
    navigator.Style = fsNew;
    UseTicks(navigator);
    QStringList asked, opened;
    // Records each question and denies data for just one workshop, so a single tree holds a grey
    // node as well as nodes with data.
    navigator.OnGetHasData = [&](const QString& region, const QString& factory, const QString& year, bool& has) {
        asked << region + QLatin1Char('/') + factory + QLatin1Char('/') + year;
        has = factory != QStringLiteral("0000001002");
    };
    navigator.OnOpenBase = [&] { opened << navigator.Factory; };
    // Reads the ticks from the table itself, so the button is checked by what it stored and not by
    // what the tree shows.
    const auto ticked = [&] {
        return db.FirstValue(QStringLiteral("select list(KODP) from WATER_FACTORYLIST where COMPUTER = 'ПК1'"));
    };
    // Set as the last step of the callback. A failed ASSERT only leaves the lambda, and a window
    // that never opened would skip it altogether; the check after Execute catches both.
    bool ran = false;
    WhileShown(navigator, [&](TRF* window) {
        ASSERT_TRUE(window->LevelTreeShown());
        EXPECT_TRUE(window->DBGrid->isHidden());
        EXPECT_EQ(Listing(window->Tr1), (QStringList{QStringLiteral("АО \"Демохимзавод\""), QStringLiteral("  Цех аммиака"),
                                                     QStringLiteral("  Цех кислоты")}));
        // One question for each of the three nodes, the enterprise first, asked while the tree was
        // being built.
        EXPECT_EQ(asked.size(), 3);
        EXPECT_EQ(asked.first(), QStringLiteral("50/0000001/2024"));
        EXPECT_EQ(TLevelTree::CodeOf(window->Tr1->currentItem()), QStringLiteral("0000001"));
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ(opened.back(), QStringLiteral("0000001"));

        // The workshop without data is grey; with a root the answers are known, so the check is not offered.
        QColor color, background;
        QFont font;
        window->Tr1->NodeShowParams(NodeOf(window->Tr1, QStringLiteral("0000001002")), color, background, font);
        EXPECT_EQ(color, QColor(0x808080));
        EXPECT_FALSE(window->MarkDataButton->isHidden());
        EXPECT_TRUE(window->CheckDataButton->isHidden());
        // Pictures are saved only when the environment names a directory, so an ordinary run skips
        // the docking and the text set here.
        if (!qEnvironmentVariableIsEmpty("VESTRA_SCREENSHOTS")) {
            form.ManualDock(window->Panel70);   // the region layout leaves docking to the module
            form.Shown->setText(QStringLiteral("Данные предприятия 0000001"));
            // Lets the pending layout and painting take place before the window is grabbed.
            QApplication::processEvents();
            window->grab().save(qEnvironmentVariable("VESTRA_SCREENSHOTS") + QStringLiteral("/navigator-levels.png"));
        }

        // The tree of one enterprise stands in a column of its own instead of the region tree.
        EXPECT_EQ(window->Panel5->parentWidget(), static_cast<QWidget*>(window->RegionSplitter));
        EXPECT_TRUE(window->RegTreePanel->isHidden());
        // and leaves the docked window's column the larger part, though it was placed before the
        // window had its size.
        QApplication::processEvents();
        // Columns 1 and 2 are the enterprise tree and the docked window. Their sizes mean
        // something only after the events above have been processed.
        const QList<int> columns = window->RegionSplitter->sizes();
        ASSERT_EQ(columns.size(), 3);
        EXPECT_GT(columns[2], columns[1]);

        // Only leaves with data are ticked; a second press takes the ticks away.
        QTest::mouseClick(window->MarkDataButton, Qt::LeftButton);
        // The enterprise itself has data too but is not ticked, because it has nodes below it; the
        // other workshop was reported as having none.
        EXPECT_EQ(ticked(), QStringLiteral("0000001001"));
        QTest::mouseClick(window->MarkDataButton, Qt::LeftButton);
        EXPECT_EQ(ticked(), QString());

        // Choosing a node opens it; back in the list the enterprise's row is current.
        window->Tr1->setFocus();
        window->Tr1->setCurrentItem(NodeOf(window->Tr1, QStringLiteral("0000001002")));
        // A node without data can still be chosen and opened; being grey does not block it.
        EXPECT_EQ(opened.back(), QStringLiteral("0000001002"));
        QTest::mouseClick(window->SpeedButton12, Qt::LeftButton);
        EXPECT_FALSE(window->LevelTreeShown());
        EXPECT_FALSE(window->DBGrid->isHidden());
        EXPECT_EQ(window->Panel5->parentWidget(), static_cast<QWidget*>(window->ListSplitter));
        // The last node opened was the workshop 0000001002, yet the list stands on the enterprise
        // it belongs to.
        EXPECT_EQ(window->spisok->FieldByName(QStringLiteral("KODP"))->AsString(), QStringLiteral("0000001"));
        ran = true;
    });
    navigator.Execute();
    EXPECT_TRUE(ran);
}

TEST_F(LevelTreeTest, TheWholeRegionIsCheckedBehindAProgressWindowThatCanStopIt)
{
    THostForm form;
    TRFormObj navigator(&form);
    navigator.Transaction = &db.Transaction();
    navigator.Region = QStringLiteral("50");
    navigator.Style = fsNew;
    UseTicks(navigator);
    QStringList asked;
    // Lets the same callback serve two runs: the first is interrupted, the second goes through to
    // the end.
    bool stop = false;
    navigator.OnGetHasData = [&](const QString&, const QString& factory, const QString&, bool& has) {
        asked << factory;
        has = false;
        // The click that starts the check returns only after the check has finished, so the cancel
        // button has to be pressed from inside the callback. On the second question the progress
        // window is looked up among the top-level widgets.
        if (stop && asked.size() == 2)
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<TFGradusnik*>(widget)) {
                    EXPECT_EQ(progress->windowTitle(), QStringLiteral("Ждите!.. Идет проверка данных"));
                    progress->CancelButton->click();
                }
    };
    bool ran = false;
    WhileShown(navigator, [&](TRF* window) {
        const QStringList lines = Listing(window->Tr1);
        // An ASSERT, because the lines below index into the list and a shorter one would be read
        // past its end.
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines[0], QStringLiteral("Все предприятия региона"));
        EXPECT_EQ(lines[1], QStringLiteral("  АО \"Демохимзавод\""));
        EXPECT_EQ(lines[2], QStringLiteral("    Цех аммиака"));
        EXPECT_TRUE(asked.isEmpty());   // without a root nobody is asked until the check
        EXPECT_TRUE(window->RegTreePanel->isAncestorOf(window->Tr1));   // the whole region's tree under its regions

        // Regions and enterprises float in a window of their own until that window closes.
        QTest::mouseClick(window->FloatPanelsButton, Qt::LeftButton);
        ASSERT_NE(window->PanelsWindow(), nullptr);
        EXPECT_EQ(window->PanelsWindow()->windowTitle(), QStringLiteral("Регионы и предприятия"));
        EXPECT_TRUE(window->PanelsWindow()->isAncestorOf(window->Tr1));
        EXPECT_TRUE(window->PanelsWindow()->isAncestorOf(window->SubjView));
        // Closing the floating window must hand the panels back and not destroy them, as the
        // following checks on RegTreePanel and Tr1 show.
        window->PanelsWindow()->close();
        EXPECT_EQ(window->PanelsWindow(), nullptr);
        EXPECT_EQ(window->RegTreePanel->parentWidget(), static_cast<QWidget*>(window->RegionSplitter));
        EXPECT_TRUE(window->RegTreePanel->isAncestorOf(window->Tr1));
        // Ticking what has data makes sense only once the answers are known, so until the check
        // has run only the check button is offered.
        EXPECT_TRUE(window->MarkDataButton->isHidden());
        EXPECT_FALSE(window->CheckDataButton->isHidden());

        stop = true;
        QTest::mouseClick(window->CheckDataButton, Qt::LeftButton);
        EXPECT_EQ(asked.size(), 2);   // stopped after the second enterprise
        // This enterprise was asked before the stop and got the answer no, whereas the next one
        // keeps the state it had.
        EXPECT_FALSE(NodeOf(window->Tr1, QStringLiteral("0000001"))->DataExists);
        EXPECT_TRUE(NodeOf(window->Tr1, QStringLiteral("0000002"))->DataExists);   // not asked: unchanged
        // An interrupted check swaps the buttons just as a complete one would.
        EXPECT_FALSE(window->MarkDataButton->isHidden());
        EXPECT_TRUE(window->CheckDataButton->isHidden());

        stop = false;
        asked.clear();
        // The button is hidden by now, so its handler is called directly instead of through a
        // mouse click.
        window->CheckDataButtonClick();
        // A full run asks six times, as many as the tree has lines.
        EXPECT_EQ(asked.size(), 6);
        ran = true;
    });
    navigator.Execute();
    EXPECT_TRUE(ran);
}

TEST_F(LevelTreeTest, TerritoriesNestBySignificantDigits)
{
    // A group heading whose name ends in a slash. It matches the start territory and section 1, so
    // only the check on the name keeps it out of the expected trees.
    db.Exec(QStringLiteral("insert into KLOKATO (KOD, NAME, RAZDEL) values ('46200000000', 'Районы Московской области/', 1)"));
    // Gives the whole-country case a second top territory. Its code 45 sorts before 46, so it is
    // expected first.
    db.Exec(QStringLiteral("insert into KLOKATO (KOD, NAME, RAZDEL) values ('45000000000', 'г. Москва', 1)"));
    // The cases cover the sources of the condition in turn: start territory, section 1, filter and
    // enterprise. The settlement appears only in the first, where no section is asked for and its
    // owner puts it at the third level. In the last case the district disappears because the
    // enterprise has no code there, while the region stays as the territory above.
    const struct
    {
        const char *territory, *filter, *enterprise;
        QStringList tree;
    } cases[] = {
        {"46000000000", "", "",
         {"Московская область", "  Люберецкий район", "  г. Дзержинский", "    пос. Заводской"}},
        {"00000000000", "", "",   // the whole country: territories of section 1 under the root
         {"Российская Федерация", "  г. Москва", "  Московская область", "    Люберецкий район", "    г. Дзержинский"}},
        {"00000000000", "45000000000;", "", {"Российская Федерация", "  г. Москва"}},
        {"46000000000", "", "0000001", {"Московская область", "  г. Дзержинский"}},   // where the group works
    };
    // Tree and codes are shared by all cases, so leftovers from the previous fill would show up in
    // the next comparison.
    QTreeWidget tree;
    QStringList codes;
    const TNavQueries queries(&db.Transaction());
    for (const auto& c : cases) {
        // Names the inputs in a failure message, as the cases share the same checks.
        SCOPED_TRACE(std::string(c.territory) + "|" + c.filter + "|" + c.enterprise);
        FillTerritoryTree(queries, &tree, codes, QString::fromLatin1(c.territory), QString::fromLatin1(c.filter),
                          QString::fromLatin1(c.enterprise));
        EXPECT_EQ(Listing(&tree), c.tree);
        // Each node has exactly one entry in codes, including the country root with its empty
        // code.
        EXPECT_EQ(codes.size(), c.tree.size());
    }
    // Still holds the result of the last case: the code is stored at its full 11 characters,
    // although nesting works with the cut form 46409.
    EXPECT_EQ(codes.last(), QStringLiteral("46409000000"));
}
