#pragma once
// The list "Расчеты" of an enterprise's air-emission calculations of one method: the emission
// sources at the left, the calculations of the allocation sources at the right, and the opening of
// a calculation in its method's window.

#include "modules/hazard/core/airemission/AirCalcList.h"

#include <QDialog>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;
class TKVGrid;

namespace heldra {

class TAirCalcWnd : public QDialog
{
    Q_OBJECT

public:
    // MethodCode 0 lets the user choose the method (DefaultMethod, else 1139, first).
    TAirCalcWnd(int methodCode, const QString& calculationId, const QString& sourceNumber, int defaultMethod,
                QWidget* parent = nullptr);
    ~TAirCalcWnd() override;

    void SetMethod(int methodCode);
    void UpdateData();
    void AddRecord();
    void SelectRecord();
    void DeleteRecord();
    // Opens the current calculation in its method's window.
    void Calculate();
    void SelectMethod();
    // The allocation-source menu at a point; choosing entry k writes the k-th source.
    void PopupAllocationSources(const QPoint& at);
    void ChooseAllocationSource(int index);
    // The source picker: the inventory's sources that have no row of the method yet.
    void PickSource();
    void ResizeColumns();
    void UpdateStatus();

    TAirCalcList List;
    QString CalculationId, SourceNumber;
    QStringList AllocationIds;   // B0101 ids of the allocation-source menu's entries

    QAction *AddAct = nullptr, *SelectAct = nullptr, *DelAct = nullptr, *CalcAct = nullptr, *SelMetAct = nullptr,
            *NMDAct = nullptr, *HelpAct = nullptr, *CloseAct = nullptr;
    QLineEdit* MetNameEdit = nullptr;
    QLabel* StaticText = nullptr;
    TKVGrid* KVGrid = nullptr;
    TKVGrid* DBGrid = nullptr;
    QMenu* MethodMenu = nullptr;
    QMenu* AllocationMenu = nullptr;
    QMenu* SourceMenu = nullptr;
    QToolButton* SelectButton = nullptr;
    QLabel *ColumnNameLabel = nullptr, *CountLabel = nullptr;

    // Every way of closing keeps the pending edits.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void fillMethodMenu();
    void updateActions();

    QTimer* statusTimer_ = nullptr;
};

// Registers ShowAirCalcWindow, the entry the task dispatch opens the list through.
void RegisterAirEmissionEntries();

}   // namespace heldra
