#pragma once

#include "platform/data/DataSet.h"

// Posts the row being edited and goes back to editing, with the data set's post-after-edit switch
// off meanwhile so that the controls' final writes do not post again.
inline void PostAndEditAgain(TDataSet& dataSet, bool& postAfterEdit)
{
    postAfterEdit = false;
    try {
        dataSet.Post();
        dataSet.Edit();
    } catch (...) {
        postAfterEdit = true;
        throw;
    }
    postAfterEdit = true;
}
