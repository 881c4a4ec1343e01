#pragma once
// "Поступление платежей за негативное воздействие на окружающую среду по природопользователям":
// the register of payments that arrived (task 5004) in eleven views over a period, narrowed by the
// payment selection or the region's territory; hand entry, statuses, the payment kind, quarter and
// KBK of a row, its distribution by medium, the payer's personal account, the registration of the
// period's payers and the clearing of the list; the treasury files loaded from a folder, the export
// of the listed payments and the registers' prints. Changes are announced to the other copies.

#include "modules/fees/core/payments/ArrivalRegistry.h"
#include "modules/fees/core/payments/ArrivalWriter.h"
#include "modules/fees/core/payments/TreasuryLoading.h"

#include "shared/forms/VestraForm.h"

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QTabWidget;
class TDataSource;
class TKVGrid;
class TKVInformer;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TPArrivalWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TPArrivalWnd(QWidget* owner = nullptr);
    ~TPArrivalWnd() override;

    TkvIBDataSet* PaymentArrival;
    TDataSource* PaymentSource;
    std::unique_ptr<TArrivalWriter> Writer;
    TKVGrid* Grid;
    QLabel* TerritoryCaption;   // the panel above the grid
    QLineEdit* ColumnName;      // the status bar's long name of the column
    QLabel* CountLabel;
    QLabel* SumLabel;
    QTabWidget* Pages;
    QComboBox* KindBox;       // "Платеж за:"
    QComboBox* QuarterBox;    // "квартал:"
    QLabel* QuarterLabel;
    QComboBox* DecisionBox;   // "возврате", "уточнении"
    QLabel* DecisionLabel;
    QLabel* LoadLabel;        // "Загрузка..." and the information beside it, while a file loads
    QLabel* LoadInfo;
    QProgressBar* LoadProgress;
    TKVInformer* Informer;

    QAction* AddAct;
    QAction* CopyAct;
    QAction* SelectAct;
    QAction* DelAct;
    QAction* Ch1Act;   // "Вернуть платеж"
    QAction* Ch2Act;   // "Уточнить платеж"
    QAction* Ch3Act;   // "Снять все отметки"
    QAction* Ch4Act;   // "Платеж возвращен"
    QAction* AutoDistribAct;
    QAction* Sel01Act;   // "..." of the KBK
    QAction* GetKBKListAct;
    QAction* PersAccountAct;
    QAction* SaveAct;
    QAction* ExportAct;     // "Выгрузить данные"
    QAction* OkatoControlAct;
    QAction* PeriodAct;
    QAction* SelectionAct;
    QAction* SelectionOffAct;
    QAction* ExcelAct;      // "Загрузить невыясненные платежи из Excel"
    QAction* FillCustomerListAct;
    QAction* ClearAllAct;
    QAction* PrintOrdersAct;   // "Платежные поручения"
    QAction* ExitAct;
    QAction* LoadCSVAct;        // "Загрузить данные из Excel"
    QAction* LoadingRulesAct;   // "Правила загрузки"
    QAction* SaveLogAct;        // "Вести историю загрузок"
    QAction* Print1Act;         // the registers by nature user (Print7Act with the unidentified payments)
    QAction* Print7Act;
    QAction* Print2Act;         // arrivals by date
    QAction* Print3Act;         // the notice of clarification
    QAction* Print4Act;         // the notice of refund
    QMenu* ViewMenu;
    QMenu* ArchiveMenu;         // "Архив форматов"

    int RegistryView = 0;
    QDate PeriodStart, PeriodEnd;
    QString WindowOkato;
    bool SelectionActive = false;
    bool LoadEmptyKbk = false, LoadKbk180 = false;
    int LoadedCount = 0;   // ledger rows the refund and revision files of the last batch added or changed
    int SortIndicator = 0;   // 0 none; n sorted ascending by grid column n (from 1); -n descending

    // The module's region as the window works with it: the OKATO of new rows and the period of the
    // current month in the module's year.
    void Prepare();
    // Re-reads the register ordered by the field (none: unordered).
    void UpdateData(const QString& orderField = QStringLiteral("INN"));
    void UpdateCnt();
    void SetView(int view);
    void ResizeColumns();
    void UpdateActions();
    // A click on the title of grid column Index (from 0).
    void TitleClick(int index);
    void ToggleOkatoControl();
    // "Сохранить" and "Выход" (which asks about unsaved changes).
    void Save();
    void Exit();
    // A change notice of another copy.
    void EventAlert(const QString& eventName);

    // ---- the commands of single rows ----
    void AddPayment();
    void CopyPayment();
    void AddFromList();
    void DeletePayment();
    void SetStatus(const QVariant& status);
    void ChooseKind(int item);
    void ChooseQuarter(int item);
    void ChooseDecision(int item);
    // The distribution's condition (its action is never shown, and so never enabled for Qt).
    bool CanDistribute() const;
    void Distribute();
    void ChooseKbk();
    void OpenPersonalAccount();
    void PrintOrders();
    // ---- the commands of the whole list ----
    void FillCustomerList();
    void ClearList();
    // ---- treasury files (the tags of their kinds): the question and folder, then the folder ----
    void LoadActExecute(int tag);
    void LoadFolder(int tag, const QString& folder);
    void LoadRActExecute(int tag);
    void LoadRFolder(int tag, const QString& folder);
    void LoadXMLActExecute(int tag);
    void LoadXmlFolder(int tag, const QString& folder);
    void LoadCSVActExecute();
    void LoadCsvFile(const QString& path, const QDate& day);
    void EditLoadingRules();
    // ---- the export and the prints ----
    void UnLoadActExecute();
    // The listed payments into the folder's export file; its path.
    QString UnloadInto(const QString& folder);
    void NewPrintActExecute(int tag);
    void PrintActExecute(int tag);
    void AdditionalPtrintClick(int tag);
    // The selection's criteria as the register prints name them; empty without a selection.
    QString GetSelValues() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TArrivalFilter filter(const QString& orderField) const;
    QString territoryCaption() const;
    QString periodText() const;
    QString currentId() const;
    bool hasRows() const;
    void showRow();
    void writeRow(const std::function<void()>& change);
    void askPeriod();
    TTreasuryLoad treasuryLoad();
    void showLoading(bool visible);
    void showFileNumber(int file, int files);
    // The folder's files of the mask, each loaded with LoadInProgress set and the controls stopped,
    // then the list read again and the joined results shown; the results.
    QString loadFileBatch(const QString& folder, const QString& mask,
                          const std::function<QString(const QString& path)>& loadFile);
    void addLoadingMenus(QMenu* file);

    TAccountStatements statements_;
    QString orderField_ = QStringLiteral("INN");
    bool showing_ = false;
    bool closing_ = false;
};

// Task 5004: the window modally, maximised; always 1.
int ShowPArrivalWindow(int viewMode);

void RegisterPArrivalWindow(TOpenerTable& openers);

// Why the CSV register is not loaded after the period dialog answered (0 "ОК", else cancelled) with
// the two dates: it needs one day; empty when it can be loaded.
QString CsvLoadDayRefusal(int periodAnswer, const QDate& start, const QDate& end);

}   // namespace feecalc
