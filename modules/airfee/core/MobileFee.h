#pragma once
// The fee for the fuel of mobile sources over the database: the fuel's norm of the year, its
// indexation coefficient, the enterprise's coefficient KECP, the completion of a fuel row before it
// is stored and the registration numbers of the negative-impact objects.

#include "modules/airfee/core/FeeRules.h"

#include <QString>
#include <QVariantList>

namespace emissionfee {

class TDM;

struct TFuelNorm
{
    bool Found = false;
    QString Name, Unit;
    double Nplt = 0;
};

// The list a picker shows: its statement and values.
struct TBoundSelect
{
    QString Sql;
    QVariantList Params;
};

class TMobileFee
{
public:
    TMobileFee(TDM& dm, const QString& kodp, const QString& region, int year, int period)
        : dm_(dm), kodp_(kodp), region_(region), year_(year), period_(period)
    {
    }

    // The fuel's newest norm of the document of the year (the row's own document from 2005 on).
    TFuelNorm FuelNorm(int fuel, int ownDocument);
    // The indexation coefficient of the row's document for the year, as the fee takes it.
    double Kind(int document);
    // KECP of the enterprise's coefficient row as the fee takes it.
    double IncreasingFactor();
    // The document of the fuel's newest norm not later than the year's; 0 when none.
    int NormDocumentOf(int fuel);
    // REG867P of the enterprise's objects in the region.
    QString RegistrationNumber(const QString& kodp, const QString& region);
    // The enterprise whose object of the register has the number (its part from the sixth
    // character), registered by the year in the window's region; empty when none or the number is
    // five characters or fewer.
    QString EnterpriseOfRegistration(const QString& number);

    // The fuels of the year's document, and the registration numbers of the enterprise's objects.
    TBoundSelect FuelList() const;
    TBoundSelect RegistrationList();

private:
    TDM& dm_;
    QString kodp_, region_;
    int year_, period_;
};

}   // namespace emissionfee
