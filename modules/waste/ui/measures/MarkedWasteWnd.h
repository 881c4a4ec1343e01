#pragma once
// The frame of the measures windows: the read-only list of wastes with a print mark drawn in its
// first column, the measure rows of the current waste (WASTE_SV) below it as a detail, the waste's
// names on the right, the legend of the marks, "Отметить" and the column fitting. Each window says
// which wastes and rows it lists and how a new row is stamped.

#include "modules/waste/ui/inventory/InventoryWnd.h"

class QVBoxLayout;
class TDBMemo;

namespace waste {

class TMarkedWasteWnd : public TInventoryWnd
{
    Q_OBJECT

public:
    TMarkedWasteWnd(QObject* owner, const QString& projectId, const QString& title);
    ~TMarkedWasteWnd() override;

    TDataSource* WasteSource;
    TkvIBDataSet* WASTE_SV;
    TDataSource* MeasureSource;
    TKVGrid* WasteGrid;
    QWidget* NamesPanel;
    QLabel* FkkoNameLabel;
    TDBEdit* FkkoNameEdit;
    QLabel* MarkedLegend;
    QLabel* UnmarkedLegend;
    QAction* CheckAct;
    QAction* PrintAct;
    int DataType;   // DataCollectionKind of the enterprise: the reports' TTYPE and ADTYPE

    // Toggles the current waste's mark: CHECKED 0 from 1, else 1; an empty detail starts a row.
    void ToggleMark();
    void FinishEditing() override;

protected:
    QVBoxLayout* RightLayout;   // below the names: each window's pages or memo

    // The new measure row of the current waste gets its id, waste and slot.
    virtual void StampNewRow(TDataSet* row) = 0;
    // Re-opens the list and the rows of the current waste; the current waste is found again.
    void OpenLists(const TNamedSql& list, const TNamedSql& rows);
    // A memo of the measure row's field, named "<field>Memo".
    TDBMemo* NewMeasureMemo(QWidget* parent, const char* field);
    // Posts, sets the report context and prints the template through the engine.
    void PrintMeasures(const QString& templateName);
    void SetLegend(const QString& unmarked, const QString& marked);
    // The heading above the lists, kept when the window is docked or undocked.
    void SetHeading(const QString& text);
    void DockedModeChanged(bool docked) override;
    void ResizeAll() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateMarkPicture();

    QString heading_;
};

// The marked and unmarked pictures of the lists.
QIcon MarkIcon(bool marked);

}   // namespace waste
