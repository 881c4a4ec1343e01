#pragma once
// One air-emission method as the calculation window sees it: its code, name, the defaults of a new
// main row, the emission of one pollutant from the main row and the pollutant's row, its print
// templates and its help topic. The window's design is the same for every method; each method is
// one of these, found by its code.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace heldra {

class TAirCalcRecords;

// A numeric column of a row; 0 for NULL.
using TRowValue = std::function<long double(const char* field)>;

// The emission of one pollutant: K5 in the method's own unit, K8 in g/s and K6 in t/yr.
struct TPollutantEmission
{
    long double Emission = 0;
    long double GramsPerSecond = 0;
    long double TonnesPerYear = 0;
};

class TAirEmissionMethod
{
public:
    virtual ~TAirEmissionMethod() = default;

    virtual int Code() const = 0;
    // The window's caption.
    virtual QString Name() const = 0;
    // Columns a new main row takes besides CL01 = 1 and CL04 = 1.
    virtual std::vector<std::pair<const char*, QVariant>> Defaults() const { return {}; }
    // One line per missing or wrong input of the main row, each beginning with "- "; nothing is
    // computed while there is any.
    virtual QStringList CheckInputs(const TRowValue&) const { return {}; }
    virtual TPollutantEmission Compute(const TRowValue& main, const TRowValue& pollutant) const = 0;
    // The template file of a mode, in the module's templates folder.
    virtual QString TemplateName(int mode) const = 0;
    // The topic of the method in the air methods' help file.
    virtual QString HelpTopic() const = 0;
    // Whether the print tells the operating time (_ВремяРаботы).
    virtual bool PrintsWorkingTime() const { return false; }
    // Print variables of the method's own, after PID.
    virtual QStringList MethodPrintVariables(const TRowValue&) const { return {}; }
    // Whether CL01 of the main row is the window's mode (1 on a new row) rather than an input.
    virtual bool HasModes() const { return true; }
    // Whether a new main row takes its hours a day (Z1) and days a year (Z2) from the allocation
    // source of the calculation.
    virtual bool TakesAllocationTime() const { return false; }
    // What the method derives from all pollutants once each is computed.
    virtual void CompleteCalculation(TAirCalcRecords&) const {}
};

// The method of a code; none for a code without a calculation window.
const TAirEmissionMethod* FindAirEmissionMethod(int code);

// Hours a year of the main row's operating time (CL04, Z1, Z2).
long double MainRowOperatingHours(const TRowValue& main);

}   // namespace heldra
