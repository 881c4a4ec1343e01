// The result pages scroll by the wheel; the possible-zones page widens and narrows the levels it
// shows of each depot.

#include "modules/brigades/core/PossibleZones.h"
#include "modules/brigades/ui/DepotResultPages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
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
    for (int count : {3, 2, 1})
        depot.Levels.push_back({count, 1, LevelText(count), {{QStringLiteral("Зона %1.1").arg(count), QString(), {}}}});
    found.Depots.push_back(depot);
    return found;
}

QStringList ShownLevels(const TDepotResultPages& pages)
{
    QStringList texts;
    const QTreeWidgetItem* depot = pages.ZoneTree->topLevelItem(0);
    for (int i = 0; depot && i < depot->childCount(); ++i)
        texts << depot->child(i)->text(0);
    return texts;
}

}   // namespace

TEST(PossibleZonesPage, DepthControlsWidenAndNarrowTheLevels)
{
    TDepotResultPages pages(nullptr);
    pages.ShowPossibleZones(ThreeLevels());
    const QString three = LevelText(3), two = LevelText(2), one = LevelText(1);
    EXPECT_EQ(ShownLevels(pages), QStringList{three});
    EXPECT_TRUE(pages.MaxZones->isChecked());

    pages.AddLevel->click();
    EXPECT_EQ(ShownLevels(pages), (QStringList{three, two}));
    EXPECT_TRUE(pages.MiddleZones->isChecked());
    pages.actMoreLevels->trigger();
    EXPECT_EQ(ShownLevels(pages), (QStringList{three, two, one}));
    EXPECT_TRUE(pages.AllZones->isChecked());
    pages.actMoreLevels->trigger();   // no deeper than the largest level
    EXPECT_EQ(pages.ZoneDepth(), 3);

    pages.RemoveLevel->click();
    pages.actFewerLevels->trigger();
    pages.actFewerLevels->trigger();   // not below 1
    EXPECT_EQ(pages.ZoneDepth(), 1);
    EXPECT_TRUE(pages.MaxZones->isChecked());

    pages.AllZones->click();
    EXPECT_EQ(pages.ZoneDepth(), 3);
    pages.MaxZonesOnly->setChecked(true);
    EXPECT_EQ(ShownLevels(pages), QStringList{three});
    EXPECT_FALSE(pages.AllZones->isChecked());

    // A zone carried onto the plan leaves the tree until the depth changes: the search keeps it.
    QString carried;
    pages.StoreZone = [&](const QString&, const TZoneCombination& zone) { carried = zone.Name; };
    pages.ZoneTree->setCurrentItem(pages.ZoneTree->topLevelItem(0)->child(0)->child(0));
    pages.actToMap->trigger();
    EXPECT_EQ(carried, QStringLiteral("Зона 3.1"));
    EXPECT_EQ(pages.ZoneTree->topLevelItem(0)->child(0)->childCount(), 0);
    pages.AddLevel->click();
    pages.RemoveLevel->click();
    EXPECT_EQ(pages.ZoneTree->topLevelItem(0)->child(0)->childCount(), 1);
}

TEST(ResultPages, WheelScrollsFiveUnitsANotch)
{
    TDepotResultPages pages(nullptr);
    pages.SetPage(TDepotResultPages::BuildingPage);
    pages.resize(400, 150);
    pages.show();
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(pages.Pages->currentWidget());
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 3 * ResultPageWheelStep);
    const auto turn = [&](int angle) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &wheel);
        return scroll->verticalScrollBar()->value();
    };
    EXPECT_EQ(turn(-2 * QWheelEvent::DefaultDeltasPerStep), 2 * ResultPageWheelStep);
    EXPECT_EQ(turn(QWheelEvent::DefaultDeltasPerStep / 2), 2 * ResultPageWheelStep);   // half a notch waits
    EXPECT_EQ(turn(QWheelEvent::DefaultDeltasPerStep / 2), ResultPageWheelStep);
}
