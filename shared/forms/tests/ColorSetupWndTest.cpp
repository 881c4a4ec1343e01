// The colour set-up over divisions given as data: the chosen division's kinds with their colours
// from the module's list.

#include "shared/data/kvMemoryData.h"
#include "shared/forms/ColorSetupWnd.h"
#include "shared/forms/SetUpColor.h"

#include "platform/data/Field.h"
#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(ColorSetupWnd, EachDivisionShowsItsKinds)
{
    CreateColorList();
    *ColorList() = QStringList{QStringLiteral("b=255||")};
    const QList<TColorDivision> divisions{
        {QStringLiteral("Первое"), {{QStringLiteral("b"), QStringLiteral("Б")}, {QStringLiteral("a"), QStringLiteral("А")}}},
        {QStringLiteral("Второе"), {{QStringLiteral("c"), QStringLiteral("В")}}}};
    TColorSetupWnd dialog(divisions, 7);   // out of range: the first division
    ASSERT_EQ(dialog.WorkTable->RecordCount(), 2);
    EXPECT_EQ(dialog.WorkTable->FieldByName(QStringLiteral("CODE"))->AsString(), QStringLiteral("a"));   // by code
    dialog.WorkTable->Next();
    EXPECT_EQ(dialog.WorkTable->FieldByName(QStringLiteral("FColor"))->AsString(), QStringLiteral("255||"));
    dialog.DivisionBox->setCurrentIndex(1);
    ASSERT_EQ(dialog.WorkTable->RecordCount(), 1);
    dialog.SetBackgroundColor(QColor(0, 0, 255));
    dialog.Apply();
    EXPECT_EQ(*ColorList(), QStringList{QStringLiteral("c=|16711680|")});
    FreeColorList();
}

// The payment grids' set-up: confirming keeps the colours, a cancel or a closed dialog leaves the
// list empty, and the criterion travels through the CONST row.
TEST(ColorSetupWnd, PaymentCriteriaKeepTheirColoursUntilCancelled)
{
    CreateColorList();
    *ColorList() = QStringList{QStringLiteral("1=255|65280|"), QStringLiteral("2=|16711680|")};
    const auto answer = [](const char* button) {
        WhenModal([button](QWidget* window) { window->findChild<QPushButton*>(QLatin1String(button))->click(); });
    };
    answer("OkButton");
    EXPECT_EQ(ShowColorSettingsWindow(2, 1), 2);   // "Дебет/кредит"
    EXPECT_EQ(*ColorList(), (QStringList{QStringLiteral("1=255|65280|"), QStringLiteral("2=|16711680|")}));
    answer("CancelButton");
    EXPECT_EQ(ShowColorSettingsWindow(2, 5), 1);   // out of range: the first criterion
    EXPECT_TRUE(ColorList()->isEmpty());
    WhenModal([](QWidget* window) { window->close(); });
    EXPECT_EQ(ShowColorSettingsWindow(1, 0), 0);
    EXPECT_EQ(PaymentColorDivisions(1).at(2).Name, QStringLiteral("Код бюджетной классификации"));
    EXPECT_TRUE(PaymentColorDivisions(3).isEmpty());
    FreeColorList();
}

TEST(ColorSetupWnd, FontTwiceKeepsTheBackground)
{
    CreateColorList();
    *ColorList() = QStringList{QStringLiteral("0=|65280|")};
    TColorSetupWnd dialog(PaymentColorDivisions(2), 0);
    dialog.SetFontColor(QColor(255, 0, 0));
    dialog.SetFontColor(QColor(0, 0, 255));
    EXPECT_EQ(dialog.WorkTable->FieldByName(QStringLiteral("FColor"))->AsString(), QStringLiteral("16711680|65280|"));
    FreeColorList();
}

TEST(ColorSetupWnd, ModeTwoIsSavedAndLoaded)
{
    TempDatabase database;
    TIBSQL query(&database.Database(), &database.Transaction());
    CreateColorList();
    *ColorList() = QStringList{QStringLiteral("1=255||")};
    SavePaymentColorSettings(query, 5002, 2);
    ColorList()->clear();
    EXPECT_EQ(LoadColorSettings(query, 5002), 2);
    EXPECT_EQ(*ColorList(), QStringList{QStringLiteral("1=255||")});
    EXPECT_EQ(database.FirstValue(QStringLiteral("select TEXT from CONST where ID = 5002")),
              QStringLiteral("Color settings for Personal Account, mode=2"));
    FreeColorList();
}
