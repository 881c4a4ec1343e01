#pragma once
// The print preview control: a scroll box holding the picture of one page that a print engine has
// stored, with the page choice and the zoom (whole page, page width or a fixed percentage). The
// engine belongs to the grid that prepared it and must outlive the preview; the preview only refers
// to it.

#include "report/grid/RepPrinter.h"

#include <QPicture>
#include <QScrollArea>
#include <QSizeF>
#include <functional>
#include <memory>

// The page as it is shown: white paper with a black frame and a shadow, the page picture scaled
// over it.
class TPreviewImage : public QWidget
{
    Q_OBJECT

public:
    explicit TPreviewImage(QWidget* parent = nullptr);

    TRepPrinter* Engine = nullptr;
    int PageNumber = 1;
    int Zoom = 100;   // the zoom the image was sized for

    bool HasPicture() const { return picture_ != nullptr; }
    // Shows stored page n of the engine (nothing without an engine or before the page exists).
    void ShowPage(int page);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QPicture> picture_;
};

class TPreview : public QScrollArea, public IPrintPreview
{
    Q_OBJECT

public:
    enum : int { zmWholePage = 0, zmPageWidth = 1, zmPercent = 2 };

    explicit TPreview(QWidget* parent = nullptr);
    ~TPreview() override;

    std::function<void(TPreview* Sender, int page)> OnPageAvailable;
    std::function<void(TPreview* Sender, int progress)> OnProgressUpdate;
    int ZoomMode = zmWholePage;

    TPreviewImage* Image() const { return image_; }
    TRepPrinter* Engine() const { return engine_; }
    // Detaches the engine shown before, attaches the new one (or none) and shows its page 1.
    void SetEngine(TRepPrinter* engine);
    int PageNumber() const { return image_->PageNumber; }
    // Ignored for the page already shown, a number outside the engine's pages or without an engine.
    void SetPageNumber(int page);
    int Zoom() const { return zoom_; }
    // Percent, 2 to 2000; the zoom mode becomes a fixed percentage.
    void SetZoom(int zoom);
    void FitPage();
    void FitWidth();
    void ApplyZoom();
    // After the printer setup: the last page when the one shown is gone, whole page zoom.
    void RefreshAfterSetup();

    // The engine tells of each finished page; the notice is handled after the engine's work.
    void PageAvailable(int page) override;
    void ProgressUpdate(int progress);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void DetachEngine();
    void PageAvailableNotice(int page);
    // The page in device pixels; Letter paper's numbers without an engine.
    QSizeF PageSize() const;

    TPreviewImage* image_;
    TRepPrinter* engine_ = nullptr;
    int zoom_ = 100;
};
