#pragma once
// The platform's ini file: sections in square brackets, then Name=Value lines. The file is kept in
// Windows-1251; section and key names compare without regard to case; a missing file, section or key
// reads as the caller's default. Every write goes to the file at once (UpdateFile has nothing left to
// do); the file's other lines, comments and line ends are kept as they were.

#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

#include <QString>
#include <QStringList>

// Raised when a write cannot reach the file.
class EIniFileException : public Exception
{
public:
    using Exception::Exception;
};

class TIniFile
{
public:
    explicit TIniFile(const QString& fileName);

    const QString& FileName() const { return fileName_; }

    // Values are read trimmed, and a value enclosed in a pair of matching quotes loses them.
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    void WriteString(const QString& section, const QString& ident, const QString& value);
    // Decimal, or hexadecimal with "0x" or "$"; anything else gives the default.
    int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
    void WriteInteger(const QString& section, const QString& ident, int value);
    // An integer, non-zero meaning true; written as 1 or 0.
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
    void WriteBool(const QString& section, const QString& ident, bool value);
    // Numbers and dates are read and written with the current format settings.
    double ReadFloat(const QString& section, const QString& ident, double defaultValue) const;
    void WriteFloat(const QString& section, const QString& ident, double value);
    TDateTime ReadDate(const QString& section, const QString& ident, TDateTime defaultValue) const;
    void WriteDate(const QString& section, const QString& ident, TDateTime value);

    // The lists are cleared first.
    void ReadSection(const QString& section, TStringList& idents) const;
    void ReadSections(TStringList& sections) const;
    void ReadSectionValues(const QString& section, TStringList& values) const;   // Name=Value lines
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;

    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);
    void UpdateFile();

private:
    struct Content;
    Content load() const;
    void save(const Content& content) const;

    QString fileName_;
};
