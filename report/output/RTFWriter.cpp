/*
 * Turns the sheets of a report into one RTF document. WriteRTF picks the sheets and gives each to
 * a TSheetWriter, which writes the page settings first and then the grid as table rows, band by
 * band. A row is built from left to right: a cell works out how many columns it takes, then adds
 * its picture, definition, font codes and text to the row's line. The sheets share one
 * TRtfDocument, whose font and colour numbers are asked for along the way, so its bytes are taken
 * last. Cell pictures are saved during this pass, before the document itself is.
 */
#include "report/output/RTFWriter.h"

#include "report/output/ReportSheets.h"
#include "report/output/SheetOutput.h"

#include "report/grid/MathFunc.h"
#include "report/grid/RepGridPainter.h"

#include "platform/gfx/FormattedText.h"
#include "platform/rtf/RtfDocument.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// Twips are 1/1440 inch, so at 96 pixels per inch a pixel is 15 twips and 100 pixels give 1500.
int Twips(long double pixels, int pixelsPerInch)
{
    return static_cast<int>(std::nearbyint(static_cast<double>(pixels) / pixelsPerInch * 1440));
}

// A rich-text cell as runs in groups of their own font codes; paragraphs, list items and table rows
// on lines of their own, table cells apart by tabs (a cell of an RTF table holds no table).
QString RichRtf(TRtfDocument& rtf, const std::vector<THtmlBlock>& blocks, double cellPoints)
{
    QString out;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const THtmlBlock& block = blocks[b];
        if (b > 0)
            out += QStringLiteral("\\line ");
        // A table block is flattened: its cells go through this function again, so a table nested
        // in a cell ends up as lines and tabs too.
        if (block.Table) {
            for (std::size_t r = 0; r < block.Table->Rows.size(); ++r) {
                if (r > 0)
                    out += QStringLiteral("\\line ");
                const auto& row = block.Table->Rows[r];
                for (std::size_t c = 0; c < row.size(); ++c)
                    out += (c > 0 ? QStringLiteral("\\tab ") : QString()) + RichRtf(rtf, row[c], cellPoints);
            }
            continue;
        }
        out += TRtfDocument::EscapedText(HtmlListMarker(block));
        for (const THtmlRun& run : block.Runs) {
            const THtmlFont& font = run.Font;
            QString codes;
            for (const auto& [on, code] : {std::pair{font.Bold, "\\b"}, std::pair{font.Italic, "\\i"},
                                           std::pair{font.Underline, "\\ul"}, std::pair{font.StrikeOut, "\\strike"},
                                           std::pair{font.Script > 0, "\\super"}, std::pair{font.Script < 0, "\\sub"}})
                if (on)
                    codes += QLatin1String(code);
            // \fs counts half points, so 10.5 points become \fs21. Without a size of its own the
            // run keeps the size set by the cell's font codes.
            if (font.SizeStep != 0 || font.PointSize > 0)
                codes += QStringLiteral("\\fs%1").arg(qRound(font.Points(cellPoints) * 2));
            if (font.HasColor)
                codes += QStringLiteral("\\cf%1").arg(rtf.ColorIndex(font.Color));
            const QString text = TRtfDocument::EscapedText(run.Text);
            // The braces end the run's codes with the run, so bold does not leak into the next
            // one. The space closes the last control word, which would otherwise run together with
            // the text.
            out += codes.isEmpty() ? text : QLatin1Char('{') + codes + QLatin1Char(' ') + text + QLatin1Char('}');
        }
    }
    return out;
}

// One sheet being written: its band's right edges and the cells of a row.
class TSheetWriter
{
public:
    TSheetWriter(TRtfDocument& rtf, TRepGridModel& grid, const QString& outputFile)
        : rtf_(rtf), grid_(grid), outputFile_(outputFile), ppi_(ScreenPixelsPerInch())
    {
    }

