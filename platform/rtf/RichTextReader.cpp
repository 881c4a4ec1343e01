#include "platform/rtf/RichText.h"

#include "platform/text/Encoding.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cctype>
#include <map>
#include <vector>

namespace {

// The character state of a group; a group's end brings the outer one back.
struct TGroupState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;
    int halfPoints = 24;
    int skipAfterUnicode = 1;   // \ucN: characters that stand in for each \uN
    bool skip = false;           // a destination that is not shown
    bool fontTable = false;
};

// Destinations whose text is not part of the document.
bool isHiddenDestination(const QByteArray& word)
{
    static const char* const hidden[] = {"stylesheet", "info", "colortbl", "pict", "object", "header", "footer",
                                         "headerl", "headerr", "footerl", "footerr", "footnote", "listtable",
                                         "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata",
                                         "colorschememapping", "latentstyles", "datastore", "fldinst", "filetbl",
                                         "revtbl", "pgdsctbl", "mmathPr"};
    for (const char* name : hidden)
        if (word == name)
            return true;
    return false;
}

class TRtfReader
{
public:
    TRtfReader(const QByteArray& rtf, QTextDocument& document) : rtf_(rtf), cursor_(&document)
    {
        document.clear();
        cursor_ = QTextCursor(&document);
    }

    void Run()
    {
        std::vector<TGroupState> stack;
        TGroupState state;
        while (pos_ < rtf_.size()) {
            const char ch = rtf_[pos_];
            if (ch == '{') {
                flush(state);
                stack.push_back(state);
                ++pos_;
            } else if (ch == '}') {
                flush(state);
                if (stack.empty())
                    break;
                state = stack.back();
                stack.pop_back();
                ++pos_;
            } else if (ch == '\\') {
                controlWord(state);
            } else if (ch == '\r' || ch == '\n') {
                ++pos_;
            } else {
                if (!state.skip)
                    pendingBytes_.append(ch);
                ++pos_;
            }
        }
        flush(state);
        dropTrailingEmptyParagraph();
    }

private:
    // A closing \par of the text leaves no empty paragraph behind.
    void dropTrailingEmptyParagraph()
    {
        QTextDocument* document = cursor_.document();
        if (document->blockCount() < 2 || !document->lastBlock().text().isEmpty())
            return;
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        end.deletePreviousChar();
    }

    void controlWord(TGroupState& state)
    {
        ++pos_;
        if (pos_ >= rtf_.size())
            return;
        const char ch = rtf_[pos_];
        if (ch == '\'') {   // a byte of the code page in hex
            const QByteArray hex = rtf_.mid(pos_ + 1, 2);
            pos_ += 3;
            if (!state.skip)
                pendingBytes_.append(static_cast<char>(hex.toInt(nullptr, 16)));
            return;
        }
        if (ch == '\\' || ch == '{' || ch == '}') {
            if (!state.skip)
                pendingBytes_.append(ch);
            ++pos_;
            return;
        }
        if (ch == '*') {   // an optional destination this reader does not know
            ++pos_;
            state.skip = true;
            return;
        }
        if (ch == '~') {
            ++pos_;
            appendChar(state, QChar(0xA0));
            return;
        }
        if (!std::isalpha(static_cast<unsigned char>(ch))) {   // other control symbols
            ++pos_;
            return;
        }
        QByteArray word;
        while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_])))
            word.append(rtf_[pos_++]);
        bool hasParam = false;
        int param = 0;
        const qsizetype start = pos_;
        if (pos_ < rtf_.size() && (rtf_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(rtf_[pos_])))) {
            ++pos_;
            while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_])))
                ++pos_;
            param = rtf_.mid(start, pos_ - start).toInt();
            hasParam = true;
        }
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
            ++pos_;

        if (isHiddenDestination(word)) {
            state.skip = true;
            return;
        }
        if (word == "fonttbl") {
            flush(state);
            state.fontTable = true;
            state.skip = false;
            return;
        }
        if (state.fontTable) {
            if (word == "f" && hasParam) {
                currentFont_ = param;
                fontName_.clear();
            }
            return;
        }
        if (state.skip)
            return;
        if (word == "u" && hasParam) {
            flush(state);
            appendChar(state, QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)));
            pendingSkip_ = state.skipAfterUnicode;
            skipFallback();
            return;
        }
        flush(state);
        if (word == "par") {
            cursor_.insertBlock();
        } else if (word == "line") {
            appendChar(state, QChar(QChar::LineSeparator));
        } else if (word == "tab") {
            appendChar(state, QLatin1Char('\t'));
        } else if (word == "b") {
            state.bold = !hasParam || param != 0;
        } else if (word == "i") {
            state.italic = !hasParam || param != 0;
        } else if (word == "ul") {
            state.underline = !hasParam || param != 0;
        } else if (word == "ulnone") {
            state.underline = false;
        } else if (word == "plain") {
            state.bold = state.italic = state.underline = false;
            state.halfPoints = 24;
        } else if (word == "f" && hasParam) {
            state.font = param;
        } else if (word == "fs" && hasParam) {
            state.halfPoints = param;
        } else if (word == "uc" && hasParam) {
            state.skipAfterUnicode = param;
        }
    }

    // The characters that follow \uN for readers without Unicode are dropped.
    void skipFallback()
    {
        while (pendingSkip_ > 0 && pos_ < rtf_.size()) {
            const char ch = rtf_[pos_];
            if (ch == '{' || ch == '}')
                break;
            if (ch == '\\' && pos_ + 1 < rtf_.size() && rtf_[pos_ + 1] == '\'')
                pos_ += 4;
            else
                ++pos_;
            --pendingSkip_;
        }
        pendingSkip_ = 0;
    }

    QTextCharFormat formatOf(const TGroupState& state) const
    {
        QTextCharFormat format;
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.italic);
        format.setFontUnderline(state.underline);
        format.setFontPointSize(state.halfPoints / 2.0);
        const auto font = fonts_.find(state.font);
        if (font != fonts_.end() && !font->second.isEmpty())
            format.setFontFamilies({font->second});
        return format;
    }

    void appendChar(const TGroupState& state, QChar ch) { cursor_.insertText(QString(ch), formatOf(state)); }

    // Bytes gathered since the last control word become text (or a font name in the font table).
    void flush(const TGroupState& state)
    {
        if (pendingBytes_.isEmpty())
            return;
        const QString text = FromWin1251(pendingBytes_);
        pendingBytes_.clear();
        if (state.fontTable) {
            fontName_ += text;
            const qsizetype end = fontName_.indexOf(QLatin1Char(';'));
            if (end >= 0) {
                fonts_[currentFont_] = fontName_.left(end).trimmed();
                fontName_.clear();
            }
        } else if (!state.skip)
            cursor_.insertText(text, formatOf(state));
    }

    const QByteArray& rtf_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    QByteArray pendingBytes_;
    int pendingSkip_ = 0;
    std::map<int, QString> fonts_;
    int currentFont_ = -1;
    QString fontName_;
};

}   // namespace

bool IsRichText(const QByteArray& data)
{
    return data.trimmed().startsWith("{\\rtf");
}

void ReadRichText(const QByteArray& rtf, QTextDocument& document)
{
    TRtfReader(rtf, document).Run();
}
