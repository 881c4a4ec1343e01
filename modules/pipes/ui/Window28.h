#pragma once
// "Расчет платы за загрязнение земель хим. веществами": the payment for farmland an accident card
// polluted by chemicals, from the card's soil protocol (B3004), its controlled indicators with their
// concentrations and areas (b3004par) and the coefficients of its damage row (B3001). Always docked
// into a host's panel.

#include <QWidget>
#include <memory>

class QAction;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace pipes {

class TWindow28 : public QWidget
{
    Q_OBJECT

public:
    // Mode 0 is the soil.
    TWindow28(QWidget* owner, bool docked, int mode, const QString& cardId);
    ~TWindow28() override;

    void OpenTable();
    void AddtActExecute();
    void DelActExecute();
    void SelectCodeActExecute();
    void ListActExecute();
    void CalcActExecute();
    // Only for a host that gives the accident record's parameter row.
    void PrintActExecute();
    void Sel01ActExecute();
    // The "..." buttons of the laboratory and the coefficients.
    void SelClick(QToolButton* sender);
    // Column 0 takes what columns 1 to 8 leave of the grid.
    void ResizeColumns();

    int Mode = 0;
    bool Docked = true;
    QString CardId;
    QString FailureId, InfoId;   // the emergency summary window's record and parameter row
    bool InsertGuard = false;
    std::unique_ptr<TkvIBDataSet> b3002, kvIBDataSet, kvIBDataB3004, b3001;
    std::unique_ptr<TDataSource> DataSourceB3002, DataSource, DataSourceB3004, DataSourceB3001;
    TKVGrid* DBGrid = nullptr;
    QAction *AddtAct = nullptr, *DelAct = nullptr, *SelectCodeAct = nullptr, *ListAct = nullptr, *CalcAct = nullptr,
            *PrintAct = nullptr, *Sel01Act = nullptr, *CloseAct = nullptr;
    QToolButton *Sel2 = nullptr, *Sel8 = nullptr, *Sel9 = nullptr, *Sel11 = nullptr, *Sel12 = nullptr;

protected:
    // the grid's client area resized: the name column follows
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateActions();
    // Writes a chosen value into the damage row (made when missing).
    void storeCoefficient(const QString& column, const QVariant& value);
};

}   // namespace pipes
