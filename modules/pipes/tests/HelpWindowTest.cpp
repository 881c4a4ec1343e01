// The formula explanation window and its calculator.

#include "modules/pipes/ui/CalculatorDlg.h"
#include "modules/pipes/ui/HelpWnd.h"

#include "shared/formula/ui/MathLabel.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace pipes;

// One window goes through three modes in turn, so text or bold type left over from the mode before
// would show.
TEST(HelpWindow, PreparesTheModeAndEmptiesTheRest)
{
    THelpWnd window;
    window.Lines = {QStringLiteral("0,1")};
    window.Prepare(-1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Эквивалентный диаметр"));
    EXPECT_TRUE(window.ML[0]->font().bold());
    EXPECT_EQ(window.ML[5]->text(), QStringLiteral("D \\ =0,1 м"));
    // Lines still holds its single value, which mode 7 cannot fill its formula from, hence the
    // question marks.
    window.Prepare(7);
    EXPECT_FALSE(window.ML[0]->font().bold());
    EXPECT_EQ(window.ML[0]->text(), QStringLiteral("Re = ???"));
    window.Prepare(23);
    EXPECT_TRUE(window.TopLabel->text().isEmpty());
    for (TMathLabel* label : window.ML)
        EXPECT_TRUE(label->text().isEmpty());

    QString calculator;
    WhenModal([&](QWidget* shown) {
        WhenModal([&](QWidget* dialog) {
            calculator = dialog->objectName();
            dialog->close();
        });
        shown->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        shown->close();
    });
    // The call blocks until the window closes, so its handler is queued beforehand. Within it the
    // calculator's handler is queued before the click for the same reason, and closing the
    // calculator lets the click return.
    ShowFormulaHelp(5, {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6")});
    EXPECT_EQ(calculator, QStringLiteral("CalculatorDlg"));
}

TEST(HelpWindow, CalculatorWorksLeftToRight)
{
    // There is no operator precedence: 12+3 = 15, then *2 = 30, not 18. C drops the 9 typed before
    // it, and a repeated + counts once.
    const struct
    {
        const char* keys;
        const char* display;
    } cases[] = {
        {"12+3*2=", "30"}, {"7,5-0,5=", "7"}, {"1/0=", "Ошибка"}, {"9C4=", "4"}, {"2++3=", "5"}, {"0,25*4=", "1"},
    };
    for (const auto& c : cases) {
        TCalculatorDlg dialog;
        for (const QChar key : QString::fromLatin1(c.keys))
            dialog.Press(QString(key));
        EXPECT_EQ(dialog.Display(), QString::fromUtf8(c.display)) << c.keys;
    }
}
