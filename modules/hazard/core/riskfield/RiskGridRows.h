#pragma once
// The rows of the risk grid's walk as FAILURE_FIELDS keeps them. The nodes of a row go in blocks of
// inserts, one statement execution a block instead of one a node (the calls into the engine cost
// more than its inserts), and each row is committed whole.

#include "modules/hazard/core/riskfield/RiskGridCalc.h"

#include "platform/db/IBSQL.h"

#include <map>
#include <memory>

namespace heldra {

class TRiskGridRows
{
public:
    explicit TRiskGridRows(const QString& siteId);
    // Inserts the nodes of the row in the data module's transaction and commits them (retaining).
    void Store(const TRiskGridLine& line);

private:
    TIBSQL& block(int nodes);

    const QString siteId_;
    std::map<int, std::unique_ptr<TIBSQL>> blocks_;   // prepared, by the nodes each inserts
};

}   // namespace heldra
