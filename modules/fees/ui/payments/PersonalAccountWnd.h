#pragma once
// "Лицевой счет природопользователя": the ledger rows of the module's nature user (by its INN) for a
// period, narrowed by territory, KPP, status, purpose and KBK, with the balance at both ends of the
// period and the period's totals. Opened by task 5002, by ShowKl to choose a row, and by the payer
// lists of the payment administration.

#include "modules/fees/core/payments/AccountOperations.h"
#include "modules/fees/core/payments/PersonalAccount.h"

#include "shared/forms/VestraForm.h"

#include <QHash>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class TKVInformer;
class QToolButton;
class TDataSource;
class TDataSet;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TAccountDetails;

class TPersonalAccountWnd : public TVestraForm
{
    Q_OBJECT

public:
    TPersonalAccountWnd(QWidget* owner, bool selectMode, const QString& territory);
    ~TPersonalAccountWnd() override;

    // The nature user's card (b0002).
    struct TCard
    {
        QString Name, Inn, Kpp, Okpo, Okcm;
    } Card;
    TkvIBDataSet* PaymentArrival;
    TDataSource* PaymentSource;
    TKVGrid* Grid;
    QLabel* BeginCaption;
    QLabel* BeginAmount;
    QLabel* EndCaption;
    QLabel* EndAmount;
    QLabel* NameLabel;
    QLineEdit* INNEdit;
    QLabel* KPPLabel;
    QLineEdit* KPPEdit;
    QLineEdit* OKPOEdit;
    QLineEdit* KindListEdit;
    QLineEdit* CodeEdit;
    QLabel* FilterCaption;
    QLineEdit* OKATOEdit;
    QToolButton* KppModeButton;
    QLabel* TerritoryCaption;
    QLabel* TotalsLabel;
    QLabel* RestructuredLabel;
    QLineEdit* ColumnName;   // "Наименование графы:" of the status bar
    QLabel* CountLabel;
    QAction* ChooseAct;
    QAction* FilterAct;       // "Отбор": its second image while a status or kind filter is on (data 1)
    QAction* KppAnalysisAct;
    QAction* DatePeriodAct;
    QAction* QuarterPeriodAct;
    QAction* SetUpAct;
    QAction* ExitAct;
    QAction* SaveAct;
    QAction* DeleteAct;
    QAction* StornoAct;
    QAction* CopyAct;
    QAction* TickAct;         // "Отметить" / "Снять отметку"
    QAction* ActJournalAct;   // "Отмечать в журнале выдачу акта сверки"
    QAction* ActSetUpAct;     // the set-up of the act by the 2019 order (NOTINCLUDE of the rows)
    QAction* IncludeAllAct;   // "Выделить все", while the set-up is on
    QAction* ExcludeAllAct;   // "Снять отметку", while the set-up is on
    QAction* AccrueAct;       // "Начислить плату"
    QAction* SuccessorAct;    // the whole account to a successor
    QAction* RowSuccessorAct; // the current row to a successor
    QAction* FineAct;         // "Расчет пени", on a penalty accrual
    QAction* InfoAct;         // "Доп. инф.": the additional information shown
    QToolButton* TerritoryButton;   // "..." of the territory field
    QLabel* TerritoryLabel;         // "Отбор по ОКАТО/ ОКТМО:"
    QPlainTextEdit* AddInfoMemo;    // "Дополнительная информация о плательщике:"
    TAccountDetails* Details;       // the details pages, shown with "Доп. инф."
    TKVInformer* Informer;          // the change notices of the ledger
    QAction* ColorSetUpAct;         // "Настройка цветового выделения"
    QAction* ColorClearAct;         // "Очистить цветовое выделение"
    QAction* LegendAct;             // "Скрыть легенду" / "Показать легенду"
    QLabel* LegendLabel;            // the icons' texts and the colour kinds of the mode
    QMenu* FilterMenu;    // the status filters
    QMenu* EntryMenu;     // "Ввод"
    QMenu* StatusMenu;    // "Статус": the row's status
    QMenu* PrintMenu;     // "Печать"

    QDate PeriodStart, PeriodEnd;
    bool QuarterMode = false;
    int Quarter = 5;
    int PeriodYear = 0;
    QString RegionOkato;
    QString Result;
    int StatusFilter = AllPayments;
    int KindFilter = 0;
    QString KbkFilter, KppFilter;
    TFilterCondition ExtraCondition;   // the opener's condition, for the first reading only
    bool KppAnalysis = true;
    bool KppMode = false;
    bool Unsaved = false;
    bool HasChanges() const;   // the unsaved flag or a row being edited
    TAccountBalance Balance;
    TAccountTotals Totals;
    QStringList TickedIds;     // the ticked rows in the order of ticking, for the claim and the letter
    bool ActJournal = false;   // the issued reconciliation acts are recorded
    int ColorMode = 0;         // 0 none, 1 by status, 2 by side, 3 by KBK

