#pragma once
// The conversion of the older calculation lines (B0308) into calculations with pollutant rows: each
// quarter of an enterprise and region is cut into the periods of its permits (with the gap before
// the first permit, or after it), and the lines of each period become one calculation. Converted
// lines are marked 1; lines no period takes (no region, no such period) are marked 2 and stay.

#include "modules/airfee/core/FeeRules.h"

#include <QList>
#include <memory>

class TIBTransaction;

namespace emissionfee {

class TDM;

class TConvertDM
{
public:
    explicit TConvertDM(TDM& dm);
    ~TConvertDM();
    TConvertDM(const TConvertDM&) = delete;
    TConvertDM& operator=(const TConvertDM&) = delete;

    // Converts every unconverted line in one transaction; a failure rolls the whole run back and
    // is raised.
    void Convert();
    // The permit periods of a quarter (or of the year for another period) of the enterprise and
    // region, in the order the older lines number them.
    QList<TRazrVbr> BuildPermitPieces(const QString& region, const QString& kodp, int period, int year);

private:
    struct TGroup
    {
        int Year, Period;
        QString Kodp, Region;
    };
    void convertPiece(const TGroup& group, int index, const TRazrVbr& piece);

    TDM& dm_;
    std::unique_ptr<TIBTransaction> transaction_;
};

}   // namespace emissionfee
