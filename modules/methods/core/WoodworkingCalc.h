#pragma once
// Woodworking: the dust of machining wood (with the flying dust of equipment 10, 11 and 14), the
// dust of chipped waste by the annual balance of raw materials, and the substances released when
// gluing with resins, written as the result rows (TABDER3) of one input row (TABDER1).

#include "modules/methods/core/OlderRows.h"

#include <QString>

class TIBDatabase;
class TIBTransaction;

namespace methodbook {

constexpr int WoodworkingMethod = 15;

// Effective hours of a year: VREM less the share of the collector's hours that it cleans, never
// below 0.
double WoodEffectiveHours(int vrem, double step, int tgou);
// Hourly quantity of chipped waste (technology 2); 0 without working hours.
double WoodChipsPerHour(double ob, double obm, int vrem);

// The largest and the mean content of a substance in a resin brand (%).
struct TResinShare
{
    double Max = 0;
    double Avg = 0;
};
TResinShare ResinShare(double prmax, double prmin);
// The share of productions 10 and 11 released through a point source (0.9) or general ventilation
// (0.1); 0 when none is chosen; 1 for the other productions.
double ReleaseFactor(int production, int ist);
// KF of a production, set on every save of the input row (0: unchanged).
double ProductionFactor(int production);

class TWoodworkingCalc
{
public:
    TWoodworkingCalc(TIBDatabase* database, TIBTransaction* transaction, const QString& ids);

    // Adds or overwrites the result rows of the input row (QCAS too in technology 2).
    void Run();

private:
    void machining(const TSqlRow& in, double koef, double eta, double hours);
    void chips(const TSqlRow& in, double koef, double eta, double hours);
    void gluedByBrand(const TSqlRow& in);
    void gluedOther(const TSqlRow& in);
    std::vector<TSqlRow> brandSubstances(const TSqlRow& in);
    void write(int pollutant, double udkl, double mos, double mog, const QVariant& nnpr = {});

    TOlderRows rows_;
    TOlderResults results_;
    QString ids_;
};

}   // namespace methodbook

#include <functional>

namespace methodbook {

// Whether the inputs of the row are complete for "Результаты расчета"; value reads a column of the
// input row (0 when empty).
bool WoodworkingReportReady(const std::function<double(const char* column)>& value);

// The template of a calculation's report and the caption of its resin column ("SMOLA"); an empty
// name when no rule matches.
struct TWoodworkingTemplate
{
    QString Name;
    QString Smola = QStringLiteral("Страна-производитель смолы");
};
TWoodworkingTemplate WoodworkingReportTemplate(int technology, int production, int nal, int ksost, int origin,
                                               int section);

}   // namespace methodbook
