#pragma once
// The dialog that computes the molar masses of the hydrocarbon groups of an associated petroleum
// gas of a separator from its composition, with its print.

#include "modules/methods/core/VesselCalc.h"

#include <QDialog>
#include <cstdint>

class QPushButton;

namespace methodbook {

class TValueTable;

class TRastPNGForm final : public QDialog
{
public:
    TRastPNGForm(QWidget* owner, std::int64_t calculationId);

    TValueTable* Composition;   // the components of the gas with their content, % by volume
    QPushButton* OkButton;      // "ОК"
    QPushButton* PrintButton;   // "Результаты расчета"
    QPushButton* CancelButton;  // "Отмена"

    // Computes and stores the molar shares; the masses of the last calculation.
    const TGasMolarMass& CalculateMolarMass();
    const TGasMolarMass& Result() const { return result_; }
    void PrintResults();

private:
    void refill();

    std::int64_t id_;
    TGasMolarMass result_;
};

}   // namespace methodbook
