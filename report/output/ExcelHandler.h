#pragma once
// Report sheets as an XML spreadsheet workbook (SpreadsheetML) and back. Writing turns the form's
// shared styles into the workbook's styles and each sheet into a worksheet with its widths,
// heights, merges, texts and page setup. Reading is done as the template reader's handler from the
// "Workbook" element on: each worksheet fills a sheet of the form, its styles join the form's table.

#include "report/template/SAXIntf.h"

#include <QHash>
#include <QString>
#include <QStringList>

class IReportSheets;
class TCellStyle;
struct TRepFont;
class TRepGridEditing;
class TRepGridModel;

class TExcelHandler final : public ISAXHandler
{
public:
    explicit TExcelHandler(IReportSheets& form);
    ~TExcelHandler();

    // The workbook of the active sheet only, or of every shown sheet in order.
    void WriteWorkbook(QStringList& lines, bool currentSheetOnly);
    // Lines end with CR LF; the text is UTF-8. Raises Exception when the file cannot be written.
    void SaveWorkbook(const QString& fileName, bool currentSheetOnly);
    QString WorkbookText(bool currentSheetOnly);

    // Worksheets read so far.
    int SheetCount() const { return sheetCount_; }

    // Reading; the end of "Workbook" pops the handler and ends the reading with EAbort.
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;

private:
    void WriteStyle(QStringList& lines, int index, const TRepFont& fallbackFont);
    void WriteWorksheet(QStringList& lines, TRepGridModel& grid);
    void StartStyleChild(const QString& name, const IAttributeList& attributes);
    void StartTable(const IAttributeList& attributes);
    void StartCell(const IAttributeList& attributes);
    void EndData(const QString& text);

    IReportSheets& form_;
    double pointScale_;
    // Reading.
    QHash<QString, int> styleMap_;   // workbook style ID to the form's style index
    TCellStyle* style_ = nullptr;
    int sheetCount_ = 0;
    TRepGridEditing* grid_ = nullptr;
    int rowIndex_ = 0;
    int columnIndex_ = 0;
    int mergeAcross_ = 0;
    QString dataType_;
    QString sheetName_;
    bool inWorksheet_ = false;
    bool tableRead_ = false;   // the worksheet's options come after its table
    bool inOptions_ = false;
};
