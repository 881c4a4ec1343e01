#pragma once
// The reference tables of the damage assessment as pickers: land cost norms by zone (KLSONZ), land
// pollutants (klzf), standing timber of the enterprise (B3021) and soil oil capacity by moisture
// (klneg).

#include "modules/pipes/ui/RefTableWnd.h"

class QComboBox;
class QLabel;
class QTextEdit;
class TColumnTitlePanels;

namespace pipes {

// "Нормативы стоимости освоения новых земель": the norms of one zone; a new row takes the zone.
class TWindow23 : public TRefTableWnd
{
    Q_OBJECT
public:
    TWindow23();
    void SelectZone(int zone);   // 1 to 13
    QComboBox* ZoneBox = nullptr;
    QTextEdit* RegionsText = nullptr;

protected:
    QString SelectText() const override;
    void BindParams() override;
    void FitColumns() override;
};

// "Химические вещества загрязняющие земли": a new substance takes the next code.
class TWindow30 : public TRefTableWnd
{
    Q_OBJECT
public:
    TWindow30();
    void DeleteSubstance();
    QLabel* LevelPanel = nullptr;   // "Уровень загрязнения, в ПДК" over the level columns

protected:
    QString SelectText() const override;
    // The name column is titled with the unit while it is narrow.
    void FitColumns() override;
};

// "Древесина на корню": the timber of the enterprises the current one reaches.
class TWindow21 : public TRefTableWnd
{
    Q_OBJECT
public:
    TWindow21();
    TColumnTitlePanels* Titles = nullptr;   // the grid's titles

protected:
    QString SelectText() const override;
    void BindParams() override;
};

// "Нефтеемкость грунтов": the rows of one soil moisture; read-only.
class TWindow32 : public TRefTableWnd
{
    Q_OBJECT
public:
    TWindow32();
    void SelectMoisture(int entry);
    QComboBox* MoistureBox = nullptr;
    QWidget* MoisturePanel = nullptr;
    int Entry = -1;

protected:
    QString SelectText() const override;
    void FitColumns() override;
};

// "Удельная величина выбросов углеводородов в атмосферу с поверхности нефти, г/м3": the emissions
// of one density and temperature class; the chosen cell's value is the answer.
class TWindow22 : public TRefTableWnd
{
    Q_OBJECT
public:
    TWindow22();
    // The row of the first tabulated duration the hours reach (their fraction cut off).
    void MoveToDuration(double hours);
    void ChooseCurrent() override;
    QComboBox *DensityBox = nullptr, *TemperatureBox = nullptr;
    // The panels over the titles: the duration's over its column, the thickness's over the rest.
    QLabel *DurationPanel = nullptr, *ThicknessPanel = nullptr;
    int Chosen = 0;

protected:
    QString SelectText() const override;
    void BindParams() override;
    // The thickness columns share what the duration column leaves; the panels follow them.
    void FitColumns() override;

private:
    // The status bar's second panel: the long name of the selected column or the focused control's hint.
    void showHint();
};

QString SelectNewLandCostNorm(QPointer<QWidget>& waitForm);
QString SelectLandPollutant(QPointer<QWidget>& waitForm, const QString& currentKzf);
QString SelectStandingTimber(QPointer<QWidget>& waitForm);
QString SelectSoilOilCapacity(QPointer<QWidget>& waitForm, double moisture);
int SelectHydrocarbonEmission(QPointer<QWidget>& waitForm, double density, double temperature, double duration);

}   // namespace pipes
