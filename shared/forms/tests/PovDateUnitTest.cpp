/*
 * Tests the modal calibration date dialog from inside its own event loop. Each test queues its
 * checks on a zero timer, then makes the blocking EditCalibrationDate call; the checks run once
 * the dialog is up and end with a button click, which lets the call return. The return value and
 * the date passed in are compared afterwards.
 */
#include "shared/forms/PovDateUnit.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

void OnDateDialog(std::function<void(TPovDateForm*)> act)
{
    // The timer needs a running event loop, which here is the one the dialog starts, so this must
    // be called before EditCalibrationDate. The lambda copies act because the function returns
    // before the timer fires.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<TPovDateForm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

TEST(CalibrationDateDialog, ShowsThePlannedDateAndEnablesOnlyTheChosenEdit)
{
    TDateTime date = EncodeDate(2024, 3, 15);
    OnDateDialog([](TPovDateForm* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ввод даты поверки"));
        EXPECT_TRUE(dialog->RadioButton2->isChecked());
        EXPECT_EQ(dialog->Edit2->text(), QStringLiteral("15.03.2024"));
        EXPECT_TRUE(dialog->Edit2->isReadOnly());
        EXPECT_TRUE(dialog->Edit2->isEnabled());
        EXPECT_FALSE(dialog->JvDatePickerEdit1->isEnabled());
        dialog->RadioButton3->setChecked(true);
        EXPECT_FALSE(dialog->Edit2->isEnabled());
        EXPECT_TRUE(dialog->JvDatePickerEdit1->isEnabled());
        dialog->RadioButton2->setChecked(true);
        dialog->SetPickedDate(EncodeDate(2024, 4, 1));   // ignored: the planned date is chosen
        dialog->OkButton->click();
    });
    EXPECT_TRUE(EditCalibrationDate(date));
    EXPECT_EQ(date, EncodeDate(2024, 3, 15));
}

TEST(CalibrationDateDialog, TakesThePickedDateOnlyOnOkWithAnUnplannedDate)
{
    const TDateTime planned = EncodeDate(2024, 3, 15);
    const TDateTime picked = EncodeDate(2024, 2, 29);
    // The date passed in, whether a date is picked, the object name of the button clicked, the
    // expected return value and the date expected afterwards.
    struct Case { TDateTime date; bool pick; const char* button; bool accepted; TDateTime result; };
    const Case cases[] = {
        {planned, true, "OkButton", true, picked},
        {planned, true, "CancelButton", false, planned},
        {planned, false, "OkButton", true, 0},         // unplanned without a date picked
        {0, true, "OkButton", true, picked},
        {0, false, "OkButton", true, 0},
        {0, true, "CancelButton", false, 0},
    };
    for (const Case& c : cases) {
        TDateTime date = c.date;
        // Holding c by reference is sound because the dialog opens and closes within the same turn
        // of the loop.
        OnDateDialog([&c, picked](TPovDateForm* dialog) {
            if (c.date == 0) {   // no planned date: only an unplanned one can be given
                EXPECT_FALSE(dialog->RadioButton2->isEnabled());
                EXPECT_TRUE(dialog->RadioButton3->isChecked());
                EXPECT_TRUE(dialog->Edit2->text().isEmpty());
                EXPECT_TRUE(dialog->JvDatePickerEdit1->isEnabled());
            }
            dialog->RadioButton3->setChecked(true);
            if (c.pick)
                dialog->SetPickedDate(picked);
            // An unpicked date reads as 0, which is why OK in the third row replaces 15 March with
            // 0.
            EXPECT_EQ(dialog->PickedDate(), c.pick ? picked : 0);
            dialog->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        });
        EXPECT_EQ(EditCalibrationDate(date), c.accepted);
        EXPECT_EQ(date, c.result);
    }
}

}   // namespace
