/*
 * Runs a print job as a small state machine: BeginJob needs the ready state, NewJobPage opens each
 * page and closes the one before, and EndJob or AbortJob leaves the job finished. The caller draws
 * on the current canvas, which is either the printer's painter or one recording a picture. Preview
 * pages go into a page list backed by a stream the engine owns, and can later be replayed on the
 * printer. Device settings are cached when a printer is chosen, edited there, and written back
 * just before printing.
 */
#include "report/grid/RepPrinter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Output bins 1..11 are Qt's paper sources in the same order; 12 and 13 are the cassette.
QPrinter::PaperSource SourceOfBin(int bin)
{
    // Bins count from 1 and Qt's sources from 0: bin 7 becomes source 6, which is Auto.
    if (bin >= 1 && bin <= 11)
        return static_cast<QPrinter::PaperSource>(bin - 1);
    return bin == 12 || bin == 13 ? QPrinter::Cassette : QPrinter::Auto;
}

int BinOfSource(QPrinter::PaperSource source)
{
    if (source >= QPrinter::OnlyOne && source <= QPrinter::LargeCapacity)
        return static_cast<int>(source) + 1;
    // Sources outside the table give 0, which SourceOfBin turns back into Auto.
    return source == QPrinter::Cassette ? 12 : 0;
}

// The paper table's index of a page size through its device code; 0 when it has none there.
int PaperOfPageSize(const QPageSize& size)
{
    const int code = size.windowsId();
    if (code == PaperCode(psCustom))
        return psCustom;
    // Index 27 is Custom here, but its device code is 256, so a device code of 27 must not pass as
    // an index. Code 9 gives A4; anything from 27 up, other than 256, gives Default.
    return code >= 1 && code < psCustom ? code : psDefault;
}

TPrinterOrientation OrientationOf(const QPageLayout& layout)
{
    return layout.orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                          : TPrinterOrientation::poPortrait;
}

} // namespace

void TPrinterSettings::SetPrinter(QPrinter* printer)
{
    printer_ = printer && printer->isValid() ? printer : nullptr;
    // Reading the device mostly switches entries on, so the previous printer's papers must be
    // cleared first. Without a valid printer all stay off, and the other settings keep their last
    // values.
    supportedPapers_.fill(false);
    ReadDeviceSettings();
}

void TPrinterSettings::ReadDeviceSettings()
{
    if (!printer_)
        return;
    const QPrinterInfo info(*printer_);
    Device = printer_->printerName();
    Driver = info.isNull() ? QString() : info.makeAndModel().left(63);
    PixelsPerInchX = PixelsPerInchY = printer_->resolution();
    copies_ = printer_->supportsMultipleCopies() ? printer_->copyCount() : 1;
    outputBin_ = BinOfSource(printer_->paperSource());
    duplex_ = printer_->duplex() != QPrinter::DuplexNone;
    const QPageLayout layout = printer_->pageLayout();
    // Millimetres times 10 gives the engine's tenths: a left edge at 4.2 mm is stored as 42.
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    LeftOffset = qRound(printable.left() * 10);
    TopOffset = qRound(printable.top() * 10);
    orientation_ = OrientationOf(layout);
    paperSize_ = PaperOfPageSize(layout.pageSize());
    // This size is not turned by the layout's orientation; PaperExtent does the swapping later.
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    paperWidth_ = qRound(paper.width() * 10);
    paperLength_ = qRound(paper.height() * 10);
    if (info.isNull()) {   // a PDF file takes every paper
        supportedPapers_.fill(true);
        supportedPapers_[psDefault] = false;
    } else {
        for (const QPageSize& size : info.supportedPageSizes())
            supportedPapers_[PaperOfPageSize(size)] = true;
        supportedPapers_[psCustom] = info.supportsCustomPageSizes();
        // Sizes missing from the table were all counted under Default in the loop, so its entry is
        // cleared afterwards.
        supportedPapers_[psDefault] = false;
    }
}

