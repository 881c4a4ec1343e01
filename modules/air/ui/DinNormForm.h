#pragma once
// "Динамическое нормирование": the design points of a pollutant in the region with the sources'
// contributions, the rationing of the points above the condition and the print of the sources'
// permitted emissions. With the selection flag only the enterprises ticked for rationing count.

#include "shared/forms/VestraForm.h"

class QLineEdit;
class QToolBar;
class TDataSource;
class TKVGrid;
class TLookupList;
class TkvMemoryData;

class TDinNormForm final : public TVestraForm
{
    Q_OBJECT

public:
    TDinNormForm(QObject* owner, int prizn);
    ~TDinNormForm() override;

    int Prizn;
    TkvIBDataSet* ZVDS;      // the pollutants of the region
    TkvIBDataSet* PointDS;   // the points of the pollutant above the condition
    TkvIBDataSet* VkladDS;   // the contributions at the point
    TkvIBDataSet* MosDS;     // a source's emission of the pollutant
    TkvMemoryData* ResultData;
    TKVGrid *ZVGrid, *PointGrid, *VkladGrid;
    QLineEdit* CiEdit;       // "Условие нормирования Ci > "
    QToolBar* ToolBar2;
    QAction *NormAct, *ResultPrintAct, *CloseAct, *ReturnAct;
    // The pickers: the kind of a point, the enterprise and the source of a contribution.
    TLookupList *KindList, *EnterpriseList, *SourceList;

    double Condition() const;
    void NormActExecute();
    void N4Click();   // "Результаты нормирования"
    // Opens the points of the current pollutant again with the condition.
    void OpenPoints();

protected:
    void DockedModeChanged(bool docked) override;

private:
    void calcContribution(TDataSet* data);
    void fillResults();
    void makePickers();

    TDataSource *zvSource_, *pointSource_, *vkladSource_;
};
