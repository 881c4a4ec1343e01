#pragma once
// A map without a window for the tests: a fixed panel size, recorded messages, proxy-window
// offers, load progress, panel paints and progress-window calls, and servers that are unreachable
// until a test points them at its stub.

#include "shared/maps/kvMapCore.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class TestMap : public TkvMapCore
{
public:
    TestMap();

    // Counts draws; only with RealDraw set does a draw do its work.
    void DrawMap() override;
    using TkvMapCore::Buffer;
    using TkvMapCore::RunConnectionCheck;

    int Width = 400;
    int Height = 300;
    bool RealDraw = false;
    int Draws = 0;
    QStringList Messages;
    int ProxyWindowOffers = 0;
    bool ProxyWindowAnswer = false;
    std::function<void()> OnProxyWindow;   // runs when the window is offered
    QList<int> StoredZooms;
    QList<QPoint> LoadProgress;   // (done, total) per tile loaded into the buffer
    int PanelPaints = 0;
    QStringList ProgressCalls;    // "open <text>", "range <slot> <count>", "step <slot>", "close <slot>"

protected:
    int ClientWidth() const override { return Width; }
    int ClientHeight() const override { return Height; }
    void ShowConnectionError(const QString& text) override { Messages << text; }
    bool ShowProxySettings() override;
    void ZoomStored() override { StoredZooms << Zoom(); }
    QFont PanelFont() const override { return QFont(); }
    void ShowLoadProgress(int done, int total) override { LoadProgress << QPoint(done, total); }
    void PaintPanel() override { ++PanelPaints; }
    int OpenRenderProgress(const QString& text) override;
    void SetRenderProgressRange(int slot, int count) override;
    void StepRenderProgress(int slot) override;
    void CloseRenderProgress(int slot) override;
};

// An address on the loopback interface where nothing listens.
QString UnreachableAddress();

// Encoded images of one colour in the three tile formats (the bitmap 256 by 256 at 24 bits, so
// its header begins "BM6").
QByteArray PngBytes(QColor color = Qt::red);
QByteArray BitmapBytes(QColor color = Qt::green);
QByteArray JpegBytes(QColor color = Qt::blue);

// A user profile of its own (HOME) with a per-user configuration file, for the life of the object.
class TestProfile
{
public:
    explicit TestProfile(const QByteArray& confContent =
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<app-settings/>\n");
    ~TestProfile();
    QString ConfFile() const;
    QByteArray ReadConf() const;

private:
    QTemporaryDir folder_;
    QByteArray savedHome_ = qgetenv("HOME");
    QByteArray savedConfig_ = qgetenv("XDG_CONFIG_HOME");
};
