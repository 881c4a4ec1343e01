#pragma once
// The read-only books of the valves, pumps and diesel-plant methods: connection types with their
// leak values by medium, power groups and environmental technologies of diesel plants.

#include "modules/methods/ui/SprKl.h"

class TDBMemo;

namespace methodbook {

// The text of a medium number of METSPR6.TIP; empty for other numbers.
QString MediumText(int tip);

class TSprTipSZraForm : public TSprKlForm
{
public:
    explicit TSprTipSZraForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;   // SPR01 list 22
    TkvIBDataSet* KfDS;        // METSPR6 of the current type
    TKVGrid* KVGrid;
    TKVGrid* KfGrid;

protected:
    // Only the types this select condition admits (the pumps' window narrows it).
    TSprTipSZraForm(QWidget* owner, const QString& typeCondition);
    void FitColumns() override;
};

class TSprTipSNasosForm : public TSprTipSZraForm
{
public:
    explicit TSprTipSNasosForm(QWidget* owner);
};

class TSprGroupDizForm : public TSprKlForm
{
public:
    explicit TSprGroupDizForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;
    TKVGrid* KVGrid;

protected:
    void FitColumns() override;
};

class TProdrefTehnDizForm : public TSprKlForm
{
public:
    explicit TProdrefTehnDizForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;
    TKVGrid* KVGrid;
    TDBMemo* DBMemo1;

protected:
    void FitColumns() override;
};

}   // namespace methodbook
