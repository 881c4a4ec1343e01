#pragma once
// The report window of the engine: one or more sheets, each a result grid, with the styles, variables,
// data sets and data-set items that all sheets share, and the template grid. It reads and writes the
// report file (as the SAX handler of its document), asks the module for the template's data sets,
// prints, previews and searches. The library's viewer derives from it.

#include "report/form/ReportFormIntf.h"
#include "report/output/ReportSheets.h"
#include "report/grid/CellStyle.h"
#include "report/template/SAXIntf.h"

#include "platform/text/StringList.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QTabWidget;
class QStatusBar;
class QVBoxLayout;
class TDesGridReport;
class TRepcoreGrid;
class TCustomReportGrid;
class TRepFormCommands;
class TFindStrForm;
class TEditForm;
class TExcelHandler;

// Caption of the form's error boxes.
inline const QString RepFormErrorCaption = QStringLiteral("Ошибка");

class TCustomRepForm : public QMainWindow, public IReportForm, public ISAXHandler, public IReportSheets
{
    Q_OBJECT
    // Reachable by name also where the window came from the library loaded at run time.
    Q_PROPERTY(QString PrintOutputFile MEMBER PrintOutputFile)
    Q_PROPERTY(QString LoadedFile MEMBER LoadedFile)

public:
    // Query text, data-set ID, kind (0 plain, 1 cross-tab); the module registers one data set.
    using TQueryCallback = std::function<void(const QString& query, int dataSetId, int kind)>;
    using TSaveCallback = std::function<void(const QByteArray& packedReport)>;

    explicit TCustomRepForm(QWidget* owner = nullptr);
    ~TCustomRepForm() override;

    TDesGridReport* RepGrid = nullptr;   // the template grid, never shown in the library
    QStatusBar* StatusBar1 = nullptr;
    QString ReportName;
    QString FileName;
    QString LoadedFile;   // the file LoadFile read last, kept when a template's report clears FileName
    TQueryCallback QueryCallback;
    // The interface way's callback; it takes precedence over the plain one.
    TQueryCallback IntfQueryCallback;
    TSaveCallback SaveCallback;
    // Printing goes to this PDF file instead of the printer when set (sheets after the first get
    // "-2", "-3"... before the extension).
    QString PrintOutputFile;
    // Load origin: 1 a file or buffer, -1 a template added to the active sheet.
    int LoadOrigin = 1;

    // Sheets.
    int SheetCount() const override { return static_cast<int>(sheets_.size()); }
    TRepcoreGrid* GetSheetGrid(int index) const;
    TRepcoreGrid* GetFirstGrid() const { return GetSheetGrid(0); }
    TRepcoreGrid* GetActiveGrid() const;
    int ActiveSheet() const override;
    void SetActiveSheet(int index);
    bool SheetTabVisible(int index) const override;
    TRepGridEditing* SheetAt(int index) const override;
    bool SheetPrinted(int index) const override;
    void SetSheetTabVisible(int index, bool visible);
    QTabWidget* PageControl() const { return pageControl_; }
    // The grid that had the focus last: the commands act on it.
    virtual TCustomReportGrid* LastGrid() const;
    // The grid whose section a report file holds for that sheet: the sheet itself here; the designer
    // stores its template grid.
    virtual TCustomReportGrid* SectionGrid(int sheet) const;
    int AddSheet() override;
    virtual void DeleteSheet(int index);
    void MoveSheet(int from, int to);

    bool GetModified() override;
    void SetModified(bool modified) override;
    void UpdateCaptions();
    virtual QString GetReportElementName() const;

    // Variables (an empty value removes one).
    void AddVar(const QString& name, const QString& value);
    QString GetVar(const QString& name) const;
    void ResetVariables();
    void ClearDataSets();
    // Registers a data set; inside a query callback it is the one asked for.
    void AddDataSet(std::unique_ptr<IRepDataSet> dataSet);

