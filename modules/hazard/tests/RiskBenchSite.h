#pragma once
// The site of the risk-grid benchmark on an embedded database: two scenarios with three built-in
// sources between them (a cloud explosion, a pool fire and a fireball) and a 120 x 80 node grid at a
// step of 2 m. The benchmark times its grid; the tests hold its stored nodes to the values they had.

#include "modules/hazard/core/riskfield/RiskMapBinding.h"
#include "modules/hazard/core/riskfield/RiskScenarios.h"

class TempDatabase;

namespace heldra {

struct TRiskBenchSite
{
    // Writes the site into the database and makes the module's data module on it.
    explicit TRiskBenchSite(TempDatabase& database);

    static constexpr int Columns = 120;   // nodes along X, each one row of the walk
    static constexpr int Rows = 80;       // nodes along Y in each
    TRiskFieldSite Site{{QStringLiteral("700"), {}, {}}, 0};
    TRiskMapBinding Binding{{100000, 0, 50, 50, 428, 50}, 96};
    // A step of 2 m is 8 pixels.
    TCalcRect Area{50, 50, 50 + (Columns - 1) * 8, 50 + (Rows - 1) * 8};
};

}   // namespace heldra
