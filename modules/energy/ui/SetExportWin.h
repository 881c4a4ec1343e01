#pragma once
// "Настройка выгрузки энергопаспорта": which objects and passport periods the export of block 820
// takes; on "Выгрузка" the export rows are written.

#include "modules/energy/core/PassportExport.h"

#include "shared/forms/VestraForm.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace powerdoc {

class TSetExportWin final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSetExportWin(const QString& kodp);

    void UpdateStates();
    // "Выгрузка": the choice; the window closes with OK.
    void Confirm();

    QLabel* EnterpriseLabel = nullptr;
    QRadioButton* AllObjects = nullptr;
    QRadioButton* OneObject = nullptr;
    QComboBox* ObjectBox = nullptr;
    QGroupBox* Periods = nullptr;
    QRadioButton* AllPeriods = nullptr;
    QRadioButton* Operational = nullptr;
    QRadioButton* OnePeriod = nullptr;
    QComboBox* PeriodBox = nullptr;
    QStringList ObjectIds;
    QStringList PeriodIds;
    TPassportExportChoice Choice;

private:
    void readPeriods();
};

// True when the user confirmed and the rows were written.
bool PrepareEnergyPassportExport(const QString& kodp);

}   // namespace powerdoc
