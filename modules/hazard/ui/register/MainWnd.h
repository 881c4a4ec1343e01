#pragma once
// The accident register: the accidents or typical calculations of the current enterprise and those
// below it for a period, one section of methods or all, with the launch of each row's method.

#include "modules/hazard/core/KindFilter.h"
#include "modules/hazard/core/register/AccidentRecords.h"
#include "modules/hazard/core/register/HeaderPicks.h"
#include "modules/hazard/core/register/MethodList.h"

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TDBEdit;
class TDBMemo;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TUniversalAddInfoForm;

class TMainWnd : public TVestraForm
{
    Q_OBJECT

public:
    // Mode: a register mode number; Filter: a declaration filter; ObjectFilter: an IDM value.
    TMainWnd(int mode, const QString& filter, const QString& objectFilter, QWidget* parent = nullptr);
    ~TMainWnd() override;

    // Re-reads the list sorted by the column.
    void UpdateData(const QString& sortField);
    // The period start of the project mode: the earliest typical calculation; the end of this year.
    void GetDatesForProject();
    void CalckByMethod(const QString& library, int task);
    // The menu of methods of type Tag (0 parameters, 1 risk), grouped by method group when the
    // filter names kinds, else by section.
    void BuildMethodMenu(int tag);
    void MethodItemClick(int methodId);
    void ShowCalculation();
    void CopyCalculation();
    void SaveAsTestExample();
    void DeleteRecord();
    void AppendRecord();
    // Keeps the docked results panel in step with the current row.
    void DockAddInfo();
    // The grid's title click: marks the column and re-reads sorted by it, except for CLC_MODE.
    void SortByColumn(int index);

    // ---- the object tree, help, search and layout ----
    // A node of the enterprise tree: its enterprise becomes the current one and the list follows.
    void ObjectTreeClick(QTreeWidgetItem* node);
    // "Помощь": the user help at the register's page of the mode; "Нормативная документация".
    void OpenUserHelp();
    void OpenNormativeHelp();
    // "Поиск": the grid's search window over the current column.
    void FindInList();
    // The widths of the last two columns from the grid's; the window's size sets the bottom panel's height.
    void ResizeColumns();
    QTreeWidget* ObjectTree = nullptr;
    QStringList TreeCodes;   // enterprise codes by the tree nodes' state index
    QWidget* BottomPanel = nullptr;
    TDBMemo* NoteMemo = nullptr;
    TDBEdit* PlaceEdit = nullptr;
    QLineEdit* ColumnTitle = nullptr;   // the status bar's name of the current column
    QAction *ShowTreeAct = nullptr, *FindAct = nullptr, *HelpAct = nullptr, *NMDAct = nullptr, *AboutAct = nullptr,
            *ShowRiskAct = nullptr;

    // Picker mode: "Выбор" returns the current row.
    void EnablePicking();
    void GetFailure();
    bool LocateId(const QString& id);

    // ---- the header pickers, the filter window, the legend and the method list ----
    // "Выбор" for the current cell: the declaration scenario, the substance or the place.
    void SelectValue();
    // "Доп. инф.": the reference record behind the current cell; its answer is not used.
    void AddInfo4();
    // The ellipsis of the substance column.
    void SubstanceEllipsis();
    // Mode 0 the combustible substances by sensitivity, 1 the substance reference.
    void GetSubst(int mode);
    void PipelineSectionClick();
    void OtherPlacesClick();
    // "Отбор": the filter window; after "Ok" the register takes the conditions it left.
    void OpenFilter();
    void ShowLegend();
    // Enables "Выбор" and "Доп. инф." for the current cell.
    void UpdatePickActions();
    bool GridFocused() const;
    int CurrentColumn() const;
    THeaderRow CurrentHeader() const;
    int ColourMode = 1;
    TColourLabels ColourLabels;
    QAction *SelectAct = nullptr, *AddInfo4Act = nullptr, *FilterAct = nullptr, *ShowLegendAct = nullptr,
            *CreateMetListAct = nullptr;
    QMenu* SubstanceMenu = nullptr;
    QMenu* PlaceMenu = nullptr;

    QString CurrentId() const;
    std::optional<int> CurrentKind() const;
    int RecordCount() const;

    QDate PeriodStart, PeriodEnd;
    bool Project = false;
    int Section = 0;
    QString DeclarationFilter, ObjectFilter;
    QString SelectedId;
    QString PresetKod, PresetZvSign;   // the substance of rows made in the picker
    TKindFilter Filter;
    int SortMark = 0;   // column index + 1, negative for descending

    QLabel* CaptionLabel = nullptr;
    TKVGrid* Grid = nullptr;
    QLineEdit* MethodEdit = nullptr;
    QLabel* CountLabel = nullptr;
    QMenu* MethodMenu = nullptr;
    QWidget* DockPanel = nullptr;
    QPointer<TUniversalAddInfoForm> AddInfo;
    QAction *AddAct = nullptr, *DelAct = nullptr, *CopyAct = nullptr, *ShowCalcAct = nullptr,
            *ShowMetListAct = nullptr, *PeriodAct = nullptr, *WithoutCalcAct = nullptr, *AllObjectsAct = nullptr,
            *ShowTestExAct = nullptr, *SaveAsTestExAct = nullptr, *GetFailureAct = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    void buildBottomPanel(QWidget* parent);
    void buildTreeAndHelp(QToolBar* tools, QMenu* fileMenu, QMenu* helpMenu);
    void fillObjectTree();
    void watchGridSize();
    void updateColumnTitle();
    void setEditableColumns();
    void buildPickerActions(QToolBar* tools, QMenu* fileMenu, QMenu* filterMenu);
    void drawColourLabel(QPainter& painter, const QRect& rect, int dataCol);
    // Runs a picker over the current row and posts what it changed, keeping the row.
    void changeRow(const std::function<void(const QString& id)>& change);
    void setColumns();
    void relocate(const QString& id);
    void afterScroll();
    QString rowEnterprise() const;
    QString fieldText(const char* name) const;

    std::unique_ptr<TkvIBDataSet> list_;
    std::unique_ptr<TDataSource> source_;
};

// Registers the register's entries: the register of the task dispatch and the picker over earlier
// calculations, which answers the chosen row's ID.
void RegisterAccidentRegisterEntry();

}   // namespace heldra