    // The page is switched to pixels while its values are read, because Twips converts from
    // pixels, and gets its own units back at the end.
    void WritePageSettings(bool firstWritten)
    {
        TRepPage& page = grid_.Page;
        const int units = page.Units();
        page.SetUnits(TRepUnitBase::unPixels);
        const auto h = [&](int index) { return QString::number(Twips(page.GetPageValue(index), ppi_)); };
        const bool landscape = page.Orientation() == TPrinterOrientation::poLandscape;
        // firstWritten is true while no sheet has been written yet. The first sheet sets the page
        // of the document; a later one must end the section before it with \sect and give its page
        // as section settings, so that each sheet keeps its own paper size, margins and
        // orientation.
        if (!firstWritten)
            rtf_.Body << QStringLiteral("{\\pard\\par\\sect}\\sectd ") + QLatin1String(landscape ? "\\lndscpsxn" : "") +
                             QStringLiteral("\\pgwsxn") + h(TRepPage::pvWidth) + QStringLiteral("\\pghsxn") +
                             h(TRepPage::pvLength) + QStringLiteral("\\marglsxn") + h(TRepPage::pvLeftMargin) +
                             QStringLiteral("\\margrsxn") + h(TRepPage::pvRightMargin) + QStringLiteral("\\margtsxn") +
                             h(TRepPage::pvTopMargin) + QStringLiteral("\\margbsxn") + h(TRepPage::pvBottomMargin);
        else
            rtf_.Body << QLatin1String(landscape ? "\\landscape" : "\\landscape0") + QStringLiteral("\\paperw") +
                             h(TRepPage::pvWidth) + QStringLiteral("\\paperh") + h(TRepPage::pvLength) +
                             QStringLiteral("\\margl") + h(TRepPage::pvLeftMargin) + QStringLiteral("\\margr") +
                             h(TRepPage::pvRightMargin) + QStringLiteral("\\margt") + h(TRepPage::pvTopMargin) +
                             QStringLiteral("\\margb") + h(TRepPage::pvBottomMargin);
        page.SetUnits(units);
    }

    // The bands follow one another down the document: all rows of the first band, then all rows of
    // the next. Row 0 and column 0 of the grid are not written.
    void WriteBands()
    {
        const auto bands = ColumnBands(grid_);
        const int lastRow = grid_.RowCount() - 1;
        for (std::size_t band = 0; band < bands.size(); ++band) {
            first_ = bands[band].first;
            last_ = bands[band].second;
            // Indexed by the grid's column number, so the entries before first_ stay 0 and are not
            // used. Edges start again from 0 in each band and grow by the width less 1: widths 65
            // and 33 give edges 64 and 96.
            edges_.assign(last_ + 1, 0);
            int edge = 0;
            for (int col = first_; col <= last_; ++col)
                edges_[col] = edge += grid_.GetColWidth(col) - 1;
            for (int row = 1; row <= lastRow; ++row) {
                rtf_.Body << QStringLiteral("\\trowd");
                QString line = QStringLiteral("\\intbl\\trrh") +
                               QString::number(Twips(grid_.GetRowHeight(row) - 2 * grid_.VCellSp, ppi_));
                // The loop has no step of its own: CellText moves col past the columns it has
                // used, so a cell spanning three columns is written once.
                for (int col = first_; col <= last_;)
                    line += CellText(col, row) + QLatin1String("\r\n");
                rtf_.Body << line + QStringLiteral(" \\row");
                const TRowType* type = grid_.Rows().FindRowType(row);
                // A page ends after a row marked EndPage and after the last row of a band that has
                // another band behind it. The last row is left out of the first case, so a mark
                // there adds no second break and no empty page at the end.
                if ((type && type->EndPage && row < lastRow) || (row == lastRow && band + 1 < bands.size()))
                    rtf_.Body << QStringLiteral("{\\pard\\page\\par}");
            }
        }
    }

private:
    int H(int pixels) const { return Twips(pixels, ppi_); }

