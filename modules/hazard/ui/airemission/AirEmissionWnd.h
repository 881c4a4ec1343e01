#pragma once
// The window of one air-emission calculation, the same for every method: the calculation's number
// and allocation source, a mode selector, the method's formula and inputs, the operating time, the
// pollutant grid with the results, and the actions that add, compute, print and transfer. What
// differs by method (inputs, captions, formulas) comes from the method's panel; the formulas, the
// templates and the defaults from the method itself.

#include "modules/hazard/core/airemission/AirCalcRecords.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QToolBar;
class QToolButton;
class TKVDBEdit;
class TKVGrid;
class TMathLabel;

namespace heldra {

class TAirEmissionWnd;

// The method's part of the window: its inputs, the texts of its modes and what a mode change does.
class TAirEmissionPanel : public QWidget
{
public:
    // The items of the mode selector (item k is CL01 = k).
    virtual QStringList ModeItems() const = 0;
    // Builds the inputs over the window's main row; the panel is already the window's child.
    virtual void Build(TAirEmissionWnd& window) = 0;
    // Captions, formula, visible inputs and grid titles of a mode.
    virtual void SetCalcMode(TAirEmissionWnd& window, int mode) = 0;
    // Inputs a change to Mode clears in the main row (being edited); none by default.
    virtual void ClearOnModeChange(TAirCalcRecords&, int) {}
    // Fills what the method keeps of a pollutant just added (the current row) from the substance
    // catalogue; the molar mass and the vapour pressure are there already.
    virtual void CompletePollutant(TAirEmissionWnd&, const QString& /*substanceCode*/) {}
    // Display formats of the method's own, over the window's.
    virtual void SetDisplayFormats(TAirCalcRecords&) {}
    // Whether the window shows the operating time (hours, days and their basis).
    virtual bool ShowsOperatingTime() const { return true; }
};

class TAirEmissionWnd : public QDialog
{
    Q_OBJECT

public:
    TAirEmissionWnd(const TAirEmissionMethod& method, std::unique_ptr<TAirEmissionPanel> panel,
                    QWidget* parent = nullptr);
    ~TAirEmissionWnd() override;

    // Reads the calculation and shows its modes.
    void UpdateTable(const QString& calculationId);

    void SetMode(int basis);
    void SetCalcMode(int mode);
    void AddPollutant();
    void DeletePollutant();
    void Calculate();
    void ShowInfo();
    void TransferResults();
    void Print();
    void ResizeColumns();

    // An edit of the main row's field with its label, placed by the panel.
    TKVDBEdit* NewMainEdit(const QString& field);
    // The pollutant grid's column of a field.
    void SetColumnTitle(const QString& field, const QString& title);

    TAirCalcRecords Records;
    TAirEmissionPanel* Panel = nullptr;

    QToolBar* ToolBar = nullptr;
    QAction *AddAct = nullptr, *CalcYiAct = nullptr, *DelAct = nullptr, *CalcAct = nullptr, *ShowInfoAct = nullptr,
            *SaveResultAct = nullptr, *PrintAct = nullptr, *CloseAct = nullptr, *HelpAct = nullptr, *NMDAct = nullptr,
            *LocalHlp01Act = nullptr;
    TKVDBEdit* CountEdit = nullptr;
    TKVDBEdit* PlaceEdit = nullptr;
    QComboBox* ModeList = nullptr;
    QLabel* ResultLabel = nullptr;
    TMathLabel* MathLabel1 = nullptr;
    QGridLayout* InputsLayout = nullptr;   // the panel's inputs
    QLabel* HoursLabel = nullptr;
    TKVDBEdit* Z1Edit = nullptr;
    QComboBox* BasisList = nullptr;
    QLabel* DaysLabel = nullptr;
    TKVDBEdit* Z2Edit = nullptr;
    TKVGrid* KVGrid = nullptr;
    QLabel* TotalLabel = nullptr;

    // Every way of closing keeps the pending edits and marks the calculation's method.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void setColumns();
    void setDisplayFormats();
    void showTotal();
};

// Opens the calculation's window of the method code over the wait window (freed when it shows);
// false for a code without a window.
bool ShowAirEmissionWindow(QWidget* waitForm, int methodCode, const QString& calculationId);

// Makes the inputs panel of a method code; none for a code without a window.
std::unique_ptr<TAirEmissionPanel> MakeAirEmissionPanel(int methodCode);

}   // namespace heldra
