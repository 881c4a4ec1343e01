#pragma once
// What a method of the map calculation windows gives the frame: the columns of its method row, the
// check of its inputs, the results the risk-field run recomputes, the harm at a distance and the
// description lines of the accident. Each method of the frame implements it once; its window and its
// headless risk-field run both use it.

#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace heldra {

// What a method gives for one grid node.
struct TNodeHarm
{
    double Q = 0;        // probability of harm times the scenario frequency
    double Probit = 0;
    double Value = 0;    // the method's harm quantity (a heat flux, a pressure ...)
};

struct TDescriptorLine
{
    int Number = 0;
    QString Name;
    QString Unit;
    int Colour = 0;
    double Value = 0;
    int Decimals = 2;
};

class TMapMethod
{
public:
    virtual ~TMapMethod() = default;

    // The code the risk-field run takes for an accident without a kind of its own.
    virtual int ProjectCode() const = 0;
    // Columns of HELDRA_INFO the method reads and writes.
    virtual QStringList Columns() const = 0;
    // One line ("- ...") per failed test, in the method's order; empty when the inputs serve.
    virtual QStringList CheckAllParam(const TMethodRow& row) const = 0;
    // The results the risk-field run needs, recomputed from the inputs.
    virtual void RecomputeForRisk(TMethodRow& row) const = 0;
    // False when the stored results give nothing to walk (the run then answers 0 without a message).
    virtual bool RiskReady(const TMethodRow&) const { return true; }
    // True when the run takes every node's distance from the order's point (XA, YA), even for a line.
    virtual bool PointSourceOnly() const { return false; }
    virtual TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const = 0;
    virtual QList<TDescriptorLine> Descriptors(const TMethodRow& row) const = 0;
};

// The message of failed checks: "Расчет не выполнен т.к.:" and the lines, CR LF between.
QString CheckFailureText(const QStringList& lines);

// Rewrites the accident's description lines (the picture row 1000 goes too): values as fixed text
// with the line's decimals, "-" for 0.
void WriteDescriptorLines(const QString& accidentId, const QList<TDescriptorLine>& lines);
// Stores the picture into row 1000 of the accident, making the row when missing.
void StoreDescriptorPicture(const QString& accidentId, const QByteArray& bitmap);

// Rewrites the zone colour rows of the method row (HELDRA_ANIMATION: G the zone from 1, SCOLOR
// red·65536 + green·256 + blue) from the zones' colours as the suite's colour numbers.
void WriteZoneColours(const QString& infoId, const QList<int>& labels);

}   // namespace heldra