    // The last column the cell's text spills into, from the cell's own last column on.
    int SpillEnd(int col, int row, int lastCol, const TCellProp& cell, const QString& text)
    {
        const int flags = CellTextFormat(&cell);
        // Empty, wrapped, right-aligned and rich text stays within the cell's own columns.
        if (text.isEmpty() || (flags & (tfWordBreak | tfRight)) || IsHtmlCell(&cell, text))
            return lastCol;
        const QFontMetrics metrics(grid_.GetCellFont(col, row).ToQFont());
        // Measured as one line with tabs expanded, against the cell's width less 2 pixels.
        const int needed = MeasureFormattedText(metrics, text, grid_.SpanPixelWidth(col, row) - 2,
                                                (flags | dtExpandTabs) & ~dtWordBreak).width();
        int covered = grid_.SpanPixelWidth(col, row) - 2;
        // Takes columns to the right until the text fits, the band ends or a column is in use.
        // With 150 pixels needed and 98 covered, two free columns of 40 are taken: 138 is still
        // too little, 178 is enough.
        while (needed > covered && lastCol < last_) {
            const TCellProp* next = grid_.FindCellProp(lastCol + 1, row);
            // A neighbour is in use when it belongs to a merge or shows text of its own. One
            // without cell properties counts as free.
            if (next && (next->IsCovered() || next->HasSpan() || !grid_.GetCellDisplayText(lastCol + 1, row).isEmpty()))
                break;
            covered += grid_.GetColWidth(++lastCol);
        }
        return lastCol;
    }

    // The left, top and bottom lines come from the first column, the right one from lastCol, since
    // the span or the spilled text makes these columns one RTF cell.
    QString Borders(int col, int row, int lastCol, const TCellProp& cell, const TCellProp& origin)
    {
        const TLineStyle* bottom = grid_.BottomBorderOf(col, row);
        const TLineStyle* right = grid_.RightBorderOf(lastCol, row);
        const TLineStyle* top = grid_.TopBorderOf(col, row);
        const TLineStyle* left = grid_.LeftBorderOf(col, row);
        // A covered cell has no top line, and its bottom line only in the last row of the merge.
        // With the origin in row 4 and a row span of 2, row 5 has neither and row 6 has the bottom
        // one.
        if (cell.IsCovered()) {
            if (row != origin.Row + origin.GetRowSpan())
                bottom = nullptr;
            top = nullptr;
        }
        QString borders;
        const std::pair<const char*, const TLineStyle*> sides[] = {
            {"\\clbrdrb", bottom}, {"\\clbrdrr", right}, {"\\clbrdrt", top}, {"\\clbrdrl", left}};
        // The line width is scaled by a fixed 10, whatever the screen resolution: width 2 becomes
        // \brdrw20.
        for (const auto& [word, line] : sides)
            if (HasLine(line))
                borders += QLatin1String(word) + QStringLiteral("\\brdrs\\brdrw%1").arg(line->Width * 10);
        return borders;
    }

