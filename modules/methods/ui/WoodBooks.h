#pragma once
// The reference books of the woodworking method: equipment with its specific emissions
// (TDER_SPMEXF), domestic and foreign resins (TDER_SPSM4F, TDER_SPSMOLF), water dispersions with
// their hidden brand row (TDER_SPDISF), the emissions by formaldehyde and ammonia content that keep
// METDER_SM5 (TDER_SPFAMF), the kinds of wood dust (TDER_SPOTXF) and the dust collectors
// (TDER_SPGOUF), which alone hands a choice back.

#include "modules/methods/ui/OlderBookForm.h"

class QComboBox;

namespace methodbook {

class TDER_SPMEXF final : public TOlderBookForm
{
public:
    explicit TDER_SPMEXF(QWidget* owner);

    QComboBox* Production;
    TkvIBDataSet *Productions, *Equipment, *Emissions;
    TKVGrid *EquipGrid, *ZvGrid;

    void SelectProduction(int production);

private:
    int production_ = 0;
};

// The resins of one origin: groups, their brands and the substances of a brand.
class TDerResinBook : public TOlderBookForm
{
public:
    // origin: 1 domestic, 2 foreign.
    TDerResinBook(QWidget* owner, const QString& caption, int istInfCode, int origin);

    const int Origin;
    TkvIBDataSet *Resins, *Brands, *Substances;
    TKVGrid *ResinGrid, *BrandGrid, *SubstanceGrid;

    // A resin row left without a name is dropped once a detail grid has the focus; the substances
    // are read-only while no brand is current.
    void CheckDetails();

protected:
    bool event(QEvent* event) override;
};

class TDER_SPSM4F final : public TDerResinBook
{
public:
    explicit TDER_SPSM4F(QWidget* owner);
};

class TDER_SPSMOLF final : public TDerResinBook
{
public:
    explicit TDER_SPSMOLF(QWidget* owner);
};

class TDER_SPDISF final : public TOlderBookForm
{
public:
    explicit TDER_SPDISF(QWidget* owner);

    TkvIBDataSet *Dispersions, *Substances;
    TKVGrid *DispersionGrid, *SubstanceGrid;

    // "Выход": a dispersion without a name is dropped, then the window closes.
    void ReturnActExecute();

private:
    void ensureBrand();
};

class TDER_SPFAMF final : public TOlderBookForm
{
public:
    explicit TDER_SPFAMF(QWidget* owner);

    TkvIBDataSet* Contents;
    TKVGrid* Grid;

    // Rewrites METDER_SM5 from the contents (KL1 as formaldehyde, KL2 as ammonia).
    void Action1Execute();
};

class TDER_SPOTXF final : public TOlderBookForm
{
public:
    explicit TDER_SPOTXF(QWidget* owner);

    TkvIBDataSet* Kinds;
    TKVGrid* Grid;
};

class TDER_SPGOUF final : public TOlderBookForm
{
public:
    // Mode 1 edits the book; any other mode offers the choice.
    TDER_SPGOUF(QWidget* owner, int mode);

    TkvIBDataSet* Collectors;
    TKVGrid* Grid;
    QToolBar* ChoiceBar;
    QAction *ChooseAct, *ExitAct;
    int ChosenId = 0;
};

void ShowWoodEquipmentEmissions();
void ShowDomesticResins();
void ShowForeignResins();
void ShowWaterDispersions();
void ShowResinFormaldehydeAmmonia();
void ShowWoodDustKinds();
// The collector chosen with "Выбор" (mode other than 1), else 0.
int SelectWoodDustCollector(int mode);

}   // namespace methodbook
