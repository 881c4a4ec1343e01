#include "modules/hazard/core/riskfield/RiskMapBinding.h"

#include <algorithm>
#include <cmath>

namespace heldra {

namespace {

double MillimetresOnScreen(int from, int to, int pixelsPerInch)
{
    const double pxmm = pixelsPerInch / 25.4;
    return pxmm == 0 ? 0 : std::abs(to - from) / pxmm;
}

}   // namespace

TRiskMapBinding::TRiskMapBinding(const TMapBindingRow& row, int pixelsPerInch)
    : RefX(row.NX), RefY(row.NY), SignX(row.KX - row.NX >= 0 ? 1 : -1), SignY(row.KY - row.NY >= 0 ? 1 : -1),
      PixelsPerInch(pixelsPerInch)
{
    double dX = MillimetresOnScreen(row.NX, row.KX, pixelsPerInch);
    double dY = MillimetresOnScreen(row.NY, row.KY, pixelsPerInch);
    // A binding along one axis serves both.
    if (dX == 0)
        dX = dY;
    if (dY == 0)
        dY = dX;
    ScaleX = dX != 0 ? (row.MX / 1000) / (dX / 10) : 0;
    ScaleY = dY != 0 ? (row.MY / 1000) / (dY / 10) : 0;
    if (ScaleX == 0)
        ScaleX = ScaleY;
    if (ScaleY == 0)
        ScaleY = ScaleX;
}

int TRiskMapBinding::PixelsPerCm() const
{
    return int(std::nearbyint(PixelsPerInch / 2.54));
}

double TRiskMapBinding::MetresX(double pixelX) const
{
    return (pixelX - RefX) * SignX * ScaleX / PixelsPerCm();
}

double TRiskMapBinding::MetresY(double pixelY) const
{
    return (pixelY - RefY) * SignY * ScaleY / PixelsPerCm();
}

double TRiskMapBinding::PixelX(double metresX) const
{
    return ScaleX == 0 ? RefX : RefX + metresX * PixelsPerCm() / (SignX * ScaleX);
}

double TRiskMapBinding::PixelY(double metresY) const
{
    return ScaleY == 0 ? RefY : RefY + metresY * PixelsPerCm() / (SignY * ScaleY);
}

int TRiskMapBinding::StepPixels(double stepMetres) const
{
    if (ScaleX == 0)
        return 0;
    return int(std::nearbyint(stepMetres * (PixelsPerCm() / ScaleX)));
}

double ParentMapScale(const TMapBindingRow& parent, int pixelsPerInch)
{
    const double centimetres = MillimetresOnScreen(parent.NX, parent.KX, pixelsPerInch) / 10;
    return centimetres == 0 ? 0 : (parent.MX / 1000) / centimetres;
}

TAreaCheck CheckCalcArea(QPoint topLeft, QPoint bottomRight)
{
    if (bottomRight.x() < topLeft.x() || bottomRight.y() < topLeft.y())
        return {{}, WrongAreaMessage};
    return {{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()}, QString()};
}

TGridLines GridLinesOf(const TCalcRect& area, int step)
{
    TGridLines lines;
    if (step <= 0)
        return lines;
    const int xmin = std::min(area.Left, area.Right), xmax = std::max(area.Left, area.Right);
    const int ymin = std::min(area.Top, area.Bottom), ymax = std::max(area.Top, area.Bottom);
    for (int x = xmin + step; x < xmax; x += step)
        lines.Xs << x;
    for (int y = ymin + step; y < ymax; y += step)
        lines.Ys << y;
    return lines;
}

}   // namespace heldra
