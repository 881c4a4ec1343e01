#include "platform/files/IniFile.h"

#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Format.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

// The file as lines, with the line end it uses (new files get CR LF).
struct TIniFile::Content
{
    QStringList lines;
    QString eol = QStringLiteral("\r\n");
};

namespace {

struct IniSectionRange
{
    qsizetype header;   // index of the "[name]" line
    qsizetype end;      // index of the next section's line, or the line count
};

bool SameIniName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<QString> IniSectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// A "Name=Value" line gives its name and its value, trimmed and without enclosing quotes.
// Blank lines, comments (';') and lines without '=' are no keys.
bool IniKeyLine(const QString& line, QString& key, QString* value = nullptr)
{
    const QString trimmed = line.trimmed();
    const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
    if (eq <= 0 || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('[')))
        return false;
    key = trimmed.left(eq).trimmed();
    if (value) {
        QString v = trimmed.mid(eq + 1).trimmed();
        if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''))
            && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        *value = v;
    }
    return !key.isEmpty();
}

std::optional<IniSectionRange> FindIniSection(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = IniSectionName(lines[i]);
        if (!name || !SameIniName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !IniSectionName(lines[end]))
            ++end;
        return IniSectionRange{i, end};
    }
    return std::nullopt;
}

// Index of the first line of the key within the section, or -1.
qsizetype FindIniKey(const QStringList& lines, const IniSectionRange& range, const QString& ident)
{
    QString key;
    for (qsizetype i = range.header + 1; i < range.end; ++i)
        if (IniKeyLine(lines[i], key) && SameIniName(key, ident))
            return i;
    return -1;
}

// The keys of the section with their values, in file order; none when the section is missing.
QList<std::pair<QString, QString>> IniSectionKeys(const QStringList& lines, const QString& section)
{
    QList<std::pair<QString, QString>> keys;
    const auto range = FindIniSection(lines, section);
    if (!range)
        return keys;
    QString key, value;
    for (qsizetype i = range->header + 1; i < range->end; ++i)
        if (IniKeyLine(lines[i], key, &value))
            keys.append({key, value});
    return keys;
}

} // namespace

TIniFile::TIniFile(const QString& fileName) : fileName_(fileName) {}

TIniFile::Content TIniFile::load() const
{
    Content content;
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    const QString text = FromWin1251(file.readAll());
    if (!text.contains(QLatin1String("\r\n")) && text.contains(QLatin1Char('\n')))
        content.eol = QStringLiteral("\n");
    content.lines = text.split(QLatin1Char('\n'));
    if (content.lines.back().isEmpty())
        content.lines.removeLast();   // the file's final line end, not an empty line
    for (QString& line : content.lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return content;
}

void TIniFile::save(const Content& content) const
{
    QString text;
    for (const QString& line : content.lines)
        text += line + content.eol;
    // Written to a new file that replaces the old one at the end, so a failure leaves the old file whole.
    QSaveFile file(fileName_);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(ToWin1251(text)) < 0 || !file.commit())
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(fileName_));
}

QString TIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue) const
{
    const Content content = load();
    const auto range = FindIniSection(content.lines, section);
    if (!range)
        return defaultValue;
    const qsizetype line = FindIniKey(content.lines, *range, ident);
    QString key, value;
    if (line < 0 || !IniKeyLine(content.lines[line], key, &value))
        return defaultValue;
    return value;
}

void TIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    Content content = load();
    const QString keyLine = ident + QLatin1Char('=') + value;
    const auto range = FindIniSection(content.lines, section);
    if (!range) {
        content.lines << QLatin1Char('[') + section + QLatin1Char(']') << keyLine;
    } else if (const qsizetype line = FindIniKey(content.lines, *range, ident); line >= 0) {
        content.lines[line] = keyLine;
    } else {
        // After the section's last non-blank line, so blank lines before the next section stay there.
        qsizetype insertAt = range->end;
        while (insertAt - 1 > range->header && content.lines[insertAt - 1].trimmed().isEmpty())
            --insertAt;
        content.lines.insert(insertAt, keyLine);
    }
    save(content);
}

int TIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) const
{
    QString text = ReadString(section, ident, QString());
    if (text.size() > 2 && text[0] == QLatin1Char('0') && (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X')))
        text = QLatin1Char('$') + text.mid(2);
    return StrToIntDef(text, defaultValue);
}

void TIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

bool TIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

double TIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue) const
{
    double value = 0;
    return TryStrToFloat(ReadString(section, ident, QString()), value) ? value : defaultValue;
}

void TIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    WriteString(section, ident, FloatToStr(value));
}

TDateTime TIniFile::ReadDate(const QString& section, const QString& ident, TDateTime defaultValue) const
{
    TDateTime value = 0;
    return TryStrToDate(ReadString(section, ident, QString()), value) ? value : defaultValue;
}

void TIniFile::WriteDate(const QString& section, const QString& ident, TDateTime value)
{
    WriteString(section, ident, DateToStr(value));
}

void TIniFile::ReadSection(const QString& section, TStringList& idents) const
{
    idents.Clear();
    for (const auto& [key, value] : IniSectionKeys(load().lines, section))
        idents.Add(key);
}

void TIniFile::ReadSections(TStringList& sections) const
{
    sections.Clear();
    for (const QString& line : load().lines)
        if (const auto name = IniSectionName(line))
            sections.Add(*name);
}

void TIniFile::ReadSectionValues(const QString& section, TStringList& values) const
{
    values.Clear();
    for (const auto& [key, value] : IniSectionKeys(load().lines, section))
        values.Add(key + QLatin1Char('=') + value);
}

// As on the platform: a section exists when it holds at least one key.
bool TIniFile::SectionExists(const QString& section) const
{
    return !IniSectionKeys(load().lines, section).isEmpty();
}

bool TIniFile::ValueExists(const QString& section, const QString& ident) const
{
    const Content content = load();
    const auto range = FindIniSection(content.lines, section);
    return range && FindIniKey(content.lines, *range, ident) >= 0;
}

void TIniFile::EraseSection(const QString& section)
{
    Content content = load();
    const auto range = FindIniSection(content.lines, section);
    if (!range)
        return;
    content.lines.remove(range->header, range->end - range->header);
    save(content);
}

void TIniFile::DeleteKey(const QString& section, const QString& ident)
{
    Content content = load();
    const auto range = FindIniSection(content.lines, section);
    const qsizetype line = range ? FindIniKey(content.lines, *range, ident) : -1;
    if (line < 0)
        return;
    content.lines.removeAt(line);
    save(content);
}

void TIniFile::UpdateFile()
{
    // Writes reach the file at once; nothing is buffered.
}
