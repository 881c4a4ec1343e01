// The result pages scroll by the wheel and show the panels of the stored results; the possible-zones
// page widens and narrows the levels it shows of each depot.

#include "modules/brigades/core/PossibleZones.h"
#include "modules/brigades/ui/DepotResultPages.h"

#include "shared/data/tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace brigadeplan;

namespace {

// One depot with levels of 3, 2 and 1 objects.
TPossibleZones ThreeLevels()
{
    TPossibleZones found;
    TDepotZones depot{QStringLiteral("35001"), QStringLiteral("ПЧ-1"), {}};
    // Each level gets a single zone, named after its count: "Зона 3.1", "Зона 2.1" and "Зона 1.1".
    // The zones have no object ids and no outline, since the test looks only at the tree and the
    // depth.
    for (int count : {3, 2, 1})
        depot.Levels.push_back({count, 1, LevelText(count), {{QStringLiteral("Зона %1.1").arg(count), QString(), {}}}});
    found.Depots.push_back(depot);
    return found;
}

QStringList ShownLevels(const TDepotResultPages& pages)
{
    QStringList texts;
    // topLevelItem gives null for an empty tree; the loop condition checks it, so the result is
    // then an empty list.
    const QTreeWidgetItem* depot = pages.ZoneTree->topLevelItem(0);
    for (int i = 0; depot && i < depot->childCount(); ++i)
        texts << depot->child(i)->text(0);
    return texts;
}

}   // namespace

// Follows one depth value through the buttons, actions and radio buttons that change it. It starts
// at 1, goes up to 2 and 3 and is held there, then comes down to 2 and 1 and is held again. The
// radio button has to follow each step: MaxZones at 1, MiddleZones at 2, AllZones at 3.
TEST(PossibleZonesPage, DepthControlsWidenAndNarrowTheLevels)
{
    TDepotResultPages pages(nullptr);
    pages.ShowPossibleZones(ThreeLevels(), {});
    const QString three = LevelText(3), two = LevelText(2), one = LevelText(1);
    EXPECT_EQ(ShownLevels(pages), QStringList{three});
    EXPECT_TRUE(pages.MaxZones->isChecked());

    // The button and the action below must move the same depth, so the test mixes them.
    pages.AddLevel->click();
    EXPECT_EQ(ShownLevels(pages), (QStringList{three, two}));
    EXPECT_TRUE(pages.MiddleZones->isChecked());
    pages.actMoreLevels->trigger();
    EXPECT_EQ(ShownLevels(pages), (QStringList{three, two, one}));
    EXPECT_TRUE(pages.AllZones->isChecked());
    pages.actMoreLevels->trigger();   // no deeper than the largest level
    EXPECT_EQ(pages.ZoneDepth(), 3);

    // Three steps down from 3: the first two give 2 and 1, and the last changes nothing.
    pages.RemoveLevel->click();
    pages.actFewerLevels->trigger();
    pages.actFewerLevels->trigger();   // not below 1
    EXPECT_EQ(pages.ZoneDepth(), 1);
    EXPECT_TRUE(pages.MaxZones->isChecked());

    pages.AllZones->click();
    EXPECT_EQ(pages.ZoneDepth(), 3);
    // The check box brings the page back to the level with the most objects and must also release
    // the AllZones choice made just before.
    pages.MaxZonesOnly->setChecked(true);
    EXPECT_EQ(ShownLevels(pages), QStringList{three});
    EXPECT_FALSE(pages.AllZones->isChecked());

    // A zone carried onto the plan leaves the tree until the depth changes: the search keeps it.
    QString carried;
    pages.StoreZone = [&](const QString&, const TZoneCombination& zone) { carried = zone.Name; };
    // The tree is depot, level, zone, so this picks the one zone of the three-object level.
    // actToMap works on the current item.
    pages.ZoneTree->setCurrentItem(pages.ZoneTree->topLevelItem(0)->child(0)->child(0));
    pages.actToMap->trigger();
    EXPECT_EQ(carried, QStringLiteral("Зона 3.1"));
    // Only the zone node goes; its level node stays, now empty.
    EXPECT_EQ(pages.ZoneTree->topLevelItem(0)->child(0)->childCount(), 0);
    // One step out and one back returns to the same depth but fills the tree again from the kept
    // search result, so the carried zone is back.
    pages.AddLevel->click();
    pages.RemoveLevel->click();
    EXPECT_EQ(pages.ZoneTree->topLevelItem(0)->child(0)->childCount(), 1);
}

