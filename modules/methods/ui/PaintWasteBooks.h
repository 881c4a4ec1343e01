#pragma once
// The books of the paint and household-waste methods: the composition of paint materials by kind,
// the emissions of painting methods, the elemental composition of waste components, and the
// additional fuels with their consumption by the heat of combustion of the waste.

#include "modules/methods/ui/SprKl.h"

class QListWidget;

namespace methodbook {

class TSprLK1Form : public TSprKlForm
{
public:
    explicit TSprLK1Form(QWidget* owner);

    QListWidget* VidBox;       // METSPRLK1
    TkvIBDataSet* kvDataSet;   // METSPRLK11 of the chosen kind
    TkvIBDataSet* ZVDS;        // METSPRLK12 of the current material
    TKVGrid* KVGrid;
    TKVGrid* ZVGrid;

    // The kind chosen in VidBox; its materials are read again.
    void ChooseKind(int index);
    int KindId() const;

protected:
    std::vector<TDataSet*> PendingOnClose() override;
    void FitColumns() override;

private:
    bool materialHasId() const;
};

class TSprLK2Form : public TSprKlForm
{
public:
    explicit TSprLK2Form(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // METSPRLK2
    TKVGrid* KVGrid;

protected:
    void FitColumns() override;
};

class TSprTBOForm : public TSprKlForm
{
public:
    explicit TSprTBOForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // SPRTBO
    TKVGrid* KVGrid;

protected:
    void FitColumns() override;
};

class TSprTBOToplForm : public TSprKlForm
{
public:
    explicit TSprTBOToplForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // SPRTBOTOPL
    TkvIBDataSet* RashDS;      // SPRTBORAST of the current fuel
    TKVGrid* KVGrid;
    TKVGrid* RashGrid;

protected:
    void closeEvent(QCloseEvent* event) override;
    void FitColumns() override;
};

}   // namespace methodbook