    // The codes that describe one cell of the row. \cellx ends a cell's definition in RTF, so it
    // has to come last; codes put after it would apply to the next cell.
    QString Definition(int col, int row, int lastCol, const TCellProp& cell, const TCellProp& origin)
    {
        QString definition;
        const bool covered = cell.IsCovered();
        if (!covered) {
            const QString hs = QString::number(H(grid_.HCellSp));
            const QString vs = QString::number(Twips(grid_.VCellSp, ppi_));
            // Spans count the additional columns or rows, so 0 means a cell that is not merged in
            // that direction. The suffix 3 of the \trpaddf codes marks the padding as twips.
            if (grid_.HCellSp > 0 && cell.GetColSpan() == 0)
                definition += QStringLiteral("\\trpaddr") + hs + QStringLiteral("\\trpaddfr3");
            if (grid_.HCellSp > 0)
                definition += QStringLiteral("\\trpaddl") + hs + QStringLiteral("\\trpaddfl3");
            if (grid_.VCellSp > 0 && cell.GetRowSpan() == 0)
                definition += QStringLiteral("\\trpaddb") + vs + QStringLiteral("\\trpaddfb3");
            if (grid_.VCellSp > 0)
                definition += QStringLiteral("\\trpaddt") + vs + QStringLiteral("\\trpaddft3");
        }
        // The colour comes from the origin, so the covered cells of a merge are filled like its
        // first one. The window colour is left out as the plain background.
        if (origin.GetColor() != clWindow)
            definition += QStringLiteral("\\clcbpat%1").arg(rtf_.ColorIndex(ColorRgb(origin.GetColor())));
        // The first cell of a vertical merge is marked \clvmgf and those below it \clvmrg: with
        // the origin in row 4 and a row span of 2, rows 5 and 6 continue the merge.
        if (!covered && cell.GetRowSpan() > 0)
            definition += QStringLiteral("\\clvmgf");
        else if (covered && origin.Row < row && origin.GetRowSpan() > 0)
            definition += QStringLiteral("\\clvmrg");
        definition += Borders(col, row, lastCol, cell, origin);
        if (!covered) {
            const int flags = origin.GetAlignment();
            // When several alignment flags are set, right wins over centre and bottom over
            // vertical centre; left and top are what remains.
            definition += QLatin1String(flags & tfRight ? "\\qr" : flags & tfCenter ? "\\qc" : "\\ql");
            definition += QLatin1String(flags & tfBottom ? "\\clvertalb" : flags & tfVCenter ? "\\clvertalc" : "\\clvertalt");
        }
        const int angle = origin.GetAngle();
        // RTF cells are turned only by quarter turns here, so angles within 9 of -90 or 90 are
        // taken as such. Others, 45 for instance, add no code and the text stays horizontal.
        if (angle >= -99 && angle <= -81)
            definition += QStringLiteral("\\cltxbtlr");
        else if (angle >= 81 && angle <= 99)
            definition += QStringLiteral("\\cltxtbrl");
        return definition + QStringLiteral("\\cellx%1").arg(H(edges_[lastCol]));
    }

    // The cell passed in is the origin of a merge. Sizes are doubled because \fs counts half
    // points.
    QString FontCodes(int col, int row, const TCellProp& cell)
    {
        const TCellStyle* style = grid_.GetStyleList() && grid_.GetStyleList()->IsValid(cell.StyleIndex)
                                      ? grid_.GetStyle(cell.StyleIndex)
                                      : nullptr;
        const TRepFont font = grid_.GetCellFont(col, row);
        // \f0 is the font that WriteRTF registers before anything else, the grid font of the first
        // sheet written.
        if (!style)
            return QStringLiteral("\\f0\\fs%1").arg(2 * font.Size());
        QString codes = QStringLiteral("\\f%1\\fs%2").arg(rtf_.FontIndex(font.Name)).arg(2 * font.Size());
        if (font.Bold)
            codes += QLatin1String("\\b");
        if (font.Italic)
            codes += QLatin1String("\\i");
        if (font.Underline)
            codes += QLatin1String("\\ul");
        if (font.StrikeOut)
            codes += QLatin1String("\\strike");
        // The default text colour is left to the reader program, so it takes no entry in the
        // colour table.
        if (font.Color != clWindowText)
            codes += QStringLiteral("\\cf%1").arg(rtf_.ColorIndex(ColorRgb(font.Color)));
        return codes;
    }

    // Saves the picture as a side effect and refers to it by bare file name, so the document and
    // its pictures have to stay in one folder. Without an output file there is no folder to save
    // to and the cell has no picture.
    QString Picture(int col, int row)
    {
        if (outputFile_.isEmpty())
            return {};
        const QString file = SaveCellPicture(grid_, col, row, outputFile_);
        if (file.isEmpty())
            return {};
        const QSize size = CellPictureSize(grid_, col, row);
        return QStringLiteral("\\pard\\plain\\absw%1\\absh%2").arg(H(size.width())).arg(Twips(size.height(), ppi_)) +
               QStringLiteral("\\nowrap\\pvpara\\posyt\\phcol\\posxc{\\*\\flymaincnt0\\flyvert1\\flyhorz2\\flyanchor0"
                              "\\flycntnt}{{\\field\\fldpriv{\\*\\fldinst{\\\\import ") +
               TRtfDocument::EscapedText(file) + QStringLiteral("}}{\\fldrslt }}} ");
    }

