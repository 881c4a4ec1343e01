#pragma once
// The body of the circulating system page: the capacity grid ("Фактические", "Разрешенные") with
// the working days and leaks typed into it, the choice how loss percentages are computed, and the
// sub-pages of consumers, technological equipment and the loss table.

#include "modules/water/core/SystemCapacity.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QTableWidget;
class TkvIBDataSet;

namespace hydrouse {

class TCirculatingPage : public QWidget
{
    Q_OBJECT

public:
    // year gives the window's year when asked (the window gets it after the page is built).
    TCirculatingPage(TkvIBDataSet* systems, std::function<int()> year, QWidget* parent = nullptr);

    // Re-reads the capacities, the loss table and the consumers of the current system.
    void ShowSystem();
    // A value typed into the capacity grid: row 0 or 1, column as CapacityGridRows gives them.
    void EnterCapacityCell(int row, int column, const QString& text);
    // A value typed into the loss table (column 1 daily, 2 yearly); the sums follow.
    void EnterLossValue(int row, int column, const QString& text);
    void Recalculate(bool yearly);

    QComboBox* PercentChoice;   // "По расходам", "По объемам"
    QTableWidget* CapacityGrid;
    QTabWidget* SubPages;       // "Потребители", "Технологическое оборудование", "Потери"
    QTableWidget* Consumers;
    QWidget* EquipHost;         // the equipment panel's place on "Технологическое оборудование"
    QTableWidget* LossGrid;
    QMenu* LossMenu;
    QLabel* ConsumerLosses;

    const QList<TLossLine>& LossLines() const { return losses_; }
    const TCapacity& Secondary() const { return secondary_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCapacityGrid();
    void showLosses();
    void showConsumers();
    void fitCapacityGrid();
    bool byVolumes() const;
    QString systemId() const;
    double systemValue(const char* field) const;

    TkvIBDataSet* systems_;
    std::function<int()> year_;
    TCapacity secondary_;
    QList<TLossLine> losses_;
    bool filling_ = false;
};

}   // namespace hydrouse
