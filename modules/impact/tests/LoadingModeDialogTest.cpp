// The loading-mode dialog of task 100: at first only the choice, then the page of the chosen mode
// with the choice gone, the enterprise a document creates on the first page, and the protocol that
// the folder mode's reports fill.

#include "modules/impact/ui/ImpactregZ2.h"
#include "modules/impact/ui/RadioGroup.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace impactreg;

TEST(LoadingModeDialog, TheChosenModeShowsItsPageAndTheFolderModeKeepsTheProtocol)
{
    for (const auto& [item, page] : {std::pair{0, "TabSheet1"}, {1, "TabSheet2"}}) {
        TFImpactregZ2 dialog;
        EXPECT_EQ(TFImpactregZ2::Current(), &dialog);
        QTimer::singleShot(0, &dialog, [&dialog, item = item] {
            EXPECT_TRUE(dialog.RadioGroup1->isVisible());
            EXPECT_FALSE(dialog.PageControl1->isVisible());
            QTest::mouseClick(dialog.RadioGroup1->Item(item), Qt::LeftButton, {}, QPoint(5, 5));
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.Mode(), item);
        EXPECT_EQ(dialog.PageControl1->currentWidget()->objectName(), QString::fromLatin1(page));
        EXPECT_TRUE(dialog.RadioGroup1->isHidden());
        EXPECT_FALSE(dialog.PageControl1->isHidden());
        if (item == 0) {
            dialog.ShowEnterprise(QStringLiteral("77001"), QStringLiteral("77"), QStringLiteral("АО"),
                                  QStringLiteral("Акционерное общество"), QStringLiteral("50"),
                                  QStringLiteral("Московская область"));
            EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("77001"));
            EXPECT_EQ(dialog.Memo3->toPlainText(), QStringLiteral("Московская область"));
            EXPECT_EQ(dialog.RegionCode, QStringLiteral("50"));
        } else {
            ReportLoadMessage(QStringLiteral("первая"));
            ReportLoadMessage(QStringLiteral("вторая"));
            EXPECT_EQ(dialog.Memo4->toPlainText(), QStringLiteral("первая\nвторая"));
        }
    }
    EXPECT_EQ(TFImpactregZ2::Current(), nullptr);
}