    // Rich text is checked before the formula flag, so a cell that is both is written as rich
    // text.
    QString Text(int col, int row, const TCellProp& cell, const QString& text)
    {
        if (IsHtmlCell(&cell, text))
            return RichRtf(rtf_, ParseCellHtml(text).Blocks, qAbs(grid_.GetCellFont(col, row).Size()));
        if (!cell.GetFormula())
            return TRtfDocument::EscapedText(text);
        // Symbol is registered before FontEntries() is read, so that the formula's codes can refer
        // to it.
        rtf_.FontIndex(QStringLiteral("Symbol"));
        // The one-pixel image exists only to give the painter a device; the painter carries the
        // cell's font to GridFormulaToRtf.
        QImage image(1, 1, QImage::Format_RGB32);
        QPainter canvas(&image);
        canvas.setFont(grid_.GetCellFont(col, row).ToQFont());
        return GridFormulaToRtf(canvas, text, rtf_.FontEntries());
    }

    // The cell's text; col moves past the cell, its span and the columns its text spills into.
    QString CellText(int& col, int row)
    {
        // A covered cell takes its span, colour and font from the master of its merge but writes
        // no text or picture, so the content appears once.
        TCellProp& cell = *grid_.GetCellProp(col, row);
        const TCellProp& origin = cell.IsCovered() ? *cell.Master : cell;
        // A span is cut at the end of the band: from column 3 with a column span of 4 it would
        // reach 7, but in a band ending at 5 it stops there.
        int lastCol = qMin(origin.Col + origin.GetColSpan(), last_);
        const QString text = cell.IsCovered() ? QString() : grid_.GetCellDisplayText(col, row);
        // Must come before Definition, which takes the right border and the \cellx edge from
        // lastCol.
        if (!cell.IsCovered())
            lastCol = SpillEnd(col, row, lastCol, cell, text);
        const QString picture = cell.IsCovered() ? QString() : Picture(col, row);
        const QString definition = Definition(col, row, lastCol, cell, origin);
        const QString font = FontCodes(col, row, origin);
        // \plain after \cell resets the character codes, so bold or colour does not carry over
        // into the next cell.
        const QString result = picture + definition + font + QLatin1Char(' ') + Text(col, row, cell, text) +
                               QStringLiteral(" \\cell\\plain");
        col = lastCol + 1;
        return result;
    }

    TRtfDocument& rtf_;
    TRepGridModel& grid_;
    const QString outputFile_;
    const int ppi_;
    // Columns of the band being written, both included; WriteBands sets them, and SpillEnd and
    // CellText do not go past last_.
    int first_ = 1;
    int last_ = 0;
    std::vector<int> edges_;
};

}   // namespace

// With no sheet to write, the result is a document with an empty body.
QByteArray TRTFWriter::WriteRTF(const QString& outputFile, bool currentSheetOnly)
{
    TRtfDocument rtf;
    bool firstWritten = true;
    for (int i = 0; i < form_.SheetCount(); ++i) {
        // The active sheet is written even when it is not marked for printing; that mark counts
        // only when all sheets are asked for.
        if (currentSheetOnly ? i != form_.ActiveSheet() : !form_.SheetPrinted(i))
            continue;
        TRepGridModel& grid = *form_.SheetAt(i);
        if (firstWritten)
            rtf.FontIndex(grid.Font.Name);   // \f0 of the cells without a style of their own
        TSheetWriter sheet(rtf, grid, outputFile);
        sheet.WritePageSettings(firstWritten);
        sheet.WriteBands();
        // Cleared only after a sheet was written, so skipped sheets at the front do not use up the
        // first page settings.
        firstWritten = false;
    }
    return rtf.Bytes();
}

void TRTFWriter::SaveRTF(const QString& fileName, bool currentSheetOnly)
{
    // The name is passed on as well because the pictures are named after it. They are on disk
    // before the document is saved, and stay there if that fails.
    if (!fileName.isEmpty())
        SaveOutputFile(fileName, WriteRTF(fileName, currentSheetOnly));
}
