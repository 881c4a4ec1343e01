#pragma once
// "Ввод реестра задолжников": the debts of payers fixed at a date for the region's territories,
// kept as ledger rows (DTURNS 1, RETREC 4): typed, picked from the register of nature users,
// copied or loaded from a file, cleared or inverted for the period, and printed.

#include "shared/forms/VestraForm.h"

#include <QDate>

class QAction;
class QLabel;
class QProgressBar;
class QWidget;
class TDataSource;
class TKVGrid;
class TKVInformer;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TRollDebtorWnd : public TVestraForm
{
    Q_OBJECT

public:
    TRollDebtorWnd();
    ~TRollDebtorWnd() override;

    TkvIBDataSet* Debtors;
    TDataSource* DebtorsSource;
    TKVGrid* Grid;
    QLabel* NamePanel;
    QLabel* CountLabel;
    QWidget* LoadPanel;
    QProgressBar* LoadProgress;
    TKVInformer* Informer;
    QAction* InsertAct;
    QAction* InsertFromListAct;
    QAction* CopyAct;
    QAction* DeleteAct;
    QAction* ClearAct;
    QAction* InvertAct;
    QAction* SaveAct;
    QAction* PeriodAct;
    QAction* FindAct;
    QAction* PrintAct;
    QAction* LoadAct;
    QAction* CloseAct;

    QDate PeriodStart, PeriodEnd;
    QString DefaultOkato;
    bool Modified = false;

    // Reads the list ordered by the field.
    void UpdateData(const QString& orderField);
    void Recount();
    void InsertFromList(const QString& kodp);
    void CopyCurrent();
    void DeleteCurrent();
    void ClearPeriod();
    void InvertPeriod();
    void Save();
    void Print();
    // "Загрузить реестр недоимок?" with the date of lines without one; true for Yes.
    bool AskLoad();
    // Posts an entry for each line of the file.
    void LoadFile(const QString& fileName);
    // The day before the period, the date of lines without one.
    QDate DefaultFixDate() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setModified(bool value);
    void sortBy(const QString& field);

    QString sortField_ = QStringLiteral("INN");
    bool sortDescending_ = false;
};

int ShowRollDebtorWindow();
void RegisterRollDebtorWindow(TOpenerTable& openers);

}   // namespace feecalc
