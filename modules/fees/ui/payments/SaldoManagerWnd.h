#pragma once
// "Сальдо по КБК, ОКАТО и ОКТМО": a payer's balances by KBK and territory on the first day of the
// account's period, and the rows that are to replace each of them; "Выполнить" writes the
// reorganisation of the opening balance.

#include "modules/fees/core/payments/SaldoReorganisation.h"

#include "shared/forms/VestraForm.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace feecalc {

class TSaldoManagerWnd : public TVestraForm
{
    Q_OBJECT

public:
    TSaldoManagerWnd(QWidget* owner, const QString& inn, const QString& kpp, const QString& territory,
                     const QDate& balanceDate);

    QTableWidget* BalanceGrid;         // "Сальдо в разрезе КБК"
    QTableWidget* RedistributionGrid;  // "Заменить на:"
    QLabel* BalanceTotal;
    QLabel* RedistributionTotal;
    QPushButton* CopyButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* ChooseButton;   // "Выбор": the current target's KBK or territory
    QPushButton* ExecuteButton;
    QPushButton* BackButton;

    QList<TRedistribution> Moves;   // one per balance row

    void ReadBalances();
    // "Копировать": the current balance as its one target.
    void CopyBalance();
    // A target of the current balance on the KBK, on the balance's territory.
    void AddTarget(const QString& kbk);
    void DeleteTarget();
    // "Выбор" on the current target: a KBK asked for on its KBK column; on its territory column the
    // menu "ОКАТО" / "ОКТМО" and a territory of the klokato classifier (its code or its OKTMO).
    void ChooseForTarget();
    void SetTargetKbk(const QString& kbk);
    void SetTargetTerritory(const QString& code, bool oktmo);
    // Asks, then writes the reorganisation and reads the balances again.
    void Execute();

private:
    int currentSource() const;
    void showTargets();
    void readTargets();
    void showTotals();

    QString inn_, kpp_, territory_;
    QDate date_;
    bool showing_ = false;
};

void ShowSaldoManager(const QString& inn, const QString& kpp, const QString& territory, const QDate& balanceDate);

}   // namespace feecalc
