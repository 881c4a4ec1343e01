#pragma once
// A report sheet as a template stores it: the sheet's grid section written as text lines (settings,
// page, columns, rows and their cells) and read back with the sheet as the SAX handler of that
// section, also from documents of format version 5 and older and as a fragment pasted at the current
// cell.

#include "report/grid/FontSAXLoader.h"
#include "report/grid/RepGridPrinting.h"
#include "report/template/SAXIntf.h"

#include <QStringList>
#include <memory>

class TRepGridStorage : public TRepGridPrinting, public ISAXHandler
{
public:
    explicit TRepGridStorage(IReportOwner* owner = nullptr);
    ~TRepGridStorage() override;

    // Set by the report form before it hands the sheet a grid section to read, which starts the reading
    // afresh. In fragment mode rows and cells land from the current cell on, and the sheet grows to
    // take them.
    bool FragmentMode() const { return fragmentMode_; }
    void SetFragmentMode(bool fragment);

    // Whether the sheet shows (a hidden sheet is stored as such); the window shows or hides itself.
    virtual bool GridVisible() const { return visible_; }
    virtual void SetGridVisible(bool visible) { visible_ = visible; }

    // The name of the sheet's element; the grids built on this one have their own.
    virtual QString GetSectionName() const;
    // The content of the element; descendants write the inherited content first, then their own.
    virtual void WriteGridXml(QStringList& lines) const;
    virtual void WriteSection(QStringList& lines) const;
    // Descendants handle their own elements when these did not.
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    void OnFontLoaded(TFontSAXLoader& loader);

    // Column widths and row heights are stored in tenths of a millimetre at the page's pixels per inch.
    int PixelsToTenths(int pixels) const;
    int TenthsToPixels(int tenths) const;

protected:
    // <row N=".." H="..">, the height stored.
    QString RowStartTag(int row) const;
    // Sets the counts, keeping the fixed counts below them and the current cell inside the sheet;
    // when a count is refused the old counts come back before the error passes on.
    virtual void ChangeGridSize(int cols, int rows);

private:
    class TElementSkipper;

    void SetGridSize(int cols, int rows);
    void WriteOptionsXml(QStringList& lines) const;
    void WriteColsAndRowsXml(QStringList& lines) const;

    bool StartCell(ISAXDocument& document, const IAttributeList& attributes);
    bool StartRow(ISAXDocument& document, const IAttributeList& attributes);
    bool StartSetting(ISAXDocument& document, const QString& name, const IAttributeList& attributes);
    bool EndSetting(const QString& name, const QString& text);
    void ReadOptions(const IAttributeList& attributes);
    void SetFixedCount(bool columns, int count);
    void Skip(ISAXDocument& document, const QString& name);

    bool visible_ = true;
    bool fragmentMode_ = false;
    // Reading states.
    bool inCols_ = false;
    bool inRows_ = false;
    bool inRow_ = false;
    bool inFonts_ = false;
    bool inLines_ = false;
    int currentRow_ = -1;
    int colBase_ = -1;   // a fragment's first column and first data row, -1 until met
    int rowBase_ = -1;
    std::unique_ptr<TFontSAXLoader> fontLoader_;
    std::unique_ptr<TElementSkipper> skipper_;
};

// The row item: <item Type=".." Group=".." EndPage="true" />, only when it has an attribute.
void WriteRowItem(const TRowType& rowType, QStringList& lines);
void ReadRowItem(TRowType& rowType, const IAttributeList& attributes);
// <PrinterSettings Copies=".." Duplex="true" OutputBin=".."  />
void WritePrinterSettings(const TRepPrinterSettings& settings, QStringList& lines);
void ReadPrinterSettings(TRepPrinterSettings& settings, const IAttributeList& attributes);
