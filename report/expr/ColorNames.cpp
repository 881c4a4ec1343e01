#include "report/expr/ColorNames.h"

#include "platform/text/Case.h"
#include "platform/text/Convert.h"

#include <array>

namespace {

struct TColorName
{
    const char* Name;
    TColor Color;
};

const std::array<TColorName, 16> kColorNames{{
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
}};

} // namespace

bool TryStringToColor(const QString& text, TColor& color)
{
    for (const auto& entry : kColorNames)
        if (SameText(text, QLatin1String(entry.Name))) {
            color = entry.Color;
            return true;
        }
    int number = 0;
    if (!TryStrToInt(text, number))
        return false;
    color = number;
    return true;
}
