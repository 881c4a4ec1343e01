#pragma once
// The reference books of the galvanic coating method: the specific emissions by type of
// operation, operation and solution (TGALV_SPRF), the tables of K7 (TGALV_SPR3F) and K6
// (TGALV_SPR4F), and the picker of a solution of the method window's operation (TGALV_SPR2F).

#include "modules/methods/ui/OlderBookForm.h"

class QComboBox;
class TDBMemo;

namespace methodbook {

class TGALV_SPRF final : public TOlderBookForm
{
public:
    explicit TGALV_SPRF(QWidget* owner);

    QComboBox* TypeCombo;
    TkvIBDataSet *Types, *Operations, *Materials, *Emissions;
    TKVGrid *OperationGrid, *MaterialGrid, *EmissionGrid;
    TDBMemo* MaterialMemo;

    void SelectType(int type);

private:
    int type_ = 0;
};

class TGALV_SPR3F final : public TOlderBookForm
{
public:
    explicit TGALV_SPR3F(QWidget* owner);

    TkvIBDataSet* Values;
    TKVGrid* Grid;
};

class TGALV_SPR4F final : public TOlderBookForm
{
public:
    explicit TGALV_SPR4F(QWidget* owner);

    TkvIBDataSet* Values;
    TKVGrid* Grid;
};

// The picker over the method window's solutions; it changes nothing.
class TGALV_SPR2F final : public QDialog
{
public:
    TGALV_SPR2F(QWidget* owner, TDataSource* solutions);

    TKVGrid* Grid;
    TDBMemo* Memo;
    QAction *ChooseAct, *ExitAct;

    // The ID of the picker's current solution.
    int ChosenMaterialId() const;

private:
    TDataSource* solutions_;
};

void ShowGalvanicEmissionFactors();
void ShowGalvanicK7Table();
void ShowGalvanicK6Table();
// The solution chosen with "Выбор" in the picker over solutions, else 0.
int ChooseGalvanicSolution(TDataSource* solutions);

}   // namespace methodbook