    // The period of the whole year, in date mode.
    void SetYearPeriod(int year);
    // Quarter 1 to 4, or 5 the year, in quarter mode.
    void SetQuarterPeriod(int quarter, int year);
    // Settings of the account (CONST 500201 to 500204); full: the territory field is derived too.
    void SetUpParameters(bool full);
    void SetStatusFilter(int filter);
    // Reads the rows again (ordered by the field, PDATE or PQ/PYEAR by mode when empty), then the
    // count, the balance and the totals. False when the card has lost its INN (the window closes).
    bool UpdateData(const QString& orderField = QString());
    void Choose();
    // Asks about unsaved stornos and copies; stays open on "Отмена".
    void Exit();

    // At 700 pixels or less the filter caption and the territory controls are hidden and the legend
    // leaves its colour kinds out; "Назначение" and "Плательщик" share the grid's free width.
    void ApplyWidthRules();

protected:
    // The change notices are heard while the window shows.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:

    // One row of the kind, posted at once; its journal note follows at the next post.
    void AddEntry(TEntryKind kind);
    // The item's status on the current row, posted and journalled, unless it does not fit the row.
    void SetRowStatus(const TStatusItem& item);
    void DeleteRow();
    void StornoRow();
    void CopyRow();
    void Save();
    // Ticks the current row or takes its tick away.
    void ToggleTick();
    // Switches the user's act journal on or off.
    void SetActJournal(bool on);
    // NOTINCLUDE 0 (included) or 1 on every row read, for the act by the 2019 order.
    void SetAllIncluded(bool included);
    // Asks the period and accrues the fee from the nature user's own calculations.
    void AccrueFee();
    // Moves the whole account, or the current row, to a successor picked from the enterprise list.
    void MoveAccountToSuccessor();
    void MoveRowToSuccessor();
    // The fine calculator's fine becomes the penalty row's AMOUNT; a cancel leaves the row.
    void CalculateFine();
    // The territory pickers of "...": single or multiple, OKATO or OKTMO codes.
    void PickTerritory(bool multiple, bool oktmo);
    // Posts a pending change of the additional information (committed).
    void SaveAddInfo();
    // The colour list and mode of the account (CONST 5002), and saving them back (committed).
    void LoadColors();
    void SaveColors();
    // The colour set-up of the three schemes; the scheme it returns becomes the mode.
    void SetUpColors();
    void ClearColors();
    // The legend collapsed (82 pixels) or expanded (145).
    void SetLegendCollapsed(bool collapsed);
    // The totals of the rows read (of the shown ones while a print narrows them).
    void CalcTotals();
    // The filter the controls make.
    TAccountFilter Filter() const;

private:
    bool checkCard();
    void afterPost();
    void readAddInfo();
    void updateActions();
    void fillLegend();
    void refreshCountAndBalance();
    TLedgerRowText rowText() const;
    QString currentId() const;
    void showBalance();
    void updateTickCaption();
    void askDatePeriod();
    void askQuarterPeriod();
    void toggleKppMode();
    void toggleKppAnalysis();
    void titleClick(const QString& field);
    QString territoryNames() const;
    TRowPictures rowPictures() const;
    // The KBK's name in klkbk, read once a KBK while the window lives.
    QString kbkName(const QString& kbk);

    bool selectMode_;
    bool territoryGiven_;
    QString orderField_;
    TAccountStatements statements_;
    bool journalPending_ = false;
    QString addInfoId_;   // the payer's PAYMENT_ADDINFO row; empty: none yet
    bool descending_ = false;
    QHash<QString, QString> kbkNames_;
    QList<QAction*> entryActs_;   // the entries of "Ввод", enabled with a region
};

// How the account shows its amounts.
inline const QString AccountAmountFormat = QStringLiteral("### ### ###.00");

// The columns of the account's rows, from "Дата" to "Кредит".
void AddLedgerColumns(TKVGrid* grid);

// A ledger row dated before 1900 is posted only when the user confirms the date (else EAbort).
void ConfirmLedgerDate(QWidget* parent, TDataSet* row);

// Shows the account modally; the ID chosen with "Выбор", else empty. The extra condition (on the
// ledger's columns, its literals bound) narrows the first reading of the rows.
QString ShowPersonalAccountWindow(const QString& locateId, const QString& extraCondition, bool selectMode,
                                  const QString& territory);

void RegisterPersonalAccountWindow(TOpenerTable& openers);

}   // namespace feecalc