void TPrinterSettings::WriteDeviceSettings()
{
    if (!printer_)
        return;
    // Custom is sent only when both sides are positive; otherwise, as with Default, the printer
    // keeps its page size. ExactMatch stops Qt from replacing it with a similar standard size.
    if (paperSize_ == psCustom && paperWidth_ > 0 && paperLength_ > 0)
        printer_->setPageSize(QPageSize(QSizeF(paperWidth_ / 10.0, paperLength_ / 10.0), QPageSize::Millimeter,
                                        QString(), QPageSize::ExactMatch));
    else if (paperSize_ != psDefault && paperSize_ != psCustom)
        printer_->setPageSize(QPageSize(QPageSize::id(PaperCode(paperSize_))));
    if (printer_->supportsMultipleCopies())
        printer_->setCopyCount(copies_);
    printer_->setPaperSource(SourceOfBin(outputBin_));
    printer_->setPageOrientation(orientation_ == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
}

bool TPrinterSettings::PaperSupported(int index) const
{
    return index >= 0 && index < PaperCount && supportedPapers_[index];
}

void TPrinterSettings::SetCopies(int copies)
{
    // Without support for multiple copies the count stays as it was read; otherwise values below 1
    // become 1.
    if (printer_ && printer_->supportsMultipleCopies())
        copies_ = qMax(1, copies);
}

void TPrinterSettings::SetOutputBin(int bin)
{
    if (printer_)
        outputBin_ = bin;
}

void TPrinterSettings::SetPaperSize(int index)
{
    // Default is tested separately because PaperSupported is false for it. A paper the printer
    // lacks is ignored without notice, leaving the old choice.
    if (index == psDefault || PaperSupported(index))
        paperSize_ = index;
}

void TPrinterSettings::SetOrientation(TPrinterOrientation orientation)
{
    if (printer_)
        orientation_ = orientation;
}

int TPrinterSettings::PaperWidth() const
{
    // A standard paper's width is its portrait width, for example 2100 for A4. Default and Custom
    // use the stored value.
    if (paperSize_ != psDefault && paperSize_ != psCustom)
        return qRound(PaperWidthMm(paperSize_) * 10);
    return paperWidth_;
}

void TPrinterSettings::SetPaperWidth(int width)
{
    // The paper must already be Custom, so choose it before setting width or length.
    if (paperSize_ == psCustom)
        paperWidth_ = width;
}

int TPrinterSettings::PaperLength() const
{
    if (paperSize_ != psDefault && paperSize_ != psCustom)
        return qRound(PaperLengthMm(paperSize_) * 10);
    return paperLength_;
}

void TPrinterSettings::SetPaperLength(int length)
{
    if (paperSize_ == psCustom)
        paperLength_ = length;
}

// Without an installed printer the engine's printer is Qt's PDF printer, so that the page settings
// still work (and a PDF file can be written).
TRepPrinter::TRepPrinter()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      printersInstalled_(!QPrinterInfo::availablePrinterNames().isEmpty())
{
    // Chosen before the settings are read, so that they describe the PDF output.
    if (!printersInstalled_)
        printer_->setOutputFormat(QPrinter::PdfFormat);
    // Puts the painter's origin at the corner of the printable area, which is why XPos and YPos
    // subtract the offsets.
    printer_->setFullPage(false);
    settings_.SetPrinter(printer_.get());
    TopOffset = settings_.TopOffset;
    LeftOffset = settings_.LeftOffset;
}

TRepPrinter::~TRepPrinter()
{
    // A painter must end before its device goes. pagePicture_ is declared after pageCanvas_ and so
    // would be destroyed first.
    if (printerCanvas_.isActive())
        printerCanvas_.end();
    if (pageCanvas_.isActive())
        pageCanvas_.end();
}

// Custom and Default paper have the settings' size, others the table's; landscape swaps the two
// (and a Default paper has no size then).
QSize TRepPrinter::PaperExtent() const
{
    const int paper = settings_.PaperSize();
    const bool fromSettings = paper == psCustom ||
                              (paper == psDefault && settings_.Orientation() == TPrinterOrientation::poPortrait);
    const QSize portrait = fromSettings ? QSize(settings_.PaperWidth(), settings_.PaperLength())
                                        : QSize(qRound(PaperWidthMm(paper) * 10), qRound(PaperLengthMm(paper) * 10));
    // A4 is 2100 by 2970 in portrait and becomes 2970 by 2100 in landscape.
    return settings_.Orientation() == TPrinterOrientation::poPortrait ? portrait : portrait.transposed();
}

void TRepPrinter::SetPrinterIndex(int index)
{
    if (!printersInstalled_)
        return;
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    // Any index outside the list, including -1, selects the default printer.
    const QPrinterInfo chosen = index >= 0 && index < printers.size() ? printers[index] : QPrinterInfo::defaultPrinter();
    printer_->setPrinterName(chosen.printerName());
    // Reads all settings from the new printer, so paper, bin, copies and orientation must be set
    // after this call.
    settings_.SetPrinter(printer_.get());
}

void TRepPrinter::SetPrintTarget(int target)
{
    // Choosing the same target leaves a finished job finished; ResetEngine is then needed before
    // the next BeginJob.
    if (target == printTarget_)
        return;
    printTarget_ = target;
    jobStatus_ = jsReady;
}

bool TRepPrinter::InPageRange() const
{
    // pageCount_ is the number of the current page. With FirstPage 2 and LastPage 3, pages 2 and 3
    // pass; with both 0, all do.
    return (FirstPage <= 0 || pageCount_ >= FirstPage) && (LastPage <= 0 || pageCount_ <= LastPage);
}

void TRepPrinter::PreparePrinterOutput()
{
    if (!OutputFileName.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(OutputFileName);
    }
    printer_->setDocName(Title);
}

void TRepPrinter::BeginJob()
{
    lastReported_ = 0;
    cancelled_ = false;
    if (printTarget_ == ptPrinter) {
        TopOffset = settings_.TopOffset;
        LeftOffset = settings_.LeftOffset;
        // The output format is settled first, so that the device settings reach the output that
        // will print.
        PreparePrinterOutput();
        settings_.WriteDeviceSettings();
    } else {
        // A preview shows the whole sheet, so positions count from the paper's edge.
        TopOffset = 0;
        LeftOffset = 0;
    }
    // The fields above are already changed when this throws, while the job status and page count
    // are not.
    if (jobStatus_ != jsReady || (printTarget_ == ptPrinter && !CanPrint()))
        throw EPrintEngineError(QStringLiteral("Принтер не готов"));
    pageCount_ = 0;
    jobPages_ = 0;
    jobStatus_ = jsRunning;
    if (printTarget_ == ptPreview) {
        pageStore_ = std::make_unique<TRepStream>(100000);
        // The list gets a plain pointer; pageStore_ keeps ownership and must outlive its use
        // there.
        pageList_.SetStream(pageStore_.get());
        // Pixels per tenth of a millimetre: at 96 per inch this is about 0.378, making an A4 sheet
        // 794 pixels wide.
        XFactor = YFactor = ScreenPixelsPerInch() / 254.0;
    } else {
        XFactor = printer_->logicalDpiX() / 254.0;
        YFactor = printer_->logicalDpiY() / 254.0;
    }
}

// Ends the open page picture: a stored page goes to the page list, a printer page outside the
// range is dropped.
void TRepPrinter::CloseOpenPage()
{
    // Recording is complete only once the painter ends, so this comes before the picture is stored
    // or freed.
    if (pageCanvas_.isActive())
        pageCanvas_.end();
    if (pagePicture_ && printTarget_ == ptPreview)
        pageList_.AddPage(*pagePicture_);
    pagePicture_.reset();
    pageToPrinter_ = false;
}

void TRepPrinter::NewJobPage()
{
    if (jobStatus_ != jsRunning)
        throw EPrintEngineError(QStringLiteral("Неправильный вызов NewPage"));
    if (pageCount_ > 0) {
        CloseOpenPage();
        // Reports the page just closed, before the count moves on: page 1 is announced when page 2
        // begins, and the last page by EndJob.
        ReportProgress(pageCount_);
    }
    ++pageCount_;
    ++jobPages_;
    if (printTarget_ == ptPrinter && InPageRange()) {
        // The document starts with the first page in range, so skipped pages leave no blank sheets
        // before it.
        if (printerCanvas_.isActive())
            printer_->newPage();
        else
            printerCanvas_.begin(printer_.get());
        pageToPrinter_ = true;
        return;
    }
    // A printer page outside the range is recorded too, so the caller always has a canvas to draw
    // on; CloseOpenPage then drops it.
    pagePicture_ = std::make_unique<QPicture>();
    // The full sheet in pixels, whatever is drawn on it; PrintStoredPages scales by this
    // rectangle.
    pagePicture_->setBoundingRect(QRect(0, 0, XSize(PaperWidth()), YSize(PaperHeight())));
    pageCanvas_.begin(pagePicture_.get());
}

void TRepPrinter::EndJob()
{
    // Makes the call harmless after AbortJob, which has already marked the job finished.
    if (jobStatus_ != jsRunning)
        return;
    if (pageCount_ > 0 || printTarget_ == ptPrinter)
        CloseOpenPage();
    if (printerCanvas_.isActive())
        printerCanvas_.end();
    // The last page is already in the list, so a preview can fetch it from within this call.
    ReportProgress(pageCount_);
    jobStatus_ = jsFinished;
    if (printTarget_ == ptPreview)
        pageList_.WriteHeader();
    else if (OnAfterPrint)
        OnAfterPrint();
}

void TRepPrinter::AbortJob()
{
    if (printerCanvas_.isActive()) {
        // Aborting comes before end(), which would otherwise complete the document normally. Pages
        // already stored for a preview remain, and OnAfterPrint does not run.
        printer_->abort();
        printerCanvas_.end();
    }
    if (pageCanvas_.isActive())
        pageCanvas_.end();
    pagePicture_.reset();
    pageToPrinter_ = false;
    jobStatus_ = jsFinished;
}

void TRepPrinter::ResetEngine()
{
    if (jobStatus_ == jsRunning) {
        CancelJob();
        AbortJob();
    }
    // The list works on the store's stream, so it is cleared before the store is freed.
    pageList_.Clear();
    pageStore_.reset();
    jobStatus_ = jsReady;
}

void TRepPrinter::ReportProgress(int page)
{
    // Recorded even with no preview attached, so that LastReportedPage stays correct for one that
    // attaches later.
    lastReported_ = page;
    if (previewAttached_ && Preview)
        Preview->PageAvailable(page);
}

void TRepPrinter::SetPreviewAttached(bool attached)
{
    if (previewAttached_ && !attached) {
        // Closing the preview only raises the cancel flag. NewJobPage does not test it, so the
        // code drawing the pages has to check Cancelled().
        if (jobStatus_ == jsRunning)
            CancelJob();
        if (OnPreviewClosed)
            OnPreviewClosed();
    }
    previewAttached_ = attached;
}

std::unique_ptr<QPicture> TRepPrinter::GetPagePicture(int page)
{
    // ResetEngine leaves pageCount_ unchanged, so the ready state is tested as well as the range.
    if (jobStatus_ == jsReady || page < 1 || page > pageCount_)
        return nullptr;
    return pageList_.GetPage(page);
}

void TRepPrinter::ShowPreview()
{
    if (OnPreview)
        OnPreview();
    else if (PreviewWindow)
        PreviewWindow(*this);
}

void TRepPrinter::PrintStoredPages()
{
    if (OnPrintFromPreview) {
        OnPrintFromPreview();
        return;
    }
    // Needs a finished job and a printer or file name; otherwise nothing happens.
    if (jobStatus_ != jsFinished || !CanPrint())
        return;
    if (printerCanvas_.isActive()) {
        printer_->abort();
        printerCanvas_.end();
    }
    PreparePrinterOutput();
    settings_.WriteDeviceSettings();
    // Ends the document however the function is left, including by an exception while a page is
    // read.
    struct TEndDocument {
        QPainter& canvas;
        ~TEndDocument() { if (canvas.isActive()) canvas.end(); }
    } endDocument{printerCanvas_};

    const int pages = pageList_.Count();
    for (int page = 1; page <= pages; ++page) {
        // Lets the user interface respond between pages, so a CancelJob from there is seen just
        // below.
        QCoreApplication::processEvents();
        if (cancelled_) {
            printer_->abort();
            break;
        }
        if (page == 1)
            printerCanvas_.begin(printer_.get());
        else
            printer_->newPage();
        const std::unique_ptr<QPicture> picture = pageList_.GetPage(page);
        // The sheet has already been started, so a missing or empty picture prints as a blank page
        // and later pages keep their place. The test also prevents division by zero below.
        if (!picture || picture->boundingRect().isEmpty())
            continue;
        const QRect source = picture->boundingRect();
        const QRect target = printer_->pageLayout().paintRectPixels(printer_->resolution());
        printerCanvas_.save();
        // Fits the recorded sheet into the printable area, each direction on its own: 794 pixels
        // onto 3970 gives a factor of 5. save and restore keep the scale from building up over the
        // pages.
        printerCanvas_.scale(double(target.width()) / source.width(), double(target.height()) / source.height());
        printerCanvas_.drawPicture(0, 0, *picture);
        printerCanvas_.restore();
    }
}

void TRepPrinter::RunPrintSetup()
{
    if (OnPrintSetup)
        OnPrintSetup();
}
