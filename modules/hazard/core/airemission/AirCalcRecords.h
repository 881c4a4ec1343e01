#pragma once
// The rows of one air-emission calculation: its header (HELDRA_FAILURE), the main row of common
// inputs (HELDRA_INFO, CL05 = 99) and one row per pollutant (CL05 = 88), with the steps every
// method's window takes on them: opening, computing each pollutant by the method, the total, the
// transfer of the results to CALC_POLLUTANT and the closing that marks the calculation's method.

#include "modules/hazard/core/airemission/AirEmissionMethod.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"

#include <QString>
#include <QStringList>

namespace heldra {

inline constexpr int MainRowMark = 99;
inline constexpr int PollutantRowMark = 88;

class TAirCalcRecords
{
public:
    explicit TAirCalcRecords(const TAirEmissionMethod& method);
    TAirCalcRecords(const TAirCalcRecords&) = delete;
    TAirCalcRecords& operator=(const TAirCalcRecords&) = delete;

    // Reads the calculation, its pollutants and its main row, making the main row when missing.
    void Open(const QString& calculationId);
    const TAirEmissionMethod& Method() const { return method_; }
    QString CalculationId() const { return calculationId_; }

    int Mode();    // CL01
    int Basis();   // CL04
    // Writes a selector's value into the main row and posts it.
    void SetMode(int mode);
    void SetBasis(int basis);
    // Writes a value into a field of the main row and posts it.
    void SetMainValue(const char* field, const QVariant& value);

    // Adds a pollutant row with what the classifiers know of it and posts it.
    void AddPollutant(const QString& code, const QString& name, const QString& substanceCode, long double molarMass,
                      long double vapourPressure);
    // The classifier name of a pollutant code and the substance code of its CAS number (empty when none).
    static QString PollutantName(const QString& code);
    static QString SubstanceCodeOf(const QString& pollutantCode);

    // Computes K5, K8 and K6 of every pollutant by the method; the method's complaints about the
    // inputs instead, with nothing computed.
    QStringList CalculateAll();
    // "Итого Yi, мольн. д.: " and the sum of K1 with six decimals.
    QString TotalText();
    // Replaces the calculation's CALC_POLLUTANT rows by the pollutants' results; false (and nothing
    // written) when the calculation has no emission source or its number is empty or 0.
    bool Transfer();
    // Posts pending edits and marks the calculation with the method's code.
    void SaveAll();

    // The variables of the print: source, number, operating time (when the method prints it) and PID.
    QStringList PrintVariables();
    bool HasPollutants();
    // Hands the pollutant rows to the next Java report under the name its templates read ("ZV").
    void RegisterReportDataSets();

    TkvIBDataSet Calculation;
    TkvIBDataSet Main;
    TkvIBDataSet Pollutants;
    TDataSource CalculationSource{&Calculation};
    TDataSource MainSource{&Main};
    TDataSource PollutantsSource{&Pollutants};

private:
    void takeAllocationTime();
    void openRows(TkvIBDataSet& rows, int mark);
    void postPending(TkvIBDataSet& rows);

    const TAirEmissionMethod& method_;
    QString calculationId_;
};

// "8 часов в сутки, 250 суток в год" for the daily basis (1), "8760 часов в год" otherwise.
QString WorkingTimeText(int basis, double hours, double days);
// Reads a numeric column of a data set's current row; 0 for NULL.
TRowValue RowValues(TDataSet& dataSet);

}   // namespace heldra
