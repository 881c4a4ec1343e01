#pragma once
// The reference books of the car-park method: the specific emissions of cars, trucks and buses by
// category, engine type, petrol, year and characteristic (TAVT_SPUDF, which publishes the book for
// the calculation on leaving), and the settlements with their mean monthly temperatures (TAVT_GORF).

#include "modules/methods/ui/OlderBookForm.h"

class QComboBox;
class QLabel;
class QStackedWidget;

namespace methodbook {

class TAVT_SPUDF final : public TOlderBookForm
{
public:
    explicit TAVT_SPUDF(QWidget* owner);

    QComboBox *CategoryBox, *EngineBox, *YearBox, *PetrolBox, *KindBox;
    QLabel *PetrolLabel, *TitleLabel;
    TKVGrid* CharGrid;
    TKVGrid* KindGrid[3];
    QStackedWidget* KindPanels;
    TkvIBDataSet *Combinations, *Emissions;
    TDataSource* CombinationSource;

    // The IDs of the selectors (0 without a choice); the petrol kind is 1 for engine types above 2.
    int Selected(const QComboBox* box) const;
    int Petrol() const;
    void SelectCategory(int id);
    void SelectEngine(int id);
    void SelectPetrol(int id);
    void SelectYear(int id);
    void SelectKind(int id);
    // The characteristics "Выбор" offers: those of the category METAVT_UD1 has no row of yet.
    QString PickerSelect() const;
    QVariantMap PickerParams() const;
    void Pick();
    // "Выход": publishes the book through the procedure METAVT and closes.
    void Leave();

private:
    void reopenCombinations();
    void showTitle();
};

class TAVT_GORF final : public TOlderBookForm
{
public:
    explicit TAVT_GORF(QWidget* owner);

    TkvIBDataSet* Settlements;
    TKVGrid* Grid;
};

void ShowCarParkEmissionFactors();
void ShowSettlementTemperatures();

}   // namespace methodbook
