#pragma once
// The books of the oil-and-gas methods: substances with their Antoine constants, the compositions
// of oils and oil products, the tank coefficients, the vapour concentrations of filling stations
// and depots, and the constants of gases and liquids.

#include "modules/methods/ui/SprKl.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace methodbook {

class TFizHimForm : public TSprKlForm
{
public:
    explicit TFizHimForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // METSPR7
    TkvIBDataSet* AnDS;        // METSPR8 of the current substance
    TKVGrid* DBGrid;
    TKVGrid* AnGrid;

protected:
    std::vector<TDataSet*> PendingOnClose() override;
    void FitColumns() override;
};

// Oil products of one category (KAT, KAT2) and the composition of the current one.
class TSostSludgeForm : public TSprKlForm
{
public:
    TSostSludgeForm(QWidget* owner, qint16 kat, qint16 kat2);

    qint16 Kat, Kat2;
    TkvIBDataSet* kvDataSet;   // METSPRAZS2
    TkvIBDataSet* AnDS;        // METSPRAZS3
    TKVGrid* DBGrid;
    TKVGrid* AnGrid;

protected:
    std::vector<TDataSet*> PendingOnClose() override;
    void FitColumns() override;
};

// A read-only table of coefficients, optionally by a kind chosen in ComboBox1.
class TSprTehRezForm : public TSprKlForm
{
public:
    QComboBox* ComboBox1 = nullptr;
    TkvIBDataSet* kvDataSet;
    TKVGrid* KVGrid;

    void FindActExecute() override;

protected:
    // kinds: entry text and KAT; none for a table without kinds.
    TSprTehRezForm(QWidget* owner, const QString& caption, int istInfCode, const QString& select,
                   const std::vector<TBookColumn>& columns, const std::vector<std::pair<QString, int>>& kinds);
    void FitColumns() override;
};

class TSprTehRez3Form : public TSprTehRezForm
{
public:
    explicit TSprTehRez3Form(QWidget* owner);
};

class TSprTehRez7Form : public TSprTehRezForm
{
public:
    explicit TSprTehRez7Form(QWidget* owner);
};

class TSprTehRez9Form : public TSprTehRezForm
{
public:
    explicit TSprTehRez9Form(QWidget* owner);
};

// Petrol vapours of one tank by tank kind, climate zone and means of reduction.
class TSprTehRez13Form : public TSprKlForm
{
public:
    explicit TSprTehRez13Form(QWidget* owner);

    QComboBox *VidBox, *ZonaBox, *SSVBox;
    QLabel* SSVLabel;
    TkvIBDataSet* kvDataSet;   // METSPRNB3
    TKVGrid* KVGrid;

    void Requery();
    void FindActExecute() override;

protected:
    void FitColumns() override;
};

// Oil products and the concentrations of pollutants in their vapours.
class TKoncNPRForm : public TSprKlForm
{
public:
    explicit TKoncNPRForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // the products
    TkvIBDataSet* ZVDS;        // the concentrations of the current product
    TKVGrid* KVGrid;
    TKVGrid* ZVGrid;

protected:
    TKoncNPRForm(QWidget* owner, const QString& productTable, const QString& compositionTable);
    std::vector<TDataSet*> PendingOnClose() override;
    void FitColumns() override;
};

class TTrEmkKoncNPRForm : public TKoncNPRForm
{
public:
    explicit TTrEmkKoncNPRForm(QWidget* owner);
};

// Concentrations of oil-product vapours in the emitted mixture by kind and climate zone.
class TKoncNPRVbrForm : public TSprKlForm
{
public:
    explicit TKoncNPRVbrForm(QWidget* owner);

    QListWidget* VidBox;
    QComboBox* KlimatBox;
    TkvIBDataSet* kvDataSet;   // METSPRAZS4
    TKVGrid* KVGrid;

    void Requery();

protected:
    void FitColumns() override;
};

// Depot oil products and their values by climate zone, one line per zone.
class TKoncUdVbrForm : public TSprKlForm
{
public:
    explicit TKoncUdVbrForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // METSPRNB1
    TkvIBDataSet* ZVDS;        // the zone lines of METSPRNB2
    TKVGrid* KVGrid;
    TKVGrid* ZVGrid;

protected:
    std::vector<TDataSet*> PendingOnClose() override;
    void FitColumns() override;
};

class TSeparSprForm : public TSprKlForm
{
public:
    explicit TSeparSprForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // METSPRSEPAR
    TKVGrid* DBGrid;
    QAction* PrintAct;

    void PrintActExecute();
    void FindActExecute() override;

protected:
    void FitColumns() override;
};

}   // namespace methodbook
