#pragma once
// Galvanic coating: the coefficients of a bath (filling, duct length, bath surface) and the
// emissions of the chosen solution's specific emissions, written as the result rows (TABGAL3) of
// one input row (TABGAL1).

#include "modules/methods/core/OlderRows.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace methodbook {

constexpr int GalvanicMethod = 18;

// K3 of the bath's filling (%): 1.43 full, 1 at 70 %, else the share of 70 %.
double GalvanicK3(double filling);
// K4 of the choice KF4: 1.5 for 2, 1.4 for 3, else 1.
double GalvanicK4(int kf4);
// K8 of the duct length (m): 0.65 / (DL^(2/3) + 1.8).
double GalvanicK8(double ductLength);
// K6 of the bath surface: the KF6 of the first bound (PLL, KF6) not below it, in the order given;
// past the last bound 1 when that bound is at least 1, else 0; 0 without bounds.
double GalvanicK6(double surface, const std::vector<std::pair<double, double>>& bounds);

// Whether the inputs are complete for "Результаты расчета"; value reads a column (0 when empty).
bool GalvanicReportReady(int currentType, const std::function<double(const char* column)>& value);
// The template of a calculation by its kind of process; empty for an unknown one.
QString GalvanicReportTemplate(int process);

class TGalvanicCalc
{
public:
    TGalvanicCalc(TIBDatabase* database, TIBTransaction* transaction, const QString& ids);

    // Stores the coefficients of the input row, then adds or overwrites a result row per pollutant
    // of the solution; rows of pollutants it no longer lists stay.
    void Run();

private:
    TOlderRows rows_;
    TOlderResults results_;
    QString ids_;
};

}   // namespace methodbook
