#pragma once
// The vapour mass entering a room from several evaporation sources: each source's area, time and
// evaporation intensity, summed.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

class TKVGrid;

namespace heldra {

class TLocalCalc07Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc07Wnd();
    ~TLocalCalc07Wnd() override;

    void OpenData(const QString& id, int methodCode);
    void AddActExecute();
    void DelActExecute();
    // Tag 1 the unheated-liquid intensity, 2 the free-surface one, for the current source.
    void WClick(int tag);
    void TotallCalckActExecute();

    double Total = 0;
    bool IdIsAccident = false;
    TKVGrid* KVGrid = nullptr;
    QLineEdit* MassEdit = nullptr;
    QMenu* WPopupMenu = nullptr;
    TkvIBDataSet* Sources() const { return sources_.get(); }

protected:
    void OkExecute() override;
    // The close box cancels.
    void CloseBoxExecute() override { Result = -1; }
    void CancelExecute() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resizeColumns();

    std::unique_ptr<TkvIBDataSet> sources_;
    std::unique_ptr<TDataSource> sourceLink_;
};

}   // namespace heldra
