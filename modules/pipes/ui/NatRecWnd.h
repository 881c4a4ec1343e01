#pragma once
// "Период естественного восстановления почвенно-растительного покрова и водных объектов после
// заражения": the coefficient of recalculation by the natural recovery period, found through a
// schematic map of the zones or the periods' grid and chosen from KLPER_TIME.

#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QTableWidget;
class TDBNavigator;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace pipes {

class TNatRecWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TNatRecWnd(int mode, QWidget* parent = nullptr);
    ~TNatRecWnd() override;

    // A period cell of the grid: the table moves to its coefficient.
    void SelectPeriod(int column);
    // A label of the map: the period of its zone.
    void SelectMapTag(int tag);
    void Choose();   // "Выбор"
    void Back();     // "Назад"

    double Result = 0;
    QLabel* TitleLabel = nullptr;
    QLabel* CoefficientCaption = nullptr;
    QTableWidget* StringGrid = nullptr;
    TKVGrid* DBGrid = nullptr;
    QWidget* Map = nullptr;
    std::unique_ptr<TkvIBDataSet> Coefficients;
    std::unique_ptr<TDataSource> CoefficientSource;
    QAction *SelectAct = nullptr, *CloseAct = nullptr;
    TDBNavigator* Navigator = nullptr;
    QLabel* CountLabel = nullptr;   // the status bar's record count

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMap();
    void showCount();
    void fitColumns();
};

// The coefficient chosen for Mode 0 (soil and vegetation) or 1 (water objects); 0 when left.
double SelectRecoveryCoefficient(int mode, double currentValue);

}   // namespace pipes
