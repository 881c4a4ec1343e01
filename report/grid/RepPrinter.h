#pragma once
// The print engine of report sheets: it draws pages straight on the printer (or into a PDF file), or
// records them as pictures in a page store from which a preview shows and later prints them. Page
// geometry is in tenths of a millimetre; XPos/YPos/XSize/YSize turn it into device pixels.

#include "report/grid/PageStore.h"
#include "report/grid/RepPage.h"

#include "platform/text/Exception.h"

#include <QPainter>
#include <QPicture>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QObject;
class QPrinter;
class TRepGridModel;

class EPrintEngineError : public Exception
{
public:
    using Exception::Exception;
};

// The printer settings of a sheet.
struct TRepPrinterSettings
{
    int Copies = 1;
    bool Duplex = false;
    int FirstPage = 0;   // 0: open
    int LastPage = 0;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    int OutputBin = 0;
    int PaperSize = 1;
    int PrinterIndex = -1;   // -1: the application's current printer
    QString Title;
};

// What the engine reads from and writes to the printer's device settings.
class TPrinterSettings
{
public:
    // Reads the device settings of the printer; an invalid printer leaves the settings without one.
    void SetPrinter(QPrinter* printer);
    QPrinter* Printer() const { return printer_; }

    QString Device;
    QString Driver;
    QString Port;   // Qt names no port
    int PixelsPerInchX = 0;
    int PixelsPerInchY = 0;
    int TopOffset = 0;    // printable area from the paper's edge, tenths of a millimetre
    int LeftOffset = 0;

    int Copies() const { return copies_; }
    void SetCopies(int copies);
    bool Duplex() const { return duplex_; }
    int OutputBin() const { return outputBin_; }
    void SetOutputBin(int bin);
    int PaperSize() const { return paperSize_; }
    // Only to a paper the printer offers, or to 0.
    void SetPaperSize(int index);
    TPrinterOrientation Orientation() const { return orientation_; }
    void SetOrientation(TPrinterOrientation orientation);
    // Tenths of a millimetre: a standard paper's from the table, Custom's as set.
    int PaperWidth() const;
    void SetPaperWidth(int width);
    int PaperLength() const;
    void SetPaperLength(int length);
    bool PaperSupported(int index) const;

    void ReadDeviceSettings();
    void WriteDeviceSettings();

private:
    QPrinter* printer_ = nullptr;
    int copies_ = 1;
    bool duplex_ = false;
    int outputBin_ = 0;
    int paperSize_ = psA4;
    TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
    int paperWidth_ = 0;
    int paperLength_ = 0;
    std::array<bool, PaperCount> supportedPapers_{};
};

// A preview window attached to the engine learns of each page as it becomes available.
class IPrintPreview
{
public:
    virtual void PageAvailable(int page) = 0;

protected:
    ~IPrintPreview() = default;
};

class TRepPrinter
{
public:
    enum : int { ptPreview = 0, ptPrinter = 1 };
    enum : int { jsReady = 0, jsRunning = 1, jsFinished = 2 };

    TRepPrinter();
    ~TRepPrinter();
    TRepPrinter(const TRepPrinter&) = delete;
    TRepPrinter& operator=(const TRepPrinter&) = delete;

    // With a file name the printer target writes a PDF file instead of a printer.
    QString OutputFileName;
    QString Title;
    int FirstPage = 0;   // the page range; 0 is open
    int LastPage = 0;
    double XFactor = 1;   // device pixels per tenth of a millimetre
    double YFactor = 1;
    int TopOffset = 0;
    int LeftOffset = 0;
    IPrintPreview* Preview = nullptr;
    TRepGridModel* Grid = nullptr;   // the grid that prepared the engine

    std::function<void()> OnAfterPrint;
    std::function<void()> OnPreviewClosed;
    std::function<void()> OnPreview;
    std::function<void()> OnPrintSetup;
    std::function<void()> OnPrintFromPreview;
    // The preview window runs these with itself as Sender, or none.
    std::function<void(QObject* Sender)> OnSaveHTML;
    std::function<void(QObject* Sender)> OnSaveSheet;
    std::function<void(QObject* Sender)> OnOpenSheet;
    // The window ShowPreview opens, not modal, when OnPreview is not set; the preview window's library
    // installs it.
    static inline void (*PreviewWindow)(TRepPrinter& engine) = nullptr;

    TPrinterSettings& Settings() { return settings_; }
    QPrinter* Printer() const { return printer_.get(); }
    bool PrintersInstalled() const { return printersInstalled_; }
    bool CanPrint() const { return printersInstalled_ || !OutputFileName.isEmpty(); }
    int PrintTarget() const { return printTarget_; }
    void SetPrintTarget(int target);
    int JobStatus() const { return jobStatus_; }
    bool Cancelled() const { return cancelled_; }
    int PageCount() const { return pageCount_; }
    int LastReportedPage() const { return lastReported_; }
    // The canvas of the page being drawn.
    QPainter* Canvas() { return pageToPrinter_ ? &printerCanvas_ : &pageCanvas_; }

    int XPos(double x) const { return qRound((x - LeftOffset) * XFactor); }
    int YPos(double y) const { return qRound((y - TopOffset) * YFactor); }
    int XSize(double x) const { return qRound(x * XFactor); }
    int YSize(double y) const { return qRound(y * YFactor); }
    // The paper's width and height for the orientation, tenths of a millimetre.
    int PaperWidth() const { return PaperExtent().width(); }
    int PaperHeight() const { return PaperExtent().height(); }
    QSize PaperExtent() const;

    void SetPrinterIndex(int index);
    void SetPaperSize(int index) { settings_.SetPaperSize(index); }
    void SetPaperWidth(int width) { settings_.SetPaperWidth(width); }
    void SetPaperLength(int length) { settings_.SetPaperLength(length); }
    void SetOrientation(TPrinterOrientation orientation) { settings_.SetOrientation(orientation); }
    void SetCopies(int copies) { settings_.SetCopies(copies); }
    void SetOutputBin(int bin) { settings_.SetOutputBin(bin); }

    void BeginJob();
    void NewJobPage();
    void EndJob();
    void AbortJob();
    void CancelJob() { cancelled_ = true; }
    void ResetEngine();
    void ReportProgress(int page);
    void SetPreviewAttached(bool attached);
    bool PreviewAttached() const { return previewAttached_; }
    // A new picture of stored page 1..PageCount while the job runs or after it; none otherwise.
    std::unique_ptr<QPicture> GetPagePicture(int page);
    void ShowPreview();
    void PrintStoredPages();
    void RunPrintSetup();

private:
    bool InPageRange() const;
    void PreparePrinterOutput();
    void CloseOpenPage();

    std::unique_ptr<QPrinter> printer_;
    TPrinterSettings settings_;
    bool printersInstalled_ = false;
    int printTarget_ = ptPreview;
    int jobStatus_ = jsReady;
    bool cancelled_ = false;
    QPainter printerCanvas_;
    QPainter pageCanvas_;
    std::unique_ptr<QPicture> pagePicture_;   // the open stored (or discarded) page
    bool pageToPrinter_ = false;              // the open page is drawn on the printer
    int pageCount_ = 0;
    int jobPages_ = 0;
    int lastReported_ = 0;
    bool previewAttached_ = false;
    std::unique_ptr<TRepStream> pageStore_;
    TPageList pageList_;
};
