#pragma once
// The registers of payers of the analyses: "Постановка на учет плательщиков платежей за негативное
// воздействие на окружающую среду" (task 5018, the nature users registered in a region of the
// tree), "Анализ платежных поручений" (task 5022, the ledger rows of a period with a twin payment
// order) and "Список плательщиков по категориям / по ОКВЭД" (task 5023, the payers by category or
// OKVED with their accruals of a period, or the non-payers). Each opens a payer's general
// information and personal account and prints its list.

#include "modules/fees/core/analysis/PayerLists.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QLabel;
class QLineEdit;
class TDataSource;
class TDataTree;
class TKVGrid;
class TOpenerTable;
class TkvIBDataSet;

namespace feecalc {

// What the three windows build alike: the name panel, the grid over the list and the status bar.
class TPayerListBase : public TVestraForm
{
    Q_OBJECT

public:
    explicit TPayerListBase(QWidget* owner);
    ~TPayerListBase() override;

    TkvIBDataSet* List;
    TDataSource* ListSource;
    TKVGrid* Grid;
    QLabel* NamePanel;
    QLabel* CountLabel;
    QAction* GeneralAct;   // "Общ. свед."
    QAction* AccountAct;   // "Лиц. счет"
    QAction* FindAct;
    QAction* ExitAct;

protected:
    // The list opened on the statements, its count into the status bar.
    void openList(const TAccountStatements& statements);
    QString field(const char* name) const;
    bool hasRows() const;
    // A click on a title: the sort state flips on the same column; the field to order by.
    QString sortBy(int index, int columns);

    int sortIndicator_ = 0;
};

class TRegisterPayersWnd : public TPayerListBase
{
    Q_OBJECT

public:
    explicit TRegisterPayersWnd(QWidget* owner = nullptr);

    TDataTree* RegionTree;
    QWidget* TreePanel;
    QAction* OnlyRegionAct;   // "Не включая входящие"
    QStringList TreeCodes;

    void FillList(const QString& orderField, bool showWait);
    void TreeClick(int index);
    void ResizeColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString orderField_ = QStringLiteral("INN");
};

class TPaymentAnalizerWnd : public TPayerListBase
{
    Q_OBJECT

public:
    explicit TPaymentAnalizerWnd(QWidget* owner = nullptr);

    QLineEdit* OkatoEdit;   // "отбор по ОКАТО/ОКТМО:"
    QAction* PeriodAct;
    QAction* DelAct;
    QAction* PrintAct;      // "Список платежных поручений"
    QDate PeriodStart, PeriodEnd;

    void FillList(bool showWait);
    void ChooseOkato(bool oktmo);
    void DeletePayment();
    void PrintList();
    void ResizeColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString territoryName() const;
    TAccountStatements statements_;
};

class TPaymentListWnd : public TPayerListBase
{
    Q_OBJECT

public:
    explicit TPaymentListWnd(QWidget* owner = nullptr);

    QLineEdit* SelectionEdit;   // "отбор по категории / по ОКВЭД:"
    QAction* PeriodAct;
    QAction* PrintAct;          // "Список природопользователей"
    QAction* CategoryAct;       // "Выбор по категории"
    QAction* OkvedAct;          // "Выбор по ОКВЭД"
    QAction* NonPayersAct;      // "Список "неплательщиков""
    QAction* HelpAct;
    TPayerListQuery Query;

    // Names the category selection of the kind in the edit and the heading.
    void NameSelection();
    void FillList(const QString& orderField, bool showWait);
    void ChooseCategory();
    void ChooseOkved();
    void ChooseNonPayers();
    void PrintList();
    // The print's title.
    QString PrintTitle() const;
    void ResizeColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString periodWords() const;
    QList<int> markedCodes() const;
};

// Task 5018, 5022 and 5023: the windows modally, maximised; always 1.
int ShowRegisterPayersWindow();
int ShowPaymentAnalizerWindow();
int ShowPaymentListWindow(int kind);

void RegisterPayerListWindows(TOpenerTable& openers);

}   // namespace feecalc
