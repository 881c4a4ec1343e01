// The hole picture selector and the effective area window.

#include "modules/pipes/ui/ImageSelectorWnd.h"
#include "modules/pipes/ui/SeffCalcWnd.h"

#include "shared/formula/ui/MathLabel.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace pipes;

// Step(0) goes back and Step(1) forward. One step back from the first shape reaches the last, the
// oval. The profiles run from 1 to 6, so a step forward from 6 gives 1, not 0.
TEST(HoleSelector, StepsWrapAround)
{
    TImageSelectorWnd shapes(0);
    EXPECT_EQ(shapes.Picture->pixmap().size(), QSize(150, 150));
    shapes.Step(0);
    EXPECT_EQ(shapes.Caption->text(), QStringLiteral("Овал"));
    shapes.Step(1);
    EXPECT_EQ(shapes.Caption->text(), QStringLiteral("Круг"));
    TImageSelectorWnd positions(2);
    positions.Step(0);
    EXPECT_EQ(positions.Index, 9);
    EXPECT_EQ(positions.Caption->text(), QStringLiteral("a(рад) = 3,140"));
    TImageSelectorWnd profiles(1);
    profiles.Step(0);
    EXPECT_EQ(profiles.Index, 6);
    profiles.Step(1);
    EXPECT_EQ(profiles.Index, 1);

    // "Ok" on the circle answers 0, "Отмена" -1
    WhenModal([](QWidget* window) { window->findChild<QPushButton*>(QStringLiteral("OkButton"))->click(); });
    EXPECT_EQ(SelectHoleShape(QPoint(10, 10), 0), 0);
    WhenModal([](QWidget* window) { window->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click(); });
    // Cancelling needs -1 because 0 is a valid answer, the circle.
    EXPECT_EQ(SelectHoleShape(QPoint(10, 10), 0), -1);
}

TEST(SeffCalcWindow, AreaOfTheShapeAndItsAnswer)
{
    TSeffCalcWnd window;
    // isVisibleTo tells whether the field would appear with its window, so it works here although
    // the window is never shown.
    EXPECT_FALSE(window.EditB->isVisibleTo(&window));
    EXPECT_EQ(window.Formula->text(), QStringLiteral("S _эф =0,785 \\bullet D^2 "));
    // The unit after the number is accepted: 0.785 * 1 * 1 gives 0,785000000.
    window.EditA->setText(QStringLiteral("1 м"));
    window.Calc();
    EXPECT_EQ(window.AreaEdit->text(), QStringLiteral("0,785000000"));
    // an oval without its gap is refused and keeps the last area
    window.Kind = 7;
    // Setting Kind alone does not update the fields; SetHole applies the new shape.
    window.SetHole();
    EXPECT_TRUE(window.EditC->isVisibleTo(&window));
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.Calc();
    EXPECT_EQ(seen.Caption, QStringLiteral("Предупреждение..."));
    EXPECT_EQ(window.AreaEdit->text(), QStringLiteral("0,785000000"));

    // Three ways out give three answers: Ok returns the area text, nine zeros as nothing was
    // calculated, Cancel returns "0", and closing by the frame returns an empty string.
    const struct
    {
        const char* button;
        QString result;
    } cases[] = {{"OkButton", QStringLiteral("0,000000000")}, {"CancelButton", QStringLiteral("0")}, {nullptr, QString()}};
    for (const auto& c : cases) {
        WhenModal([&](QWidget* shown) {
            if (c.button)
                shown->findChild<QPushButton*>(QLatin1String(c.button))->click();
            else
                shown->close();
        });
        // Each case starts with an empty pointer, so no earlier window is carried over.
        QPointer<QWidget> wait;
        EXPECT_EQ(ShowSeffCalcWindow(wait, QStringLiteral("100;50;")), c.result) << (c.button ? c.button : "frame");
    }
}
