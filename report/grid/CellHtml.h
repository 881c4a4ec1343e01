#pragma once
// Rich text in report cells. A cell shows its text as an HTML fragment when the cell's HtmlText flag
// is set or when the text itself begins with "<html" (the form in which data sets hand rich text
// over). The fragment is read into a small document of paragraphs, list items and simple tables
// made of runs in one font each; the painter, the print and the writers all work from that
// document, never from the source, so the markup cannot reach anything outside the cell.
//
// Understood: b strong i em u ins s strike del sub sup small big font (size, color) span and the
// style properties font-weight, font-style, text-decoration, font-size, color; br p div h1-h6
// center (and align / text-align); ul ol li; table tr td th. Character references by number and
// the common names. html, body, thead, tbody, tfoot are plain containers. The content of head,
// title, style and script is dropped; every other tag (img, a, iframe, object ...) is dropped with
// its text kept, and no address in an attribute is ever used.

#include <QRgb>
#include <QString>
#include <memory>
#include <vector>

struct THtmlFont
{
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Script = 0;          // 1 superscript, -1 subscript
    int SizeStep = 0;        // HTML font sizes from the cell's (0): -2 to +4
    double PointSize = 0;    // an absolute size in points; 0 when the size follows the steps
    bool HasColor = false;
    QRgb Color = 0;

    // The size in points for a cell font of BasePoints (before the script's own reduction).
    double Points(double basePoints) const;
    friend bool operator==(const THtmlFont&, const THtmlFont&) = default;
};

struct THtmlRun
{
    QString Text;   // "\n" for a line break
    THtmlFont Font;
};

enum class THtmlAlign : quint8 { Default, Left, Center, Right };

struct THtmlTable;

// A paragraph (with its list level and number when it is a list item), or a table.
struct THtmlBlock
{
    std::vector<THtmlRun> Runs;
    THtmlAlign Align = THtmlAlign::Default;
    int ListLevel = 0;    // 0 not a list item
    int ListNumber = 0;   // 0 a bullet item, else the item's number
    std::shared_ptr<THtmlTable> Table;
};

struct THtmlTable
{
    // Rows of cells, each cell its blocks.
    std::vector<std::vector<std::vector<THtmlBlock>>> Rows;
};

struct THtmlText
{
    std::vector<THtmlBlock> Blocks;
};

// The text is HTML by its beginning "<html" (blanks before it and the case aside).
bool StartsAsHtml(const QString& text);

THtmlText ParseCellHtml(const QString& source);
// What a list item starts with in plain text: its indent and "• " or its number.
QString HtmlListMarker(const THtmlBlock& block);
// The text without markup: paragraphs and line breaks as "\n", list items after "• " or their
// number, table cells separated by tabs and rows by line breaks.
QString HtmlPlainText(const THtmlText& text);
inline QString HtmlPlainText(const QString& source) { return HtmlPlainText(ParseCellHtml(source)); }
