#pragma once
// The book of the battery works method: the kinds of work, their processes and the specific
// emissions of a process, shown only (TBATSPR1F).

#include "modules/methods/ui/OlderBookForm.h"

namespace methodbook {

class TBATSPR1F final : public TOlderBookForm
{
public:
    explicit TBATSPR1F(QWidget* owner);

    TkvIBDataSet *Kinds, *Processes, *Emissions;
    TKVGrid *KindGrid, *ProcessGrid, *EmissionGrid;
};

void ShowBatteryEmissionFactors();

}   // namespace methodbook
