#pragma once
// A .docx document opened for its bookmarks and page statistic: the bookmarks listed in document
// order, the content between a bookmark's start and end replaced by a text, and the document saved
// back in place. Other parts of the package are left as they are.

#include <QDomDocument>
#include <QString>
#include <QStringList>

class TDocxDocument
{
public:
    // EOfficeError when the file is no .docx package or its body cannot be read.
    explicit TDocxDocument(const QString& path);

    QStringList Bookmarks() const;
    // Replaces what lies between the bookmark's start and end by Text in the format of the first run
    // replaced; CR LF (or LF) breaks the line. A bookmark the document lacks is left alone.
    void WriteBookmark(const QString& name, const QString& text);
    // What lies between the bookmark's start and end, line breaks as LF; empty for a missing one.
    QString BookmarkText(const QString& name) const;
    // Writes the changed body into the file. EOfficeError when it cannot.
    void Save();

private:
    QString path_;
    QDomDocument body_;
};

// The page statistic the editor saved with the document (docProps/app.xml), else one page more than
// the body's page breaks. EOfficeError when the file is no .docx package or a part it reads cannot be read.
int DocxPageCount(const QString& path);
