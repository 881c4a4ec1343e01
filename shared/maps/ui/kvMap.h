#pragma once
// The web tile map as a panel: TkvMapCore with the zoom track bar in its top-left corner, the
// message box of a failed connection check and the proxy settings window.

#include "shared/maps/kvMapCore.h"

#include <QWidget>

class QSlider;

class TkvMap : public QWidget, public TkvMapCore
{
public:
    explicit TkvMap(QWidget* parent = nullptr);

    // Levels 1 to 17; moving it sets Zoom (an error of the draw that follows is shown in an
    // error box), and Zoom moves it.
    QSlider* ZoomBar;

protected:
    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    void ShowConnectionError(const QString& text) override;
    bool ShowProxySettings() override;
    void ZoomStored() override;
};
