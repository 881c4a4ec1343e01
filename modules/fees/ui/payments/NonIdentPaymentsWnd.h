#pragma once
// "Администрирование невыясненных платежей" (task 5007): the requests of the treasury to clarify
// whom an unidentified payment belongs to, over a period of one of four dates, narrowed by the
// payment selection and by status; the editing of a request, its KBK lines and the sender's
// details; loading request files, numbering, writing and resetting notices, filling KBK lines from
// accruals, the bulk clarification of requisites, the transfer into the payment ledger and the prints.

#include "modules/fees/core/payments/NonIdentList.h"
#include "modules/fees/core/payments/NoticeFiles.h"
#include "modules/fees/core/payments/NoticeKbkLines.h"

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <QSet>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QTabWidget;
class TDataSource;
class TDataSet;
class TField;
class TKVGrid;
class TkvIBDataSet;
class TkvMemoryData;
class TOpenerTable;

namespace feecalc {

// The field of the window's data sets by its ASCII name.
TField* RowField(TDataSet* rows, const char* name);

class TNonIdentPaymentsWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TNonIdentPaymentsWnd(QWidget* owner = nullptr);
    ~TNonIdentPaymentsWnd() override;

    TkvIBDataSet* PaymentNonIdent;
    TDataSource* PaymentSource;
    TkvIBDataSet* Lines;        // PAYMENT_NIADDITIONAL of the current request
    TDataSource* LinesSource;
    TkvIBDataSet* AddReq;       // PAYMENT_ADDREQ of CONST 5007
    TDataSource* AddReqSource;
    std::unique_ptr<TkvMemoryData> Values;   // the page "Анализ": CURRENT, NEW
    TDataSource* ValuesSource;
    std::unique_ptr<TkvMemoryData> Rules;    // the page "Обработка": PDATE, NMB, MAXNMB
    TDataSource* RulesSource;

    TKVGrid* Grid;
    TKVGrid* LinesGrid;
    TKVGrid* ValuesGrid;
    TKVGrid* RulesGrid;
    QLabel* Caption;
    QTabWidget* Pages;
    QComboBox* KindBox;       // "Платеж за:"
    QComboBox* QuarterBox;    // "квартал:"
    QLabel* QuarterLabel;
    QComboBox* LevelBox;      // "Уровень бюджета:"
    QComboBox* RequisiteBox;  // "Реквизит:"
    QCheckBox* WrittenBox;    // "уточнять выгруженные"
    QDateEdit* SplitDate;     // the date to split on "Обработка"
    QLineEdit* FromEdit;      // "начиная с № "
    QLineEdit* ToEdit;        // "по"
    QLabel* DistributedLabel; // "Распределено на сумму:"
    QLabel* RequestAmountLabel;
    QLabel* ProgressLabel;
    QProgressBar* Progress;
    QLineEdit* ColumnName;
    QLabel* CountLabel;
    QLabel* SumLabel;

    QAction* DelAct;
    QAction* ClearAllAct;
    QAction* SaveAct;
    QAction* Load2010Act;
    QAction* Load2013Act;
    QAction* UnloadAct;
    QAction* UnloadAllAct;
    QAction* TransferAllAct;
    QAction* TransferAct;
    QAction* ClearWrittenAct;
    QAction* ClearAllWrittenAct;
    QAction* ClearMarksAct;
    QAction* LostPeriodsAct;
    QAction* EditAllAct;      // "Редактировать все уточняемые реквизиты"
    QAction* FillRulesAct;
    QAction* TransferRulesAct;
    QAction* FindAct;
    QAction* ExitAct;
    QAction* SelectionAct;
    QAction* StatusSelectionAct;
    QAction* SelectionOffAct;
    QAction* PersAccountAct;
    QAction* FillAllByKbkAct;
    QAction* FillAllByMediaAct;
    QAction* FillByKbkAct;
    QAction* FillByMediaAct;
    QAction* LineInsertAct;   // "Ввод"
    QAction* LineChooseAct;   // "Выбор"
    QAction* NumberAct;       // "Присвоить номер"
    QAction* FolderAct;       // "Выбрать папку"
    QAction* TerritoryFillAct;
    QAction* KbkNewAct;       // "Выбор КБК"
    QAction* AnalyseAct;      // "Выполнить"
    QAction* ClarifyAct;      // "Уточнить"
    QAction* RuleInsertAct;
    QAction* RuleDeleteAct;
    QAction* SplitAct;        // "Разбить"
    QAction* OkatoCodeAct;    // "Код по ОКАТО"
    QAction* OktmoCodeAct;    // "Код по ОКТМО"
    QAction* Print1Act;       // the notice
    QAction* Print2Act;       // lost quarter and year
    QAction* Print3Act;       // the breakdown by KBK
    QAction* Print4Act;       // the register
    QMenu* PeriodMenu;
    QMenu* SelectionMenu;     // "Отбор", shown ticked while a selection or status filter is on

