#include "modules/hazard/core/riskfield/RiskGridRows.h"

#include "modules/hazard/core/DM.h"

#include <algorithm>

namespace heldra {

namespace {

// Keeps a block's text well within the engine's limit on a statement's length.
constexpr size_t MaxBlockNodes = 100;

// The site, X and XM bound once a block; Y, YM and PA of each node after them.
QString BlockSql(int nodes)
{
    QString parameters = QStringLiteral("IDM type of column FAILURE_FIELDS.IDM = ?, X type of column FAILURE_FIELDS.X = ?, "
                                        "XM type of column FAILURE_FIELDS.XM = ?");
    QString inserts;
    for (int i = 0; i < nodes; ++i) {
        parameters += QStringLiteral(", Y%1 type of column FAILURE_FIELDS.Y = ?, YM%1 type of column FAILURE_FIELDS.YM = ?, "
                                     "PA%1 type of column FAILURE_FIELDS.PA = ?")
                          .arg(i);
        inserts += QStringLiteral("  insert into FAILURE_FIELDS (ID, IDM, XM, YM, X, Y, PA) "
                                  "values (next value for GEN_GENID, :IDM, :XM, :YM%1, :X, :Y%1, :PA%1);\n")
                       .arg(i);
    }
    return QStringLiteral("execute block (%1)\nas\nbegin\n%2end").arg(parameters, inserts);
}

}   // namespace

TRiskGridRows::TRiskGridRows(const QString& siteId) : siteId_(siteId) {}

TIBSQL& TRiskGridRows::block(int nodes)
{
    std::unique_ptr<TIBSQL>& statement = blocks_[nodes];
    if (!statement) {
        statement = std::make_unique<TIBSQL>(&DM->MainDB, &DM->MainTR);
        statement->ParamCheck = false;   // the block's own :names are no parameters of the statement
        statement->SetSQL(BlockSql(nodes));
        statement->Prepare();
    }
    return *statement;
}

void TRiskGridRows::Store(const TRiskGridLine& line)
{
    if (!DM->MainTR.InTransaction())
        DM->MainTR.StartTransaction();
    for (size_t first = 0; first < line.Ys.size(); first += MaxBlockNodes) {
        const int nodes = int(std::min(MaxBlockNodes, line.Ys.size() - first));
        TIBSQL& statement = block(nodes);
        statement.Params(0).SetAsString(siteId_);
        statement.Params(1).SetAsInteger(line.X);
        statement.Params(2).SetAsDouble(line.XM);
        for (int i = 0; i < nodes; ++i) {
            statement.Params(3 + 3 * i).SetAsInteger(line.Ys[first + size_t(i)]);
            statement.Params(4 + 3 * i).SetAsDouble(line.YMs[first + size_t(i)]);
            statement.Params(5 + 3 * i).SetAsDouble(line.PAs[first + size_t(i)]);
        }
        statement.ExecQuery();
        statement.Close();
    }
    DM->MainTR.CommitRetaining();
}

}   // namespace heldra
