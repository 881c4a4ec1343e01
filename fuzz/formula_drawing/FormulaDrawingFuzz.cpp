// Arbitrary bytes as the lines of a structural formula drawing (Windows-1251, one command a line),
// run against a canvas that only counts and measured as the substance card measures it. Any input
// must end in a drawing, never in a crash or a hang. corpus/ holds the drawing of the viewers' tests.

#include "modules/viewers/core/FormulaDrawing.h"

#include "platform/text/Encoding.h"

#include "fuzz/FuzzInput.h"

using namespace viewers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = FromWin1251(InputBytes(data, size)).split(QLatin1Char('\n'));
    int drawn = 0;
    TFormulaCanvas canvas;
    canvas.Line = [&drawn](QPoint, QPoint) { ++drawn; };
    canvas.Text = [&drawn](QPoint, const QString&) { ++drawn; };
    canvas.Erase = [&drawn](QRect) { ++drawn; };
    RunFormulaLines(lines, QPoint(100, 100), canvas);
    (void)FormulaExtent(lines, [](const QString& text) { return QSize(8 * int(text.size()), 12); });
    return 0;
}
