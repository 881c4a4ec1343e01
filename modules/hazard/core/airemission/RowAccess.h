#pragma once
// Small helpers over the rows the air-emission lists and windows edit.

#include "shared/data/kvIBDataSet.h"

#include "platform/db/IBTransaction.h"

namespace heldra {

// Every post and delete of these rows is kept at once, the transaction staying open.
inline void CommitRetaining(TDataSet* dataSet)
{
    static_cast<TkvIBDataSet*>(dataSet)->Transaction()->CommitRetaining();
}

inline TField* Field(TDataSet& dataSet, const char* name)
{
    return dataSet.FieldByName(QString::fromLatin1(name));
}

inline bool Editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

}   // namespace heldra
