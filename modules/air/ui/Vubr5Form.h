#pragma once
// "Выбросы ЗВ по годам": for each source of the enterprise, its pollutants with the emission of the
// work year and the four before it, as tonnes a year, grams a second or concentration.

#include "shared/forms/Templ.h"

class QComboBox;
class TKVGrid;

class TVubr5Form final : public TKvForm
{
    Q_OBJECT

public:
    explicit TVubr5Form(QObject* caller = nullptr);
    ~TVubr5Form() override;

    TkvIBDataSet* IstDS;   // the sources of the five years
    TKVGrid* IstGrid;
    QComboBox* KindBox;    // "Выбросы, т/год", "Выбросы, г/с", "Концентрация, мг/м3"

    int FirstYear() const { return firstYear_; }
    int LastYear() const { return lastYear_; }
    // Binds the five value columns to MOG1-5, MOS1-5 or KONC1-5 (titles unchanged).
    void ChooseKind(int kind);

private:
    TDataSource* istSource_;
    int firstYear_;
    int lastYear_;
};

// The window over the module's year, modally.
void ShowEmissionsOverFiveYears(QWidget* owner);
