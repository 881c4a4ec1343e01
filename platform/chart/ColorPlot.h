#pragma once
// The colour plot of a value grid (risk and hazard fields): the values at the nodes of a rectangular
// grid drawn as contour lines, flat cells, interpolated colours, or interpolated colours with contour
// lines, in NumbCol colour levels of user colours between a minimum and a maximum, with an optional
// colour scale and title; drawn into an image that a map window lays over its picture.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

enum TPColorImageType { dtContour, dtFlat, dtInterp, dtInterpContour };

// Where the parts of the picture lie; with Automatic the image, the scale and the title share the
// picture by themselves. A part with no width or height is not drawn.
struct TPColorCoordinates
{
    bool Automatic = true;
    int ColorBarLeft = 0, ColorBarTop = 0, ColorBarWidth = 0, ColorBarHeight = 0;
    int TitleLeft = 0, TitleTop = 0, TitleWidth = 0, TitleHeight = 0;
    int ImageLeft = 0, ImageTop = 0, ImageWidth = 0, ImageHeight = 0;
};

class TPColor
{
public:
    static constexpr int MaxLevels = 252;

    // The value range of the levels: the data's own with MaxMinValGraphAuto, else Min..Max.
    bool MaxMinValGraphAuto = true;
    double MaxValGraph = 0;
    double MinValGraph = 0;
    // The range the colour scale is labelled with: the levels' range with GMaxMinValGraphAuto.
    bool GMaxMinValGraphAuto = true;
    double GMaxValGraph = 0;
    double GMinValGraph = 0;
    int NumbCol = 10;   // colour levels, 1..MaxLevels
    QColor ColorImageFon = Qt::white;
    QColor ColorContour = Qt::black;
    TPColorImageType TypeImage = dtContour;
    TPColorCoordinates Coordinates;
    QString Title;
    QString ScaleFormat = QStringLiteral("0.00E+00");   // labels of the colour scale

    TPColor();

    void SetUserColor(int level, const QColor& color);   // level 0..MaxLevels-1
    QColor UserColor(int level) const;
    // The picture's size and the data coordinates of the image's edges (the top row is yMax).
    void SetGeometry(int width, int height, double xMin, double xMax, double yMax, double yMin);
    // z[j][i] is the value at xs[j] on the i-th grid row counted from the largest y downwards; xs and
    // ys ascend. Rebuilds the picture.
    void SetData(std::vector<std::vector<double>> z, std::vector<double> xs, std::vector<double> ys);
    void Rebuild();

    const QImage& Picture() const { return picture_; }   // the whole picture
    QImage ImagePicture() const;                           // the image part only
    QRect ImageRect() const;

    // Data coordinates of a picture position; false outside the image.
    bool PointToData(const QPoint& position, double& x, double& y) const;
    // The value at data coordinates, interpolated between the nodes; NaN outside the grid.
    double ValueAt(double x, double y) const;
    // The values the contour lines follow: the bounds between the colour levels.
    std::vector<double> ContourLevels() const;

private:
    struct TRange
    {
        double Low = 0;
        double High = 0;
    };
    TRange LevelRange() const;
    int Levels() const;
    double Node(size_t xIndex, size_t yIndex) const;   // yIndex counts from the smallest y
    double NearestValue(double x, double y) const;
    QColor LevelColor(double value, const TRange& range) const;
    QColor BlendedColor(double value, const TRange& range) const;
    QPointF ToImage(double x, double y, const QRect& image) const;
    void LayOut(QRect& image, QRect& bar, QRect& title) const;
    void PaintCells(QImage& picture, const QRect& image) const;
    void PaintContours(QImage& picture, const QRect& image) const;
    void PaintColorBar(QImage& picture, const QRect& bar) const;

    std::array<QColor, MaxLevels> colors_;
    std::vector<std::vector<double>> z_;
    std::vector<double> xs_;
    std::vector<double> ys_;
    QSize size_{200, 200};
    double xMin_ = 0, xMax_ = 1, yMin_ = 0, yMax_ = 1;
    QImage picture_;
};
