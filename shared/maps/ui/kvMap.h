#pragma once
// The web tile map as a panel: TkvMapCore with the zoom track bar in its top-left corner, the
// message box of a failed connection check, the proxy settings window, the painted panel with the
// load progress, centre marker, attribution and coordinate readout, the mouse, and the progress
// window of an area rendering.

#include "shared/maps/kvMapCore.h"

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

class QSlider;
class TkvMap;

// Passed on after the map's own handling, with the map as sender and positions in panel pixels.
using TMapMouseEvent = std::function<void(TkvMap& sender, Qt::MouseButton button,
                                          Qt::KeyboardModifiers shift, int x, int y)>;
using TMapMouseMoveEvent = std::function<void(TkvMap& sender, Qt::MouseButtons buttons,
                                              Qt::KeyboardModifiers shift, int x, int y)>;

class TkvMap : public QWidget, public TkvMapCore
{
public:
    explicit TkvMap(QWidget* parent = nullptr);

    // Levels 1 to 17; moving it sets Zoom (an error of the draw that follows is shown in an
    // error box), and Zoom moves it.
    QSlider* ZoomBar;

    // Paints over what the panel shows until the next draw.
    void DrawOnPanel(const std::function<void(QPainter&)>& draw);

    TMapMouseEvent OnMouseDown;
    TMapMouseMoveEvent OnMouseMove;
    TMapMouseEvent OnMouseUp;

protected:
    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    void ShowConnectionError(const QString& text) override;
    bool ShowProxySettings() override;
    void ZoomStored() override;
    QFont PanelFont() const override { return font(); }
    void ShowLoadProgress(int done, int total) override;
    void PaintPanel() override;
    int OpenRenderProgress(const QString& text) override;
    void SetRenderProgressRange(int slot, int count) override;
    void StepRenderProgress(int slot) override;
    void CloseRenderProgress(int slot) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Draws once the events of the moment are handled; several asks make one draw.
    void queueDraw();
    // Runs a step of the map from an event; its error is shown in an error box.
    void runShowingErrors(const std::function<void()>& step);
    // What the panel shows, as large as the panel.
    QImage& panelImage();
    void showReadout(int x, int y);

    QImage panel_;
    QImage readoutStrip_;   // the panel's pixels under the readout; null when none are saved
    QRect attribution_;     // the attribution text as drawn last
    bool drawQueued_ = false;
};
