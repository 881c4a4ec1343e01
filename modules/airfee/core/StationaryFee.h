#pragma once
// The fee of one calculation of stationary sources over the database: the calculation's permit,
// the norm of each pollutant row with its indexation coefficient and the enterprise's increasing
// coefficient, and the completion of a row before it is stored. The calculation window drives it
// row by row; Recalculate does the same for every stored row of a calculation.

#include "modules/airfee/core/FeeRules.h"

#include <QString>

namespace emissionfee {

class TDM;

// The law's coefficients of a year on the temporarily agreed emission and above the permit.
TFeeMultipliers LawMultipliers(TDM& dm, int year);
// The stationary sources' norm document of a year and period (0 the year, 1 to 4 the quarter), as
// the database's fee procedures take it (STATIONARY_NORM_DOCUMENT): 2019 to 2024 keep the 2018
// document, indexed by its coefficient of the year; 2025 and from 2026 the documents of their own
// rates.
int StationaryNormDocument(TDM& dm, int year, int period);
// The regulation the norms window preselects: as above up to 2018, none (0) for later years.
int PreselectedRegulation(TDM& dm, int year, int period);

// The norm of a pollutant row; Found false leaves the norm fields empty.
struct TPollutantNorm
{
    bool Found = false;
    int Document = 0;
    QString Name;          // NZV: the pollutant's name in the regulation
    double NormPdv = 0;    // NORMPDV, rounded to 2 decimals
    double Kind = 1;       // indexation coefficient
};

// A pollutant row as stored.
struct TPollutantRow
{
    qint64 Id = 0;
    int Code = 0;
    TOptional Num;
    TOptional Pdv, Vsv, Fact, Priv;
    double EmissPdv = 0, EmissVsv = 0, EmissSlim = 0;
    double SumPdv = 0, SumVsv = 0, SumSlim = 0, SumPriv = 0;
};

class TStationaryFee
{
public:
    explicit TStationaryFee(TDM& dm) : dm_(dm) {}

    // Reads the calculation and its permit; a calculation that is not there raises.
    void SetCalculation(qint64 id);
    qint64 CalculationId() const { return id_; }
    int Year() const { return year_; }
    int Period() const { return period_; }
    const TRazrVbr& Permit() const { return permit_; }

    int NormDocument() const { return StationaryNormDocument(dm_, year_, period_); }
    // The newest norm line of the pollutant of the year's document (any line for Num 0).
    TPollutantNorm LookupNorm(int code, int num);
    int FindPollutantNumber(int code);
    // The indexation coefficient of the document for the year; the last one asked is kept.
    double GetIndexationCoefficient(int document);
    // KEC of the enterprise's coefficient row as the fee takes it.
    double IncreasingFactor();
    // The law's coefficients of the calculation's year; the last year asked is kept.
    TFeeMultipliers Multipliers();

    // Completes the row before it is stored: its calculation, its line number, the permit's limits
    // and the fee. A row without pollutant raises "Не выбрано загрязняющее вещество".
    void CompleteRow(TPollutantRow& row);
    // Completes and stores every row of the calculation again.
    void Recalculate();

private:
    TOptional earlierQuartersPdv(const TPollutantRow& row);
    bool readPermitPollutant(int code, TPermitPollutant& pollutant);

    TDM& dm_;
    qint64 id_ = 0;
    QString kodp_, region_;
    int year_ = 0, period_ = 0;
    bool hasPermit_ = false;
    TRazrVbr permit_;
    int kindDocument_ = -1, kindYear_ = -1;
    double kind_ = 1;
    int multipliersYear_ = -1;
    TFeeMultipliers multipliers_;
};

}   // namespace emissionfee
