// The colour set-up over divisions given as data: the chosen division's kinds with their colours
// from the module's list.

#include "shared/data/kvMemoryData.h"
#include "shared/forms/ColorSetupWnd.h"

#include "platform/data/Field.h"

#include <QComboBox>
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
