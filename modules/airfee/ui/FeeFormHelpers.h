#pragma once
// Small pieces the module's windows share: a field's value as the fee takes it, whether a data set
// is being edited, a read-only edit of a panel and the hourglass over a piece of work.

#include "modules/airfee/core/FeeRules.h"

class QLineEdit;
class QWidget;
class TDataSet;

namespace emissionfee {

// The field's value; none when it is empty.
TOptional FieldValue(TDataSet* dataSet, const char* name);
bool Editing(const TDataSet* data);
// Named Name; Width 0 leaves the width to the layout.
QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name, int width);

// The hourglass until the end of a scope, also when it ends by an error.
struct TWaitCursor
{
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}   // namespace emissionfee
