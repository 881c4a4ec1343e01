#pragma once
// The two registries of the energy passport module over the enterprises of a region chosen in a
// region tree: the passports of a type and period (task 1800) and the buildings' own rows with
// their wear (task 1801). Both show the current row's building in a docked parameter table.

#include "shared/forms/VestraForm.h"

#include "platform/text/DateTime.h"

#include <QList>

class QComboBox;
class QLabel;
class QMenu;
class QSplitter;
class QToolButton;
class TDataSource;
class TDataTree;
class TKVGrid;
class TObjParTab;
class TkvIBDataSet;

namespace powerdoc {

class TPowerRegistry : public TVestraForm
{
    Q_OBJECT

public:
    ~TPowerRegistry() override;

    // Reads the list of the selected region anew.
    void ReadList();
    // Fits the columns to the grid's width by the registry's weights.
    void ResizeColumns();
    // A value stored in the parameter table (its row's UID): the passport's state re-reads the list.
    void ParamChanged(const QString& uid);

    TDataTree* RegionTree = nullptr;
    TKVGrid* Grid = nullptr;
    TkvIBDataSet* List = nullptr;
    TObjParTab* Parameters = nullptr;
    QToolButton* ServiceButton = nullptr;
    QMenu* ServiceMenu = nullptr;
    TDateTime PeriodStart = 0;
    TDateTime PeriodEnd = 0;

protected:
    TPowerRegistry(const QString& name, const QString& caption, const QString& kodp, const QString& region, int year);
    // The rows of the list for the selected region: the statement after "from" (the enterprises'
    // join), its conditions and the order line.
    virtual QString rowsCondition() const = 0;
    virtual void bindConditions() {}
    virtual int parameterTask() const = 0;
    // The right panel's content above the grid.
    QWidget* RightPanel = nullptr;
    std::vector<int> Weights;
    QString OrderLine = QStringLiteral("order by a.ID");
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

    // Re-reads keeping the row of that ID current.
    void relocate(const QString& id);
    // The current row's building in the parameter table.
    void showParameters();

private:
    QString selectedRegion() const;

    TDataSource* source_ = nullptr;
    bool following_ = true;   // the parameter table follows the current row
};

class TPaspReestrForm final : public TPowerRegistry
{
    Q_OBJECT

public:
    TPaspReestrForm(const QString& kodp, const QString& region, int year);

    void SetInit() override;
    // The type's task (1820 or 1830).
    int CurrentTask() const;
    void TypeChanged();
    void ChoosePeriod();
    // A click on a column title: sorted by its field, ascending, then descending.
    void SortByColumn(int column);
    void OpenPassport();
    void NewPassport();
    void PrintForm(const QString& id);

    QComboBox* TypeBox = nullptr;
    QLabel* PeriodLabel = nullptr;
    QMenu* PrintMenu = nullptr;
    // The print menu's items by their forms' IDs.
    QStringList PrintIds;
    int SortIndicator = 0;

protected:
    QString rowsCondition() const override;
    void bindConditions() override;
    int parameterTask() const override { return CurrentTask(); }
    void done(int result) override;

private:
    void buildPrintMenu();
};

class TObjReestrForm final : public TPowerRegistry
{
    Q_OBJECT

public:
    TObjReestrForm(const QString& kodp, const QString& region, int year);

    void SetInit() override;

protected:
    QString rowsCondition() const override;
    int parameterTask() const override { return 1830; }
};

void ShowPassportRegistry(const QString& kodp, const QString& region, int year);
void ShowObjectRegistry(const QString& kodp, const QString& region, int year);

}   // namespace powerdoc
