#include "report/grid/RotatedText.h"

#include "platform/gfx/FormattedText.h"
#include "platform/gfx/testing/InkBox.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QString Sample = QStringLiteral("Текст текст");
const QRect Tall(80, 20, 40, 200);   // a narrow high cell: only turned text fits

QImage Draw(int angle, int format, const QRect& rect = Tall)
{
    QImage image(200, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    canvas.setFont(font);
    canvas.setPen(Qt::black);
    if (angle == 0 && format < 0) {
        QRect plain = rect;
        DrawFormattedText(canvas, Sample, plain, dtCenter | dtVCenter | dtSingleLine);
    } else {
        DrawRotatedText(canvas, format < 0 ? dtCenter | dtVCenter | dtSingleLine : format, rect, Sample, angle);
    }
    return image;
}

} // namespace

TEST(RotatedText, AngleZeroDrawsAsUnrotated)
{
    // the laid-out rectangle swaps width and height at every angle; in a square that changes nothing
    const QRect square(20, 20, 160, 160);
    EXPECT_EQ(Draw(0, dtCenter | dtVCenter | dtSingleLine, square), Draw(0, -1, square));
}

TEST(RotatedText, QuarterTurnsSwapWidthAndHeight)
{
    for (int angle : {90, -90}) {
        const QRect ink = InkBox(Draw(angle, dtCenter | dtVCenter | dtSingleLine));
        EXPECT_GT(ink.height(), 3 * ink.width()) << angle;
        EXPECT_TRUE(Tall.contains(ink)) << angle;
        EXPECT_NEAR(ink.center().y(), Tall.center().y(), 3) << angle;
        EXPECT_NEAR(ink.center().x(), Tall.center().x(), 6) << angle;
    }
    // clockwise: the start of a left-aligned line goes to the top at 90 degrees, to the bottom at -90
    const QRect down = InkBox(Draw(90, dtVCenter | dtSingleLine));
    EXPECT_LE(down.top(), Tall.top() + 2);
    const QRect up = InkBox(Draw(-90, dtVCenter | dtSingleLine));
    EXPECT_GE(up.bottom(), Tall.bottom() - 2);
}
