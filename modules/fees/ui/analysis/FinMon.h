#pragma once
// "Финансово-экономический анализ поступления платежей за негативное воздействие на окружающую
// среду": the region's (or the chosen territories') plan, accrued and paid sums on the analysis
// panel (view 0), seventeen payer lists (views 1 to 17), their prints and the chart of the three
// principal figures. Opened by task 5012.

#include "modules/fees/core/analysis/FinEcoArgs.h"

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <QList>
#include <array>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;
class TDBEdit;
class TDBMemo;
class TDataSource;
class TDataTree;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TFinEcoWnd : public TVestraForm
{
    Q_OBJECT

public:
    TFinEcoWnd();
    ~TFinEcoWnd() override;

    QMenu* InfoMenu;                  // "Информация": the views, each item's data its view number
    QList<QAction*> InfoActs;         // in menu order
    QMenu* PrintMenu;                 // "Печать"
    QList<QAction*> PrintActs;        // in menu order, each item's data its tag
    QAction* SetUpAct;                // "Настройка"
    QAction* ExitAct;
    QAction* HelpAct;
    QAction* PeriodAct;
    QAction* CategoriesAct;
    QAction* SelectAct;               // "Отбор" (the menu's button)
    QAction* SelectOnAct;             // "Отбор"
    QAction* SelectOffAct;            // "Отключить отбор"
    QAction* AccountAct;              // "Лиц. счет"
    QAction* FindAct;
    QAction* ChartAct;                // "Диаграмма"
    QAction* RefreshAct;              // "Обновить" of the amount-range panel
    std::array<QAction*, 4> OkatoActs{};   // "ОКАТО - одиночный выбор" ... "ОКТМО - множественный выбор"

    QLabel* HeadingLabel;
    QWidget* TreePanel;
    TDataTree* Tree;
    QLineEdit* OkatoEdit;             // "Отбор по ОКАТО/ ОКТМО:"
    QToolButton* OkatoButton;         // "..."
    QWidget* AnalysisPanel;
    QComboBox* PeriodBox;             // "Расчетный период:"
    QLineEdit* YearEdit;
    QComboBox* UnitBox;               // "Единица измерения:"
    std::array<QLabel*, 5> FigureLabels{};
    std::array<TDBEdit*, 5> FigureEdits{};   // B0101, B0301, B0701, B0801, B0901
    QWidget* ListPanel;
    QWidget* RangePanel;
    QLabel* FromLabel;                // "Плановые платежи, от" / "Сумма оплаты, от"
    QLineEdit* FromEdit;
    QLineEdit* ToEdit;
    QWidget* CaptionRow;              // the column pairs' names of view 10
    TKVGrid* Grid;
    QLabel* ArrivalTotal;
    QLabel* DebetTotal;
    QLabel* PayersLabel;              // "Всего плательщиков:  " and the count
    TDBMemo* NameMemo;
    TDBMemo* NoteMemo;
    QLineEdit* ColumnName;            // the status bar's long title
    QLabel* CountLabel;

    TkvIBDataSet* FinEco;             // the analysis row
    TDataSource* FinEcoSource;
    TkvIBDataSet* PaymentInfo;        // the payer list
    TDataSource* PaymentSource;

    int View = 0;
    QDate PeriodStart, PeriodEnd;
    TReportingPeriod Reporting;
    QString RegionOkato;
    QString RegionFullName;
    QStringList TerritoryCodes;       // the tree's codes by node state index
    QList<TPayerCondition> Selection;
    bool TreeArmed = false;
    int ListOrder = -1, ListDivisor = -1;

    // The opening: the tree, the unit, the year and today's quarter, the region's OKATO in the
    // territorial field as the stored setting says, and the analysis panel loaded.
    void Prepare();
    // Switches to the view of the item of "Информация"; false when the reporting period was not given.
    bool ChangeInfo(QAction* item);
    void ChangeInfo(int view);
    void UpdateTable(bool showWait = true);
    void GetLocalName();
    void SetUpParameters();
    void Colorize();
    void ResizeColumns();
    // The unit's divisor and text.
    int Divisor() const;
    QString UnitText() const;
    // The period list's index or the year field changed: the bounds, the heading and the data anew.
    void PeriodChanged();
    void UnitChanged();
    // The labels of the analysis panel name the unit.
    void SetFigureLabels();
    // The period start and end of the period index (a quarter, else the year) and year.
    void SetPeriodBounds(int index, int year);
    void PickTerritory(bool multiple, bool oktmo);
    void TreeChanged();
    void SelectPayers(bool on);
    void ShowAccount();
    void ShowChart();

    // ---- printing (FinMonPrints.cpp) ----
    void BuildPrintMenu();
    // Enables the items for the view.
    void EnablePrintItems();
    void PrintClick(QAction* item);
    // The window's list printed by the item's template.
    void PrintNewListOfDebtor(int tag);
    void PrintNewListOfPayments();
    void PrintSelListOfPayer();
    void PrintPayByMode();
    void PrintListOfNoPayers(int tag);
    void PrintPayersList();
    // The largest payers: each INN of the list once with its accruals of the ledger.
    void PrintLocal();
    // The Java templates: of the kinds of impact (tags 25 to 28), of the accruals by enterprise
    // (kinds 1 to 3) and of the overpayers.
    void PrintPaymentBy(int tag);
    void PrintInfoByLimits(int kind);
    void N53Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildAnalysisPanel();
    void buildListPanel();
    QString territoryHeading() const;
    QColor categoryColor(const QString& kind, const char* field);

    // The window's list as the template's data set.
    void printList(int tag, const QString& templateName);
    QStringList javaLines(bool limits) const;
    bool listOpen() const;
};

int ShowFinEcoWindow();
void RegisterFinEcoWindow(TOpenerTable& openers);

}   // namespace feecalc