TEST(PossibleZonesPage, NodesTellWhatTheyHoldAndLevelsOrDepotsGoToTheMapWhenConfirmed)
{
    TDepotResultPages pages(nullptr);
    // The page is never shown here, so isVisible would be false for every widget; isHidden tells
    // what the page itself has switched off.
    EXPECT_FALSE(pages.ZonesNotRun->isHidden());
    EXPECT_TRUE(pages.ZoneTree->isHidden());

    // Two zones of two objects; the first a square of 1000 x 1000 pixels at a metre a pixel: 1 km².
    TPossibleZones found;
    TDepotZones depot{QStringLiteral("35001"), QStringLiteral("ПЧ-1"), {}};
    // Four corners without repeating the first. The area is 1000 x 1000 = 1,000,000 square metres,
    // shown below as 1.000 square kilometres.
    const QVector<QPoint> square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    // Ids is a list with a semicolon after each object id. The two zones share 21001 and differ in
    // the second object, so the object table shows which zone it was filled from.
    depot.Levels.push_back({2, 2, LevelText(2), {{QStringLiteral("Зона 2.1"), QStringLiteral("21001;21002;"), square},
                                                 {QStringLiteral("Зона 2.2"), QStringLiteral("21001;21003;"), square}}});
    found.Depots.push_back(depot);
    found.Objects = {{QStringLiteral("21001"), QStringLiteral("Цех"), {}}, {QStringLiteral("21002"), QStringLiteral("Склад"), {}},
                     {QStringLiteral("21003"), QStringLiteral("Котельная"), {}}};
    pages.ShowPossibleZones(found, {1000, 1000});
    EXPECT_TRUE(pages.ZonesNotRun->isHidden());
    EXPECT_FALSE(pages.ZoneTree->isHidden());
    EXPECT_TRUE(pages.MaxZonesOnly->isChecked());

    // This pointer is used up to the confirmed transfer of the level, which leaves the depot node
    // in place. After the results are shown again below, the node is fetched anew.
    QTreeWidgetItem* depotNode = pages.ZoneTree->topLevelItem(0);
    pages.ZoneTree->setCurrentItem(depotNode);
    EXPECT_EQ(pages.ZoneCaption->text(), QStringLiteral(" Зоны возможного размещения ПЧ-1"));
    EXPECT_TRUE(pages.ZoneObjectsPanel->isHidden());
    pages.ZoneTree->setCurrentItem(depotNode->child(0));
    EXPECT_EQ(pages.ZoneCaption->text(), QStringLiteral(" Зоны возможного размещения пожарного депо объединяющие зоны для 2 объектов\n"
                                                        " Для просмотра объектов выберите зону."));
    // Only a zone node opens the object panel; the depot node above keeps it hidden.
    pages.ZoneTree->setCurrentItem(depotNode->child(0)->child(0));
    EXPECT_EQ(pages.ZoneArea->text(), QStringLiteral("зона возможного размещения пожарного депо имеет площадь 1.000 квадратных километров"));
    EXPECT_FALSE(pages.ZoneObjectsPanel->isHidden());
    // ASSERT, because item() returns null for a missing row and the next lines would dereference
    // it. 21003 belongs to the other zone and must not appear.
    ASSERT_EQ(pages.KVGrid5->rowCount(), 2);
    EXPECT_EQ(pages.KVGrid5->item(0, 0)->text(), QStringLiteral("Цех"));
    EXPECT_EQ(pages.KVGrid5->item(1, 0)->text(), QStringLiteral("Склад"));

    // A level goes onto the map as a whole, and only when confirmed.
    QStringList carried;
    pages.StoreZone = [&](const QString& depotId, const TZoneCombination& zone) { carried << depotId + QLatin1Char(' ') + zone.Name; };
    bool confirm = false;
    QString asked;
    // Stands in for the confirmation dialog. It captures by reference, so the test can read the
    // question and change the answer between two triggers.
    pages.Ask = [&](const QString& text) {
        asked = text;
        return confirm;
    };
    pages.ZoneTree->setCurrentItem(depotNode->child(0));
    // Refused: the question is asked, but no zone is stored and the level stays in the tree.
    pages.actToMap->trigger();
    EXPECT_TRUE(asked.startsWith(QStringLiteral("На карту будут перенесены все зоны с пересечением зон")));
    EXPECT_TRUE(carried.isEmpty());
    EXPECT_EQ(depotNode->childCount(), 1);
    confirm = true;
    // Confirmed: StoreZone is called once for each zone, in level order, and then the level node
    // is removed.
    pages.actToMap->trigger();
    EXPECT_EQ(carried, (QStringList{QStringLiteral("35001 Зона 2.1"), QStringLiteral("35001 Зона 2.2")}));
    EXPECT_EQ(depotNode->childCount(), 0);

    // So does a depot.
    pages.ShowPossibleZones(found, {1000, 1000});
    carried.clear();
    pages.ZoneTree->setCurrentItem(pages.ZoneTree->topLevelItem(0));
    // The answer is still yes from the step above. With its only depot gone the tree is empty, so
    // the action has nothing to work on and is disabled.
    pages.actToMap->trigger();
    EXPECT_EQ(asked, QStringLiteral("На карту будут перенесены все зоны для выбранного пожарного депо.\nПодтверждаете операцию?"));
    EXPECT_EQ(carried.size(), 2);
    EXPECT_EQ(pages.ZoneTree->topLevelItemCount(), 0);
    EXPECT_FALSE(pages.actToMap->isEnabled());
}

