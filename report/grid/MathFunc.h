#pragma once
// Formula markup of report cells: Greek letters and signs by name (\alpha), superscripts (x^2) and
// subscripts (H_2O) of one character, and font switches (\it \bl \st \ul \rm), all on one line.
// A text is parsed into runs, each a piece of text in one font at one vertical offset, which are
// drawn in a cell or turned into HTML and RTF.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

// The font attributes a run is made with; Height is negative for the character height in pixels.
struct TLogFont
{
    int Height = 0;
    int Weight = 400;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QString FaceName;

    QFont ToQFont() const;
};

struct TRecFont
{
    TLogFont LogFont;
    QString Text;
    int SymbolCode = -1;   // the character's code in the Symbol font, for a symbol run
    int Width = 0;
    int Height = 0;
    int Offset = 0;        // added to the line's top when drawn; negative raises the run
};

enum class TMathToken { End = 0, Superscript = 1, Subscript = 2, Command = 3, Open = 4, Close = 5, Word = 6 };

class TMathFunc
{
public:
    // The canvas measures the runs, and its font is the formula's base font.
    explicit TMathFunc(QPainter& canvas);

    // The next token from position on; position moves behind it.
    static TMathToken NextToken(const QString& text, qsizetype& position, QString& token);
    static bool FindSymbol(const QString& name, int& code);

    QString Source;
    const std::vector<TRecFont>& Runs() const { return runs_; }
    void ParseRuns();
    void ClearRuns() { runs_.clear(); }
    // Parses the source and measures the line.
    void Layout();
    int LineWidth() const { return lineWidth_; }
    int LineHeight() const { return lineHeight_; }
    int LowestOffset() const { return lowestOffset_; }

    // flags are a cell's text format flags (1 centre, 2 right, 4 vertical centre, 8 bottom).
    void DrawFormula(const QRect& rect, const QString& text, int flags);
    QString FormulaToHtml(const QString& text);
    // fontTable: the RTF writer's font lines; a run's font is the first line naming its face.
    QString FormulaToRtf(const QString& text, const QStringList& fontTable);

private:
    TRecFont MakeRun(const TLogFont& font, const QString& text, int offset) const;
    // Lays the text out and joins the conversions of its runs; a run of blanks gives blank.
    QString ConvertRuns(const QString& text, const QString& blank,
                        const std::function<QString(const TRecFont&)>& convert);

    QPainter& canvas_;
    std::vector<TRecFont> runs_;
    int lineWidth_ = 0;
    int lineHeight_ = 0;
    int lowestOffset_ = 0;
};

// The grid's formula conversions for its writers.
QString GridFormulaToHtml(QPainter& canvas, const QString& text);
QString GridFormulaToRtf(QPainter& canvas, const QString& text, const QStringList& fontTable);
