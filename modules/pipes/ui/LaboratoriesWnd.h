#pragma once
// "Лаборатории": the laboratories of one environment (0 soil, 1 water, 2 air) with their licences
// and, for each, the indicators it controls, picked from the environment's classifiers; a picker
// of a laboratory.

#include "modules/pipes/ui/RefTableWnd.h"

#include <memory>

class QTabWidget;
class TKVDBMemo;

namespace pipes {

class TWindow27 : public TRefTableWnd
{
    Q_OBJECT

public:
    explicit TWindow27(int mode);
    ~TWindow27() override;

    void Load() override;
    // An indicator from the pollutant classifier of the mode; nothing when none is chosen.
    void AddIndicator(const QString& code);
    void SelectUnit();
    // "Ввод" and "Удалить" act on the focused grid: a laboratory, or an indicator through the
    // classifier; a deletion asks first.
    void AddFocused();
    void DeleteFocused();
    void ChooseCurrent() override;

    int Mode = 0;
    bool Adding = false;
    std::unique_ptr<TkvIBDataSet> Indicators;
    std::unique_ptr<TDataSource> IndicatorSource;
    TKVGrid* KVGrid = nullptr;
    TKVDBMemo* NmdMemo = nullptr;
    QTabWidget* PageControl = nullptr;
    QAction *IndicatorAddAct = nullptr, *SelectCode = nullptr;
    QAction* LaboratoryAddAct = nullptr;   // "Ввод" of the navigator's bar

protected:
    QString SelectText() const override;
    void BindParams() override;
    void FitColumns() override;

private:
    void openIndicators();
    void PickIndicator();
};

// The chosen laboratory's ID, "0" when none was chosen.
QString SelectLaboratory(const QString& currentLabId, int mode);

}   // namespace pipes
