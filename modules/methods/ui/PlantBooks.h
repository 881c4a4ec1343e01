#pragma once
// The books of the process-plant methods: asphalt plants (natural losses of materials, mixing and
// crushing plants, the moisture and local-conditions coefficients), treatment facilities and
// recycled water (coefficient K1, concentrations of substances), smokestacks and vacuum systems.
// They only show their tables, except the mixing plants, whose technical data can be edited.

#include "modules/methods/ui/SprKl.h"

class QListWidget;

namespace methodbook {

// One table in one grid, nothing of it changeable.
class TPlantTableForm : public TSprKlForm
{
public:
    TkvIBDataSet* kvDataSet;
    TKVGrid* KVGrid;

protected:
    TPlantTableForm(QWidget* owner, const QString& caption, const QString& select, const char* gridName,
                    const std::vector<TBookColumn>& columns);
    void FitColumns() override;
};

class TAbzNormUbForm : public TSprKlForm
{
public:
    explicit TAbzNormUbForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // ABZMATSPR
    TkvIBDataSet* NormDS;      // ABZVIDHRSPR of the current material
    TKVGrid* KVGrid;
    TKVGrid* NormGrid;

protected:
    void FitColumns() override;
};

class TAbzObSprForm : public TSprKlForm
{
public:
    explicit TAbzObSprForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // ABZOBSPR
    TKVGrid* KVGrid;

protected:
    void FitColumns() override;
};

class TAbzVlSprForm : public TPlantTableForm
{
public:
    explicit TAbzVlSprForm(QWidget* owner);

protected:
    using TPlantTableForm::TPlantTableForm;
};

class TAbzMUSprForm : public TAbzVlSprForm
{
public:
    explicit TAbzMUSprForm(QWidget* owner);
};

class TAbzDrobSprForm : public TPlantTableForm
{
public:
    explicit TAbzDrobSprForm(QWidget* owner);
};

class TFiltrK1SprForm : public TPlantTableForm
{
public:
    explicit TFiltrK1SprForm(QWidget* owner);
};

// Objects of the chosen cleaning system (TipBox: TIP 0 or 1) and the concentrations of the current one.
class TFiltrKoncSprForm : public TSprKlForm
{
public:
    explicit TFiltrKoncSprForm(QWidget* owner);

    QListWidget* TipBox;
    TkvIBDataSet* ObjDS;    // FILTROBJSPR of the system
    TkvIBDataSet* KoncDS;   // FILTRKONCSPR of the current object
    TKVGrid* ObjGrid;
    TKVGrid* ZVGrid;

    void ChooseSystem(int index);

protected:
    void FitColumns() override;
};

// Cleaning systems with the specific emission of the chosen kind (TipBox: oil separators, VID 0, or
// cooling towers, VID 1) and the concentrations of the current system and kind.
class TWaterObKoncSprForm : public TSprKlForm
{
public:
    explicit TWaterObKoncSprForm(QWidget* owner);

    QListWidget* TipBox;
    TkvIBDataSet* ObjDS;    // WATEROBUDSPR
    TkvIBDataSet* KoncDS;   // WATEROBKONCSPR of the current system and the kind
    TKVGrid* ObjGrid;
    TKVGrid* ZVGrid;

    void ChooseKind(int index);
    int Vid() const { return vid_; }

protected:
    void FitColumns() override;

private:
    void readConcentrations();

    int vid_ = 0;
};

class TSmokeUstSprForm : public TPlantTableForm
{
public:
    explicit TSmokeUstSprForm(QWidget* owner);
};

class TSmokeEkvSprForm : public TPlantTableForm
{
public:
    explicit TSmokeEkvSprForm(QWidget* owner);
};

class TVakuumGrpSprForm : public TPlantTableForm
{
public:
    explicit TVakuumGrpSprForm(QWidget* owner);
};

}   // namespace methodbook
