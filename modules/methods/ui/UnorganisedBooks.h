#pragma once
// The reference dialogs of the unorganised sources method: the materials with k1 and k2
// (TNEI_K1K2F), the dust of quarry machines (TNEI_STANF), and the master-detail books of the coal
// grades with their size classes (TNE_UGOLF), the blasting agents with their gases (TNEI_SPVZF)
// and the drilling methods with their dust cleaning (TNEI_SPBURF).

#include "modules/methods/ui/OlderBookForm.h"

namespace methodbook {

class TNEI_K1K2F final : public TOlderBookForm
{
public:
    explicit TNEI_K1K2F(QWidget* owner);

    TkvIBDataSet* Materials;
    TKVGrid* Grid;
};

class TNEI_STANF final : public TOlderBookForm
{
public:
    explicit TNEI_STANF(QWidget* owner);

    TkvIBDataSet* Machines;
    TKVGrid* Grid;
};

// A master list with the detail rows of its current row: a posted master row without details
// gets an empty one, a master row left without a name is dropped.
class TUnorganisedMasterBook : public TOlderBookForm
{
public:
    TUnorganisedMasterBook(QWidget* owner, const QString& caption, int istInfCode);

    TkvIBDataSet *Master, *Detail;
    TKVGrid *MasterGrid, *DetailGrid;

    // "Выход": a pending master row is posted or, without a name, dropped; so is a current one
    // without a name; then the dialog closes.
    void ReturnActExecute();

protected:
    // Builds the lists and grids; detailParams gives the detail's parameters from the master row.
    void Build(const QString& masterSelect, const QString& masterTable, const QString& masterCaption,
               const QString& detailSelect, const QString& detailTable, const QString& detailHeading,
               const std::vector<std::pair<QString, QString>>& detailColumns,
               std::function<QVariantMap()> detailParams);
    void openDetail();
    // Drops the master row being edited when it has no name.
    void dropUnnamedMaster();
    bool event(QEvent* event) override;

private:
    std::function<QVariantMap()> detailParams_;
};

class TNE_UGOLF final : public TUnorganisedMasterBook
{
public:
    explicit TNE_UGOLF(QWidget* owner);
    // "Ввод" over the grades: a new grade posted at once with one empty size class.
    void AddGrade();
};

class TNEI_SPVZF final : public TUnorganisedMasterBook
{
public:
    explicit TNEI_SPVZF(QWidget* owner);
};

class TNEI_SPBURF final : public TUnorganisedMasterBook
{
public:
    explicit TNEI_SPBURF(QWidget* owner);
};

void OpenMaterialCoefficientsDialog();
void OpenMachineDustDialog();
void OpenCoalDustDialog();
void OpenBlastingAgentsDialog();
void OpenDrillingMethodsDialog();

}   // namespace methodbook