    QString RegionOkato;     // the region's OKATO prefix
    QDate PeriodStart, PeriodEnd;
    int PeriodKind = 0;
    bool SelectionActive = false;
    int StatusFilter = -1;
    QSet<QString> MarkedIds;
    bool Modified = false;
    bool Loading = false;
    bool Descending = false;
    // Today as the window's commands see it.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    // The region's OKATO prefix, the period of the current month, the saved selection.
    void Prepare();
    void UpdateData(const QString& orderField, int periodKind);
    void UpdateCnt();
    void GetAddInfo();
    void SaveAll();
    void ResizeColumns();
    void UpdateActions();
    // A click on the title of grid column Index.
    void TitleClick(int index);
    QString CurrentId() const;
    TNonIdentFilter Filter() const;
    QString PeriodText() const;

    // ---- one request ----
    void ChooseKind(int item);
    void ChooseQuarter(int item);
    void ChooseLevel(int item);
    void DeleteCurrent();
    void ClearTable();
    void ClearMarks();
    void OpenPersonalAccount();
    void ChoosePeriod(int kind);
    void SelectOKATO(bool oktmo);
    void ChooseFolder();
    void FillFromTerritorialBody();
    void ChooseKbkNew();
    // ---- request files and notices ----
    void LoadActExecute(int format);
    // The requests of the folder's files; the joined reports.
    QString LoadFolder(int format, const QString& folder);
    void UnloadCurrent();
    void UnloadAllListed();
    void ClearWritten(bool all);
    void AssignNumber();
    void AddRule();
    void DeleteRule();
    void Split();
    // ---- KBK lines ----
    void InsertLine();
    void ChooseLineValue();
    void FillCurrent(TFillBy by, bool ask);
    void FillAllListed(TFillBy by);
    void EditFillRules();
    // ---- the page "Анализ" ----
    void Analyse();
    void Clarify();
    // The picker of a clarified value: 0 the KBK, 4 the OKATO; nothing for the other requisites.
    void SelectFromKL(int kind);
    // ---- the transfer ----
    void TransferAll();
    void TransferCurrent();
    void EditTransferRules();
    void SetLostPeriods();
    // ---- prints ----
    void PrintNotice();
    void PrintLostPeriods();
    void PrintBreakdown();
    void PrintRegister();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool hasRows() const;
    void showRow();
    void openLines();
    void postRequest(const std::function<void()>& change);
    void reopenKeeping(const QString& id);
    TRowValues requisites() const;
    TTransferRules transferRules() const;
    std::vector<QString> listedIds();
    void runProgress(int done, int total);

    TAccountStatements statements_;
    QString orderField_ = QStringLiteral("INN");
    bool showing_ = false;
    bool closing_ = false;
    bool addingRule_ = false;
    int clickedColumn_ = -1;
};

// Task 5007: the window modally, maximised; 1 when it closes.
int ShowNonIdentPaymentsWindow();

void RegisterNonIdentPaymentsWindow(TOpenerTable& openers);

}   // namespace feecalc
