#pragma once
// "Анализ начислений и поступлений платы за негативное воздействие на окружающую среду по
// субъектам РФ" (task 5006): the payment ledger of a territory and period in ten views (arrivals
// and accruals by KBK with their payers, by date, accrual twins, media split errors, the register,
// the forms 1-ПНВ and 1-БФ, the fee report by KBK); ticks of KBK codes for the act with the
// treasury, deleting twins, the payer's personal account and the seventeen prints of the menu.

#include "modules/fees/core/analysis/AccrualAnalysis.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QToolButton;
class TDataSource;
class TDataTree;
class TKVGrid;
class TOpenerTable;
class TkvIBDataSet;

namespace feecalc {

class TAPayWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TAPayWnd(QWidget* owner = nullptr);
    ~TAPayWnd() override;

    TkvIBDataSet* PaymentArrivalBD;   // the KBK, date and report views
    TkvIBDataSet* AdditionPA;         // the payers of the current KBK
    TkvIBDataSet* PaymentArrival;     // 1-ПНВ or the ledger rows of views 5, 7, 8, 9
    TkvIBDataSet* PaymentInfo;        // 1-БФ
    TDataSource* ArrivalBDSource;
    TDataSource* AdditionSource;
    TDataSource* ArrivalSource;
    TDataSource* InfoSource;

    TDataTree* RegionTree;
    QWidget* TreePanel;
    QToolButton* TreeButton;
    QLabel* NamePanel;
    QLineEdit* OKATOEdit;
    QLineEdit* INNEdit;
    QLabel* INNLabel;
    QStackedWidget* Panels;
    QWidget* KBKPanel;
    QWidget* PayByDatePanel;
    QWidget* DetalPanel;
    QWidget* InformPanel;
    QWidget* NewPayPanel;
    QWidget* DoublePayPanel;
    TKVGrid* KbkGrid;
    TKVGrid* PayerGrid;
    TKVGrid* DateGrid;
    TKVGrid* ReportGrid;
    TKVGrid* AnalysisGrid;
    QLabel* KbkTotal;                 // "Итого за период:"
    QLabel* GlLabel;                  // "Главный распорядитель:" code and name
    QLabel* DLabel;                   // "Статья дохода:" code and name
    QList<QLabel*> DateTotals;        // the five totals of the date view
    QLabel* ReportTotalSump;
    QLabel* ReportTotalAmount;
    QLabel* Legend1;
    QLabel* Legend2;
    QLabel* CountLabel;
    QLabel* DaysLabel;                // the status bar's fourth panel in the date view

    QAction* FindAct;
    QAction* FillAct;         // "Заполнить"
    QAction* Clear1Act;       // "Очистить" of the forms
    QAction* CheckAct;        // "Отметить"
    QAction* CheckAllAct;     // "Отметить все" / "Очистить"
    QAction* DeleteAct;
    QAction* DeleteRowAct;    // "Удалить текущую строку"
    QAction* DeleteCheckedAct;
    QAction* AccountAct;      // "Лиц. счет"
    QAction* PeriodAct;
    QAction* SettingsAct;     // "Настройка"
    QAction* OkatoAct;        // "Код по ОКАТО"
    QAction* OktmoAct;        // "Код по ОКТМО"
    QAction* HelpAct;
    QAction* ExitAct;
    QMenu* TypeMenu;          // "Тип информации"
    QMenu* PrintMenu;
    QList<QAction*> ViewItems;
    // the print items, by what they print
    QAction* PrnAct[10] = {};   // tags 1 to 9 of the actions
    QAction* Print64Act[3] = {};   // appendices 7, 8, 9 of order 64
    QAction* PrintRAct;
    QAction* JavaAct[4] = {};   // appendices 1, 2, 4, 6

    int View = ArrivalsByKbkView;
    QDate PeriodStart, PeriodEnd;
    QStringList TreeCodes;
    QStringList Ticked;        // ticked KBK codes or row IDs
    QString RegionOkato;
    int DateSort = 0, AnalysisSort = 0;   // the grids' sort indicators

    void UpdateSpisok(const QString& sortField, bool showWait);
    QString GetLocalName(bool bare) const;
    void TypeInfoClick(int view);
    void SetUpParameters();
    void GetOKATO_OKTMO(int kind);
    void SetCheckButtons();
    void SetDP(int view);
    void ResizeColumns();
    // A click on the tree's line with this state index.
    void TreeClick(int index);
    void CheckRow();
    void CheckAll();
    void DeleteCurrent();
    void DeleteChecked();
    void FillForm();
    void ClearForm();
    void OpenAccount();
    void AskPeriod();
    void EditSettings();
    void Exit();

    // ---- the prints ----
    void PrnActExecute(int tag);
    void PrintDoubleDebet();
    void PrintPaymentRepN();
    void PrintRClick();
    void Print64Click(int tag);
    void ArrivalByFactoryClick(int tag);
    void NewNotesClick(int tag);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TAnalysisFilter filter(const QString& sortField) const;
    void buildPanels();
    void buildPrintMenu();
    // The report settings of every print: the period and the OKATO field.
    void setPrintPeriodAndTerritory();
    void loadKbk();
    void loadByDate(const QString& sortField);
    void loadReport();
    void loadForm();
    void loadAnalysis(const QString& sortField);
    void showKbkParts();
    void titleClick(TKVGrid* grid, int& indicator, int index);
    void postForms();
    void applyTreeWidth();
    // The direct prints through the report engine: the template's file and the data set.
    void printWithDataSet(const QString& templateName, TkvIBDataSet* rows, int variables);
    void printJava(int appendix, const QString& templateName, const QStringList& lines);

    bool treeHidden_ = false;
};

// Task 5006: the window modally, maximised; always 1.
int ShowAPayWindow();

void RegisterAPayWindow(TOpenerTable& openers);

}   // namespace feecalc
