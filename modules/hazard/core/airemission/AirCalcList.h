#pragma once
// The data of the list of an enterprise's air-emission calculations of one method: the emission
// sources that have calculations of the method (HELDRA_AIR) and the calculations of the enterprise's
// allocation sources (HELDRA_FAILURE rows with ADD_ID a B0101 row), with the defaults of new rows.

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"

#include <QString>
#include <vector>

namespace heldra {

// An air method's HELDRA_METODICS identifier for a method code (code + 1, or code − 999 for the
// typical codes from 999 on).
int AirMethodId(int methodCode);
// "name (document)" of the method of a code; "Расчетная методика" for a code without a method.
QString AirMethodCaption(int methodCode);

struct TAirMethodItem
{
    QString Caption;
    int Code = 0;   // HELDRA_METODICS.ID + 999
};
// The methods of group 7 in the order HELDRA_QGROUP lists them.
std::vector<TAirMethodItem> AirMethodMenu();

// An allocation source of the current emission source.
struct TAllocationSource
{
    QString Id;
    QString Caption;   // IN_ and NKOB
};

class TAirCalcList
{
public:
    TAirCalcList();
    TAirCalcList(const TAirCalcList&) = delete;
    TAirCalcList& operator=(const TAirCalcList&) = delete;

    // Re-reads both lists for the method; with a source number only that source, made when missing;
    // with a calculation id only that calculation.
    void Open(int methodCode, const QString& calculationId, const QString& sourceNumber);
    int MethodCode() const { return methodCode_; }

    // Whether the calculation id the list was opened with names a calculation.
    bool HasCalculation(const QString& calculationId) const;

    // The allocation sources of the current emission source, numbered as the menu shows them.
    std::vector<TAllocationSource> AllocationSources();
    // Writes the allocation source into the current calculation and posts it.
    void SetAllocationSource(const TAllocationSource& source);
    // The emission sources of the enterprise's inventory that the method has no row for yet (NIZ,
    // NKIZ), for the source picker.
    QString FreeSourcesSql() const;
    QVariantList FreeSourcesParams() const;
    // After a source number was picked: the source's name from the inventory, posted.
    void TakeSourceName();

    TkvIBDataSet Sources;
    TkvIBDataSet Calculations;
    TDataSource SourcesSource{&Sources};
    TDataSource CalculationsSource{&Calculations};

private:
    QString inventoryName(const QVariant& niz) const;

    int methodCode_ = 0;
    QString calculationId_;
    QString sourceNumber_;
};

}   // namespace heldra
