#pragma once
// The active sheet of a report as an HTML page in Windows-1251: one table per column band with the
// grid's widths, heights, merges, alignment, fonts and borders as style classes shared by equal
// styles, backgrounds and pictures.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class IReportSheets;
class TRepGridModel;

class THTMLWriter
{
public:
    explicit THTMLWriter(IReportSheets& form) : form_(form) {}

    // With an output file the cell pictures are saved beside it and referred to.
    QByteArray WriteHTML(const QString& outputFile);
    // Raises Exception when the file cannot be written; an empty name writes nothing.
    void SaveHTML(const QString& fileName);

    // A cell text as HTML: entities for < > &, line breaks as <br>, spaces that a browser would
    // fold as &nbsp;, characters outside Windows-1251 as character references.
    static QString EscapedText(const QString& text);

private:
    IReportSheets& form_;
};
