#pragma once
// The dialog that finds the volume of dry flue gases of a boiler from the fuel composition: the
// composition of the fuel brand is copied into the calculation's TOPLHAR row, where it may be
// edited before the volumes are calculated and stored.

#include "shared/data/kvIBDataSet.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class QPushButton;
class TDataSource;

namespace methodbook {

// The dialog of the volume of dry flue gases from the fuel composition of a calculation.
class TRastVsgForm final : public QDialog
{
public:
    TRastVsgForm(QWidget* owner, double kfa, bool gaseous, std::int64_t calculationId, int fuelId);
    ~TRastVsgForm() override;

    std::unique_ptr<TkvIBDataSet> Row;
    TDataSource* RowSource;
    QPushButton* CalcButton;     // "Расчитать"
    QPushButton* CancelButton;   // "Отмена"
    double Result = 0;

    void Calculate();

private:
    double kfa_;
    bool gaseous_;
};

}   // namespace methodbook
