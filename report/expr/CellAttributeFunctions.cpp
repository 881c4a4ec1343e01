#include "report/expr/CellAttributeFunctions.h"

#include "report/expr/BuiltinFunctions.h"
#include "report/expr/ColorNames.h"
#include "report/expr/EngineIntf.h"
#include "report/expr/GridReferences.h"

#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"

#include <array>

namespace {

bool IsDecimalDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A colour argument: a text that does not begin with a digit names a colour without its "cl".
bool ReadColor(const QString& text, TColor& color)
{
    const QString name = !text.isEmpty() && IsDecimalDigit(text[0]) ? text : QStringLiteral("cl") + text;
    return TryStringToColor(name, color);
}

// An integer argument, or whenEmpty for an empty one; EConvertError when it does not read.
int IntArgument(const QString& arguments, int n, int whenEmpty)
{
    const QString text = GetArgument(arguments, n);
    return text.isEmpty() ? whenEmpty : StrToInt(text);
}

// The style words looked for anywhere in the text, in any letter case. "UNDELINE" is read as well:
// templates were written with that spelling.
int FontStyle(const QString& text)
{
    const QString upper = AnsiUpperCase(text);
    int style = 0;
    if (upper.contains(QLatin1String("BOLD")))
        style |= fsBold;
    if (upper.contains(QLatin1String("ITALIC")))
        style |= fsItalic;
    if (upper.contains(QLatin1String("UNDERLINE")) || upper.contains(QLatin1String("UNDELINE")))
        style |= fsUnderline;
    if (upper.contains(QLatin1String("STRIKEOUT")))
        style |= fsStrikeOut;
    return style;
}

void ChangeFont(IReportGrid& grid, int col, int row, const QString& arguments)
{
    const QString name = GetArgument(arguments, 1).left(255);
    const int size = IntArgument(arguments, 2, 0);
    const int style = FontStyle(GetArgument(arguments, 3));
    TColor color = -1;
    if (!ReadColor(GetArgument(arguments, 4), color))   // an empty text reads as no colour too
        color = -1;
    grid.ChangeCellFont(col, row, name, size, style, color);
}

void ChangeBorders(IReportGrid& grid, int col, int row, const QString& arguments)
{
    const int left = IntArgument(arguments, 1, -1);
    const int right = IntArgument(arguments, 2, -1);
    const int top = IntArgument(arguments, 3, -1);
    const int bottom = IntArgument(arguments, 4, -1);
    grid.ChangeCellBorders(col, row, left, right, top, bottom);
}

void ChangeColor(IReportGrid& grid, int col, int row, const QString& arguments)
{
    TColor color = 0;
    if (!ReadColor(GetArgument(arguments, 1), color))
        return;
    if (ICell* cell = grid.GetCellInterface(col, row))
        cell->SetColor(color);
}

void ChangeSpans(IReportGrid& grid, int col, int row, const QString& arguments)
{
    ICell* cell = grid.GetCellInterface(col, row);
    if (!cell)
        return;
    const QString cols = GetArgument(arguments, 1);
    if (!cols.isEmpty())
        cell->SetColSpan(static_cast<qint16>(StrToInt(cols)));
    const QString rows = GetArgument(arguments, 2);
    if (!rows.isEmpty())
        cell->SetRowSpan(static_cast<qint16>(StrToInt(rows)));
}

// The picture text followed by up to three one-digit fields ", t": from the end stretch,
// transparent and type when there are three, transparent and type when two, type when one.
struct TPictureArgument
{
    QString Picture;
    int Type = 0;
    int Transparent = 0;
    int Stretch = 0;
};

TPictureArgument SplitPictureArgument(QString text)
{
    std::array<int, 3> digits{};
    int taken = 0;
    while (taken < 3 && text.size() >= 3 && text[text.size() - 3] == QLatin1Char(',') &&
           IsDecimalDigit(text.back())) {
        digits[taken++] = text.back().digitValue();
        text = TrimBlanks(text.left(text.size() - 3));
    }
    TPictureArgument picture;
    picture.Picture = text;
    if (taken >= 1)
        picture.Type = digits[taken - 1];
    if (taken >= 2)
        picture.Transparent = digits[taken - 2];
    if (taken == 3)
        picture.Stretch = digits[0];
    return picture;
}

void LoadPicture(IReportGrid& grid, int col, int row, const QString& arguments)
{
    if (arguments.isEmpty())
        return;
    ICell* cell = grid.GetCellInterface(col, row);
    if (!cell)
        return;
    const TPictureArgument picture = SplitPictureArgument(arguments);
    cell->LoadPictureFromBuffer(ToWin1251(picture.Picture), picture.Type);
    if (picture.Transparent > 0)
        cell->SetTransparent(true);
    if (picture.Stretch >= 1)
        cell->SetStretch(true);
}

} // namespace

QString ApplyCellFunction(int code, const QString& value, const QString& arguments)
{
    if (value.isEmpty())
        return {};
    try {
        IReportGrid* grid = FindReportGrid(StrToInt(GetArgument(value, 1)));
        if (!grid)
            return {};
        const int col = StrToInt(GetArgument(value, 2));
        const int row = StrToInt(GetArgument(value, 3));
        switch (code) {
        case 61:   // Шрифт
            ChangeFont(*grid, col, row, arguments);
            break;
        case 62:   // Рамка
            ChangeBorders(*grid, col, row, arguments);
            break;
        case 63:   // Цвет
            ChangeColor(*grid, col, row, arguments);
            break;
        case 64:   // Объединить
            ChangeSpans(*grid, col, row, arguments);
            break;
        case 65:   // Конец страницы
            if (const QString flag = GetArgument(arguments, 1); !flag.isEmpty())
                grid->SetRowEndPage(row, StrToInt(flag) != 0);
            break;
        case 66:   // Ширина колонки
            if (const QString width = GetArgument(arguments, 1); !width.isEmpty())
                grid->SetColWidth(col, StrToInt(width));
            break;
        case 67:   // Высота строки
            if (const QString height = GetArgument(arguments, 1); !height.isEmpty())
                grid->SetRowHeight(row, StrToInt(height));
            break;
        case 68:   // Рисунок
            LoadPicture(*grid, col, row, arguments);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // an argument that does not read ends the function; what was done stays done
    }
    return {};
}
