#include "modules/viewers/core/SliceGeometry.h"

#include <QFileInfo>

#include <cmath>

namespace viewers {

TSliceOrientation OrientationFromText(const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty() || value == QLatin1String("1"))
        return soPortrait;
    return value == QLatin1String("2") ? soLandscape : soAutomatic;
}

TSliceOrientation DecidedOrientation(TSliceOrientation orientation, QSize picture)
{
    if (orientation != soAutomatic)
        return orientation;
    return picture.width() > picture.height() ? soLandscape : soPortrait;
}

QSize PageSizeMm(TSliceOrientation orientation)
{
    return orientation == soLandscape ? QSize(297, 210) : QSize(210, 297);
}

QSize TileSize(TSliceOrientation orientation, const TSliceMargins& margins, double dotsPerInch)
{
    const double perMm = dotsPerInch / 25.4;
    const QSize page = PageSizeMm(orientation);
    const auto px = [perMm](double mm) { return static_cast<int>(std::lround(perMm * mm)); };
    return {px(page.width()) - px(margins.Left + margins.Right + 5), px(page.height()) - px(margins.Top + margins.Bottom + 5)};
}

QList<TSlicePiece> SlicePieces(QSize picture, QSize tile)
{
    QList<TSlicePiece> pieces;
    if (tile.width() <= 0 || tile.height() <= 0 || picture.isEmpty())
        return pieces;
    int column = 1;
    for (int x = 0; x < picture.width() || column == 1; x += tile.width(), ++column) {
        const int width = std::min(tile.width(), picture.width() - x);
        int row = 1;
        for (int y = 0; y < picture.height() || row == 1; y += tile.height(), ++row)
            pieces.append({column, row, QRect(x, y, width, std::min(tile.height(), picture.height() - y))});
    }
    return pieces;
}

QString PieceFileName(const QString& folder, int orientationDigit, const QString& pictureFile, int counter)
{
    const QString name = QFileInfo(pictureFile).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    return folder + QLatin1Char('/') + QString::number(orientationDigit) + (dot < 0 ? QString() : name.left(dot)) +
           QLatin1Char('_') + QStringLiteral("%1").arg(counter, 3, 10, QLatin1Char('0')) + QStringLiteral(".jpg");
}

}   // namespace viewers