    // Loading; failures are shown in a box and the form keeps what was read.
    bool LoadFile(const QString& fileName, int sheet);
    bool LoadDocument(int sheet);
    void OpenDocument(const QString& fileName, int sheet);
    void AddTemplateFile(const QString& fileName);
    void LoadFromBuffer(const QByteArray& content);
    // Reads content of any container into sheet `sheet` (all sheets when negative). Raises on errors.
    void LoadStream(const QByteArray& content, int sheet);
    // Saving: true when a report file was written. An empty name asks with the save dialog.
    bool SaveDocument(const QString& fileName, bool sheetOnly);
    // Writes the chosen file by its extension: a workbook or the report XML for ".xml" (by the
    // dialog's filter, counted from 1), the HTML page, the RTF document, else the report archive;
    // true for the archive, which becomes the form's file.
    bool SaveChosenFile(const QString& fileName, int filterIndex, bool sheetOnly);
    // The save dialog's filters in order; the filter at a position above 2 writes ".xml" as report XML.
    virtual QStringList SaveFilters() const;
    // The HTML page of the active sheet, the styles compacted first.
    void SaveAsHTML(const QString& fileName);
    void SaveAsRTF(const QString& fileName, bool sheetOnly);
    void SaveAsWorkbook(const QString& fileName, bool sheetOnly);
    virtual bool SaveToHost() { return false; }
    // The report document in Windows-1251: all sheets or the active one only.
    QByteArray ReportXml(bool sheetOnly);
    void CompactStyles();
    void WriteZipReport(const QString& fileName);

    // The clipboard: the grid's selection as a fragment of the report file; pasting takes a fragment
    // at the current cell, or plain text (tab-separated columns, a line per row).
    void CopyFragment(TCustomReportGrid& grid);
    void PasteClipboard(TCustomReportGrid& grid);
    void PasteFragment(TCustomReportGrid& grid, const QString& text);

    // Printing and preview of the sheets.
    void PrintAll();
    void PrintActiveSheet(bool withDialog);
    void PreviewActiveSheet();
    void PageSetupActiveSheet();

    // The search of the find window in the active sheet.
    bool FindText(const QString& text, bool matchCase, bool wholeWord, bool allRecords, bool fromCurrent,
                  bool forward);
    TFindStrForm* FindForm();
    TEditForm* CellEditor();

    // Asks the module for the data sets of the template's data-set items.
    void AskDataSets();
    // The close query: false keeps the window open.
    bool CloseQuery();
    // Whether the close query asks about changes at all: for a report with a file or a host.
    virtual bool AsksToSave() const { return !FileName.isEmpty() || SaveCallback; }
    // Saving on the close query's Yes; false keeps the window open.
    virtual bool SaveChanges() { return SaveCallback ? SaveToHost() : SaveDocument(FileName, false); }

    // IReportOwner / IReportForm
    TStyleTable* GetStyleList() override { return &styles_; }
    const TCellStyle* GetStyle(int number) override;
    int RegisterStyle(const TCellStyle* style) override { return style ? styles_.Register(*style) : -1; }
    std::vector<std::unique_ptr<IRepDataSet>>* GetDataSetList() override { return &dataSets_; }
    TStringList* GetVariables() override { return &variables_; }
    TDocFormCollection* GetDataSetItems() override;

    // ISAXHandler: the root, report element, styles and sheets.
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;

    TRepFormCommands* Commands() const { return commands_.get(); }

signals:
    // The window was closed by the user (a refused close query sends nothing).
    void Closed();

protected:
    virtual TRepcoreGrid* CreateResultGrid();
    // The page control, made when the second sheet comes.
    virtual QTabWidget* GetPageControl();
    void AppendSheet(TRepcoreGrid* grid);
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowLoadError();

    // Reading state.
    int loadSheet_ = -1;       // the one sheet being loaded, -1 all
    int sheetCounter_ = 0;     // sheets of the document met so far
    int currentSheet_ = -1;    // the sheet being read
    bool fragment_ = false;

private:
    void PrintSheet(TRepcoreGrid* grid, bool withDialog, const QString& outputFile);
    QString SheetOutputFile(int printed) const;
    // With no printer installed: says so and offers the print dialog's PDF output; the file chosen,
    // or an empty text when the user cancelled.
    QString ChoosePdfWithoutPrinter();
    // Runs print; a print to the printer (toPrinter) gets PrintOutputFile set to the PDF file chosen
    // when no printer is installed and no file was given, and nothing runs when the user cancels.
    void WithPrintTarget(bool toPrinter, const std::function<void()>& print);

    QVBoxLayout* body_ = nullptr;
    QTabWidget* pageControl_ = nullptr;
    std::vector<TRepcoreGrid*> sheets_;
    TCustomReportGrid* lastGrid_ = nullptr;
    TStyleTable styles_;
    TCellStyle defaultStyle_;
    TStringList variables_;
    std::vector<std::unique_ptr<IRepDataSet>> dataSets_;
    std::unique_ptr<TDocFormCollection> dataSetItems_;
    std::unique_ptr<TRepFormCommands> commands_;
    TFindStrForm* findForm_ = nullptr;
    TEditForm* cellEditor_ = nullptr;
    bool rootOpen_ = false;
    bool rootSeen_ = false;
    std::unique_ptr<TExcelHandler> workbookReader_;   // while a workbook is read
};
