/*
 * Holds the module's one shared state and resolves year 0.
 */
#include "modules/docflow/core/PaperflowState.h"

namespace paperflow {

TPaperflowState Paperflow;

int YearOrCurrent(int year)
{
    return year != 0 ? year : QDate::currentDate().year();
}

}   // namespace paperflow
