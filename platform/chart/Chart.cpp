/*
 * Every picture of the chart comes from Draw, which builds a new TChartScene for the size asked
 * and renders it, so no layout is kept between calls. ToImage and ToSvg each give Draw a painter
 * of their own; ToPng, SaveToFile and CopyToClipboard only encode or pass on what those two
 * return. ValuesAt builds the same kind of scene but reads a position back from it instead of
 * painting. A change of settings or data therefore shows in the next picture without any cached
 * one having to be dropped.
 */
#include "platform/chart/Chart.h"

#include "platform/chart/ChartScene.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

TChart::TChart() = default;

TChart::~TChart() = default;

void TChart::RefreshData()
{
    // All series are refilled before Changed is called, so a view that repaints there sees no mix
    // of old and new data.
    for (const auto& series : series_)
        series->RefreshData();
    Changed();
}

void TChart::Draw(QPainter& painter, const QRectF& target) const
{
    // The scene is laid out at the target's own size, so Render maps it one to one and text is not
    // stretched.
    TChartScene scene(*this, target.size());
    scene.Render(painter, target);
}

QImage TChart::ToImage(QSize size) const
{
    // A see-through background stays see-through (PNG keeps it; a report cell shows its own colour).
    QImage image(size, BackColor.alpha() < 255 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill must come before any painting.
    image.fill(BackColor);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Draw(painter, QRectF(QPointF(0, 0), size));
    return image;
}

QByteArray TChart::ToPng(QSize size) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ToImage(size).save(&buffer, "PNG");
    return bytes;
}

QByteArray TChart::ToSvg(QSize size) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setResolution(90);   // the dots per inch SVG readers take for millimetres, so the size reads back in pixels
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(Title.join(QLatin1Char(' ')));
    QPainter painter(&generator);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(0, 0), size), BackColor);
    Draw(painter, QRectF(QPointF(0, 0), size));
    // QSvgGenerator writes the document to its device when painting ends, so bytes is complete
    // only after this call.
    painter.end();
    return bytes;
}

bool TChart::SaveToFile(const QString& fileName, QSize size) const
{
    // The picture is encoded in memory before the file is touched, so an unknown extension or a
    // failed encoding leaves an existing file as it was.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("svg")) {
        bytes = ToSvg(size);
    } else if (suffix == QLatin1String("png") || suffix == QLatin1String("bmp") || suffix == QLatin1String("jpg") ||
               suffix == QLatin1String("jpeg")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!ToImage(size).save(&buffer, suffix.toUpper().toLatin1().constData()))
            return false;
    } else {
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit; a short write
    // skips commit and the old file stays.
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool TChart::ValuesAt(QSize size, const QPointF& position, double& x, double& y) const
{
    // The size must be that of the picture the position was taken from, since another size gives
    // another plot area. Each call lays out the whole chart again.
    const TChartScene scene(*this, size);
    return scene.ValuesAt(position, x, y);
}

void TChart::CopyToClipboard(QSize size) const
{
    auto* data = new QMimeData;
    data->setImageData(ToImage(size));
    data->setData(QStringLiteral("image/svg+xml"), ToSvg(size));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}
