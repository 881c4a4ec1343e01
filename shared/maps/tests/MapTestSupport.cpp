/*
 * Replaces the interactive side of a map with hooks that record their calls for a test to compare,
 * and builds the surroundings it needs: addresses without a server, one-colour tiles and a
 * temporary home folder.
 */
#include "MapTestSupport.h"

#include "platform/gfx/testing/InkBox.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTcpServer>

TestMap::TestMap()
{
    const QString nowhere = UnreachableAddress();
    Addresses = {nowhere + QLatin1Char('/'), nowhere + QStringLiteral("/tiles/a"), nowhere, QString()};
}

void TestMap::DrawMap()
{
    // Counted before the check, so a draw that RealDraw holds back still shows up in Draws.
    ++Draws;
    if (RealDraw)
        TkvMapCore::DrawMap();
}

bool TestMap::ShowProxySettings()
{
    ++ProxyWindowOffers;
    if (OnProxyWindow)
        OnProxyWindow();
    // Read after the callback has run, so OnProxyWindow can still change the answer.
    return ProxyWindowAnswer;
}

int TestMap::OpenRenderProgress(const QString& text)
{
    ProgressCalls << QStringLiteral("open ") + text;
    // A fixed slot makes later entries predictable: a caller that hands it back leaves "step 3"
    // and "close 3".
    return 3;
}

void TestMap::SetRenderProgressRange(int slot, int count)
{
    ProgressCalls << QStringLiteral("range %1 %2").arg(slot).arg(count);
}

void TestMap::StepRenderProgress(int slot)
{
    ProgressCalls << QStringLiteral("step %1").arg(slot);
}

void TestMap::CloseRenderProgress(int slot)
{
    ProgressCalls << QStringLiteral("close %1").arg(slot);
}

QString UnreachableAddress()
{
    // The lambda runs once per process, so callers share one port. The system picks a free one for
    // listen(), and the server's destructor closes it on return.
    static const quint16 port = [] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        return server.serverPort();
    }();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

QByteArray PngBytes(QColor color) { return EncodedImage(QSize(256, 256), color, "PNG"); }
QByteArray BitmapBytes(QColor color) { return EncodedImage(QSize(256, 256), color, "BMP"); }
QByteArray JpegBytes(QColor color) { return EncodedImage(QSize(256, 256), color, "JPEG"); }

TestProfile::TestProfile(const QByteArray& confContent)
{
    qputenv("HOME", folder_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (folder_.path() + QStringLiteral("/.config")).toUtf8());
    QDir(folder_.path()).mkpath(QStringLiteral(".korveco"));
    QFile file(ConfFile());
    if (file.open(QIODevice::WriteOnly))
        file.write(confContent);
}

TestProfile::~TestProfile()
{
    // The destructor body runs before the members are destroyed, so HOME no longer points at
    // folder_ when QTemporaryDir removes it.
    qputenv("HOME", savedHome_);
    qputenv("XDG_CONFIG_HOME", savedConfig_);
}

QString TestProfile::ConfFile() const
{
    return folder_.path() + QStringLiteral("/.korveco/vestra.conf");
}

QByteArray TestProfile::ReadConf() const
{
    QFile file(ConfFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
