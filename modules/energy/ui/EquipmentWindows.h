#pragma once
// Two windows of fixed content the module opens by task: the equipment kinds (tasks 254 and 256)
// and the formula sheet of a building's heat consumption for heating (task 10).

#include "shared/forms/VestraForm.h"

namespace powerdoc {

class TForm4 final : public TVestraForm
{
    Q_OBJECT

public:
    TForm4(const QString& taskNumber, const QString& task);

    QString TaskNumber;
    QString Task;
};

class TCalcTE final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TCalcTE(const QString& task);

    QString Task;
};

void ShowEquipmentKindsWindow(const QString& taskNumber, const QString& task);
void ShowHeatConsumptionWindow(const QString& task);

}   // namespace powerdoc
