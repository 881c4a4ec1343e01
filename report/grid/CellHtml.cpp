#include "report/grid/CellHtml.h"

#include <QColor>
#include <QHash>
#include <algorithm>
#include <array>
#include <optional>

namespace {

// Deeper nesting is read as plain text or ignored, so that a forged fragment cannot nest without end.
constexpr int MaxTableDepth = 4;
constexpr int MaxListDepth = 8;
constexpr std::size_t MaxFormatDepth = 100;

const QHash<QString, char32_t>& NamedCharacters()
{
    static const QHash<QString, char32_t> names = [] {
        QHash<QString, char32_t> table{
            {QStringLiteral("amp"), U'&'},      {QStringLiteral("lt"), U'<'},       {QStringLiteral("gt"), U'>'},
            {QStringLiteral("quot"), U'"'},     {QStringLiteral("apos"), U'\''},    {QStringLiteral("nbsp"), 0xA0},
            {QStringLiteral("laquo"), 0xAB},    {QStringLiteral("raquo"), 0xBB},    {QStringLiteral("deg"), 0xB0},
            {QStringLiteral("plusmn"), 0xB1},   {QStringLiteral("times"), 0xD7},    {QStringLiteral("divide"), 0xF7},
            {QStringLiteral("middot"), 0xB7},   {QStringLiteral("hellip"), 0x2026}, {QStringLiteral("mdash"), 0x2014},
            {QStringLiteral("ndash"), 0x2013},  {QStringLiteral("copy"), 0xA9},     {QStringLiteral("reg"), 0xAE},
            {QStringLiteral("trade"), 0x2122},  {QStringLiteral("sect"), 0xA7},     {QStringLiteral("para"), 0xB6},
            {QStringLiteral("micro"), 0xB5},    {QStringLiteral("sup1"), 0xB9},     {QStringLiteral("sup2"), 0xB2},
            {QStringLiteral("sup3"), 0xB3},     {QStringLiteral("frac12"), 0xBD},   {QStringLiteral("frac14"), 0xBC},
            {QStringLiteral("frac34"), 0xBE},   {QStringLiteral("le"), 0x2264},     {QStringLiteral("ge"), 0x2265},
            {QStringLiteral("ne"), 0x2260},     {QStringLiteral("asymp"), 0x2248},  {QStringLiteral("infin"), 0x221E},
            {QStringLiteral("sum"), 0x2211},    {QStringLiteral("radic"), 0x221A}, {QStringLiteral("minus"), 0x2212},
            {QStringLiteral("bull"), 0x2022},   {QStringLiteral("prime"), 0x2032}, {QStringLiteral("Prime"), 0x2033},
            {QStringLiteral("larr"), 0x2190},   {QStringLiteral("rarr"), 0x2192},  {QStringLiteral("uarr"), 0x2191},
            {QStringLiteral("darr"), 0x2193},   {QStringLiteral("euro"), 0x20AC},  {QStringLiteral("lsquo"), 0x2018},
            {QStringLiteral("rsquo"), 0x2019},  {QStringLiteral("ldquo"), 0x201C}, {QStringLiteral("rdquo"), 0x201D},
            {QStringLiteral("sbquo"), 0x201A},  {QStringLiteral("bdquo"), 0x201E}, {QStringLiteral("shy"), 0xAD},
            {QStringLiteral("thinsp"), 0x2009}, {QStringLiteral("ensp"), 0x2002},  {QStringLiteral("emsp"), 0x2003},
            {QStringLiteral("permil"), 0x2030}, {QStringLiteral("numero"), 0x2116},
        };
        // The Greek letters in their order, capitals from U+0391 and small letters from U+03B1.
        const std::array<const char*, 25> greek{"alpha", "beta",   "gamma", "delta",   "epsilon", "zeta",  "eta",
                                                 "theta", "iota",   "kappa", "lambda",  "mu",      "nu",    "xi",
                                                 "omicron", "pi",   "rho",   "sigmaf",  "sigma",   "tau",   "upsilon",
                                                 "phi",   "chi",    "psi",   "omega"};
        for (std::size_t i = 0; i < greek.size(); ++i) {
            QString name = QString::fromLatin1(greek[i]);
            table.insert(name, static_cast<char32_t>(0x3B1 + i));
            if (name != QLatin1String("sigmaf")) {
                name[0] = name[0].toUpper();
                table.insert(name, static_cast<char32_t>(0x391 + i));
            }
        }
        return table;
    }();
    return names;
}

void AppendCodePoint(QString& text, char32_t code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    text += QString::fromUcs4(&code, 1);
}

int DigitValue(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (hex && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (hex && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Character references decoded; an "&" that starts none stays as it is.
QString DecodeEntities(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            out += text[i];
            continue;
        }
        qsizetype end = i + 1;
        if (end < text.size() && text[end] == u'#') {
            ++end;
            const bool hex = end < text.size() && (text[end] == u'x' || text[end] == u'X');
            if (hex)
                ++end;
            const qsizetype digits = end;
            char32_t code = 0;
            for (int digit; end < text.size() && (digit = DigitValue(text[end], hex)) >= 0; ++end)
                code = code > 0x10FFFF ? code : code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
            if (end == digits) {
                out += text[i];
                continue;
            }
            AppendCodePoint(out, code);
            i = end < text.size() && text[end] == u';' ? end : end - 1;
            continue;
        }
        while (end < text.size() && end - i <= 10 && text[end].unicode() < 128 && text[end].isLetterOrNumber())
            ++end;
        const auto found = NamedCharacters().constFind(text.mid(i + 1, end - i - 1).toString());
        if (end < text.size() && text[end] == u';' && found != NamedCharacters().constEnd()) {
            AppendCodePoint(out, *found);
            i = end;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsHtmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

struct TTag
{
    QString Name;   // in lower case
    bool Closing = false;
    bool SelfClosing = false;
    QHash<QString, QString> Attributes;   // names in lower case, values decoded
};

std::optional<QRgb> ParseColor(const QString& value)
{
    const QColor color = QColor::fromString(value.trimmed());
    if (!color.isValid())
        return std::nullopt;
    return color.rgb();
}

// "font-weight:bold; color:#ff0000" and the like, applied to the font; text-align goes to Align.
void ApplyStyle(const QString& style, THtmlFont& font, THtmlAlign* align)
{
    for (const QString& item : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString name = item.left(colon).trimmed().toLower();
        const QString value = item.mid(colon + 1).trimmed().toLower();
        if (name == QLatin1String("font-weight")) {
            bool number = false;
            const int weight = value.toInt(&number);
            font.Bold = number ? weight >= 600 : (value == QLatin1String("bold") || value == QLatin1String("bolder"));
        } else if (name == QLatin1String("font-style")) {
            font.Italic = value == QLatin1String("italic") || value == QLatin1String("oblique");
        } else if (name == QLatin1String("text-decoration") || name == QLatin1String("text-decoration-line")) {
            font.Underline = value.contains(QLatin1String("underline"));
            font.StrikeOut = value.contains(QLatin1String("line-through"));
        } else if (name == QLatin1String("vertical-align")) {
            font.Script = value == QLatin1String("super") ? 1 : value == QLatin1String("sub") ? -1 : 0;
        } else if (name == QLatin1String("color")) {
            if (const auto color = ParseColor(value)) {
                font.HasColor = true;
                font.Color = *color;
            }
        } else if (name == QLatin1String("font-size")) {
            static const QHash<QString, int> steps{{QStringLiteral("xx-small"), -2}, {QStringLiteral("x-small"), -2},
                                                   {QStringLiteral("small"), -1},    {QStringLiteral("medium"), 0},
                                                   {QStringLiteral("large"), 1},     {QStringLiteral("x-large"), 2},
                                                   {QStringLiteral("xx-large"), 3}};
            bool number = false;
            const double size = value.left(value.size() - 2).toDouble(&number);
            if (steps.contains(value)) {
                font.SizeStep = steps.value(value);
                font.PointSize = 0;
            } else if (number && (value.endsWith(QLatin1String("pt")) || value.endsWith(QLatin1String("px")))) {
                font.PointSize = std::clamp(value.endsWith(QLatin1String("px")) ? size * 0.75 : size, 1.0, 144.0);
            }
        } else if (name == QLatin1String("text-align") && align) {
            *align = value == QLatin1String("center") ? THtmlAlign::Center
                   : value == QLatin1String("right")  ? THtmlAlign::Right
                   : value == QLatin1String("left")   ? THtmlAlign::Left
                                                      : *align;
        }
    }
}

THtmlAlign AlignAttribute(const TTag& tag, THtmlAlign fallback)
{
    THtmlAlign align = fallback;
    const QString value = tag.Attributes.value(QStringLiteral("align")).trimmed().toLower();
    if (value == QLatin1String("center"))
        align = THtmlAlign::Center;
    else if (value == QLatin1String("right"))
        align = THtmlAlign::Right;
    else if (value == QLatin1String("left"))
        align = THtmlAlign::Left;
    THtmlFont ignored;
    ApplyStyle(tag.Attributes.value(QStringLiteral("style")), ignored, &align);
    return align;
}

class THtmlReader
{
public:
    explicit THtmlReader(const QString& source) : source_(source) { container_ = &result_.Blocks; }

    THtmlText Read()
    {
        qsizetype i = 0;
        const qsizetype n = source_.size();
        qsizetype textStart = 0;
        while (i < n) {
            if (source_[i] != u'<') {
                ++i;
                continue;
            }
            const qsizetype tagStart = i;
            std::optional<TTag> tag;
            const qsizetype after = ReadMarkup(i, tag);
            if (after < 0)   // a tag left open to the end: the rest is text
                break;
            if (after == tagStart) {   // no markup: the "<" is text
                ++i;
                continue;
            }
            Text(QStringView(source_).mid(textStart, tagStart - textStart));
            i = after;
            if (tag)
                i = Tag(*tag, i);
            textStart = i;
        }
        Text(QStringView(source_).mid(textStart));
        EndBlock();
        return std::move(result_);
    }

private:
    // Markup at position i: a tag, a comment, a declaration; the position after it, i itself when
    // the "<" starts no markup, -1 for a tag that the text ends inside.
    qsizetype ReadMarkup(qsizetype i, std::optional<TTag>& tag) const
    {
        const qsizetype n = source_.size();
        const QStringView rest = QStringView(source_).mid(i);
        if (rest.startsWith(u"<!--")) {
            const qsizetype end = source_.indexOf(QLatin1String("-->"), i + 4);
            return end < 0 ? n : end + 3;
        }
        if (rest.startsWith(u"<!") || rest.startsWith(u"<?")) {
            const qsizetype end = source_.indexOf(QLatin1Char('>'), i + 2);
            return end < 0 ? n : end + 1;
        }
        qsizetype p = i + 1;
        TTag read;
        if (p < n && source_[p] == u'/') {
            read.Closing = true;
            ++p;
        }
        const qsizetype nameStart = p;
        while (p < n && source_[p].unicode() < 128 && source_[p].isLetterOrNumber())
            ++p;
        if (p == nameStart || !source_[nameStart].isLetter())
            return i;
        read.Name = source_.mid(nameStart, p - nameStart).toLower();
        // attributes up to the closing ">", quoted values may hold it
        for (;;) {
            while (p < n && (IsHtmlBlank(source_[p]) || source_[p] == u'/')) {
                if (source_[p] == u'/')
                    read.SelfClosing = true;
                ++p;
            }
            if (p >= n)
                return -1;
            if (source_[p] == u'>')
                break;
            read.SelfClosing = false;
            const qsizetype attributeStart = p;
            while (p < n && !IsHtmlBlank(source_[p]) && source_[p] != u'>' && source_[p] != u'=' && source_[p] != u'/')
                ++p;
            if (p == attributeStart) {   // a stray "="
                ++p;
                continue;
            }
            const QString name = source_.mid(attributeStart, p - attributeStart).toLower();
            while (p < n && IsHtmlBlank(source_[p]))
                ++p;
            QString value;
            if (p < n && source_[p] == u'=') {
                ++p;
                while (p < n && IsHtmlBlank(source_[p]))
                    ++p;
                if (p < n && (source_[p] == u'"' || source_[p] == u'\'')) {
                    const qsizetype close = source_.indexOf(source_[p], p + 1);
                    if (close < 0)
                        return -1;
                    value = source_.mid(p + 1, close - p - 1);
                    p = close + 1;
                } else {
                    const qsizetype valueStart = p;
                    while (p < n && !IsHtmlBlank(source_[p]) && source_[p] != u'>')
                        ++p;
                    value = source_.mid(valueStart, p - valueStart);
                }
            }
            if (!read.Attributes.contains(name))
                read.Attributes.insert(name, DecodeEntities(value));
        }
        tag = std::move(read);
        return p + 1;
    }

    // Acts on a tag; returns where reading goes on (past the content of script and style).
    qsizetype Tag(const TTag& tag, qsizetype after)
    {
        const QString& name = tag.Name;
        if (!tag.Closing && (name == QLatin1String("script") || name == QLatin1String("style"))) {
            if (tag.SelfClosing)
                return after;
            const qsizetype end = source_.indexOf(QLatin1String("</") + name, after, Qt::CaseInsensitive);
            if (end < 0)
                return source_.size();
            const qsizetype close = source_.indexOf(QLatin1Char('>'), end);
            return close < 0 ? source_.size() : close + 1;
        }
        if (name == QLatin1String("head") || name == QLatin1String("title")) {
            hidden_ = tag.Closing ? qMax(0, hidden_ - 1) : hidden_ + 1;
            return after;
        }
        if (name == QLatin1String("body")) {
            hidden_ = 0;
            return after;
        }
        if (tag.Closing)
            EndTag(name);
        else
            StartTag(tag);
        return after;
    }

    void StartTag(const TTag& tag)
    {
        const QString& name = tag.Name;
        if (name == QLatin1String("br")) {
            LineBreak();
            return;
        }
        if (name == QLatin1String("p") || name == QLatin1String("div") || name == QLatin1String("center") ||
            name == QLatin1String("blockquote")) {
            EndBlock();
            const THtmlAlign inherited = aligns_.empty() ? THtmlAlign::Default : aligns_.back().second;
            const THtmlAlign own = name == QLatin1String("center") ? THtmlAlign::Center : AlignAttribute(tag, inherited);
            if (name == QLatin1String("p"))
                pending_.Align = own;
            else if (aligns_.size() < MaxFormatDepth)
                aligns_.emplace_back(name, own);
            PushFormat(tag, CurrentFont());
            return;
        }
        if (name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6') {
            EndBlock();
            pending_.Align = AlignAttribute(tag, aligns_.empty() ? THtmlAlign::Default : aligns_.back().second);
            THtmlFont font = CurrentFont();
            font.Bold = true;
            font.SizeStep = 3 - (name[1].unicode() - u'1');
            PushFormat(tag, font);
            return;
        }
        if (name == QLatin1String("ul") || name == QLatin1String("ol")) {
            EndBlock();
            if (lists_.size() < MaxListDepth)
                lists_.push_back({name == QLatin1String("ol"), 0});
            return;
        }
        if (name == QLatin1String("li")) {
            EndBlock();
            pending_.ListLevel = qMax<int>(1, static_cast<int>(lists_.size()));
            if (!lists_.empty() && lists_.back().Ordered)
                pending_.ListNumber = ++lists_.back().Counter;
            return;
        }
        if (name == QLatin1String("table")) {
            EndBlock();
            if (tables_.size() >= MaxTableDepth)
                return;
            THtmlBlock block;
            block.Table = std::make_shared<THtmlTable>();
            EnsureContainer();
            container_->push_back(block);
            tables_.push_back({block.Table.get(), container_, formats_.size()});
            container_ = nullptr;
            return;
        }
        if (name == QLatin1String("tr")) {
            if (tables_.empty())
                return;
            EndBlock();
            tables_.back().Table->Rows.emplace_back();
            container_ = nullptr;
            return;
        }
        if (name == QLatin1String("td") || name == QLatin1String("th")) {
            if (tables_.empty())
                return;
            EndBlock();
            CloseCellFormats();
            auto& rows = tables_.back().Table->Rows;
            if (rows.empty())
                rows.emplace_back();
            rows.back().emplace_back();
            container_ = &rows.back().back();
            THtmlFont font = CurrentFont();
            font.Bold = font.Bold || name == QLatin1String("th");
            pending_.Align = AlignAttribute(tag, name == QLatin1String("th") ? THtmlAlign::Center : THtmlAlign::Default);
            PushFormat(tag, font);
            return;
        }
        THtmlFont font = CurrentFont();
        if (name == QLatin1String("b") || name == QLatin1String("strong"))
            font.Bold = true;
        else if (name == QLatin1String("i") || name == QLatin1String("em"))
            font.Italic = true;
        else if (name == QLatin1String("u") || name == QLatin1String("ins"))
            font.Underline = true;
        else if (name == QLatin1String("s") || name == QLatin1String("strike") || name == QLatin1String("del"))
            font.StrikeOut = true;
        else if (name == QLatin1String("sub"))
            font.Script = -1;
        else if (name == QLatin1String("sup"))
            font.Script = 1;
        else if (name == QLatin1String("small"))
            font.SizeStep = qMax(-2, font.SizeStep - 1);
        else if (name == QLatin1String("big"))
            font.SizeStep = qMin(4, font.SizeStep + 1);
        else if (name == QLatin1String("font"))
            FontAttributes(tag, font);
        else if (name != QLatin1String("span"))
            return;   // not understood: the tag goes, its text stays
        PushFormat(tag, font);
    }

    void EndTag(const QString& name)
    {
        if (name == QLatin1String("p") || name == QLatin1String("li") ||
            (name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6')) {
            EndBlock();
            PopFormat(name);
            return;
        }
        if (name == QLatin1String("div") || name == QLatin1String("center") || name == QLatin1String("blockquote")) {
            EndBlock();
            PopFormat(name);
            const auto open = std::find_if(aligns_.rbegin(), aligns_.rend(), [&](const auto& a) { return a.first == name; });
            if (open != aligns_.rend())
                aligns_.erase(std::prev(open.base()), aligns_.end());
            return;
        }
        if (name == QLatin1String("ul") || name == QLatin1String("ol")) {
            EndBlock();
            if (!lists_.empty())
                lists_.pop_back();
            return;
        }
        if (name == QLatin1String("td") || name == QLatin1String("th") || name == QLatin1String("tr")) {
            if (tables_.empty())
                return;
            EndBlock();
            CloseCellFormats();
            container_ = nullptr;
            return;
        }
        if (name == QLatin1String("table")) {
            if (tables_.empty())
                return;
            EndBlock();
            CloseCellFormats();
            container_ = tables_.back().Outer;
            tables_.pop_back();
            return;
        }
        PopFormat(name);
    }

    static void FontAttributes(const TTag& tag, THtmlFont& font)
    {
        const QString size = tag.Attributes.value(QStringLiteral("size")).trimmed();
        bool number = false;
        const int value = size.toInt(&number);
        if (number) {
            const bool relative = size.startsWith(u'+') || size.startsWith(u'-');
            font.SizeStep = std::clamp(relative ? font.SizeStep + value : value - 3, -2, 4);
            font.PointSize = 0;
        }
        if (const auto color = ParseColor(tag.Attributes.value(QStringLiteral("color")))) {
            font.HasColor = true;
            font.Color = *color;
        }
        ApplyStyle(tag.Attributes.value(QStringLiteral("style")), font, nullptr);
    }

    THtmlFont CurrentFont() const { return formats_.empty() ? THtmlFont() : formats_.back().second; }

    void PushFormat(const TTag& tag, THtmlFont font)
    {
        if (tag.SelfClosing || formats_.size() >= MaxFormatDepth)
            return;
        ApplyStyle(tag.Attributes.value(QStringLiteral("style")), font, nullptr);
        formats_.emplace_back(tag.Name, font);
    }

    // The most recent format of the tag and those opened after it; none inside a table cell's
    // enclosing formats.
    void PopFormat(const QString& name)
    {
        const std::size_t floor = tables_.empty() ? 0 : tables_.back().FormatFloor;
        for (std::size_t i = formats_.size(); i > floor; --i)
            if (formats_[i - 1].first == name) {
                formats_.resize(i - 1);
                return;
            }
    }

    // Formats opened inside the table's cells end with the cell.
    void CloseCellFormats()
    {
        if (!tables_.empty() && formats_.size() > tables_.back().FormatFloor)
            formats_.resize(tables_.back().FormatFloor);
    }

    void EnsureContainer()
    {
        if (container_)
            return;
        auto& rows = tables_.back().Table->Rows;   // text between the cells of a table takes a cell of its own
        if (rows.empty())
            rows.emplace_back();
        rows.back().emplace_back();
        container_ = &rows.back().back();
    }

    THtmlBlock& Block()
    {
        if (!blockOpen_) {
            EnsureContainer();
            container_->push_back(pending_);
            pending_ = THtmlBlock();
            blockOpen_ = true;
        }
        return container_->back();
    }

    void EndBlock()
    {
        DropTrailingBlank();
        blockOpen_ = false;
        pending_ = THtmlBlock();
    }

    void Append(const QString& text)
    {
        THtmlBlock& block = Block();
        const THtmlFont font = CurrentFont();
        if (block.Runs.empty() || !(block.Runs.back().Font == font))
            block.Runs.push_back({QString(), font});
        block.Runs.back().Text += text;
    }

    void LineBreak()
    {
        if (hidden_ > 0)
            return;
        DropTrailingBlank();
        Append(QStringLiteral("\n"));
    }

    // Text with its blanks folded to one, none at the start of a line (a blank that ends a line is
    // taken back by the line's end).
    void Text(QStringView raw)
    {
        if (hidden_ > 0 || raw.isEmpty())
            return;
        const QString text = DecodeEntities(raw);
        QString piece;
        for (const QChar c : text) {
            if (!IsHtmlBlank(c))
                piece += c;
            else if (const QChar last = LastChar(piece); last != u'\n' && last != u' ')
                piece += u' ';
        }
        if (!piece.isEmpty())
            Append(piece);
    }

    // The last character written on the block, Piece included; a line break when there is none.
    QChar LastChar(const QString& piece) const
    {
        if (!piece.isEmpty())
            return piece.back();
        if (!blockOpen_ || container_->back().Runs.empty())
            return u'\n';
        return container_->back().Runs.back().Text.back();
    }

    void DropTrailingBlank()
    {
        if (!blockOpen_ || container_->back().Runs.empty())
            return;
        std::vector<THtmlRun>& runs = container_->back().Runs;
        if (runs.back().Text.endsWith(u' '))
            runs.back().Text.chop(1);
        if (runs.back().Text.isEmpty())
            runs.pop_back();
    }

    struct TList
    {
        bool Ordered = false;
        int Counter = 0;
    };
    struct TOpenTable
    {
        THtmlTable* Table;
        std::vector<THtmlBlock>* Outer;
        std::size_t FormatFloor;
    };

    const QString& source_;
    THtmlText result_;
    std::vector<THtmlBlock>* container_;
    THtmlBlock pending_;
    bool blockOpen_ = false;
    int hidden_ = 0;
    std::vector<std::pair<QString, THtmlFont>> formats_;
    std::vector<std::pair<QString, THtmlAlign>> aligns_;
    std::vector<TList> lists_;
    std::vector<TOpenTable> tables_;
};

void AppendPlain(QString& out, const std::vector<THtmlBlock>& blocks, const QString& separator)
{
    bool first = true;
    for (const THtmlBlock& block : blocks) {
        if (!first)
            out += separator;
        first = false;
        if (block.Table) {
            for (std::size_t r = 0; r < block.Table->Rows.size(); ++r) {
                if (r > 0)
                    out += u'\n';
                const auto& row = block.Table->Rows[r];
                for (std::size_t c = 0; c < row.size(); ++c) {
                    if (c > 0)
                        out += u'\t';
                    AppendPlain(out, row[c], QStringLiteral(" "));
                }
            }
            continue;
        }
        out += HtmlListMarker(block);
        for (const THtmlRun& run : block.Runs)
            out += run.Text;
    }
}

} // namespace

double THtmlFont::Points(double basePoints) const
{
    static constexpr std::array<double, 7> factors{0.67, 0.83, 1.0, 1.17, 1.5, 2.0, 3.0};
    return PointSize > 0 ? PointSize : basePoints * factors[std::clamp(SizeStep, -2, 4) + 2];
}

bool StartsAsHtml(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && IsHtmlBlank(text[i]))
        ++i;
    return QStringView(text).mid(i, 5).compare(QLatin1String("<html"), Qt::CaseInsensitive) == 0;
}

QString HtmlListMarker(const THtmlBlock& block)
{
    if (block.ListLevel <= 0)
        return {};
    return QString(2 * (block.ListLevel - 1), u' ') +
           (block.ListNumber > 0 ? QString::number(block.ListNumber) + QStringLiteral(". ") : QStringLiteral("• "));
}

THtmlText ParseCellHtml(const QString& source)
{
    return THtmlReader(source).Read();
}

QString HtmlPlainText(const THtmlText& text)
{
    QString out;
    AppendPlain(out, text.Blocks, QStringLiteral("\n"));
    return out;
}
