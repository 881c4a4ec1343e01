// The title panel places its child controls by its alignment and layout on every resize.

#include "shared/forms/TitlePanel.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(TitlePanel, PlacesItsChildren)
{
    TTitlePanel panel;
    panel.resize(100, 40);
    panel.SetCaption(QStringLiteral("Объем\nводы"));
    EXPECT_EQ(panel.Label()->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(panel.LabelWordWrap());
    QWidget* child = new QWidget(&panel);
    child->setGeometry(5, 6, 20, 10);

    panel.SetControlAlignment(TControlAlignment::tcaRightJustify);
    EXPECT_EQ(child->pos(), QPoint(78, 6));
    panel.SetControlLayout(TControlLayout::tclBottom);
    EXPECT_EQ(child->y(), 28);
    panel.SetControlAlignment(TControlAlignment::tcaCenter);
    panel.resize(101, 41);   // odd sizes centre rounded down
    EXPECT_EQ(child->x(), 40);
    panel.SetControlLayout(TControlLayout::tclCenter);
    EXPECT_EQ(child->y(), 15);
    EXPECT_EQ(panel.Label()->geometry(), QRect(0, 0, 101, 41));
}

}   // namespace
