/*
 * Builds a Windows-1251 HTML page from the active sheet of a report form and can save it to a
 * file. The page is made of plain tables, one series per column band, split again after a row that
 * ends a page. A per-sheet helper walks the cells, fits their text, finds their borders and turns
 * rich text, formulas and pictures into markup. Fonts and borders are kept as lists of CSS texts,
 * and a cell refers to an entry by its number. Borders are collected while cells are written, so
 * the tables must be built before the style section, although the page shows the styles first.
 */
#include "report/output/HTMLWriter.h"

#include "report/output/ReportSheets.h"
#include "report/output/SheetOutput.h"

#include "report/grid/MathFunc.h"
#include "report/grid/RepGridPainter.h"

#include "platform/gfx/FormattedText.h"
#include "platform/text/Encoding.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <vector>

namespace {

QString Rgb(TColor color)
{
    const QRgb rgb = ColorRgb(color);
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

// Width counts in half points: a width of 3 gives 1.50pt, left-padded with blanks to six
// characters, which does not matter inside a CSS value.
QString BorderSide(const TLineStyle* line)
{
    if (!HasLine(line))
        return QStringLiteral("none");
    return QStringLiteral("%1pt solid %2").arg(line->Width * 0.5, 6, 'f', 2).arg(Rgb(line->Color));
}

// Classes that equal texts share; a class's number is its index.
int ClassOf(QStringList& classes, const QString& text)
{
    // Entries are appended and never removed or moved, because numbers already written into cells
    // must keep pointing at the same text.
    qsizetype at = classes.indexOf(text);
    if (at < 0) {
        classes << text;
        at = classes.size() - 1;
    }
    return static_cast<int>(at);
}

// The text doubles as the key in ClassOf, so fonts share a class when all properties written here
// agree. Underline wins over strikeout: a font with both gets the underline alone.
QString FontClassText(const TRepFont& font)
{
    QString text = QStringLiteral("{color:windowtext;font-size:%1pt;").arg(font.Size());
    text += QLatin1String(font.Bold ? "font-weight:bold;" : "font-weight:normal;");
    text += QLatin1String(font.Italic ? "font-style:italic;" : "font-style:normal;");
    if (font.Underline)
        text += QLatin1String("text-decoration:underline;");
    else if (font.StrikeOut)
        text += QLatin1String("text-decoration:line-through;");
    return text + QStringLiteral("font-family:") + font.Name + QStringLiteral(";}");
}

// A rich-text cell's runs with only the tags this writer chooses; sizes in points from the cell's.
QString RichRuns(const std::vector<THtmlRun>& runs, double cellPoints)
{
    QString out;
    for (const THtmlRun& run : runs) {
        const THtmlFont& font = run.Font;
        QString open;
        QString close;
        // Opening tags are appended and closing tags prepended, so they nest: a bold italic run
        // gets b, i, its text, then the end of i and the end of b.
        const auto wrap = [&](const QString& start, const QString& tag) {
            open += start;
            close.prepend(QStringLiteral("</") + tag + QLatin1Char('>'));
        };
        QString style;
        // A run with neither a size step nor a size of its own writes no size and inherits the
        // cell's.
        if (font.SizeStep != 0 || font.PointSize > 0)
            style += QStringLiteral("font-size:%1pt;").arg(font.Points(cellPoints), 0, 'f', 1);
        if (font.HasColor)
            style += QStringLiteral("color:") + QColor::fromRgb(font.Color).name() + QLatin1Char(';');
        if (!style.isEmpty())
            wrap(QStringLiteral("<span style=\"") + style + QStringLiteral("\">"), QStringLiteral("span"));
        for (const auto& [on, tag] : {std::pair{font.Bold, "b"}, std::pair{font.Italic, "i"},
                                      std::pair{font.Underline, "u"}, std::pair{font.StrikeOut, "s"},
                                      std::pair{font.Script > 0, "sup"}, std::pair{font.Script < 0, "sub"}})
            if (on)
                wrap(QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>'), QLatin1String(tag));
        // Runs are escaped one by one, so a blank that opens a run counts as a line start and
        // becomes a non-breaking one, even in mid-sentence.
        out += open + THTMLWriter::EscapedText(run.Text) + close;
    }
    return out;
}

// Calls itself for table cells, which hold blocks too. The stack of open lists is local to the
// call, so lists opened inside a table cell are closed before that cell ends.
QString RichBlocks(const std::vector<THtmlBlock>& blocks, double cellPoints)
{
    // A single unaligned paragraph needs no div around it; its runs go straight into the cell.
    if (blocks.size() == 1 && !blocks[0].Table && blocks[0].ListLevel == 0 && blocks[0].Align == THtmlAlign::Default)
        return RichRuns(blocks[0].Runs, cellPoints);
    QString out;
    std::vector<bool> lists;   // the open lists, true for a numbered one
    // Closes from the innermost list outwards until the given number stay open; the stack tells
    // which end tag each one needs.
    const auto closeLists = [&](std::size_t level) {
        for (; lists.size() > level; lists.pop_back())
            out += QLatin1String(lists.back() ? "</ol>" : "</ul>");
    };
    for (const THtmlBlock& block : blocks) {
        if (block.Table) {
            closeLists(0);
            out += QStringLiteral("<table border=1 cellspacing=0>");
            for (const auto& row : block.Table->Rows) {
                out += QStringLiteral("<tr>");
                for (const auto& cell : row)
                    out += QStringLiteral("<td>") + RichBlocks(cell, cellPoints) + QStringLiteral("</td>");
                out += QStringLiteral("</tr>");
            }
            out += QStringLiteral("</table>");
            continue;
        }
        if (block.ListLevel == 0) {
            closeLists(0);
            // Indexed by the numeric value of Align, so the order here must follow that of
            // THtmlAlign.
            static const char* const aligns[] = {"", " align=left", " align=center", " align=right"};
            out += QStringLiteral("<div") + QLatin1String(aligns[static_cast<int>(block.Align)]) + QLatin1Char('>') +
                   RichRuns(block.Runs, cellPoints) + QStringLiteral("</div>");
            continue;
        }
        const auto level = static_cast<std::size_t>(block.ListLevel);
        const bool numbered = block.ListNumber > 0;
        // Going from level 3 to level 1 closes two lists. If the list left at this level is of the
        // other kind, it is closed as well and the loop below opens one of the right kind. Going
        // from no list straight to level 2 opens two lists, both of this block's kind.
        closeLists(level);
        if (lists.size() == level && lists.back() != numbered)
            closeLists(level - 1);
        for (; lists.size() < level; lists.push_back(numbered))
            out += QLatin1String(numbered ? "<ol>" : "<ul>");
        out += QStringLiteral("<li>") + RichRuns(block.Runs, cellPoints) + QStringLiteral("</li>");
    }
    closeLists(0);
    return out;
}

// Holds what the cells of one sheet share while being written. Tables sets first_ and last_ to the
// band in progress before it calls RowCells, and they bound how far texts and spans may reach. The
// grid is kept by reference and must outlive this object.
class THtmlSheet
{
public:
    THtmlSheet(IReportSheets& form, TRepGridModel& grid, const QString& outputFile)
        : grid_(grid), outputFile_(outputFile)
    {
        // Class 0 is the sheet's own font, that of the cells without a style.
        ClassOf(fontClasses_, FontClassText(grid.Font));
        // One entry is pushed per style in table order, so a cell's StyleIndex can index the
        // vector directly. A style without a font takes the grid's and therefore lands on class 0.
        const TStyleTable& styles = *form.GetStyleList();
        for (int i = 0; i < styles.Count(); ++i)
            fontClassOfStyle_.push_back(ClassOf(fontClasses_, FontClassText(styles.Style(i)->Font.value_or(grid.Font))));
        defaultFontSize_ = grid.Font.Size();
    }

    QStringList Tables()
    {
        QStringList lines;
        const int lastRow = grid_.RowCount() - 1;
        for (const auto& [first, last] : ColumnBands(grid_)) {
            first_ = first;
            last_ = last;
            int sum = 0;
            for (int col = first; col <= last; ++col)
                sum += grid_.GetColWidth(col);
            const QString tableLine = QStringLiteral("<table CELLSPACING=0 WIDTH=%1 ID=st0>").arg(sum);
            lines << tableLine;
            // Indexed by column number, hence last + 1 entries. True means the column's width has
            // still to be written in the current table.
            widthOffered_.assign(last + 1, true);
            for (int row = 1; row <= lastRow; ++row) {
                lines << QStringLiteral("<TR VALIGN=TOP>") + RowCells(row).join(QLatin1String("\r\n")) +
                             QStringLiteral("\r\n</TR>");
                const TRowType* type = grid_.Rows().FindRowType(row);
                // A page end on the last row opens no new table, as that one would stay empty.
                if (type && type->EndPage && row < lastRow) {
                    lines << QStringLiteral("</table>") << tableLine;
                    // The new table knows nothing of the widths given in the previous one, so they
                    // are offered again.
                    widthOffered_.assign(last + 1, true);
                }
            }
            lines << QStringLiteral("</table>");
        }
        return lines;
    }

    QStringList StyleLines() const
    {
        // The number-less st is for empty cells in very low rows, where a normal font would push
        // the row higher.
        QStringList lines{QStringLiteral("#st\t{font-size:2pt;}")};
        for (int i = 0; i < borderClasses_.size(); ++i)
            lines << QStringLiteral(".ls%1\t").arg(i) + borderClasses_[i];
        for (int i = 0; i < fontClasses_.size(); ++i)
            lines << QStringLiteral("#st%1\t").arg(i) + fontClasses_[i];
        return lines;
    }

private:
    bool EmptyText(int col, int row) { return grid_.GetCellDisplayText(col, row).trimmed().isEmpty(); }

    // Whether a neighbour's text may run over this column: there is no cell, or a single unmerged
    // one whose text is blank.
    bool Free(int col, int row)
    {
        const TCellProp* cell = grid_.FindCellProp(col, row);
        return !cell || (!cell->IsCovered() && !cell->HasSpan() && EmptyText(col, row));
    }

    // The columns the text takes (from its first column) and the text cut to what fits.
    struct TFitted
    {
        int First = 0;
        int Last = 0;
        QString Text;
    };

    // Text must be strictly narrower than the room, which is the cell's span less 2 pixels. With
    // dtNoClip it may spread over free neighbours inside the band, leftwards if right-aligned and
    // rightwards otherwise. For example, a 60 pixel cell has room 58; a text of 100 takes in a
    // free neighbour of 50, reaches 108 and fits uncut.
    TFitted Fit(int col, int row, int lastCol, const QString& text, int flags)
    {
        TFitted fitted{col, lastCol, text};
        const QFontMetrics metrics(grid_.GetCellFont(col, row).ToQFont());
        const auto width = [&](const QString& t) { return FormattedLineWidth(metrics, t, flags | dtExpandTabs); };
        const int needed = width(text);
        int room = grid_.SpanPixelWidth(col, row) - 2;
        if (needed < room)
            return fitted;
        const bool right = flags & tfRight;
        if (flags & dtNoClip) {
            if (right)
                while (needed >= room && fitted.First - 1 >= first_ && Free(fitted.First - 1, row))
                    room += grid_.GetColWidth(--fitted.First);
            else
                while (needed >= room && fitted.Last + 1 <= last_ && Free(fitted.Last + 1, row))
                    room += grid_.GetColWidth(++fitted.Last);
            if (needed < room)
                return fitted;
        }
        // Columns taken in above stay taken even if they were not enough; the text is then cut to
        // the widened room. Right-aligned text loses characters at its start, other text at its
        // end.
        QString& cut = fitted.Text;
        while (!cut.isEmpty() && width(cut) >= room)
            cut = right ? cut.mid(1) : cut.chopped(1);
        return fitted;
    }

    // Sides are numbered 0 left, 1 top, 2 right, 3 bottom. An edge between two columns is written
    // as the right border of the left-hand cell, so that it is not drawn twice. An empty result
    // means no border at all and adds no class.
    QString BorderClass(int col, int row, int lastCol, int lastRow)
    {
        // FindCellProp is asked first, so a position without a cell yields no line; otherwise the
        // cell that owns the merge supplies the style.
        const auto own = [this](int c, int r, int side) -> const TLineStyle* {
            const TCellProp* cell = grid_.FindCellProp(c, r) ? grid_.GetMergedCellProp(c, r) : nullptr;
            const TCellStyle* style = cell ? grid_.GetStyle(cell->StyleIndex) : nullptr;
            const TLineStyle* line = style ? style->GetStyleBorder(side) : nullptr;
            return HasLine(line) ? line : nullptr;
        };
        const TLineStyle* left = nullptr;
        // The band's first column has no written cell to its left, so it draws its own left edge,
        // falling back on the right line of the column before, which may belong to another band.
        if (col == first_)
            left = own(col, row, 0) ? own(col, row, 0) : col > 1 ? own(col - 1, row, 2) : nullptr;
        const TLineStyle* top = own(col, row, 1);
        const TLineStyle* right = own(col, row, 2);
        // Next asked are the span's far corner and then the left line of the cell beyond it, since
        // that cell will not write its left edge itself.
        if (!right)
            right = own(lastCol, lastRow, 2);
        if (!right && lastCol + 1 < grid_.ColCount())
            right = own(lastCol + 1, row, 0);
        const TLineStyle* bottom = own(col, row, 3);
        if (!bottom)
            bottom = own(lastCol, lastRow, 3);
        if (!left && !top && !right && !bottom)
            return {};
        const QString text = QStringLiteral("{border-left:%1;border-top:%2;border-right:%3;border-bottom:%4;}")
                                 .arg(BorderSide(left), BorderSide(top), BorderSide(right), BorderSide(bottom));
        return QStringLiteral(" class=ls%1").arg(ClassOf(borderClasses_, text));
    }

    // Without an output file name, or when SaveCellPicture returns no name, the cell is written
    // without its picture.
    QString Picture(int col, int row, int flags)
    {
        if (outputFile_.isEmpty())
            return {};
        const QString file = SaveCellPicture(grid_, col, row, outputFile_);
        if (file.isEmpty())
            return {};
        QString picture = QStringLiteral("<IMG src=\"%1\"").arg(file.toHtmlEscaped());
        if (flags & tfRight)
            picture += QLatin1String(" ALIGN=RIGHT");
        if (flags & tfBottom)
            picture += QLatin1String(" ALIGN=ABSBOTTOM");
        else if (flags & tfVCenter)
            picture += QLatin1String(" ALIGN=MIDDLE");
        if (!grid_.GetCellProp(col, row)->GetStretch()) {
            const QSize size = CellPictureSize(grid_, col, row);
            picture += QStringLiteral(" WIDTH=%1 HEIGHT=%2").arg(size.width()).arg(size.height());
        }
        return picture + QLatin1Char('>');
    }

    // Writes the row's cells within the current band. Positions without a cell and those covered
    // by a merge produce nothing. A cell may use up several columns, so the loop advances by
    // nextCol.
    QStringList RowCells(int row)
    {
        QStringList cells;
        std::vector<int> cellColumns;   // the first column of each written cell
        bool heightWritten = false;
        for (int col = first_; col <= last_;) {
            TCellProp* cell = grid_.FindCellProp(col, row);
            if (!cell || cell->IsCovered()) {
                ++col;
                continue;
            }
            QString a;
            // Spans count the additional rows, so a value of 2 gives ROWSPAN=3. The row height
            // goes on the first cell without a row span, because a spanning cell is as high as
            // several rows.
            if (cell->GetRowSpan() > 0) {
                a += QStringLiteral(" ROWSPAN=%1").arg(cell->GetRowSpan() + 1);
            } else if (!heightWritten) {
                a += QStringLiteral(" HEIGHT=%1").arg(grid_.GetRowHeight(row));
                heightWritten = true;
            }
            QString text = grid_.GetCellDisplayText(col, row);
            const int flags = CellTextFormat(cell);
            const bool hasPicture = cell->Picture() && cell->Picture()->HasGraphic();
            if (!text.isEmpty() || hasPicture) {
                if (!(flags & tfWordBreak))
                    a += QLatin1String(" NOWRAP");
                if (flags & tfBottom)
                    a += QLatin1String(" VALIGN=BOTTOM");
                else if (flags & tfVCenter)
                    a += QLatin1String(" VALIGN=MIDDLE");
                if (flags & tfRight)
                    a += QLatin1String(" ALIGN=RIGHT");
                else if (flags & tfCenter)
                    a += QLatin1String(" ALIGN=CENTER");
            }
            // A merge reaching past the band is clipped to it: column 3 with a span of 2 covers 3
            // to 5, but in a band ending at 4 it gets COLSPAN=2.
            const int spanLast = qMin(col + cell->GetColSpan(), last_);
            int colSpan = 0;
            int nextCol = spanLast + 1;
            const bool rich = IsHtmlCell(cell, text);
            // Fitting works on a single line of plain text. Wrapped text is left to the browser,
            // and cutting characters off a formula or rich text would break its markup.
            if (!text.isEmpty() && !(flags & tfWordBreak) && !cell->GetFormula() && !rich) {
                const TFitted fitted = Fit(col, row, spanLast, text, flags);
                text = fitted.Text;
                if (fitted.Last - fitted.First > spanLast - col) {
                    // Text spread to the right also skips the columns it took. Text spread to the
                    // left goes on after its own span, as the columns it took lie behind it.
                    colSpan = fitted.Last - fitted.First + 1;
                    if (!(flags & tfRight))
                        nextCol = fitted.Last + 1;
                    // the empty cells a right-aligned text takes in are taken back out of the row
                    while (!cellColumns.empty() && cellColumns.back() >= fitted.First) {
                        // Both lists shrink together, so that an entry in cellColumns keeps
                        // describing the cell at the same position. Comparing columns instead of
                        // counting cells allows for columns that wrote none.
                        cells.removeLast();
                        cellColumns.pop_back();
                    }
                }
            }
            QString content;
            if (!text.isEmpty()) {
                if (cell->GetFormula()) {
                    // The tiny image merely gives the painter a device, so that the formula is
                    // converted with the cell's font set.
                    QImage image(1, 1, QImage::Format_RGB32);
                    QPainter canvas(&image);
                    canvas.setFont(grid_.GetCellFont(col, row).ToQFont());
                    content = GridFormulaToHtml(canvas, text);
                } else {
                    // A style index outside the table falls back to class 0, the sheet's own font.
                    const int style = cell->StyleIndex;
                    a += style < 0 || style >= static_cast<int>(fontClassOfStyle_.size())
                             ? QStringLiteral(" ID=st0")
                             : QStringLiteral(" ID=st%1").arg(fontClassOfStyle_[style]);
                    content = rich ? RichBlocks(ParseCellHtml(text).Blocks, qAbs(grid_.GetCellFont(col, row).Size()))
                                   : THTMLWriter::EscapedText(text);
                }
            } else if (!hasPicture) {
                // With a default font size of 10, rows of height 9 or less get the tiny font.
                if (defaultFontSize_ - 1 >= grid_.GetRowHeight(row))
                    a += QLatin1String(" ID=st");
                content = QStringLiteral("&nbsp;");
            }
            if (colSpan == 0 && cell->GetColSpan() > 0)
                colSpan = spanLast - col + 1;
            // A width on a cell covering several columns would not tell the browser any single
            // column's width, so it waits for the first cell in that column without COLSPAN.
            if (colSpan > 0) {
                a += QStringLiteral(" COLSPAN=%1").arg(colSpan);
            } else if (widthOffered_[col]) {
                a += QStringLiteral(" WIDTH=%1").arg(grid_.GetColWidth(col));
                widthOffered_[col] = false;
            }
            a += BorderClass(col, row, spanLast, row + cell->GetRowSpan());
            QString background;
            if (cell->GetColor() != clWindow)
                background = QStringLiteral(" style=\"background-color:%1\"").arg(Rgb(cell->GetColor()));
            const QString picture = hasPicture ? Picture(col, row, flags) : QString();
            cells << QStringLiteral("<TD") + a + background + QLatin1Char('>') + picture + content;
            cellColumns.push_back(col);
            col = nextCol;
        }
        return cells;
    }

    TRepGridModel& grid_;
    const QString outputFile_;
    QStringList fontClasses_;
    QStringList borderClasses_;
    std::vector<int> fontClassOfStyle_;
    int defaultFontSize_ = 0;
    int first_ = 1;
    int last_ = 0;
    std::vector<bool> widthOffered_;
};

}   // namespace

// HTML collapses runs of blanks, so ordinary and non-breaking ones alternate: three blanks inside
// a line become ordinary, non-breaking, ordinary. At a line start the first is non-breaking, as an
// ordinary one would vanish there.
QString THTMLWriter::EscapedText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    bool spaceKept = false;
    bool lineStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const bool wasLineStart = lineStart;
        const bool afterKeptSpace = spaceKept;
        lineStart = false;
        spaceKept = false;
        switch (ch.unicode()) {
        case ' ':
            if (wasLineStart || afterKeptSpace) {
                out += QLatin1String("&nbsp;");
            } else {
                out += QLatin1Char(' ');
                spaceKept = true;
            }
            break;
        case '\t':
            out += QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; &nbsp");
            break;
        case '\r':
            // A CR LF pair is consumed as one break; a lone CR or LF also gives one.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            [[fallthrough]];
        case '\n':
            out += QLatin1String("<br>");
            lineStart = true;
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        default:
            // Characters the page's encoding lacks are written as numeric references, so the later
            // conversion to Windows-1251 does not lose them.
            if (ch.unicode() >= 0x80 && !IsWin1251Representable(QStringView(&ch, 1)))
                out += QStringLiteral("&#%1;").arg(ch.unicode());
            else
                out += ch;
        }
    }
    return out;
}

