#pragma once
// The specific emissions of welding, surfacing and cutting of metals (TSVARK2F, a browser that
// prints its tables) and of the mechanical treatment of metals in five pages (TMEXANSPRF, whose
// emission values are edited in place).

#include "modules/methods/ui/OlderBookForm.h"

class QComboBox;
class QStackedWidget;
class QTabWidget;

namespace methodbook {

class TSVARK2F final : public TOlderBookForm
{
public:
    explicit TSVARK2F(QWidget* owner);

    QComboBox* DBLookupComboBox1;   // technology
    TKVGrid* ProcGrid;
    QStackedWidget* Panels;
    // Technology 20: metals, thicknesses, cut emissions.
    TKVGrid *MetalGrid, *TolGrid, *Zv52Grid;
    // 12 and 15: the emissions of the process.
    TKVGrid* Zv53Grid;
    // 11: materials, gas media, their emissions.
    TKVGrid *Mat11Grid, *SostGrid, *Zv52SostGrid;
    // 16: materials and the emissions stored under process 60.
    TKVGrid *Mat16Grid, *Zv60Grid;
    // Any other: materials and their emissions.
    TKVGrid *MatGrid, *ZvGrid;

    TkvIBDataSet *Technologies, *Processes, *Materials, *Thicknesses, *Media, *Zv, *Zv52, *Zv52Sost, *Zv53, *Zv60;

    int Technology() const;
    void SelectTechnology(int technology);
    // Prints the current technology's emissions with its template.
    void PrintTechnology();

private:
    void processChanged();
    void materialChanged();
};

class TMEXANSPRF final : public TOlderBookForm
{
public:
    explicit TMEXANSPRF(QWidget* owner);

    QTabWidget* PageControl1;
    TkvIBDataSet *Equipment, *Operations, *Diameters, *Emissions, *Cooling;
    // Per page: the upper grid (equipment or, on page 3, operations).
    TKVGrid* UpperGrid[5];
    TKVGrid *DiamGrid[3], *ZvGrid[4], *VidoxGrid;

    int Page() const;   // 1 to 5
    void SetPage(int page);

private:
    void equipmentChanged();
    void diameterChanged();
};

void ShowWeldingEmissionFactors();
void ShowMachiningEmissionFactors();

}   // namespace methodbook
