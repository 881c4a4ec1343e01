#pragma once
// Report sheets as one RTF document: each sheet a run of table rows per column band with the grid's
// widths, heights, merges, alignment, borders, backgrounds, fonts and pictures. The document goes
// through the suite's one RTF writer, TRtfDocument.

#include <QByteArray>
#include <QString>

class IReportSheets;
class TRepGridModel;
class TRtfDocument;

class TRTFWriter
{
public:
    explicit TRTFWriter(IReportSheets& form) : form_(form) {}

    // The document of the active sheet, or of every sheet the form prints; with an output file the
    // cell pictures are saved beside it and referred to.
    QByteArray WriteRTF(const QString& outputFile, bool currentSheetOnly);
    // Raises Exception when the file cannot be written; an empty name writes nothing.
    void SaveRTF(const QString& fileName, bool currentSheetOnly);
    // Without pictures.
    QByteArray RTFText(bool currentSheetOnly) { return WriteRTF(QString(), currentSheetOnly); }

private:
    void WriteSheet(TRtfDocument& rtf, TRepGridModel& grid, bool firstWritten, const QString& outputFile);

    IReportSheets& form_;
};
