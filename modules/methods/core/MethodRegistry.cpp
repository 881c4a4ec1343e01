/*
 * Keeps one shared data set of method rows, created on demand and reused by later callers.
 * References from MethodRegistry become invalid after ReleaseMethodRegistry, and the next call
 * builds a new set.
 */
#include "modules/methods/core/MethodRegistry.h"

#include "modules/methods/core/BookData.h"

#include <memory>

namespace methodbook {

namespace {

std::unique_ptr<TkvIBDataSet> registry;

}   // namespace

TkvIBDataSet& MethodRegistry()
{
    if (!registry) {
        registry = NewBookDataSet(QStringLiteral("select * from normdok\nwhere id=3\norder by num"),
                                  QStringLiteral("NORMDOK"));
        registry->CanInsert = false;
        registry->CanDelete = false;
    }
    return *registry;
}

void PositionMethodRegistry(int kod)
{
    TkvIBDataSet& dataSet = MethodRegistry();
    // MethodRegistry only creates the set, so it may still be closed here.
    if (!dataSet.Active())
        dataSet.Open();
    dataSet.Locate(QStringLiteral("KOD"), kod, {});
}

void ReleaseMethodRegistry()
{
    registry.reset();
}

}   // namespace methodbook
