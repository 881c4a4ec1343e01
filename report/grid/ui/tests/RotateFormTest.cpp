/*
 * Checks the text rotation dialog: its fixed layout, the link between the track bar and the angle
 * box, its buttons and the turning sample text. The box holds angles from -180 to 180 and the
 * track bar runs from 0 to 360, so the bar always stands for the angle plus 180 when both agree.
 */
#include "report/grid/ui/RotateForm.h"

#include "platform/gfx/testing/InkBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

TEST(RotateForm, Layout)
{
    TRotateForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ориентация текста"));
    EXPECT_EQ(form.size(), QSize(201, 302));
    EXPECT_EQ(form.TrackBar1->minimum(), 0);
    EXPECT_EQ(form.TrackBar1->maximum(), 360);
    EXPECT_EQ(form.TrackBar1->value(), 180);
    EXPECT_EQ(form.TrackBar1->pageStep(), 10);
    EXPECT_EQ(form.UpDown1->minimum(), -180);
    EXPECT_EQ(form.UpDown1->maximum(), 180);
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(form.OkButton->text(), QStringLiteral("ОК"));
    EXPECT_EQ(form.CancelButton->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Edit1")), form.Edit1);
}

TEST(RotateForm, TrackBarAndAngleBoxFollowEachOther)
{
    TRotateForm form;
    form.SetTextAngle(45);
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("45"));
    // 45 + 180 = 225; the other way round, 90 on the bar below gives -90.
    EXPECT_EQ(form.TrackBar1->value(), 225);
    EXPECT_EQ(form.GetTextAngle(), 45);

    form.TrackBar1->setValue(90);
    EXPECT_EQ(form.GetTextAngle(), -90);

    // an arrow step first puts the box's value on the track bar, which thus shows the angle before it
    form.SetTextAngle(10);
    form.UpDown1->stepBy(1);
    EXPECT_EQ(form.GetTextAngle(), 11);
    // The bar still stands for 10, the angle before the step, while the box already holds 11.
    EXPECT_EQ(form.TrackBar1->value(), 190);

    // a box that holds no whole number gives 0 and puts the track bar in the middle
    form.Edit1->setText(QStringLiteral("абв"));
    EXPECT_EQ(form.GetTextAngle(), 0);
    form.UpDown1->stepBy(1);
    EXPECT_EQ(form.TrackBar1->value(), 180);
    EXPECT_EQ(form.GetTextAngle(), 1);
}

TEST(RotateForm, OkAndCancel)
{
    TRotateForm accepted;
    accepted.show();
    accepted.OkButton->click();
    // The result can be read without a nested event loop because the form is shown with show.
    EXPECT_EQ(accepted.result(), QDialog::Accepted);
    TRotateForm cancelled;
    cancelled.show();
    cancelled.CancelButton->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_FALSE(cancelled.isVisible());
}

TEST(RotateForm, SampleTurnsWithTheTrackBar)
{
    TRotateForm form;
    const QRect sample(0, 0, 200, 200);
    const QColor ground = form.palette().color(QPalette::Window);
    // The bounding box of what differs from the window colour within the sample area. A level text
    // is wider than high, and one turned by 90 degrees is higher than wide.
    const QRect level = InkBox(form.grab().toImage(), sample, ground);
    EXPECT_GT(level.width(), level.height());
    form.SetTextAngle(90);
    const QRect turned = InkBox(form.grab().toImage(), sample, ground);
    EXPECT_GT(turned.height(), turned.width());
}
