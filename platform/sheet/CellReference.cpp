#include "platform/sheet/CellReference.h"

namespace {

constexpr int MaxColumn = 16384;
constexpr int MaxRow = 1048576;

} // namespace

std::optional<TCellPosition> ParseCellReference(QStringView reference)
{
    qsizetype i = 0;
    const auto skipDollar = [&] {
        if (i < reference.size() && reference[i] == u'$')
            ++i;
    };
    skipDollar();
    int column = 0;
    for (; i < reference.size(); ++i) {
        const char16_t c = QChar::toUpper(reference[i].unicode());
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c - u'A' + 1);
        if (column > MaxColumn)
            return std::nullopt;
    }
    skipDollar();
    int row = 0;
    const qsizetype digits = i;
    for (; i < reference.size(); ++i) {
        const char16_t c = reference[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        row = row * 10 + (c - u'0');
        if (row > MaxRow)
            return std::nullopt;
    }
    if (column == 0 || i == digits || row == 0)
        return std::nullopt;
    return TCellPosition{row, column};
}

std::optional<TCellRange> ParseRangeReference(QStringView reference)
{
    const qsizetype colon = reference.indexOf(u':');
    const auto first = ParseCellReference(colon < 0 ? reference : reference.left(colon));
    const auto last = colon < 0 ? first : ParseCellReference(reference.mid(colon + 1));
    if (!first || !last)
        return std::nullopt;
    return TCellRange{std::min(first->row, last->row), std::min(first->column, last->column),
                      std::max(first->row, last->row), std::max(first->column, last->column)};
}
