#include "modules/methods/core/MethodRegistry.h"

#include "modules/methods/core/MDM.h"

#include <memory>

namespace methodbook {

namespace {

std::unique_ptr<TkvIBDataSet> registry;

void commitRetaining(TDataSet* dataSet)
{
    static_cast<TkvIBDataSet*>(dataSet)->Transaction()->CommitRetaining();
}

}   // namespace

TkvIBDataSet& MethodRegistry()
{
    if (!registry) {
        registry = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        registry->SelectSQL().SetText(QStringLiteral("select * from normdok\nwhere id=3\norder by num"));
        registry->SetTablename(QStringLiteral("NORMDOK"));
        registry->AutoGen = true;
        registry->CanInsert = false;
        registry->CanDelete = false;
        registry->AfterPost = commitRetaining;
    }
    return *registry;
}

void PositionMethodRegistry(int kod)
{
    TkvIBDataSet& dataSet = MethodRegistry();
    if (!dataSet.Active())
        dataSet.Open();
    dataSet.Locate(QStringLiteral("KOD"), kod, {});
}

void ReleaseMethodRegistry()
{
    registry.reset();
}

}   // namespace methodbook
