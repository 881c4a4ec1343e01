#pragma once
// The navigator component a module's form keeps: the module sets enterprise, region, year,
// filters, extra list columns and events, and Execute shows the navigator window with the form
// docked in it. While the window is open Factory and Region hold the current choice.

#include "shared/nav/RForm.h"

#include "shared/forms/CBTreeView.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QMenu;

class TRFormObj : public QObject
{
    Q_OBJECT

public:
    // owner: the host form that the navigator docks and shows.
    explicit TRFormObj(QWidget* owner);
    ~TRFormObj() override = default;

    TIBTransaction* Transaction = nullptr;
    QString TableName;
    // The module's table of ticked enterprises: table, tick column, enterprise-code column, user
    // column, and the user written into that column.
    QString TableBird, BirdField, BirdFac, BirdUField, glUser;
    TkvIBDataSet* DataSet() const { return window_ ? window_->spisok : nullptr; }
    QStringList DopFieldNames;
    QStringList DopFieldCaptions;
    QMenu* DropDownMenu = nullptr;
    QMenu* PrintMenu = nullptr;
    QAction* ServiceMenuItem = nullptr;
    QAction* PrintMenuItem = nullptr;
    // The print button's action when there is no print menu; an open window takes it at once.
    QAction* PrintAction() const { return printAction_; }
    void SetPrintAction(QAction* action);
    QString MenuCaption;
    int MaxFetch = 0;
    QString Factory;
    QString Year;
    QString User;
    QString FilterAll;
    // The values of FilterAll's own parameters, bound with the list's statement.
    TBoundCondition::Values_t FilterValues;
    QString FilterTable;
    bool FilterUse() const { return filterUse_; }
    void SetFilterUse(bool value);
    bool FilterChecked = false;
    QString Region;
    QString RegionName;
    QString OKATO;   // the current territory code while the window works on territory codes
    int VILLAGE = 0;
    QString RegionFilterStr;
    bool ShowTree = true;
    bool ShowFactory = true;
    bool ShowNuRegList = false;
    QString Help_Form;
    QString Help_Instruction;
    TRF::TOpenBase OnOpenBase;
    TRF::TResizeDockWindow OnResizeDockWindow;
    std::function<void(TRFormObj* sender)> OnBeforeShow;
    TRF::TSetFilter OnSetFilter;
    // Whether the module has data of an enterprise: greys the tree of levels and drives the check
    // and "Отметить с данными".
    TLevelTree::THasData OnGetHasData;
    // fsNew starts the enterprise panel with the tree of levels instead of the list.
    TFacStyle Style = fsOld;
    TViewMode ViewMode() const { return viewMode_; }
    void SetViewMode(TViewMode mode);
    TCBCascadeStyle CascadeStyle = csNone;
    // Whether an enterprise-tree node has data (the tree's own flag when none is given).
    TCBTreeView::TNodeDataExists onDataExists;
    // Paints an enterprise-tree node; at first the component's own painter below.
    TCBTreeView::TSetNodeShowParams onSetNodeShowParams;
    bool DataExistsCheck() const { return dataExistsCheck_; }
    void SetDataExistsCheck(bool value);
    bool SelectedCheck() const { return selectedCheck_; }
    void SetSelectedCheck(bool value);
    bool MarkedCheck() const { return markedCheck_; }
    void SetMarkedCheck(bool value);
    // The own painter: grey without data (while DataExistsCheck), bold when selected (while
    // SelectedCheck), italic when marked (while MarkedCheck).
    void PaintNode(bool dataExists, bool selected, bool marked, QColor& color, QColor& background, QFont& font) const;
    bool isActive() const { return isActive_; }

    // Shows the navigator modally; returns when it closes.
    void Execute();
    // Ends the open navigator (also before it became modal).
    void CloseNavigator();
    TRF* Window() const { return window_; }
    // The open window's caption line; empty while none is open.
    QString GetCaptionText() const;
    // The has-data state of the first enterprise-tree node of the code; nothing without a window
    // or such a node.
    void SetHasData(const QString& code, bool has);
    // Stores the reference as the instruction's (instruction) or the form's help, also in an open window.
    void SetHelp(const QString& reference, bool instruction);
    QWidget* HostForm() const { return owner_; }

protected:
    // A frame that adds panels to the window does so here, before the window loads its lists.
    virtual void PrepareWindow(TRF* window) {}

private:
    bool applyExtraFields();

    QPointer<QWidget> owner_;
    QPointer<TRF> window_;
    void repaintTree();

    QAction* printAction_ = nullptr;
    bool filterUse_ = false;
    bool dataExistsCheck_ = true;
    bool selectedCheck_ = false;
    bool markedCheck_ = false;
    bool isActive_ = false;
    TViewMode viewMode_ = vmReg;
};
