// The restore list of the application loader: its boxes at start, a group ticking its second
// sub-group, "Выделить все", a sub-group counting only under its ticked group, and the three
// buttons' results.

#include "modules/impact/ui/ImpactregZ1.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace impactreg;

TEST(RestoreListDialog, GroupsTickTheirSecondSubGroupAndSubGroupsNeedTheirGroup)
{
    TFImpactregZ1 dialog;
    dialog.show();
    QList<int> checked;
    for (int n = 1; n <= 18; ++n)
        if (dialog.Box(n)->isChecked())
            checked.append(n);
    EXPECT_EQ(checked, (QList<int>{2, 14}));
    EXPECT_EQ(dialog.Box(16)->text(), QStringLiteral("Перечень выпусков и объемы сбросов"));
    EXPECT_FALSE(dialog.Loads(16));
    QTest::mouseClick(dialog.Box(4), Qt::LeftButton, {}, QPoint(6, dialog.Box(4)->height() / 2));
    EXPECT_TRUE(dialog.Box(16)->isChecked());
    EXPECT_FALSE(dialog.Box(15)->isChecked());
    EXPECT_TRUE(dialog.Loads(16));
    QTest::mouseClick(dialog.Box(4), Qt::LeftButton, {}, QPoint(6, dialog.Box(4)->height() / 2));
    EXPECT_TRUE(dialog.Box(16)->isChecked());   // clearing the group leaves its sub-groups
    EXPECT_FALSE(dialog.Loads(16));
    EXPECT_TRUE(dialog.Loads(14));
    dialog.Box(7)->setChecked(true);
    EXPECT_FALSE(dialog.Loads(7));   // the object's group is not ticked
    dialog.SpeedButton1->click();
    for (int n = 1; n <= 18; ++n)
        EXPECT_TRUE(dialog.Loads(n)) << n;
}

TEST(RestoreListDialog, TheButtonsTellDeletionKeepingAndCancel)
{
    for (const auto& [button, result] : {std::pair{0, int(QDialog::Accepted)}, {1, TFImpactregZ1::KeepRows},
                                         {2, int(QDialog::Rejected)}}) {
        TFImpactregZ1 dialog;
        QPushButton* pressed = button == 0 ? dialog.DeleteButton : button == 1 ? dialog.KeepButton : dialog.CancelButton;
        QTimer::singleShot(0, pressed, &QPushButton::click);
        EXPECT_EQ(dialog.exec(), result) << button;
    }
}
