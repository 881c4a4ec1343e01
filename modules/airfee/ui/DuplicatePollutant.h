#pragma once
// The post error of a pollutant list whose database refuses a second row of one pollutant: the
// user is told "Такое вещество уже выбрано", the post is abandoned and the new row dropped.

#include "platform/data/DataSet.h"

class QWidget;

namespace emissionfee {

// Other errors go on to Fallback (when given).
TDataSetErrorEvent DuplicatePollutantHandler(QWidget* owner, TDataSet* rows, TDataSetErrorEvent fallback = {});

}   // namespace emissionfee
