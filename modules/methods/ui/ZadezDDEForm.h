#pragma once
// The base of the method windows: the calculation a window works on, its results per pollutant
// with the addition of emissions, the emissions view and the transfer of the results to the
// caller of the method call.

#include "modules/methods/core/CalcResults.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <cstdint>

class TDataSource;
class TKVGrid;

namespace methodbook {

class TListRastForm;

// The results of a calculation: code, name, g/s and t/year of each pollutant.
class TZVView : public QDialog
{
public:
    TZVView(QWidget* owner, TDataSet* dataSet);

    TKVGrid* KVGrid1;
    TDataSource* ZVSource;

    // The field names of the four columns in order (code, name, g/s, t/year).
    void SetColumnName(const QStringList& names);
    // The columns share the width 2 : 4 : 3 : 3, the code column taking what rounding leaves.
    void FitColumns();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class TZadezDDEForm : public QDialog
{
public:
    // The window of method MethodCode for the calculation; List is the calculation list that opened
    // it (none for the older windows).
    TZadezDDEForm(int methodCode, TListRastForm* list, std::int64_t calculationId);
    ~TZadezDDEForm() override;

    TCalcResults Results;
    TkvIBDataSet& ZVDS;

    int MethodCode() const { return Results.MethodCode; }
    int RequestedMethod() const { return Results.RequestedMethod; }
    std::int64_t CalculationId() const { return Results.CalculationId; }
    bool WriteZero() const { return Results.WriteZero; }
    void SetWriteZero(bool value) { Results.WriteZero = value; }
    TZVView* ZvView() const { return zvView_; }

    void ZVDSOpen() { Results.Open(); }
    bool AddPollutant(int code, double gramsPerSecond, double tonnesPerYear);
    bool CanSendData() const { return Results.CanSendData(); }
    void SendData() { Results.SendData(); }
    // Shows the emissions view without waiting, creating it on first use.
    void showZvView();

protected:
    // Binds the derived window's edits NizEdit and NizEdit1 to the list's emission source and
    // IstEdit to its calculation row; derived windows call it once their controls exist.
    void BindListEdits();
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<TListRastForm> list_;
    QPointer<TZVView> zvView_;
};

}   // namespace methodbook
