#pragma once
// A colour plot of a value matrix over X and Y vectors: the range of the values split into NumbCol
// levels, each painted in its user colour, as isolines (the borders between levels in the contour
// colour on the background), flat areas (each cell in the level of its node), interpolated areas
// (bilinear between nodes) or interpolated areas with isolines. The picture is a QImage the size the
// geometry gives; the widget shows it and reports the pointer in data coordinates.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

enum TColorMapKind { cmUser };
enum TPlotDrawType { dtContour, dtFlat, dtInterp, dtInterpContour };

class TColorPlot final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxLevels = 252;

    explicit TColorPlot(QWidget* parent = nullptr);

    // The value range: automatic from the data, or as given.
    bool MaxMinValGraphAuto = true;
    double MaxValGraph = 1, MinValGraph = 0;
    bool GMaxMinValGraphAuto = true;
    double GMaxValGraph = 1, GMinValGraph = 0;
    int NumbCol = 10;
    TColorMapKind ColorMap = cmUser;
    QColor ColorImageFon = Qt::white;
    QColor ColorContour = Qt::black;
    TPlotDrawType TypeImage = dtContour;

    // The colour of level Index (0 .. MaxLevels - 1); others are ignored.
    void SetUserColor(int index, const QColor& colour);
    // The picture's size in pixels and the data coordinates of its left, right, top and bottom edges.
    void SetGeometry(int width, int height, double xLeft, double xRight, double yTop, double yBottom);
    // Z[j][i] is the value at Xs[j], Ys[i]; both vectors ascending.
    void SetData(std::vector<std::vector<double>> z, std::vector<double> xs, std::vector<double> ys);
    // Renders the picture from the data, the geometry and the settings.
    void Rebuild();
    const QImage& Image() const { return image_; }

    // The data coordinates of a pixel of the picture; none outside it.
    std::optional<QPointF> PixelToData(QPoint pixel) const;
    // The value at data coordinates, bilinear between the nodes; 0 without data.
    double ValueAt(double x, double y) const;

    // The pointer moved over the picture (data coordinates and the value there).
    std::function<void(QPointF data, double value)> OnPointerMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The node value of the cell holding x (flat drawing).
    double nearestAt(double x, double y) const;
    int levelOf(double value, double min, double max) const;

    std::vector<QColor> colours_;
    std::vector<std::vector<double>> z_;
    std::vector<double> xs_, ys_;
    int width_ = 0, height_ = 0;
    double xLeft_ = 0, xRight_ = 1, yTop_ = 0, yBottom_ = 1;
    QImage image_;
};