TEST(ResultPages, WheelScrollsFiveUnitsANotch)
{
    TDepotResultPages pages(nullptr);
    pages.SetPage(TDepotResultPages::BuildingPage);
    // Small enough for the page to overflow and need a scroll bar.
    pages.resize(400, 150);
    pages.show();
    // The scroll range is known only after the pending show and layout events have been handled.
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(pages.Pages->currentWidget());
    ASSERT_NE(scroll, nullptr);
    // The test scrolls by two steps at most; a range of more than three keeps the end of the bar
    // from cutting the values short.
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 3 * ResultPageWheelStep);
    // Sends one wheel event to the viewport, where Qt delivers them, and returns the new scroll
    // position. A negative angle scrolls down.
    const auto turn = [&](int angle) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &wheel);
        return scroll->verticalScrollBar()->value();
    };
    EXPECT_EQ(turn(-2 * QWheelEvent::DefaultDeltasPerStep), 2 * ResultPageWheelStep);
    EXPECT_EQ(turn(QWheelEvent::DefaultDeltasPerStep / 2), 2 * ResultPageWheelStep);   // half a notch waits
    // The two halves add up to one full notch upwards, so the position goes from two steps back to
    // one.
    EXPECT_EQ(turn(QWheelEvent::DefaultDeltasPerStep / 2), ResultPageWheelStep);
}

TEST(ResultPages, ADangerousFireSourceShowsTheMassLossLawOfItsScheme)
{
    TDepotResultPages pages(nullptr);
    pages.SetPage(TDepotResultPages::FirePage);
    const auto room = MakeTable({{"TAUNBCALC", ftInteger}}, {{1}});
    // The source counts as dangerous when Mf reaches Mkr: 5 against 2 does, the equal 2 against 2
    // does too, and 1 against 2 does not. The last row repeats scheme 3, so only the masses can
    // hide its panel.
    const struct
    {
        double Mf, Mkr;
        int Scheme;
        const char* Shown;   // the law's panel, none when the scheme is not dangerous
    } cases[] = {{5, 2, 3, "An3Panel"}, {2, 2, 6, "An6Panel"}, {1, 2, 3, nullptr}};
    for (const auto& c : cases) {
        const auto fire = MakeTable({{"MF", ftFloat}, {"MKR", ftFloat}, {"SHEMA", ftInteger}, {"A", ftFloat}},
                                    {{c.Mf, c.Mkr, c.Scheme, 0.5}});
        pages.ShowPanels(nullptr, nullptr, room.get(), fire.get(), 0);
        EXPECT_EQ(!pages.Panel(QStringLiteral("AnPanel"))->isHidden(), c.Shown != nullptr) << c.Scheme;
        // All six panels are checked each time because the cases share one page object: a panel
        // left open by the previous case would show up here.
        for (int code = 1; code <= 6; ++code) {
            const QString name = QStringLiteral("An%1Panel").arg(code);
            // Testing Shown first keeps the null of the last case out of the string comparison.
            EXPECT_EQ(!pages.Panel(name)->isHidden(), c.Shown && name == QLatin1String(c.Shown)) << qPrintable(name);
        }
    }
}
