#pragma once
// The window of a year table of the passport: the fixed indicator rows of the enterprise's copy of
// the table for its base year, five year columns, sums and shares recomputed after every entry,
// refilling from a layout and printing. What differs between the tables is their TYearTableSpec.

#include "modules/ecopassport/core/tables/YearTable.h"

#include "shared/forms/ChildForm.h"

class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QToolButton;
class TField;
class TKVGrid;

namespace naturecard {

class TYearTableWnd : public TChildForm
{
    Q_OBJECT

public:
    // Opens the copy of the table, seeding it from the first layout when it is empty.
    explicit TYearTableWnd(TYearTableSpec spec, QWidget* parent = nullptr);
    ~TYearTableWnd() override;

    const TYearTableSpec& Spec() const { return spec_; }

    QToolBar* ToolBar1;
    QToolButton* ToolButton5;   // "Выход" while docked
    TKVGrid* DBGrid;
    QPlainTextEdit* FullNameMemo = nullptr;   // the current row's whole NAME, where the table shows it
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QAction *CloseAct, *PrintAct, *HelpAct;
    QAction* CalcFieldsAct;   // none in a table that computes nothing
    QList<QAction*> LayoutActions;

    // Base year, select, seeding, titles.
    void FormCreate();
    // Refills the copy from the layout after the question when it holds rows.
    void ActionExecute(int layout);
    void CalcFieldsActExecute();
    void PrintActExecute();
    void kvDataSetYEAR1SetText(TField* field, const QString& text);
    void CountRecActUpdate();
    // The layout the copy was filled from last (the first until a refill).
    int CurrentLayout() const { return layout_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void seed(int layout);
    void reopen();
    void applyRowClass();
    void resizeColumns();
    // The classes of the data set's current row; none for a row the table does not class.
    std::optional<int> currentPris() const;
    const TYearRowClasses* currentClasses() const;
    int currentNpp() const;
    // YEAR_ of the window's copy.
    int copyYear() const;

    TYearTableSpec spec_;
    QAction* toolButton5Action_ = nullptr;
    int layout_ = 0;
    bool calculating_ = false;
};

}   // namespace naturecard
