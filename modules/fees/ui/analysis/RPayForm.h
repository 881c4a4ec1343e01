#pragma once
// "Распределение платежей за негативное воздействие на окружающюю среду по типам бюджетов" (task
// 5005): the register PAYMENT_SHARING of a period, listed by region or by the region's OKATO, typed
// in place or entered from the list of nature users, copied, deleted, narrowed by "Отбор", coloured
// by operation type, budget type or KBK; the treasury's distribution files loaded from a folder and
// written for one day, the semicolon-separated file loaded; changes kept in the transaction until
// "Сохранить" and announced to the other copies.

#include "modules/fees/core/analysis/PaymentSharing.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QTabWidget;
class TDataSource;
class TKVGrid;
class TKVInformer;
class TOpenerTable;
class TkvIBDataSet;

namespace feecalc {

class TRPayForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TRPayForm(QWidget* owner = nullptr);
    ~TRPayForm() override;

    TkvIBDataSet* PaymentSharing;
    TDataSource* SharingSource;
    TKVGrid* Grid;
    QLabel* NamePanel;
    QLabel* CountLabel;
    QTabWidget* Pages;
    QComboBox* AppTypeBox;   // "Тип операции:"
    QComboBox* BTypeBox;     // "Тип бюджета:"
    QComboBox* DType1Box;    // the basis document of an extra-bank operation
    QComboBox* DType2Box;    // "Тип платежного документа:"
    QLabel* LoadLabel;       // "Загрузка..."
    QProgressBar* LoadProgress;
    QLabel* LoadInfo;
    QList<QLabel*> LegendLines;
    TKVInformer* Informer;

    QAction* AddAct;
    QAction* CopyAct;
    QAction* DelAct;
    QAction* ClearAct;
    QAction* SaveAct;
    QAction* PeriodAct;
    QAction* FindAct;
    QAction* SelectAct;      // "Отбор"
    QAction* ViewAct;        // "Вид"
    QAction* LoadAct;
    QAction* LoadCSVAct;
    QAction* UnLoadAct;
    QAction* Print1Act;      // "Поступление платежей"
    QAction* Print2Act;      // "Отчет о выполнении плановых показателей..."
    QAction* BCodeAct;       // the budget code picker
    QAction* HelpAct;
    QAction* ExitAct;

    QDate PeriodStart, PeriodEnd;
    QString TerritoryOkato;
    TOperationSelection Selection;
    int ColorMode = 0;
    bool Changed = false;
    int LoadedCount = 0;
    int SortIndicator = 0;

    void UpdateData(const QString& sortField);
    void UpdateCnt();
    QString GetLocalName() const;
    void Colorize();
    void UpdateActions();
    void TitleClick(int index);
    void EventAlert(const QString& eventName);
    void AddFromList();
    void CopyPayment();
    void DeletePayment();
    void ClearTable();
    void Save();
    void AskPeriod();
    void ChooseSelection();
    void ChooseColors();
    void ChooseBudgetCode();
    void PrintTemplate(int tag);
    // ---- the files ----
    void LoadActExecute();
    void LoadFolder(const QString& folder);
    void LoadCSVActExecute();
    void LoadCsvFile(const QString& path, const QDate& day);
    void UnLoadActExecute();
    // The list's rows into the folder's distribution file of today; its path.
    QString UnloadInto(const QString& folder);
    void ResizeColumns();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TSharingFilter filter(const QString& sortField) const;
    void showRow();
    void storeCode(const char* field, int code);
    void showLoading(bool visible);
    // "Данные были изменены, сохранить?": false when the window is to stay open.
    bool askToSave();

    TAccountStatements statements_;
    QString sortField_ = QStringLiteral("PDATE");
    bool showing_ = false;
    bool closing_ = false;
};

// Task 5005: the window modally, maximised; always 1.
int ShowRPayWindow();

void RegisterRPayWindow(TOpenerTable& openers);

}   // namespace feecalc
