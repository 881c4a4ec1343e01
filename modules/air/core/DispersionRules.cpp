/*
 * Chooses the limit a concentration is measured against, converts between a concentration and its
 * share of that limit, and fills missing keys of a map row. A limit of zero or less gives no
 * conversion result, which also avoids a division by zero.
 */
#include "modules/air/core/DispersionRules.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace {

constexpr double Smallest = 1e-8;

}   // namespace

double PermissibleConcentration(const QVariant& pdmp, const QVariant& pdcc, const QVariant& obuv)
{
    // A missing value reads as 0 and falls through to the next candidate.
    if (pdmp.toDouble() >= Smallest)
        return pdmp.toDouble();
    if (pdcc.toDouble() >= Smallest)
        return pdcc.toDouble();
    return obuv.toDouble();
}

std::optional<double> ShareOfPermissible(double concentration, double permissible)
{
    if (permissible <= 0)
        return std::nullopt;
    return concentration / permissible;
}

std::optional<double> ConcentrationOfShare(double share, double permissible)
{
    if (permissible <= 0)
        return std::nullopt;
    return share * permissible;
}

void FillMapRowKeys(TDataSet* row, const QString& region)
{
    if (TField* reg = row->FindField(QStringLiteral("REG")); reg && reg->AsString().isEmpty())
        reg->SetAsString(region);
    // Only a NULL is replaced, so a stored 0 survives.
    if (TField* site = row->FindField(QStringLiteral("NP")); site && site->IsNull())
        site->SetAsInteger(1);
}
