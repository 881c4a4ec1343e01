#pragma once
// "Начисление платы за негативное воздействие на окружающую среду по расчетам
// природопользователей": the accrual list of a region and period, collected from the nature users'
// own calculations or loaded from a workbook of payers' calculations, its rows marked and accrued
// into the payment ledger.

#include "shared/forms/VestraForm.h"

#include <QSet>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTabWidget;
class QWidget;
class TDataSource;
class TKVGrid;
class TkvMemoryData;
class TOpenerTable;

namespace feecalc {

class TPaymentAddingWnd : public TVestraForm
{
    Q_OBJECT

public:
    TPaymentAddingWnd();
    ~TPaymentAddingWnd() override;

    std::unique_ptr<TkvMemoryData> List;   // mtWASTE_PAYMENT
    TDataSource* ListSource;
    TKVGrid* Grid;
    QLabel* NamePanel;
    QWidget* PeriodPanel;
    QComboBox* PeriodBox;
    QLineEdit* YearEdit;
    QLineEdit* OkatoEdit;
    QTabWidget* Pages;
    QWidget* LegendPage;
    QWidget* InfoPage;
    QLabel* ProgressLabel;
    QProgressBar* Progress;
    QLabel* CountLabel;
    QAction* CollectAct;
    QAction* LoadXlsAct;
    QAction* SetupXlsAct;
    QAction* MarkAllAct;     // "Вкл. все" / "Искл. все"
    QAction* InfoAct;
    QAction* AccountAct;
    QAction* FindAct;
    QAction* AccrueAct;
    QAction* OnlyNewAct;     // "Включая уже начисленные платежи"
    QAction* CloseAct;

    QSet<QString> Marked;    // keys: KODP collected, CNT loaded
    bool SortDescending = false;

    bool Loaded() const;
    // Collects the list for the period (Algorithms 2).
    void UpdateData();
    // Asks, reads a workbook into the list and switches to the loaded mode.
    void LoadFromExcelFile();
    // Reads the workbook by the loader's layout; true when rows were read.
    bool LoadFromExel(const QString& fileName);
    void SetMark(bool mark);
    void ToggleMark();
    void Accrue();
    void OpenAccount();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void progress(int done, int total);
    void finishProgress();
    void refreshCount();
    void fitColumns();
    void showLoadedColumns(bool loaded);
    int period() const;
    int year() const;

    QString sortField_;
};

int ShowPaymentAddingWindow();
void RegisterPaymentAddingWindow(TOpenerTable& openers);

}   // namespace feecalc