// Uses the first sheet when none is active, so the form must have at least one. The file name is
// needed for storing pictures; with an empty one the page is built without them.
QByteArray THTMLWriter::WriteHTML(const QString& outputFile)
{
    const int active = form_.ActiveSheet();
    TRepGridModel& grid = *form_.SheetAt(active < 0 ? 0 : active);
    THtmlSheet sheet(form_, grid, outputFile);
    // Must come before StyleLines below, which would otherwise find no border classes.
    const QStringList tables = sheet.Tables();
    QStringList lines{QStringLiteral("<html>"), QStringLiteral("<head>"),
                      QStringLiteral("<meta http-equiv=Content-Type content=\"text/html; charset=Windows-1251\">"),
                      QStringLiteral("<title>") + EscapedText(grid.ReportTitle) + QStringLiteral("</title>"),
                      QStringLiteral("<style type=\"text/css\">"), QStringLiteral("<!--")};
    lines << sheet.StyleLines() << QStringLiteral("-->") << QStringLiteral("</style>") << QStringLiteral("</head>")
          << QStringLiteral("<body lang=RU>") << tables << QStringLiteral("</body>") << QStringLiteral("</html>");
    // The encoding has to match the charset named in the meta line.
    return ToWin1251(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}

// Does nothing for an empty name. The name is passed on to WriteHTML as well, so that pictures are
// saved in relation to the page.
void THTMLWriter::SaveHTML(const QString& fileName)
{
    if (!fileName.isEmpty())
        SaveOutputFile(fileName, WriteHTML(fileName));
}
