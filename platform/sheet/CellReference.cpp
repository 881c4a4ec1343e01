/*
 * Turns A1 references into row and column numbers and back, and shifts the references in a formula
 * copied to another cell. ParseCellReference is the base: a range is parsed as two cell
 * references, and a formula token moves only if it parses as one. MoveFormulaReferences cuts the
 * formula into quoted stretches, single signs and name-like tokens, and MoveReference rebuilds the
 * shifted tokens through ColumnLetters. No state is kept between calls.
 */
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
        // Base 26 without a zero digit, A being 1 and Z 26: "AA" gives 1 * 26 + 1 = 27. The limit
        // is tested after each letter, so a long run of letters ends here before the int can
        // overflow.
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
    // Rejects what the loops let through: "12" without letters, "B" without digits and "B0".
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
    // The corners may come in either order: "C3:A1" gives the same range as "A1:C3".
    return TCellRange{std::min(first->row, last->row), std::min(first->column, last->column),
                      std::max(first->row, last->row), std::max(first->column, last->column)};
}

namespace {

QString ColumnLetters(int column)
{
    QString letters;
    // Taking 1 off before each division makes up for the missing zero digit: 28 gives B (27 % 26 =
    // 1), then 27 / 26 = 1 gives A, so "AB".
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

bool IsNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$' || c == u'\\';
}

// One A1 reference moved, or the token as it was when it is none.
QString MoveReference(const QString& token, int rows, int columns)
{
    qsizetype i = 0;
    const bool columnFixed = token.startsWith(u'$');
    if (columnFixed)
        ++i;
    const qsizetype letters = i;
    while (i < token.size() && token[i].unicode() < 128 && token[i].isLetter())
        ++i;
    // Numbers such as "1.5" have no leading letters and leave here, as do names with more than
    // three, since the last column is XFD.
    if (i == letters || i - letters > 3)
        return token;
    const bool rowFixed = i < token.size() && token[i] == u'$';
    const auto position = ParseCellReference(token);
    if (!position || token.count(u'$') > 2)
        return token;
    // A "$" pins just the part it precedes: "$B3" moved 2 down and 1 right becomes "$B5", while
    // "B3" becomes "C5".
    const int row = rowFixed ? position->row : position->row + rows;
    const int column = columnFixed ? position->column : position->column + columns;
    if (row < 1 || row > MaxRow || column < 1 || column > MaxColumn)
        return QStringLiteral("#REF!");
    const QString dollar = QStringLiteral("$");
    return (columnFixed ? dollar : QString()) + ColumnLetters(column) + (rowFixed ? dollar : QString()) +
           QString::number(row);
}

} // namespace

QString CellReferenceName(int row, int column)
{
    return ColumnLetters(column) + QString::number(row);
}

QString MoveFormulaReferences(QStringView formula, int rows, int columns)
{
    QString out;
    out.reserve(formula.size() + 8);
    for (qsizetype i = 0; i < formula.size();) {
        const QChar c = formula[i];
        if (c == u'"' || c == u'\'') {   // a text, or a quoted sheet name: up to its closing quote
            qsizetype end = i + 1;
            // A doubled quote inside the stretch stands for one quote character, so both are
            // stepped over and the search goes on. Without a closing quote the rest of the formula
            // is copied as it is.
            while (end < formula.size() && (formula[end] != c || (end + 1 < formula.size() && formula[end + 1] == c)))
                end += formula[end] == c ? 2 : 1;
            end = qMin(end + 1, formula.size());
            out += formula.mid(i, end - i);
            i = end;
            continue;
        }
        if (!IsNameCharacter(c)) {
            out += c;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < formula.size() && IsNameCharacter(formula[end]))
            ++end;
        const QString token = formula.mid(i, end - i).toString();
        const QChar next = end < formula.size() ? formula[end] : QChar();
        // The sign after the token decides first, because a name can look like a cell: the
        // function in "LOG10(" would otherwise move as column LOG, row 10. In "A1:B2" the colon
        // ends a token, so the two corners move separately.
        out += next == u'!' || next == u'(' ? token : MoveReference(token, rows, columns);
        i = end;
    }
    return out;
}
