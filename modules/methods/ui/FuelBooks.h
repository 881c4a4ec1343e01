#pragma once
// The books of the combustion methods: boiler kinds with their losses by fuel kind, fuels by type,
// fuel kinds, the compositions of fuels, burners and the fuels of tube furnaces.

#include "modules/methods/ui/SprKl.h"

class QComboBox;
class QListWidget;
class QTabWidget;

namespace methodbook {

class THarTopForm : public TSprKlForm
{
public:
    explicit THarTopForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // BOILER
    TkvIBDataSet* ToplDS;      // KFKOT of the current boiler
    TDataSource* ToplSource;
    TKVGrid* KVGrid;
    TKVGrid* ToplGrid;

    bool BoilerHasId() const;
    // The fuel kinds the current boiler has no row for, into the current KFKOT row.
    void ShowFuelKinds();

protected:
    std::vector<TDataSet*> PendingOnClose() override;
    void FitColumns() override;
};

// Fuels of the type chosen in TipBox.
class THarToplForm : public TSprKlForm
{
public:
    explicit THarToplForm(QWidget* owner);

    QListWidget* TipBox;
    TkvIBDataSet* kvDataSet;   // MARTOPL
    TKVGrid* KVGrid;

    int ChosenType() const;
    void ChooseType(int row);
    // The fuel kinds of the chosen type, into the current fuel's ID_TYPE.
    void ShowFuelKinds();

protected:
    // The fuel types offered (a select of ID and NAME of TIPTOPL).
    THarToplForm(QWidget* owner, const QString& typeSelect);
    void FitColumns() override;
};

class THarToplKuznForm : public THarToplForm
{
public:
    explicit THarToplKuznForm(QWidget* owner);
};

class THarToplAbzForm : public THarToplForm
{
public:
    explicit THarToplAbzForm(QWidget* owner);
};

// Fuel kinds of the chosen type: existing kinds can be changed, none added or deleted.
class TVidToplForm : public TSprKlForm
{
public:
    explicit TVidToplForm(QWidget* owner);

    QListWidget* TipBox;
    TkvIBDataSet* kvDataSet;   // TYPETOPL
    TKVGrid* KVGrid;

    void ChooseType(int row);

protected:
    void FitColumns() override;
};

// The composition of every fuel, one line per fuel: gases (GASHAR), solid and liquid fuels (TVHAR).
class THimHarToplForm : public TSprKlForm
{
public:
    explicit THimHarToplForm(QWidget* owner);

    QTabWidget* PageControl1;
    TkvIBDataSet *GasDS, *TvDS, *WDS;
    TKVGrid *KVGrid, *TvGrid, *WGrid;

protected:
    std::vector<TDataSet*> PendingOnClose() override;
    void FitColumns() override;
};

class TGorForm : public TSprKlForm
{
public:
    explicit TGorForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // SPRTIPG
    TKVGrid* KVGrid;

protected:
    void FitColumns() override;
};

// Fuels of tube furnaces by kind, read only.
class TTrubPToplForm : public TSprKlForm
{
public:
    explicit TTrubPToplForm(QWidget* owner);

    QComboBox* VidBox;
    TkvIBDataSet* kvDataSet;   // SPRTOPL2
    TKVGrid* KVGrid;

    void ChooseKind(int index);

protected:
    void FitColumns() override;
};

}   // namespace methodbook
