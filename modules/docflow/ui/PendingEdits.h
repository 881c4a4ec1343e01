#pragma once
// Posting what a window's data set holds in edit or insert, before it reloads, prints or closes.

#include "platform/data/DataSet.h"

namespace paperflow {

inline void PostPending(TDataSet& data)
{
    if (data.State() == dsEdit || data.State() == dsInsert)
        data.Post();
}

}   // namespace paperflow
