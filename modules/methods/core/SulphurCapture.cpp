/*
 * Reads a share of caught sulphur off a digitised curve. The sulphur content becomes a pixel
 * column, the chart finds the curve's row there, and the height above the base row becomes whole
 * per cent. The chart and the reading use the same point tables.
 */
#include "modules/methods/core/SulphurCapture.h"

#include <cmath>

namespace methodbook {

namespace {

const QVector<QPointF>& curvePoints(int item)
{
    // Points are column and row in pixels, in ascending columns; rows count downwards, so a larger
    // row means a smaller share.
    static const QVector<QPointF> alkaline10 = {
        {20, 50},   {38, 170},  {44, 200},  {52, 230},  {60, 250},  {66, 260},  {72, 270},  {76, 275},
        {80, 280},  {90, 290},  {100, 300}, {110, 305}, {120, 310}, {140, 315}, {160, 320}, {180, 325},
        {200, 327}, {220, 329}, {240, 331}, {260, 333}, {280, 335}, {359, 338}};
    static const QVector<QPointF> alkaline5 = {
        {20, 201},  {35, 250},  {38, 260},  {40, 267},  {42, 271},  {44, 274},  {46, 278},  {48, 282},
        {50, 285},  {52, 288},  {54, 290},  {56, 294},  {58, 298},  {60, 300},  {64, 305},  {68, 307},
        {72, 310},  {76, 312},  {80, 314},  {90, 317},  {100, 321}, {120, 325}, {140, 329}, {160, 331},
        {180, 333}, {200, 334}, {220, 335}, {260, 337}, {359, 338}};
    static const QVector<QPointF> neutral = {{20, 325}, {40, 329}, {60, 332}, {80, 334}, {100, 336}, {140, 337},
                                             {359, 338}};
    switch (item) {
    case 1: return alkaline5;
    case 2: return neutral;
    default: return alkaline10;
    }
}

}   // namespace

TCurveChart SulphurCaptureChart(int item)
{
    return {360, 350, curvePoints(item)};
}

TSulphurCaptureReading ReadSulphurCapture(int item, double reducedSulphur)
{
    TSulphurCaptureReading reading;
    // A content of 0.05 gives column 100.
    reading.Column = static_cast<int>(std::nearbyint(reducedSulphur * 100 * 20));
    reading.Row = SulphurCaptureChart(item).FirstRowFrom(reading.Column, 340, 40);
    // On the curve of item 0, row 300 at column 100 gives (350 - 300) / 10 = 5 per cent.
    if (reading.Row)
        reading.Share = static_cast<int>(std::nearbyint((350 - *reading.Row) / 10.0));
    return reading;
}

}   // namespace methodbook
