#pragma once
// How the risk-field map's picture stands to the ground: the reference point N and the second point K
// of the site's map binding give the axis signs and the scales in metres per screen centimetre, which
// turn map pixels into metres from the reference point and back. Also the calculation area picked by
// two clicks and the grid step in pixels.

#include <QPoint>
#include <QList>
#include <QString>

namespace heldra {

// The binding columns of a map row (OBJSTR): MX, MY millimetres between N and K along each axis.
struct TMapBindingRow
{
    double MX = 0, MY = 0;
    int NX = 0, NY = 0, KX = 0, KY = 0;
};

class TRiskMapBinding
{
public:
    TRiskMapBinding() = default;
    TRiskMapBinding(const TMapBindingRow& row, int pixelsPerInch);

    bool Bound() const { return ScaleX != 0; }
    // Screen pixels per centimetre: Round(PPI / 2.54).
    int PixelsPerCm() const;

    double MetresX(double pixelX) const;
    double MetresY(double pixelY) const;
    double PixelX(double metresX) const;
    double PixelY(double metresY) const;
    // The grid step in metres as map pixels; 0 below one pixel or when the map is not bound.
    int StepPixels(double stepMetres) const;

    double RefX = 0, RefY = 0;
    int SignX = 1, SignY = 1;
    double ScaleX = 0, ScaleY = 0;   // metres per screen centimetre
    int PixelsPerInch = 96;
};

// The scale of a parent map in metres per screen centimetre: MX/1000 over the screen centimetres
// between its N and K along X; 0 when they coincide.
double ParentMapScale(const TMapBindingRow& parent, int pixelsPerInch);

// The area from its top-left and bottom-right clicks; corners in the wrong order give the empty
// (all-zero) area and the message that says so.
struct TCalcRect
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TCalcRect&) const = default;
};
struct TAreaCheck
{
    TCalcRect Area;
    QString Message;
};
TAreaCheck CheckCalcArea(QPoint topLeft, QPoint bottomRight);
inline const QString WrongAreaMessage = QStringLiteral(
    "Не верно заданы координаты области расчета!\r\nНеобходимо указать ВЕРХНИЙ ЛЕВЫЙ и НИЖНИЙ ПРАВЫЙ углы.");

// The grid lines inside the area at Step pixels: x of the vertical and y of the horizontal lines.
struct TGridLines
{
    QList<int> Xs, Ys;
};
TGridLines GridLinesOf(const TCalcRect& area, int step);

}   // namespace heldra
